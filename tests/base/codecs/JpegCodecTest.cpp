// The JPEG codec against PIL (libjpeg-turbo behind Python's imaging library) on files PIL writes, and
// our own files read back by PIL; damaged data must give codes, never a crash or an over-read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecJPEG.h"
#include "CQVImageCodecManager.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "FileDataBytes.h"
#include "OutsideTools.h"
#include "PilReference.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using FileDataBytes::BytesOf;
using FileDataBytes::DataOf;
using FileDataBytes::PageBytes;

// The files PIL writes for these tests, made once per test program.
const ScratchFolder& Files()
{
    static ScratchFolder folder;
    static const bool made = PilReference::RunScript(
        (PilReference::TestsFolder() / "base" / "codecs" / "jpeg_test_files.py").string(), {folder.Path().string()});
    EXPECT_TRUE(made);
    return folder;
}

std::string FileBytes(const std::string& name)
{
    return ScratchFolder::ReadBytes(Files().File(name));
}

// R, G, B samples as B, G, R.
std::string SwapRedBlue(std::string rgb)
{
    for(size_t i = 0; i + 2 < rgb.size(); i += 3)
        std::swap(rgb[i], rgb[i + 2]);
    return rgb;
}

// A page of the given channels with a smooth pattern and some texture.
CQVImage PatternPage(long long width, long long height, int channels, int alignByte = 4)
{
    CQVImage image;
    image.Create(width, height, CMultiVar<double>(), CQVImage::MakePixelFormat(channels, 8, EValueType_Unsigned, false),
                 alignByte);
    unsigned char* const* rows = image.GetYOffsetTable();
    for(long long y = 0; y < height; ++y)
        for(long long x = 0; x < width; ++x)
            for(int c = 0; c < channels; ++c)
                rows[y][x * channels + c] = static_cast<unsigned char>(
                    128 + 90 * std::sin(0.05 * x + 0.9 * c) * std::cos(0.07 * y) + ((x + 3 * y) % 7));
    if(channels == 3)
        image.AddExtraData(CQVImageExtraDataColor());
    return image;
}

double Psnr(const std::string& a, const std::string& b)
{
    if(a.size() != b.size() || a.empty())
        return 0.0;
    double squares = 0.0;
    for(size_t i = 0; i < a.size(); ++i)
    {
        const double d = static_cast<unsigned char>(a[i]) - static_cast<double>(static_cast<unsigned char>(b[i]));
        squares += d * d;
    }
    if(squares == 0.0)
        return 99.0;
    return 10.0 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(a.size())));
}

// The DQT segments of a JPEG, in file order.
std::string QuantizationTables(const std::string& file)
{
    std::string tables;
    size_t position = 2;
    while(position + 4 <= file.size() && static_cast<unsigned char>(file[position]) == 0xFF)
    {
        const unsigned char marker = static_cast<unsigned char>(file[position + 1]);
        const size_t length =
            (static_cast<unsigned char>(file[position + 2]) << 8) | static_cast<unsigned char>(file[position + 3]);
        if(marker == 0xDB)
            tables += file.substr(position, 2 + length);
        if(marker == 0xDA)
            break;
        position += 2 + length;
    }
    return tables;
}

CResult DecodeBytes(const std::string& bytes, CQVImage& image, CQVImageFileWorkStatus* status = nullptr)
{
    CQVImageFileData data = DataOf(bytes);
    return CQVImageCodecJPEG().Decode(data, image, status);
}

struct SDecodeCase
{
    const char* file;
    int channels;
};

void PrintTo(const SDecodeCase& item, std::ostream* out)
{
    *out << item.file;
}

class JpegDecodeAgainstPil : public testing::TestWithParam<SDecodeCase>
{
};
} // namespace

