// Damaged QVIF files: every field of a file is outside input. A damaged file gives a code and the
// image one empty page, never a crash, a read outside the data or a huge allocation (the sanitizer
// build runs these too).
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageExtraDataFT.h"
#include "CQVImageExtraDataHeightMap.h"
#include "CQVImageFileData.h"
#include "QvifTestFiles.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace QvifTest;

namespace
{
// Two pages with figures and extra data, small enough to damage at every byte.
CQVImage SmallImage()
{
    CQVImage image(3, 2, CMultiVar<int>(0), EPixelFormat_C3_U8);
    FillPixels(image, 7);
    image.SetPageName(L"a");
    image.PushBackFigure(L"fig");
    CQVImageExtraDataFT ft;
    ft.SetMaxValue(3.5);
    image.AddExtraData(ft);
    image.SelectPage(image.CreatePage(-1));
    image.Create(2, 2, CMultiVar<int>(0), EPixelFormat_C1_U16);
    FillPixels(image, 8);
    image.PushBackFigure(L"g");
    return image;
}

// Decodes damaged bytes in every decode type; a failure must leave one empty page.
void ExpectSafeDecode(const std::string& bytes, const std::string& what)
{
    const CQVImageCodecQVIF codec;
    for(const bool onlyFigures : {false, true})
    {
        CQVImage image(2, 2, CMultiVar<int>(1), EPixelFormat_C1_U8);
        const int code = Decoded(bytes, image, false, onlyFigures);
        if(code != 0 && code != 1)
        {
            EXPECT_EQ(image.GetPageCount(), 1) << what;
            EXPECT_EQ(image.GetBuffer(), nullptr) << what;
        }
    }
}

class QvifCorruptForms : public testing::TestWithParam<SForm>
{
};

// The offset of page 0 and the version's table position.
size_t FirstPage(const std::string& file)
{
    return static_cast<size_t>(FieldAt<long long>(file, file[23] >= 6 ? 84 : 52));
}
} // namespace

// Every shorter file (with a file size field that agrees, so that the reader goes past the header).
TEST_P(QvifCorruptForms, TruncatedAnywhere)
{
    const std::string file = Encoded(SmallImage(), GetParam());
    ASSERT_FALSE(file.empty());
    for(size_t length = 0; length < file.size(); ++length)
    {
        std::string cut = file.substr(0, length);
        if(length >= 32)
            SetFieldAt<long long>(cut, 24, static_cast<long long>(length));
        ExpectSafeDecode(cut, "length " + std::to_string(length));
        CQVImage image;
        EXPECT_NE(Decoded(cut, image, true), EResult_OK) << length;
    }
}

// Every byte changed to values that make sizes, counts and offsets large, negative or zero.
TEST_P(QvifCorruptForms, EveryByteChanged)
{
    const std::string file = Encoded(SmallImage(), GetParam());
    for(size_t at = 0; at < file.size(); ++at)
        for(const unsigned char value : {0x00, 0x7F, 0x80, 0xFF})
        {
            if(static_cast<unsigned char>(file[at]) == value)
                continue;
            std::string changed = file;
            changed[at] = static_cast<char>(value);
            ExpectSafeDecode(changed, "byte " + std::to_string(at) + " = " + std::to_string(value));
        }
}

INSTANTIATE_TEST_SUITE_P(AllForms, QvifCorruptForms, testing::ValuesIn(EveryForm()),
                         [](const testing::TestParamInfo<SForm>& info) { return FormName(info.param); });

// Versions 1 and 2 make the page from its width and height: an image size that claims more bytes
// than that page holds must not be read into it.
TEST(QvifCorruptFileTest, ImageSizeBeyondThePage)
{
    for(const int version : {1, 2})
    {
        CQVImage image(4, 4, CMultiVar<int>(5), EPixelFormat_C1_U8);
        std::string file = Encoded(image, {version, false});
        const size_t page = FirstPage(file);
        // Short information block at 536: width, height, format, align, image size (at +24).
        ASSERT_EQ(FieldAt<long long>(file, page + 536 + 24), 16);
        SetFieldAt<long long>(file, page + 536 + 24, 1 << 20);
        Redigest(file);
        CQVImage read;
        EXPECT_EQ(Decoded(file, read), EResult_InvalidFile) << version;
        EXPECT_EQ(read.GetBuffer(), nullptr);
        // An image size that the file cannot hold is refused before any allocation.
        SetFieldAt<long long>(file, page + 536 + 24, LLONG_MAX);
        Redigest(file);
        EXPECT_EQ(Decoded(file, read), EResult_InvalidFile) << version;
    }
}

