// The decoder's own arithmetic: level table, pixel sizes, row strides, low-bit positions, the
// thumbnail size rule, and the byte sources it reads through.
#include "CQVImageDataFile.h"
#include "CQVImageDataRaw.h"
#include "DecoderProbe.h"
#include "QvifTestWriter.h"
#include "ThumbnailModel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace QvifTest;
using VantoriumThumbnail::CQVImageDataFile;
using VantoriumThumbnail::CQVImageDataRaw;
using VantoriumThumbnail::CQVImageDecoder;

TEST(DecoderCore, LevelTableEntries)
{
    DecoderProbe decoder;
    EXPECT_EQ(decoder.GetThumbBits(), nullptr);
    const std::pair<int, int> entries[] = {{0, 0}, {1, 1}, {100, 47}, {250, 101}, {500, 158}, {750, 198}, {1000, 247}};
    for(auto [index, level] : entries)
        EXPECT_EQ(decoder.m_LevelTable[index], level) << index;
    for(int i = 1; i <= 1000; ++i)
        ASSERT_GE(decoder.m_LevelTable[i], decoder.m_LevelTable[i - 1]) << i;
    // Entries 521 and 985 come from the running float, one off what exact thousandths give.
    for(int index : {521, 985})
    {
        const float exact = static_cast<float>(index) / 1000.0f;
        const int fromExact =
            static_cast<int>(std::lround(static_cast<double>(DecoderProbe::ConvertPolynomialToLinear(exact) * 255.0f)));
        EXPECT_EQ(std::abs(decoder.m_LevelTable[index] - fromExact), 1) << index;
    }
    EXPECT_NEAR(DecoderProbe::ConvertPolynomialToLinear(1.0f), 0.9693633f, 1e-6f);
}

TEST(DecoderCore, PixelSizesAndRowStrides)
{
    DecoderProbe decoder;
    EXPECT_EQ(decoder.CalculatePixelSizeByte(Format(1, 0, 1)), 1);
    EXPECT_EQ(decoder.CalculatePixelSizeByte(Format(4, 0, 3)), 2);
    EXPECT_EQ(decoder.CalculatePixelSizeByte(Format(12, 0, 3)), 6);
    EXPECT_EQ(decoder.CalculatePixelSizeBit(Format(12, 0, 3)), 48);
    EXPECT_EQ(decoder.CalculatePixelSizeBit(Format(16, 0, 3, true)), 16);
    EXPECT_EQ(decoder.CalculatePixelSizeByte(0), 0);
    EXPECT_EQ(decoder.CalculateWidthStep(10, Format(1, 0, 1), 4), 4);
    EXPECT_EQ(decoder.CalculateWidthStep(10, Format(8, 0, 3), 0), 30);
    EXPECT_EQ(decoder.CalculateWidthStep(10, Format(8, 0, 3), 8), 32);
    EXPECT_EQ(decoder.CalculateWidthStep(INT64_MAX / 2, Format(8, 0, 3), 4), -1); // does not fit
    EXPECT_EQ(DecoderProbe::GetWidthBytes(1), 4u);
    EXPECT_EQ(DecoderProbe::GetWidthBytes(4), 12u);
    EXPECT_EQ(DecoderProbe::GetWidthBytes(5), 16u);
    const auto bit = DecoderProbe::Get1BitImagePosition(5, 3, 10, 6);
    EXPECT_EQ(bit.m_ByteOffset, 12);
    EXPECT_EQ(bit.m_BitOffset, 5);
    const auto nibble = DecoderProbe::Get4BitImagePosition(3, 1, 0, 1);
    EXPECT_EQ(nibble.m_ByteOffset, 2);
    EXPECT_EQ(nibble.m_BitOffset, 0);
}

