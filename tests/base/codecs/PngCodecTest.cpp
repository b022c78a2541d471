// The PNG codec against PIL on a table of PNG files that the tests write, its own files read back by
// PIL, the encoder's settings, and damaged files.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecPNG.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "FileDataBytes.h"
#include "PilPageComparison.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
using FileDataBytes::BytesOf;
using FileDataBytes::DataOrNoBufferOf;

int DecodeBytes(const std::string& bytes, CQVImage& image)
{
    CQVImageFileData data = DataOrNoBufferOf(bytes);
    return CQVImageCodecPNG().Decode(data, image, nullptr).GetResultCode();
}

int ColorSequenceOf(const CQVImage& image)
{
    const auto* color = dynamic_cast<const CQVImageExtraDataColor*>(image.GetExtraData(EImageExtraDataType_Color));
    return color ? static_cast<int>(color->GetColorSequence()) : -1;
}

std::uint32_t BigEndian32(const std::string& bytes, size_t offset)
{
    std::uint32_t value = 0;
    for(int k = 0; k < 4; ++k)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + k]);
    return value;
}

// Offset of the first chunk of a kind, or npos.
size_t FindChunk(const std::string& file, const std::string& kind)
{
    for(size_t at = 8; at + 8 <= file.size();)
    {
        if(file.compare(at + 4, 4, kind) == 0)
            return at;
        at += 12 + BigEndian32(file, at);
    }
    return std::string::npos;
}

// The samples of a page as the NAME.samples files hold them: 16-bit, rows without padding.
std::string PageSamples(const CQVImage& image)
{
    std::string samples;
    const size_t rowBytes = static_cast<size_t>((image.GetWidth() * image.GetChannels() * image.GetDepth() + 7) / 8);
    for(long long y = 0; y < image.GetHeight(); ++y)
        samples.append(reinterpret_cast<const char*>(image.GetBuffer() + y * image.GetWidthStepByte()), rowBytes);
    return samples;
}

struct SPngCase
{
    const char* file;
    int channels;
    int depth;
    const char* pilMode; // empty: PIL's own mode; null: no PIL comparison (the samples file decides)
    bool samplesFile;
};

const SPngCase PngCases[] = {
    {"gray8.png", 1, 8, "L", false},
    {"gray8_trns.png", 1, 8, "L", false},
    {"gray16.png", 1, 16, "", false},
    {"gray_alpha8.png", 4, 8, "RGBA", false},
    {"gray_alpha16.png", 4, 16, "RGBA", true},
    {"rgb8.png", 3, 8, "RGB", false},
    {"rgb8_trns.png", 4, 8, "RGBA", false},
    {"rgba8.png", 4, 8, "RGBA", false},
    {"rgb16.png", 3, 16, "RGB", true},
    {"rgba16.png", 4, 16, "RGBA", true},
    {"rgb16_trns.png", 4, 16, nullptr, true},
    {"palette8.png", 3, 8, "RGB", false},
    {"palette8_trns.png", 4, 8, "RGBA", false},
    {"gray1.png", 1, 1, "L", false},
    {"palette1_black_white.png", 1, 1, "L", false},
    {"palette1_black_grey.png", 1, 1, "L", false},
    {"palette1_white_black.png", 1, 1, "L", false},
    {"palette1_colours.png", 1, 1, "L", false},
    {"rgb8_interlaced.png", 3, 8, "RGB", false},
    {"gray1_interlaced.png", 1, 1, "L", false},
    {"palette1_interlaced.png", 1, 1, "L", false},
};

// A 1-bit palette pixel is 1 when its colour is the brighter of the two: PIL's grey levels become
// 255 for the brighter colour and 0 for the darker.
void ToBrighterOfTwo(SPilImage& reference)
{
    const auto [darker, brighter] = std::minmax_element(reference.samples.begin(), reference.samples.end());
    const unsigned bright = *brighter;
    const unsigned dark = *darker;
    for(unsigned& sample : reference.samples)
        sample = sample == bright && bright != dark ? 255 : 0;
}

class PngFiles : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new ScratchFolder;
        ASSERT_TRUE(PilReference::RunScript((PilReference::TestsFolder() / "base/codecs/png_test_files.py").string(),
                                            {s_folder->Path().string()}));
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }
    static std::string File(const std::string& name) { return s_folder->File(name); }
    static std::string Bytes(const std::string& name) { return ScratchFolder::ReadBytes(File(name)); }

    static ScratchFolder* s_folder;
};