// Gray and colour files (4:2:0, 4:4:4, progressive, tables left out as in Motion JPEG) decode to
// exactly PIL's pixels: both use libjpeg's default integer transform and upsampling.
TEST_P(JpegDecodeAgainstPil, PixelsEqualPil)
{
    const SDecodeCase item = GetParam();
    ScratchFolder scratch;
    const std::vector<PilReference::SFrame> reference =
        PilReference::Decode(Files().File(item.file), scratch, item.channels == 1 ? "L" : "RGB");
    ASSERT_EQ(reference.size(), 1u);
    CQVImage image;
    ASSERT_EQ(DecodeBytes(FileBytes(item.file), image).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetWidth(), reference[0].width);
    EXPECT_EQ(image.GetHeight(), reference[0].height);
    EXPECT_EQ(image.GetChannels(), item.channels);
    EXPECT_EQ(image.GetDepth(), 8);
    EXPECT_EQ(image.GetAlignByte(), 4);
    const std::string expected = item.channels == 1 ? reference[0].pixels : SwapRedBlue(reference[0].pixels);
    EXPECT_TRUE(PageBytes(image) == expected) << item.file;
    if(item.channels == 3)
    {
        auto* color = dynamic_cast<CQVImageExtraDataColor*>(image.GetExtraData(EImageExtraDataType_Color));
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(color->GetColorSequence(), EColorSequence_BGR);
    }
    else
    {
        EXPECT_FALSE(image.IsColor());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegDecodeAgainstPil,
                         testing::Values(SDecodeCase{"gray.jpg", 1}, SDecodeCase{"color.jpg", 3},
                                         SDecodeCase{"color444.jpg", 3}, SDecodeCase{"progressive.jpg", 3},
                                         SDecodeCase{"motion.jpg", 3}),
                         [](const testing::TestParamInfo<SDecodeCase>& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

// A frame without Huffman tables gets the standard ones: the same picture as the frame with them.
TEST(JpegCodecTest, MotionFrameWithoutTablesEqualsTheFrameWithThem)
{
    ASSERT_LT(FileBytes("motion.jpg").size(), FileBytes("color.jpg").size());
    CQVImage withTables;
    CQVImage withoutTables;
    ASSERT_EQ(DecodeBytes(FileBytes("color.jpg"), withTables).GetResultCode(), EResult_OK);
    ASSERT_EQ(DecodeBytes(FileBytes("motion.jpg"), withoutTables).GetResultCode(), EResult_OK);
    EXPECT_TRUE(PageBytes(withTables) == PageBytes(withoutTables));
}

// CMYK (PIL writes Adobe files, inverted) becomes B, G, R by the codec's integer formula from the
// samples libjpeg delivers (255 minus PIL's values); PIL's own conversion differs by rounding only.
TEST(JpegCodecTest, CmykFileBecomesBgr)
{
    ScratchFolder scratch;
    const std::vector<PilReference::SFrame> cmyk = PilReference::Decode(Files().File("cmyk.jpg"), scratch);
    const std::vector<PilReference::SFrame> rgb = PilReference::Decode(Files().File("cmyk.jpg"), scratch, "RGB");
    ASSERT_EQ(cmyk.size(), 1u);
    ASSERT_EQ(rgb.size(), 1u);
    ASSERT_EQ(cmyk[0].mode, "CMYK");
    CQVImage image;
    ASSERT_EQ(DecodeBytes(FileBytes("cmyk.jpg"), image).GetResultCode(), EResult_OK);
    ASSERT_EQ(image.GetChannels(), 3);
    ASSERT_TRUE(image.IsColor());
    const std::string page = PageBytes(image);
    const size_t pixels = static_cast<size_t>(cmyk[0].width) * static_cast<size_t>(cmyk[0].height);
    ASSERT_EQ(page.size(), pixels * 3);
    int largestDifference = 0;
    for(size_t i = 0; i < pixels; ++i)
    {
        const int c = 255 - static_cast<unsigned char>(cmyk[0].pixels[4 * i]);
        const int m = 255 - static_cast<unsigned char>(cmyk[0].pixels[4 * i + 1]);
        const int y = 255 - static_cast<unsigned char>(cmyk[0].pixels[4 * i + 2]);
        const int k = 255 - static_cast<unsigned char>(cmyk[0].pixels[4 * i + 3]);
        const int expected[3] = {k - (((255 - y) * k) >> 8), k - (((255 - m) * k) >> 8), k - (((255 - c) * k) >> 8)};
        for(int channel = 0; channel < 3; ++channel)
        {
            const int got = static_cast<unsigned char>(page[3 * i + channel]);
            ASSERT_EQ(got, expected[channel]) << "pixel " << i << " channel " << channel;
            const int pil = static_cast<unsigned char>(rgb[0].pixels[3 * i + 2 - channel]);
            largestDifference = std::max(largestDifference, std::abs(got - pil));
        }
    }
    EXPECT_LE(largestDifference, 2);
}

// The formula's corners: no ink is white, full black is black.
TEST(JpegCodecTest, CmykCorners)
{
    ScratchFolder scratch;
    const std::string script = scratch.File("corners.py");
    ScratchFolder::WriteBytes(script, "import sys\nfrom PIL import Image\n"
                                      "im = Image.new('CMYK', (16, 8), (0, 0, 0, 0))\n"
                                      "im.paste((0, 0, 0, 255), (8, 0, 16, 8))\n"
                                      "im.save(sys.argv[1], quality=100)\n");
    ASSERT_TRUE(PilReference::RunScript(script, {scratch.File("corners.jpg")}));
    CQVImage image;
    ASSERT_EQ(DecodeBytes(ScratchFolder::ReadBytes(scratch.File("corners.jpg")), image).GetResultCode(), EResult_OK);
    const unsigned char* row = image.GetBuffer() + 4 * image.GetWidthStepByte();
    for(int channel = 0; channel < 3; ++channel)
    {
        EXPECT_EQ(row[2 * 3 + channel], 255); // C = M = Y = K = 255 in libjpeg's samples: no ink
        EXPECT_EQ(row[13 * 3 + channel], 0);  // K = 0 in libjpeg's samples: full black
    }
}

// Our files read back in PIL close to the page: quality 100 nearly lossless, the lower qualities
// still a faithful picture.
TEST(JpegCodecTest, EncodedFilesDecodeInPilWithinPsnr)
{
    struct SCase
    {
        int channels;
        bool compress;
        int level;
        double minimumPsnr;
    };
    const SCase cases[] = {
        {3, false, 5, 40.0}, {3, true, 0, 40.0}, {3, true, 1, 30.0}, {1, false, 0, 40.0}, {1, true, 1, 30.0}};
    ScratchFolder scratch;
    for(const SCase& item : cases)
    {
        const CQVImage page = PatternPage(101, 37, item.channels);
        CQVImageFileData data;
        ASSERT_EQ(CQVImageCodecJPEG().Encode(page, data, item.compress, item.level, nullptr).GetResultCode(),
                  EResult_OK);
        const std::string file = scratch.File("ours.jpg");
        ScratchFolder::WriteBytes(file, BytesOf(data));
        const std::vector<PilReference::SFrame> decoded =
            PilReference::Decode(file, scratch, item.channels == 1 ? "L" : "RGB");
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0].mode, item.channels == 1 ? "L" : "RGB");
        const std::string expected = item.channels == 1 ? decoded[0].pixels : SwapRedBlue(decoded[0].pixels);
        EXPECT_GE(Psnr(PageBytes(page), expected), item.minimumPsnr)
            << item.channels << " channels, level " << item.level;
        // And our decoder reads our file exactly as PIL does.
        CQVImage back;
        ASSERT_EQ(DecodeBytes(BytesOf(data), back).GetResultCode(), EResult_OK);
        EXPECT_TRUE(PageBytes(back) == expected);
    }
}

// The quality follows 100 / (level + 1), clamped levels, and 100 without compression: the quantization
// tables equal those PIL's libjpeg writes for that quality.
TEST(JpegCodecTest, QualityFollowsTheLevel)
{
    struct SCase
    {
        bool compress;
        int level;
        int quality;
    };
    const SCase cases[] = {{false, 0, 100}, {false, 9, 100}, {true, 0, 100}, {true, -1, 100},
                           {true, 1, 50},   {true, 3, 25},   {true, 9, 10},  {true, 12, 10}};
    const CQVImage page = PatternPage(70, 51, 3);
    for(const SCase& item : cases)
    {
        CQVImageFileData data;
        ASSERT_EQ(CQVImageCodecJPEG().Encode(page, data, item.compress, item.level, nullptr).GetResultCode(),
                  EResult_OK);
        const std::string expected = FileBytes("quality" + std::to_string(item.quality) + ".dqt");
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(QuantizationTables(BytesOf(data)) == expected)
            << "compress " << item.compress << " level " << item.level;
    }
}

// A red page stays red: the page's B, G, R order survives the round trip.
TEST(JpegCodecTest, ChannelOrderSurvivesTheRoundTrip)
{
    CQVImage red(40, 24, CMultiVar<int>(0, 0, 255), EPixelFormat_C3_U8, 4);
    CQVImageFileData data;
    ASSERT_EQ(CQVImageCodecJPEG().Encode(red, data, true, 1, nullptr).GetResultCode(), EResult_OK);
    CQVImage back;
    ASSERT_EQ(CQVImageCodecJPEG().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
    ASSERT_EQ(back.GetChannels(), 3);
    const unsigned char* pixel = back.GetBuffer() + 10 * back.GetWidthStepByte() + 3 * 20;
    EXPECT_GT(pixel[2], 240);
    EXPECT_LT(pixel[0], 15);
    EXPECT_LT(pixel[1], 15);
    auto* color = dynamic_cast<CQVImageExtraDataColor*>(back.GetExtraData(EImageExtraDataType_Color));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->GetColorSequence(), EColorSequence_BGR);
}

TEST(JpegCodecTest, EncodeRefusesPagesItCannotWrite)
{
    struct SCase
    {
        EPixelFormat format;
        int alignByte;
        EResult code;
    };
    const SCase cases[] = {
        {CQVImage::MakePixelFormat(4, 8, EValueType_Unsigned, false), 4, EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(2, 8, EValueType_Unsigned, false), 4, EResult_UnsupportedChannels},
        {EPixelFormat_C1_U16, 4, EResult_UnsupportedDepth},
        {EPixelFormat_C1_U8, 1, EResult_UnsupportedFormat},
        {CQVImage::MakePixelFormat(1, 8, EValueType_Signed, false), 4, EResult_UnsupportedFormat},
        {CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, true), 4, EResult_UnsupportedFormat},
        {EPixelFormat_C1_F32, 4, EResult_UnsupportedDepth},
    };
    for(const SCase& item : cases)
    {
        CQVImage image(9, 5, CMultiVar<double>(), item.format, item.alignByte);
        CQVImageFileData data = DataOf("keep");
        EXPECT_EQ(CQVImageCodecJPEG().Encode(image, data, true, 3, nullptr).GetResultCode(), item.code) << item.format;
        EXPECT_EQ(BytesOf(data), "keep");
    }
    // A page without pixels.
    CQVImage empty;
    CQVImageFileData data;
    EXPECT_TRUE(CQVImageCodecJPEG().Encode(empty, data, true, 3, nullptr).IsFail());
}