// Versions 3 to 6 give the page the stored row step: an image size below row step x height would
// leave the page's rows outside its buffer.
TEST(QvifCorruptFileTest, ImageSizeBelowTheRows)
{
    for(const int version : {3, 4, 5, 6})
    {
        CQVImage image(4, 4, CMultiVar<int>(5), EPixelFormat_C1_U8);
        std::string file = Encoded(image, {version, false});
        const size_t page = FirstPage(file);
        const size_t information = page + static_cast<size_t>(FieldAt<long long>(file, page + 8));
        ASSERT_EQ(FieldAt<long long>(file, information + 32), 16);
        // A larger row step with the same image size.
        SetFieldAt<long long>(file, information + 20, 64);
        if(version == 6)
            file.replace(information + 40, 32, Sha256(file, page, information + 40 - page));
        Redigest(file);
        CQVImage read;
        EXPECT_EQ(Decoded(file, read), EResult_InvalidFile) << version;
        EXPECT_EQ(read.GetPageCount(), 1);
        EXPECT_EQ(read.GetBuffer(), nullptr);
    }
}

// An extra data record shorter than its kind's data (here an FT record of 41 bytes renamed a height
// map, whose data are 48 bytes) is not restored, and nothing past it is read.
TEST(QvifCorruptFileTest, ShortExtraDataRecord)
{
    for(const SForm& form : EveryForm())
    {
        SCOPED_TRACE(FormName(form));
        CQVImage image(2, 2, CMultiVar<int>(5), EPixelFormat_C1_U8);
        CQVImageExtraDataFT ft;
        image.AddExtraData(ft);
        std::string file = Encoded(image, form);
        // Find the record by its fields: type 0, instance version 1, size 41.
        std::string record(16, '\0');
        SetFieldAt<int>(record, 4, 1);
        SetFieldAt<long long>(record, 8, 41);
        const size_t at = file.find(record);
        if(form.compressed)
        {
            EXPECT_EQ(at, std::string::npos);
            continue;
        }
        ASSERT_NE(at, std::string::npos);
        SetFieldAt<int>(file, at, 7);
        SetFieldAt<int>(file, at + 4, 2);
        if(form.version == 6)
        {
            const size_t page = FirstPage(file);
            const size_t digest = static_cast<size_t>(FieldAt<long long>(file, page + 16)) - 32;
            file.replace(page + digest, 32, Sha256(file, page, digest));
        }
        Redigest(file);
        CQVImage read;
        ASSERT_EQ(Decoded(file, read), EResult_OK);
        EXPECT_EQ(read.GetExtraData(EImageExtraDataType_HeightMap, 0), nullptr);
        EXPECT_EQ(read.GetExtraData(EImageExtraDataType_FT, 0), nullptr);
        // An unknown type number is skipped.
        SetFieldAt<int>(file, at, 99);
        if(form.version == 6)
        {
            const size_t page = FirstPage(file);
            const size_t digest = static_cast<size_t>(FieldAt<long long>(file, page + 16)) - 32;
            file.replace(page + digest, 32, Sha256(file, page, digest));
        }
        Redigest(file);
        ASSERT_EQ(Decoded(file, read), EResult_OK);
        EXPECT_EQ(read.GetExtraDataCount(), 0);
    }
}

// A page name that fills its 256 units without a terminator, and a figure whose text has none.
TEST(QvifCorruptFileTest, TextsWithoutTerminator)
{
    for(const int version : {3, 6})
    {
        CQVImage image(2, 2, CMultiVar<int>(5), EPixelFormat_C1_U8);
        image.PushBackFigure(L"xy");
        std::string file = Encoded(image, {version, false});
        const size_t page = FirstPage(file);
        for(size_t unit = 0; unit < 256; ++unit)
            file.replace(page + 24 + 2 * unit, 2, std::string("N\0", 2));
        const size_t figure = file.find(std::string("x\0y\0\0\0", 6));
        ASSERT_NE(figure, std::string::npos);
        file[figure + 4] = 'z';
        if(version == 6)
        {
            const size_t digest = static_cast<size_t>(FieldAt<long long>(file, page + 16)) - 32;
            file.replace(page + digest, 32, Sha256(file, page, digest));
        }
        Redigest(file);
        CQVImage read;
        ASSERT_EQ(Decoded(file, read), EResult_OK) << version;
        const std::wstring name = read.GetPageName();
        EXPECT_GE(name.size(), 255u);
        EXPECT_LE(name.size(), 256u);
        EXPECT_EQ(name.find_first_not_of(L'N'), std::wstring::npos);
        ASSERT_EQ(read.GetFigureCount(), 1);
        EXPECT_EQ(std::wstring(read.GetFigure(0)), L"xyz");
    }
}