ScratchFolder* PngFiles::s_folder = nullptr;
} // namespace

// Every colour type and depth the decoder reads, against PIL, and 16-bit colour against the samples
// the file was made of (PIL keeps only their high byte). 1-bit palettes are decided by the palette
// colour: black and grey give black and white, not the lowest bit of the blue.
TEST_F(PngFiles, DecodedPixelsEqualPil)
{
    for(const SPngCase& c : PngCases)
    {
        SCOPED_TRACE(c.file);
        CQVImageFileData data;
        ASSERT_EQ(data.Read(CQVString<wchar_t>(s_folder->WideFile(c.file).c_str())).GetResultCode(), EResult_OK);
        CQVImage image;
        ASSERT_EQ(CQVImageCodecPNG().Decode(data, image, nullptr).GetResultCode(), EResult_OK);
        EXPECT_EQ(image.GetChannels(), c.channels);
        EXPECT_EQ(image.GetDepth(), c.depth);
        EXPECT_EQ(image.GetAlignByte(), 4);
        EXPECT_EQ(ColorSequenceOf(image), c.channels == 1   ? -1
                                          : c.channels == 3 ? EColorSequence_BGR
                                                            : EColorSequence_BGRA);
        if(c.pilMode)
        {
            SPilImage reference;
            ASSERT_TRUE(PilPageComparison::Decode(File(c.file), *s_folder, reference, c.pilMode));
            if(std::string(c.file).find("palette1") == 0)
                ToBrighterOfTwo(reference);
            EXPECT_EQ(PilPageComparison::ComparePage(image, reference), "");
        }
        if(c.samplesFile)
        {
            EXPECT_TRUE(PageSamples(image) == Bytes(std::string(c.file) + ".samples"));
        }
    }
}

TEST_F(PngFiles, InterlacedFileEqualsItsPlainTwin)
{
    CQVImage interlaced;
    CQVImage plain;
    ASSERT_EQ(DecodeBytes(Bytes("rgb8_interlaced.png"), interlaced), EResult_OK);
    ASSERT_EQ(DecodeBytes(Bytes("rgb8_plain_twin.png"), plain), EResult_OK);
    EXPECT_TRUE(PageSamples(interlaced) == PageSamples(plain));
}

// 2- and 4-bit files are refused after the page was made: it stays, of the file's size, all zero.
TEST_F(PngFiles, FourBitFilesAreRefusedWithAZeroPage)
{
    CQVImage image;
    ASSERT_EQ(DecodeBytes(Bytes("palette4.png"), image), EResult_UnsupportedDepth);
    ASSERT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetWidth(), 37);
    EXPECT_EQ(image.GetHeight(), 13);
    EXPECT_EQ(image.GetDepth(), 8);
    EXPECT_EQ(image.GetChannels(), 3);
    const std::string samples = PageSamples(image);
    EXPECT_EQ(samples, std::string(samples.size(), '\0'));
}

TEST_F(PngFiles, ImageLoadAndSaveGoThroughTheCodec)
{
    CQVImage image;
    ASSERT_EQ(image.Load(s_folder->WideFile("rgba8.png").c_str()).GetResultCode(), EResult_OK);
    SPilImage reference;
    ASSERT_TRUE(PilPageComparison::Decode(File("rgba8.png"), *s_folder, reference, "RGBA"));
    EXPECT_EQ(PilPageComparison::ComparePage(image, reference), "");

    ASSERT_EQ(image.Save(s_folder->WideFile("saved.png").c_str()).GetResultCode(), EResult_OK);
    SPilImage saved;
    ASSERT_TRUE(PilPageComparison::Decode(File("saved.png"), *s_folder, saved, "RGBA"));
    EXPECT_EQ(PilPageComparison::ComparePage(image, saved), "");
}