TEST(ThumbnailSize, SizingRule)
{
    struct Case
    {
        std::int64_t w, h;
        int width, height;
    };
    const Case cases[] = {
        {256, 256, 256, 256}, {300, 300, 256, 256},   {300, 200, 256, 170},   {200, 300, 168, 256},
        {640, 480, 256, 192}, {1920, 1080, 256, 144}, {1080, 1920, 144, 256}, {10, 10, 12, 12},
        {5, 7, 8, 11},        {101, 77, 104, 79},     {1, 1, 4, 4},           {255, 1, 256, 1},
        {4, 4, 4, 4},         {1, 256, 4, 1024},      {253, 256, 256, 259},   {7, 300, 4, 256},
        {3, 1000, 0, 256},    {257, 1, 256, 0},
    };
    for(const Case& c : cases)
    {
        std::int32_t width = -1;
        std::int32_t height = -1;
        double scale = 0;
        CQVImageDecoder::CalculateThumbnailSize(c.w, c.h, width, height, scale);
        EXPECT_EQ(width, c.width) << c.w << " x " << c.h;
        EXPECT_EQ(height, c.height) << c.w << " x " << c.h;
        const ModelSize model = ThumbnailSizeOf(c.w, c.h);
        EXPECT_EQ(model.width, c.width);
        EXPECT_EQ(model.height, c.height);
    }
}

TEST(ThumbnailSize, SmallPagesAreStretchedByNearestNeighbour)
{
    // 1 x 1 gives 4 x 4 pixels, every one the single source pixel; 5 x 7 gives 8 x 11.
    EXPECT_EQ(ColourOfPage(PixelPage<std::uint8_t>(8, 0, false, {7})), (Bgr{7, 7, 7}));
    auto value = [](std::int64_t x, std::int64_t y, int) { return static_cast<std::uint8_t>(x * 30 + y); };
    const Picture picture = DecodeBytes(WriteFile(6, false, {MakePage<std::uint8_t>(5, 7, 1, 8, 0, false, 4, value)}));
    EXPECT_EQ(picture, ModelThumbnail(5, 7, [&](std::int64_t x, std::int64_t y) {
                  return Bgr{value(x, y, 0), value(x, y, 0), value(x, y, 0)};
              }));
    EXPECT_EQ(picture.width, 8);
    EXPECT_EQ(picture.height, 11);
    // Thin pages whose thumbnail has no pixels give no thumbnail.
    EXPECT_TRUE(
        DecodeBytes(WriteFile(6, false, {MakePage<std::uint8_t>(3, 1000, 1, 8, 0, false, 4, value)})).bgr.empty());
}

TEST(ThumbnailBuffer, RowsAreBottomUpAndPadded)
{
    // 5 x 2 gives 8 x 3 with rows of 24 bytes; the first picture row is the last row in memory.
    auto value = [](std::int64_t x, std::int64_t y, int) { return static_cast<std::uint8_t>(y == 0 ? 200 : 10 + x); };
    std::vector<std::uint8_t> file = WriteFile(6, false, {MakePage<std::uint8_t>(5, 2, 1, 8, 0, false, 4, value)});
    CQVImageDataRaw source(file.data(), static_cast<std::int64_t>(file.size()));
    CQVImageDecoder decoder(&source);
    ASSERT_NE(decoder.GetThumbBits(), nullptr);
    EXPECT_EQ(decoder.GetThumbWidth(), 8);
    EXPECT_EQ(decoder.GetThumbHeight(), 3);
    EXPECT_EQ(decoder.GetThumbStride(), 24);
    EXPECT_EQ(decoder.GetThumbSize(), 72);
    EXPECT_EQ(decoder.GetThumbBits()[2 * 24], 200);
}

TEST(ThumbnailBuffer, ReattachingKeepsNothingOfTheFirstFile)
{
    Page rgb = PixelPage<std::uint8_t>(8, 0, false, {10, 20, 30});
    rgb.extra = {ColorBlock(1)};
    std::vector<std::uint8_t> first = WriteFile(6, false, {rgb});
    std::vector<std::uint8_t> second = WriteFile(6, false, {PixelPage<std::uint8_t>(8, 0, false, {10, 20, 30})});
    CQVImageDataRaw firstSource(first.data(), static_cast<std::int64_t>(first.size()));
    CQVImageDataRaw secondSource(second.data(), static_cast<std::int64_t>(second.size()));
    DecoderProbe decoder(&firstSource);
    EXPECT_EQ(PictureOf(decoder).At(0, 0), (Bgr{30, 20, 10}));
    decoder.Attatch(&secondSource);
    EXPECT_EQ(PictureOf(decoder).At(0, 0), (Bgr{10, 20, 30}));
    ASSERT_EQ(decoder.m_ExtraData.size(), 1u); // the default BGR object of the second page
    decoder.Attatch(nullptr);
    EXPECT_EQ(decoder.GetThumbBits(), nullptr);
    EXPECT_TRUE(decoder.m_ExtraData.empty());
}