// A page wider than JPEG allows is a library error: EResult_UnknownError, and the data keeps its
// bytes.
TEST(JpegCodecTest, LibraryErrorLeavesTheDataAlone)
{
    CQVImage wide(70000, 1, CMultiVar<int>(7), EPixelFormat_C1_U8, 4);
    CQVImageFileData data = DataOf("old bytes");
    EXPECT_EQ(CQVImageCodecJPEG().Encode(wide, data, true, 3, nullptr).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(BytesOf(data), "old bytes");
}

TEST(JpegCodecTest, SignatureTest)
{
    CQVImageCodecJPEG codec;
    EXPECT_EQ(codec.CheckSignature(DataOf(FileBytes("gray.jpg"))).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOf(std::string("\xFF\xD8\xFF", 3))).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOf(std::string("\xFF\xD8\xFE\x00", 4))).GetResultCode(), EResult_DifferentType);
    EXPECT_EQ(codec.CheckSignature(DataOf("BM6")).GetResultCode(), EResult_DifferentType);
    EXPECT_EQ(codec.CheckSignature(DataOf(std::string("\xFF\xD8", 2))).GetResultCode(), EResult_NoData);
    EXPECT_EQ(codec.CheckSignature(CQVImageFileData()).GetResultCode(), EResult_NoData);
    // Through the manager, JPEG data reaches this codec.
    CQVImageFileData data = DataOf(FileBytes("color.jpg"));
    CQVImage image;
    EXPECT_EQ(CQVImageCodecManager::Decode(data, image, nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetWidth(), 70);
}