// Pages of every kind the encoder takes, odd widths included, come back equal from PIL and exactly
// from the codec itself; 16-bit gray is exact in PIL too (the file holds it big-endian).
TEST_F(PngFiles, EncodedFilesDecodeEqualInPil)
{
    struct SPageCase
    {
        int channels;
        int depth;
        long long width;
    };
    const SPageCase cases[] = {{1, 1, 1},  {1, 1, 45}, {1, 8, 33}, {1, 16, 7}, {3, 8, 1},
                               {3, 8, 35}, {3, 16, 9}, {4, 8, 34}, {4, 16, 5}};
    for(const SPageCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, depth " + std::to_string(c.depth) + ", width " +
                     std::to_string(c.width));
        const long long height = 11;
        CQVImage page;
        ASSERT_EQ(page.Create(c.width, height, CMultiVar<double>(0.0),
                              CQVImage::MakePixelFormat(c.channels, c.depth, EValueType_Unsigned, false), 4)
                      .GetResultCode(),
                  EResult_OK);
        unsigned char* pixels = const_cast<unsigned char*>(page.GetBuffer());
        const long long rowBytes = (c.width * c.channels * c.depth + 7) / 8;
        for(long long y = 0; y < height; ++y)
            for(long long k = 0; k < rowBytes; ++k)
                pixels[y * page.GetWidthStepByte() + k] = static_cast<unsigned char>((k * 41 + y * 97 + 3) % 253);
        if(c.depth == 1 && c.width % 8)
            for(long long y = 0; y < height; ++y)
                pixels[y * page.GetWidthStepByte() + rowBytes - 1] &=
                    static_cast<unsigned char>((1 << (c.width % 8)) - 1);

        CQVImageFileData data;
        CQVImageFileWorkStatus status;
        ASSERT_EQ(CQVImageCodecPNG().Encode(page, data, true, 6, &status).GetResultCode(), EResult_OK);
        EXPECT_EQ(status.GetCurrentNumber(), 1);
        const std::string file = File("encoded.png");
        ScratchFolder::WriteBytes(file, BytesOf(data));
        SPilImage reference;
        ASSERT_TRUE(PilPageComparison::Decode(
            file, *s_folder, reference,
            c.depth == 16 && c.channels == 1 ? "" : PilPageComparison::ModeForChannels(c.channels)));
        EXPECT_EQ(PilPageComparison::ComparePage(page, reference), "");

        CQVImage back;
        ASSERT_EQ(CQVImageCodecPNG().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
        ASSERT_EQ(back.GetPixelFormat(), page.GetPixelFormat());
        EXPECT_TRUE(PageSamples(back) == PageSamples(page));
    }
}

TEST(PngCodec, OneBitPageWritesItsFirstPixelInTheTopBit)
{
    CQVImage page(8, 1, CMultiVar<double>(0.0), CQVImage::MakePixelFormat(1, 1, EValueType_Unsigned, false));
    const_cast<unsigned char*>(page.GetBuffer())[0] = 0x01;
    CQVImageFileData data;
    ASSERT_EQ(CQVImageCodecPNG().Encode(page, data, true, 6, nullptr).GetResultCode(), EResult_OK);
    const std::string file = BytesOf(data);
    const size_t idat = FindChunk(file, "IDAT");
    ASSERT_NE(idat, std::string::npos);
    unsigned char raw[2] = {};
    uLongf rawLength = sizeof(raw);
    ASSERT_EQ(
        uncompress(raw, &rawLength, reinterpret_cast<const Bytef*>(file.data() + idat + 8), BigEndian32(file, idat)),
        Z_OK);
    ASSERT_EQ(rawLength, 2u);
    EXPECT_EQ(raw[1], 0x80); // after the filter byte
    CQVImage back;
    ASSERT_EQ(CQVImageCodecPNG().Decode(data, back, nullptr).GetResultCode(), EResult_OK);
    EXPECT_EQ(back.GetBuffer()[0], 0x01);
}

// Level 0 (and compress off) store the rows; level 6 deflates; every row carries the Sub filter.
TEST(PngCodec, CompressionSettings)
{
    CQVImage page(64, 32, CMultiVar<double>(0.0), CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, false));
    unsigned char* pixels = const_cast<unsigned char*>(page.GetBuffer());
    for(long long y = 0; y < 32; ++y)
        for(long long k = 0; k < 64 * 3; ++k)
            pixels[y * page.GetWidthStepByte() + k] = static_cast<unsigned char>(k / 3 + y);
    const long long raw = 32 * (64 * 3 + 1);
    auto encode = [&](bool compress, int level) {
        CQVImageFileData data;
        EXPECT_EQ(CQVImageCodecPNG().Encode(page, data, compress, level, nullptr).GetResultCode(), EResult_OK);
        return BytesOf(data);
    };
    const std::string stored = encode(true, 0);
    const std::string deflated = encode(true, 6);
    EXPECT_GT(static_cast<long long>(stored.size()), raw);
    EXPECT_LT(static_cast<long long>(deflated.size()), raw / 4);
    EXPECT_EQ(encode(false, 6), stored);
    EXPECT_EQ(encode(true, -3), stored);
    EXPECT_EQ(encode(true, 42), encode(true, 9));

    const size_t idat = FindChunk(deflated, "IDAT");
    ASSERT_NE(idat, std::string::npos);
    std::vector<unsigned char> rows(static_cast<size_t>(raw));
    uLongf rowsLength = static_cast<uLongf>(rows.size());
    ASSERT_EQ(uncompress(rows.data(), &rowsLength, reinterpret_cast<const Bytef*>(deflated.data() + idat + 8),
                         BigEndian32(deflated, idat)),
              Z_OK);
    for(long long y = 0; y < 32; ++y)
        EXPECT_EQ(rows[static_cast<size_t>(y * (64 * 3 + 1))], 1) << "row " << y;
}