TEST(HeadChecks, ShortOrForeignDataGivesNoThumbnail)
{
    std::vector<std::uint8_t> file = WriteFile(1, false, {});
    EXPECT_EQ(file.size(), 84u);
    EXPECT_TRUE(DecodeBytes(file).bgr.empty()); // no pages
    const std::vector<std::uint8_t> good = WriteFile(6, false, {PixelPage<std::uint8_t>(8, 0, false, {1})});
    EXPECT_FALSE(DecodeBytes(good).bgr.empty());
    EXPECT_TRUE(DecodeBytes(std::vector<std::uint8_t>(good.begin(), good.begin() + 51)).bgr.empty());
    for(std::uint8_t version : {0, 7})
    {
        std::vector<std::uint8_t> other = good;
        other[23] = version;
        EXPECT_TRUE(DecodeBytes(other).bgr.empty());
    }
    std::vector<std::uint8_t> signature = good;
    signature[22] = '?';
    EXPECT_TRUE(DecodeBytes(signature).bgr.empty());
}

TEST(ByteSources, MemoryBlock)
{
    std::uint8_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    CQVImageDataRaw source(block, 8);
    EXPECT_EQ(source.GetDataSize(), 8);
    std::uint8_t buffer[4] = {0, 0, 0, 0};
    source.Read(buffer, 4);
    source.Read(buffer, 4); // no read position: the first bytes again
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[3], 4);
    std::uint8_t tail[4] = {9, 9, 9, 9};
    source.Read(tail, 4, 6); // past the end: only the bytes inside the block
    EXPECT_EQ(tail[0], 7);
    EXPECT_EQ(tail[1], 8);
    EXPECT_EQ(tail[2], 9);
    source.Read(tail, 4, -1);
    source.Read(tail, 4, 8);
    EXPECT_EQ(tail[0], 7);
}

TEST(ByteSources, FileStream)
{
    const std::string path = testing::TempDir() + "byte-source.bin";
    {
        std::ofstream out(path, std::ios::binary);
        for(int i = 0; i < 1000; ++i)
            out.put(static_cast<char>(i & 0xFF));
    }
    std::ifstream in(path, std::ios::binary);
    CQVImageDataFile source(&in);
    in.seekg(100);
    EXPECT_EQ(source.GetDataSize(), 1000);
    EXPECT_EQ(in.tellg(), 0);
    std::uint8_t buffer[23] = {};
    source.Read(buffer, 23, 0);
    std::uint8_t next = 0;
    source.Read(&next, 1);
    EXPECT_EQ(next, 23);
    std::uint8_t end[4] = {9, 9, 9, 9};
    source.Read(end, 4, 998);
    EXPECT_EQ(end[0], 998 & 0xFF);
    EXPECT_EQ(end[1], 999 & 0xFF);
    EXPECT_EQ(end[2], 9);
    CQVImageDataFile none(nullptr);
    EXPECT_EQ(none.GetDataSize(), 0);
    std::remove(path.c_str());
}

