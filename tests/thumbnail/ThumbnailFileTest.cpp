// The thumbnailer's work as the library does it: a QVIF file in, an RGB PNG out, and no output at
// all when the conversion fails.
#include "CThumbnailFileMaker.h"
#include "QvifTestWriter.h"
#include "ThumbnailModel.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>

using namespace QvifTest;
using namespace VantoriumThumbnail;
using VantoriumThumbnail::CThumbnailFileMaker;

namespace
{
struct RgbImage
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int colourType = -1;
    int bitDepth = 0;
    std::vector<std::uint8_t> rgb;
};

// Reads a PNG with libpng's simplified reader.
RgbImage ReadPng(const std::string& path)
{
    RgbImage image;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if(!png_image_begin_read_from_file(&png, path.c_str()))
        return image;
    image.width = png.width;
    image.height = png.height;
    image.colourType = (png.format & PNG_FORMAT_FLAG_COLOR) ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY;
    if(png.format & PNG_FORMAT_FLAG_ALPHA)
        image.colourType = -2;
    png.format = PNG_FORMAT_RGB;
    image.rgb.resize(PNG_IMAGE_SIZE(png));
    png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr);
    return image;
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for(const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

class ThumbnailFile : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Folder =
            testing::TempDir() + "thumbnail-file-" + testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    std::string m_Folder;
};
} // namespace

TEST_F(ThumbnailFile, WritesTheThumbnailAsRgbPng)
{
    auto value = [](std::int64_t x, std::int64_t y, int c) {
        return static_cast<std::uint8_t>((x * 5 + y * 9 + c * 60) & 0xFF);
    };
    const Page page = MakePage<std::uint8_t>(1000, 700, 3, 8, 0, false, 4, value);
    const std::string input = m_Folder + "/picture.qvif";
    const std::string output = m_Folder + "/picture.png";
    WriteBytes(input, WriteFile(6, true, {page}));

    ASSERT_EQ(CThumbnailFileMaker::MakeThumbnailFile(input, output).GetResultCode(), EResult_OK);
    const RgbImage png = ReadPng(output);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_RGB);
    const Picture expected = ModelThumbnail(1000, 700, [&](std::int64_t x, std::int64_t y) {
        return Bgr{value(x, y, 0), value(x, y, 1), value(x, y, 2)};
    });
    ASSERT_EQ(png.width, static_cast<std::uint32_t>(expected.width));
    ASSERT_EQ(png.height, static_cast<std::uint32_t>(expected.height));
    for(int y = 0; y < expected.height; ++y)
        for(int x = 0; x < expected.width; ++x)
        {
            const Bgr bgr = expected.At(x, y);
            const std::size_t i = (static_cast<std::size_t>(y) * png.width + x) * 3;
            ASSERT_EQ(png.rgb[i], bgr[2]) << x << "," << y;
            ASSERT_EQ(png.rgb[i + 1], bgr[1]) << x << "," << y;
            ASSERT_EQ(png.rgb[i + 2], bgr[0]) << x << "," << y;
        }
    EXPECT_EQ(FilesIn(m_Folder).size(), 2u); // no temporary file is left behind
}

TEST_F(ThumbnailFile, AFailedConversionLeavesNoOutput)
{
    const std::string output = m_Folder + "/out.png";
    const std::string damaged = m_Folder + "/damaged.qvif";
    std::vector<std::uint8_t> bytes = WriteFile(5, false, {PixelPage<std::uint8_t>(8, 0, false, {1, 2, 3})});
    bytes.back() ^= 0xFF;
    WriteBytes(damaged, bytes);
    EXPECT_EQ(CThumbnailFileMaker::MakeThumbnailFile(damaged, output).GetResultCode(), EResult_InvalidFile);
    EXPECT_EQ(CThumbnailFileMaker::MakeThumbnailFile(m_Folder + "/missing.qvif", output).GetResultCode(),
              EResult_FailedToOpen);
    EXPECT_EQ(CThumbnailFileMaker::MakeThumbnailFile("", output).GetResultCode(), EResult_InvalidParameter);
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_EQ(FilesIn(m_Folder).size(), 1u);

    // An output that cannot be written: no file appears and no temporary is left.
    const std::string good = m_Folder + "/good.qvif";
    WriteBytes(good, WriteFile(6, false, {PixelPage<std::uint8_t>(8, 0, false, {1, 2, 3})}));
    EXPECT_EQ(CThumbnailFileMaker::MakeThumbnailFile(good, m_Folder + "/no-such-folder/out.png").GetResultCode(),
              EResult_FailedToWrite);
    EXPECT_EQ(FilesIn(m_Folder).size(), 2u);
}

TEST_F(ThumbnailFile, AnExistingOutputIsReplacedOnlyOnSuccess)
{
    const std::string output = m_Folder + "/out.png";
    WriteBytes(output, {'o', 'l', 'd'});
    const std::string damaged = m_Folder + "/damaged.qvif";
    WriteBytes(damaged, {'n', 'o', 't', ' ', 'q', 'v', 'i', 'f'});
    EXPECT_TRUE(CThumbnailFileMaker::MakeThumbnailFile(damaged, output).IsFail());
    EXPECT_EQ(std::filesystem::file_size(output), 3u);

    const std::string good = m_Folder + "/good.qvif";
    WriteBytes(good, WriteFile(6, false, {PixelPage<std::uint8_t>(8, 0, false, {1, 2, 3})}));
    EXPECT_TRUE(CThumbnailFileMaker::MakeThumbnailFile(good, output).IsOK());
    const RgbImage png = ReadPng(output);
    EXPECT_EQ(png.width, 4u);
    ASSERT_EQ(png.rgb.size(), 48u);
    EXPECT_EQ(png.rgb[0], 3);
    EXPECT_EQ(png.rgb[2], 1);
}