// Cut inside the header: EResult_ZeroSize with the image cleared to one empty page. Cut inside the
// scan: EResult_NoResult, the page keeps its size, the rows beyond the data are 0.
TEST(JpegCodecTest, TruncatedData)
{
    const std::string file = FileBytes("color.jpg");
    CQVImage image = PatternPage(5, 5, 3);
    image.SelectPage(image.CreatePage(-1));
    EXPECT_EQ(DecodeBytes(file.substr(0, 40), image).GetResultCode(), EResult_ZeroSize);
    EXPECT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetBuffer(), nullptr);

    EXPECT_EQ(DecodeBytes(file.substr(0, file.size() / 2), image).GetResultCode(), EResult_NoResult);
    EXPECT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetWidth(), 70);
    EXPECT_EQ(image.GetHeight(), 51);
    const unsigned char* last = image.GetBuffer() + 50 * image.GetWidthStepByte();
    EXPECT_EQ(std::count(last, last + 70 * 3, 0), 70 * 3);

    // Only the end-of-image marker missing: every row is there.
    CQVImage whole;
    EXPECT_EQ(DecodeBytes(file.substr(0, file.size() - 2), whole).GetResultCode(), EResult_OK);
}

// A header that promises a huge picture for a few bytes is refused before anything is allocated.
TEST(JpegCodecTest, HugeHeaderWithLittleDataIsRefused)
{
    std::string file = FileBytes("progressive.jpg");
    // The SOF2 segment: FF C2, length, precision, then height and width.
    const size_t sof = file.find("\xFF\xC2", 2);
    ASSERT_NE(sof, std::string::npos);
    file[sof + 5] = static_cast<char>(0xFF);
    file[sof + 6] = static_cast<char>(0xF0);
    file[sof + 7] = static_cast<char>(0xFF);
    file[sof + 8] = static_cast<char>(0xF0);
    CQVImage image;
    EXPECT_EQ(DecodeBytes(file, image).GetResultCode(), EResult_ZeroSize);
    EXPECT_EQ(image.GetBuffer(), nullptr);
}