TEST(OlderThumbnailForms, DirectDrawMembers)
{
    // MakeThumbnail draws without colour sequence or extra data: channel 0 is always blue.
    auto redraw = [](const Page& page, int form) {
        std::vector<std::uint8_t> file = WriteFile(6, false, {page});
        CQVImageDataRaw source(file.data(), static_cast<std::int64_t>(file.size()));
        DecoderProbe decoder(&source);
        if(form == 1)
            decoder.MakeThumbnail();
        else
            decoder.MakeThumbnail2();
        const Picture picture = PictureOf(decoder);
        return picture.bgr.empty() ? Bgr{1, 2, 3} : picture.At(0, 0);
    };
    const auto table = LevelTable();
    Page rgb = PixelPage<std::uint8_t>(8, 0, false, {10, 20, 30});
    rgb.extra = {ColorBlock(1)};
    EXPECT_EQ(redraw(rgb, 1), (Bgr{10, 20, 30}));
    EXPECT_EQ(redraw(rgb, 2), (Bgr{30, 20, 10}));
    EXPECT_EQ(redraw(PixelPage<std::uint8_t>(8, 0, false, {10, 20, 30, 40}), 1), (Bgr{10, 20, 30}));
    EXPECT_EQ(redraw(PixelPage<double>(64, 2, false, {0.25, 0.75}), 1), (Bgr{table[500], table[500], table[500]}));
    EXPECT_EQ(redraw(PixelPage<double>(64, 2, false, {-1.0, 0.5}), 1), (Bgr{0, 0, 0}));
    EXPECT_EQ(redraw(PixelPage<double>(64, 2, false, {0.25, 0.25, 0.5, 0.5, 1.0}), 1),
              (Bgr{table[500], table[500], table[500]}));
    EXPECT_EQ(redraw(PixelPage<double>(64, 2, false, {0.9995}), 1), (Bgr{table[999], table[999], table[999]}));
    EXPECT_EQ(redraw(PixelPage<std::int8_t>(8, 1, false, {-1, -2}), 1), (Bgr{126, 126, 126}));
    EXPECT_EQ(redraw(PixelPage<std::int16_t>(16, 1, false, {-256, -512}), 1), (Bgr{127, 127, 127}));
    EXPECT_EQ(redraw(PixelPage<std::int8_t>(8, 1, false, {-1, -1, 0, 0, 0}), 1), (Bgr{127, 127, 127}));
    EXPECT_EQ(redraw(PixelPage<std::int16_t>(12, 1, false, {-2048}), 1), (Bgr{0, 0, 0}));
    EXPECT_EQ(redraw(PixelPage<std::int16_t>(12, 1, false, {2047}), 1), (Bgr{255, 255, 255}));
    EXPECT_EQ(redraw(PixelPage<std::uint16_t>(10, 0, false, {1023}), 1), (Bgr{255, 255, 255}));
    EXPECT_EQ(redraw(PixelPage<std::uint16_t>(16, 0, false, {255}), 1), (Bgr{0, 0, 0}));
    EXPECT_EQ(redraw(PixelPage<std::uint8_t>(24, 0, false, {1, 2, 3}), 1), (Bgr{1, 2, 3})); // depth 24: nothing drawn
    EXPECT_EQ(redraw(PixelPage<float>(32, 2, true, {0.25f, 0.75f, 0.5f}), 1),
              (Bgr{table[250], table[750], table[500]}));
    // Low depths: 1-bit and 4-bit samples, packed from the lowest bit up.
    auto packed = [&](int depth, int channels, std::vector<std::uint8_t> row, int column) {
        Page page;
        page.width = 8;
        page.height = 1;
        page.pixelFormat = Format(depth, 0, channels);
        page.widthStep = RowStride(8, page.pixelFormat, 4);
        row.resize(static_cast<std::size_t>(page.widthStep), 0);
        page.pixels = row;
        std::vector<std::uint8_t> file = WriteFile(6, false, {page});
        CQVImageDataRaw source(file.data(), static_cast<std::int64_t>(file.size()));
        DecoderProbe decoder(&source);
        decoder.MakeThumbnail();
        return PictureOf(decoder).At(column, 0);
    };
    EXPECT_EQ(packed(1, 1, {0x01}, 0), (Bgr{255, 255, 255}));
    EXPECT_EQ(packed(1, 1, {0x01}, 1), (Bgr{0, 0, 0}));
    EXPECT_EQ(packed(4, 1, {0xA3}, 0), (Bgr{48, 48, 48}));
    EXPECT_EQ(packed(4, 1, {0xA3}, 1), (Bgr{160, 160, 160}));
    EXPECT_EQ(packed(1, 3, {0x00, 0x0E}, 3), (Bgr{255, 255, 255}));    // column 3: bits 9 to 11
    EXPECT_EQ(packed(4, 3, {0x00, 0x10, 0x32}, 1), (Bgr{16, 32, 48})); // column 1: nibbles 3 to 5
    EXPECT_EQ(packed(1, 2, {0x02}, 0), (Bgr{127, 127, 127}));

    Page fourier = PixelPage<double>(64, 2, false, {3.0, 4.0});
    fourier.extra = {FourierBlock(0, 5.0)};
    EXPECT_EQ(redraw(fourier, 2), ColourOfPage(fourier));
}