TEST(PngCodec, EncodeRefusesPagesItCannotWrite)
{
    struct SCase
    {
        EPixelFormat format;
        EResult code;
    };
    const SCase cases[] = {
        {CQVImage::MakePixelFormat(2, 8, EValueType_Unsigned, false), EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(5, 8, EValueType_Unsigned, false), EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(3, 1, EValueType_Unsigned, false), EResult_UnsupportedChannels},
        {CQVImage::MakePixelFormat(1, 4, EValueType_Unsigned, false), EResult_UnsupportedDepth},
        {CQVImage::MakePixelFormat(1, 12, EValueType_Unsigned, false), EResult_UnsupportedDepth},
        {CQVImage::MakePixelFormat(3, 32, EValueType_FloatingPoint, false), EResult_UnsupportedDepth},
        {CQVImage::MakePixelFormat(1, 16, EValueType_Signed, false), EResult_UnsupportedFormat},
        {CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, true), EResult_UnsupportedFormat},
    };
    for(const SCase& c : cases)
    {
        CQVImage page(5, 3, CMultiVar<double>(0.0), c.format);
        ASSERT_NE(page.GetBuffer(), nullptr) << c.format;
        CQVImageFileData data;
        EXPECT_EQ(CQVImageCodecPNG().Encode(page, data, true, 6, nullptr).GetResultCode(), c.code) << c.format;
    }
    CQVImage empty;
    CQVImageFileData data;
    EXPECT_NE(CQVImageCodecPNG().Encode(empty, data, true, 6, nullptr).GetResultCode(), EResult_OK);
}

TEST(PngCodec, SignatureCheck)
{
    const CQVImageCodecPNG codec;
    const std::string signature("\x89PNG\r\n\x1a\n", 8);
    EXPECT_EQ(codec.CheckSignature(DataOrNoBufferOf(signature)).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOrNoBufferOf("\x89PNG\r\n\x1a\r")).GetResultCode(), EResult_DifferentType);
    EXPECT_EQ(codec.CheckSignature(DataOrNoBufferOf(signature.substr(0, 7))).GetResultCode(), EResult_NoData);
    EXPECT_EQ(codec.CheckSignature(CQVImageFileData()).GetResultCode(), EResult_NoData);
}

// Files cut at every length and files with damaged chunks: no crash or over-read (the sanitizer
// build watches). Failures before the pixels leave the image as it was; failures in the pixels leave
// the page with every sample that was not decoded at 0.
TEST_F(PngFiles, DamagedFilesGiveCodes)
{
    for(const char* name : {"rgb8.png", "palette8_trns.png", "rgb16.png", "gray1.png", "palette1_colours.png",
                            "rgb8_interlaced.png", "palette1_interlaced.png"})
    {
        SCOPED_TRACE(name);
        const std::string whole = Bytes(name);
        const size_t idat = FindChunk(whole, "IDAT");
        ASSERT_NE(idat, std::string::npos);
        for(size_t length = 0; length < whole.size(); ++length)
        {
            CQVImage image(2, 2, CMultiVar<double>(9.0), CQVImage::MakePixelFormat(1, 8, EValueType_Unsigned, false));
            const int code = DecodeBytes(whole.substr(0, length), image);
            if(length == 0)
            {
                ASSERT_EQ(code, EResult_NullPointer);
            }
            else if(length < idat + 8)
            {
                ASSERT_EQ(code, EResult_InvalidFile) << length;
                ASSERT_EQ(image.GetWidth(), 2) << length;
            }
            else if(code != 0)
            {
                ASSERT_EQ(code, EResult_NoResult) << length;
                ASSERT_EQ(image.GetWidth(), 37) << length;
            }
        }
    }

    // Cut in the middle of the pixel data (a file of many IDAT chunks): the rows decoded so far stay,
    // the others are 0.
    CQVImage page(300, 200, CMultiVar<double>(0.0), CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, false));
    unsigned char* pixels = const_cast<unsigned char*>(page.GetBuffer());
    for(long long k = 0; k < page.GetImageSizeByte(); ++k)
        pixels[k] = static_cast<unsigned char>(k * 7 % 251 + 1);
    CQVImageFileData encoded;
    ASSERT_EQ(CQVImageCodecPNG().Encode(page, encoded, false, 0, nullptr).GetResultCode(), EResult_OK);
    const std::string large = BytesOf(encoded);
    CQVImage image;
    ASSERT_EQ(DecodeBytes(large.substr(0, large.size() / 2), image), EResult_NoResult);
    const long long stride = image.GetWidthStepByte();
    ASSERT_EQ(stride, page.GetWidthStepByte());
    EXPECT_EQ(std::memcmp(image.GetBuffer(), page.GetBuffer(), static_cast<size_t>(stride)), 0);
    const std::string last(reinterpret_cast<const char*>(image.GetBuffer() + 199 * stride),
                           static_cast<size_t>(stride));
    EXPECT_EQ(last, std::string(static_cast<size_t>(stride), '\0'));

    // A changed byte in the pixel data breaks its check sum.
    std::string changed = Bytes("rgb8.png");
    changed[FindChunk(changed, "IDAT") + 20] ^= 0x55;
    EXPECT_EQ(DecodeBytes(changed, image), EResult_NoResult);
}