namespace
{
// A PPM (three channels) or PGM (one) of width x height at path, with a pattern that cjpeg codes in
// many bits, or flat gray when flat.
void WritePnm(const std::string& path, int width, int height, int channels, bool flat = false)
{
    std::string file =
        std::string(channels == 3 ? "P6 " : "P5 ") + std::to_string(width) + " " + std::to_string(height) + " 255\n";
    for(int y = 0; y < height; ++y)
        for(int x = 0; x < width; ++x)
            for(int c = 0; c < channels; ++c)
                file += static_cast<char>(flat ? 128 : (x * 7 + y * 13 + c * 50 + (x * y) % 23) % 256);
    ScratchFolder::WriteBytes(path, file);
}

// libjpeg-turbo's cjpeg with the options; the file's bytes.
std::string Cjpeg(const ScratchFolder& scratch, const std::string& options, const std::string& input)
{
    const std::string output = scratch.File("cjpeg.jpg");
    if(!OutsideTools::Run("cjpeg " + options + " -outfile " + OutsideTools::Quoted(output) + " " +
                          OutsideTools::Quoted(input)))
        return std::string();
    return ScratchFolder::ReadBytes(output);
}
} // namespace

// Files of cjpeg, baseline and progressive, whose end-of-image marker is cut off: every scan is
// whole, so they decode to what djpeg makes of the whole file.
TEST(JpegCodecTest, FilesWithoutEndMarkerFromCjpeg)
{
    PIXORIA_REQUIRE_TOOL("cjpeg");
    PIXORIA_REQUIRE_TOOL("djpeg");
    ScratchFolder scratch;
    WritePnm(scratch.File("in.ppm"), 61, 37, 3);
    for(const char* options : {"-quality 90", "-progressive -quality 90"})
    {
        SCOPED_TRACE(options);
        const std::string file = Cjpeg(scratch, options, scratch.File("in.ppm"));
        ASSERT_GT(file.size(), 2u);
        ASSERT_EQ(file.substr(file.size() - 2), "\xFF\xD9");
        ASSERT_TRUE(OutsideTools::Run("djpeg -pnm -outfile " + OutsideTools::Quoted(scratch.File("djpeg.ppm")) + " " +
                                      OutsideTools::Quoted(scratch.File("cjpeg.jpg"))));
        const std::string reference = ScratchFolder::ReadBytes(scratch.File("djpeg.ppm"));
        const std::string header = "P6\n61 37\n255\n";
        ASSERT_EQ(reference.substr(0, header.size()), header);
        CQVImage image;
        ASSERT_EQ(DecodeBytes(file.substr(0, file.size() - 2), image).GetResultCode(), EResult_OK);
        EXPECT_TRUE(PageBytes(image) == SwapRedBlue(reference.substr(header.size())));
        // A scan cut short is still no picture.
        EXPECT_EQ(DecodeBytes(file.substr(0, file.size() * 3 / 4), image).GetResultCode(), EResult_NoResult);
    }
}