// Counts and lengths that claim more than the file holds are refused before anything of that size is
// allocated.
TEST(QvifCorruptFileTest, CountsAndLengthsAreCheckedAgainstTheFile)
{
    const CQVImage image = SmallImage();
    for(const SForm& form : EveryForm())
    {
        SCOPED_TRACE(FormName(form));
        const std::string file = Encoded(image, form);
        const size_t page = FirstPage(file);
        CQVImage read;
        auto decodeWith = [&](size_t offset, auto value) {
            std::string changed = file;
            SetFieldAt(changed, offset, value);
            Redigest(changed);
            return Decoded(changed, read, false);
        };
        EXPECT_EQ(decodeWith(44, INT_MAX), EResult_InvalidFile);
        EXPECT_EQ(decodeWith(44, -1), EResult_InvalidFile);
        const size_t table = form.version >= 6 ? 84 : 52;
        EXPECT_EQ(decodeWith(table, static_cast<long long>(file.size()) + 100), EResult_InvalidFile);
        EXPECT_EQ(decodeWith(table, -8LL), EResult_InvalidFile);
        EXPECT_EQ(decodeWith(table, LLONG_MAX), EResult_InvalidFile);
        if(form.compressed)
        {
            // Head length H, compressed head length K, compressed pixel length.
            EXPECT_NE(decodeWith(page, INT_MAX), EResult_OK);
            EXPECT_NE(decodeWith(page, -5), EResult_OK);
            EXPECT_NE(decodeWith(page + 4, INT_MAX), EResult_OK);
            EXPECT_NE(decodeWith(page + 4, 0), EResult_OK);
            continue;
        }
        // Figure and extra data counts (versions 5 and 6 keep the figure count at 536).
        if(form.version >= 5)
        {
            EXPECT_EQ(decodeWith(page + 536, INT_MAX), EResult_InvalidFile);
            EXPECT_EQ(decodeWith(page + 536, -2), EResult_InvalidFile);
            EXPECT_EQ(decodeWith(page + 540, LLONG_MAX), EResult_InvalidFile); // the first figure offset
            EXPECT_EQ(decodeWith(page + 8, LLONG_MIN), EResult_InvalidFile);   // the information offset
        }
        else
        {
            const size_t extraCount = page + 536 + static_cast<size_t>(form.version <= 2 ? 32 : 40);
            EXPECT_EQ(decodeWith(extraCount, INT_MAX), EResult_InvalidFile);
            EXPECT_EQ(decodeWith(extraCount, -3), EResult_InvalidFile);
        }
    }
}

TEST(QvifCorruptFileTest, Version6HeaderSizeField)
{
    std::string file = Encoded(SmallImage(), {6, false});
    CQVImage read;
    for(const long long size : {0LL, 53LL, -52LL, LLONG_MAX})
    {
        std::string changed = file;
        SetFieldAt<long long>(changed, 32, size);
        changed.replace(52, 32, Sha256(changed, 0, 52));
        EXPECT_EQ(Decoded(changed, read), EResult_BrokenData) << size;
        EXPECT_EQ(Decoded(changed, read, false), EResult_OK) << size;
    }
}

// A zlib stream whose head or pixels inflate to other lengths than the file says.
TEST(QvifCorruptFileTest, CompressedLengthsThatDoNotMatch)
{
    for(const int version : {4, 5, 6})
    {
        const std::string file = Encoded(SmallImage(), {version, true});
        const size_t page = FirstPage(file);
        CQVImage read;
        for(const int headLength : {1, FieldAt<int>(file, page) - 1, FieldAt<int>(file, page) + 1})
        {
            std::string changed = file;
            SetFieldAt<int>(changed, page, headLength);
            Redigest(changed);
            EXPECT_NE(Decoded(changed, read, false), EResult_OK) << version << " " << headLength;
            EXPECT_EQ(read.GetPageCount(), 1);
        }
    }
}

// The page digest of version 6 covers the bytes before the pixel offset: any stored offset, however
// large or small, is checked before it is used (found by the fuzz target).
TEST(QvifCorruptFileTest, Version6PixelOffsetOfThePageDigest)
{
    const std::string file = Encoded(SmallImage(), {6, false});
    const size_t page = FirstPage(file);
    for(const long long offset : {LLONG_MIN, -1LL, 0LL, 32LL, 33LL, LLONG_MAX, static_cast<long long>(file.size())})
    {
        std::string changed = file;
        SetFieldAt<long long>(changed, page + 16, offset);
        CQVImage read;
        EXPECT_EQ(Decoded(changed, read, true), EResult_BrokenData) << offset;
        EXPECT_EQ(read.GetPageCount(), 1);
    }
}