// A header that announces far more pixels than the file could hold is refused before any page is
// made.
TEST_F(PngFiles, ImpossibleSizesAreRefusedBeforeAnyAllocation)
{
    std::string file = Bytes("rgba8.png");
    for(const std::uint32_t size : {1000000u, 60000u})
    {
        std::string changed = file;
        for(int k = 0; k < 4; ++k)
        {
            changed[16 + k] = static_cast<char>(size >> (24 - 8 * k));
            changed[20 + k] = static_cast<char>(size >> (24 - 8 * k));
        }
        const std::uint32_t crc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(changed.data() + 12), 17));
        for(int k = 0; k < 4; ++k)
            changed[29 + k] = static_cast<char>(crc >> (24 - 8 * k));
        CQVImage image(2, 2, CMultiVar<double>(9.0), CQVImage::MakePixelFormat(1, 8, EValueType_Unsigned, false));
        EXPECT_EQ(DecodeBytes(changed, image), EResult_FailedToRead) << size;
        EXPECT_EQ(image.GetWidth(), 2);
    }
}

TEST_F(PngFiles, DecodeReportsItsWorkAndHonoursAbort)
{
    CQVImageFileData data = DataOrNoBufferOf(Bytes("gray8.png"));
    CQVImageFileWorkStatus status;
    CQVImage image;
    ASSERT_EQ(CQVImageCodecPNG().Decode(data, image, &status).GetResultCode(), EResult_OK);
    EXPECT_EQ(status.GetCurrentNumber(), 1);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
    status.Abort();
    EXPECT_EQ(CQVImageCodecPNG().Decode(data, image, &status).GetResultCode(), EResult_Abort);
    EXPECT_EQ(status.GetCurrentAction(), CQVImageFileWorkStatus::EAction_None);
}

// Encoding into file data that already holds a file (and a decode source over it) replaces the
// bytes; the codecs read the new file afterwards.
TEST(PngCodec, EncodingIntoUsedDataReplacesItsFile)
{
    CQVImage page(300, 200, CMultiVar<double>(0.0), CQVImage::MakePixelFormat(3, 8, EValueType_Unsigned, false));
    unsigned char* pixels = const_cast<unsigned char*>(page.GetBuffer());
    for(long long k = 0; k < page.GetImageSizeByte(); ++k)
        pixels[k] = static_cast<unsigned char>(k * 13 % 256);
    CQVImageFileData data = DataOrNoBufferOf(std::string(5000, 'x'));
    const CQVImageCodecPNG codec;
    EXPECT_EQ(codec.CheckSignature(data).GetResultCode(), EResult_DifferentType);
    for(int round = 0; round < 2; ++round)
    {
        ASSERT_EQ(codec.Encode(page, data, round == 0, 9, nullptr).GetResultCode(), EResult_OK);
        EXPECT_EQ(codec.CheckSignature(data).GetResultCode(), EResult_OK);
        CQVImage back;
        ASSERT_EQ(codec.Decode(data, back, nullptr).GetResultCode(), EResult_OK);
        EXPECT_TRUE(PageSamples(back) == PageSamples(page));
    }
}