// A progressive file of cjpeg whose header is made to declare 20000 x 20000 pixels, far more than its
// data can code, is refused before the page is made; a flat picture of the same kind whose data is
// small for its size is still read.
TEST(JpegCodecTest, DeclaredSizeMustFitTheData)
{
    PIXORIA_REQUIRE_TOOL("cjpeg");
    ScratchFolder scratch;
    WritePnm(scratch.File("in.ppm"), 256, 256, 3);
    std::string file = Cjpeg(scratch, "-progressive -quality 100", scratch.File("in.ppm"));
    const size_t frame = file.find("\xFF\xC2", 2);
    ASSERT_NE(frame, std::string::npos);
    ASSERT_GT(file.size(), 30000u); // big enough for the picture it declares to pass a looser bound
    for(const size_t at : {frame + 5, frame + 7})
    {
        file[at] = static_cast<char>(20000 >> 8);
        file[at + 1] = static_cast<char>(20000 & 0xFF);
    }
    CQVImage image;
    EXPECT_EQ(DecodeBytes(file, image).GetResultCode(), EResult_ZeroSize);
    EXPECT_EQ(image.GetBuffer(), nullptr);

    WritePnm(scratch.File("flat.pgm"), 2048, 2048, 1, true);
    const std::string flat = Cjpeg(scratch, "-progressive -optimize", scratch.File("flat.pgm"));
    ASSERT_FALSE(flat.empty());
    EXPECT_EQ(DecodeBytes(flat, image).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetWidth(), 2048);
}

// Every truncation and many changed bytes give a code and a consistent image (run under ASan).
TEST(JpegCodecTest, DamagedFilesGiveCodes)
{
    for(const char* name : {"gray.jpg", "color.jpg", "progressive.jpg", "cmyk.jpg"})
    {
        const std::string file = FileBytes(name);
        for(size_t length = 0; length < file.size(); length += 1 + length / 16)
        {
            CQVImage image;
            const CResult result = DecodeBytes(file.substr(0, length), image);
            if(result.IsFail())
            {
                EXPECT_EQ(image.GetPageCount(), 1) << name << " cut at " << length;
            }
        }
        unsigned int seed = 12345;
        for(int round = 0; round < 300; ++round)
        {
            std::string damaged = file;
            for(int k = 0; k < 4; ++k)
            {
                seed = seed * 1103515245u + 12345u;
                damaged[(seed >> 8) % damaged.size()] = static_cast<char>(seed >> 24);
            }
            CQVImage image;
            DecodeBytes(damaged, image);
            EXPECT_EQ(image.GetPageCount(), 1);
        }
    }
}

TEST(JpegCodecTest, WorkStatusOfADecode)
{
    CQVImageFileWorkStatus status;
    status.SetCurrentNumber(4);
    CQVImage image;
    ASSERT_EQ(DecodeBytes(FileBytes("gray.jpg"), image, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(status.GetCurrentNumber(), 5);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    CQVImageFileData empty;
    EXPECT_TRUE(CQVImageCodecJPEG().Decode(empty, image, &status).IsFail());
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
}

// The image's own Load and Save go through the codec by extension.
TEST(JpegCodecTest, ImageSaveAndLoad)
{
    ScratchFolder scratch;
    CQVImage page = PatternPage(64, 48, 3);
    ASSERT_EQ(page.Save(scratch.WideFile("saved.jpg").c_str(), false, true, 0).GetResultCode(), EResult_OK);
    CQVImage loaded;
    ASSERT_EQ(loaded.Load(scratch.WideFile("saved.jpg").c_str()).GetResultCode(), EResult_OK);
    EXPECT_EQ(loaded.GetWidth(), 64);
    EXPECT_EQ(loaded.GetHeight(), 48);
    EXPECT_GE(Psnr(PageBytes(page), PageBytes(loaded)), 40.0);
    CQVImage delayed;
    ASSERT_EQ(delayed.Load(scratch.WideFile("saved.jpg").c_str(), false, nullptr, true).GetResultCode(), EResult_OK);
    EXPECT_TRUE(PageBytes(delayed) == PageBytes(loaded));
    // The JPEG that PIL reads from that file is the same picture.
    const std::vector<PilReference::SFrame> pil = PilReference::Decode(scratch.File("saved.jpg"), scratch, "RGB");
    ASSERT_EQ(pil.size(), 1u);
    EXPECT_TRUE(SwapRedBlue(pil[0].pixels) == PageBytes(loaded));
}
