// The byte layout of QVIF files as the codec writes them, and the checks of the reader that rest on
// it: file size, version byte and digests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageCodecManager.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageFileData.h"
#include "QvifTestFiles.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;
using namespace QvifTest;

namespace
{
// An image that reports no pages, as an image does when it has none to write.
class CPagelessImage : public CQVImage
{
public:
    int GetPageCount() const override { return 0; }
};

// Three pages of different formats with names, figures and a colour block.
CQVImage SampleImage()
{
    CQVImage image(9, 4, CMultiVar<int>(0), EPixelFormat_C3_U8);
    FillPixels(image, 1);
    image.SetPageName(L"one");
    image.PushBackFigure(L"point 1 1");
    image.SelectPage(image.CreatePage(-1));
    image.Create(5, 5, CMultiVar<int>(0), EPixelFormat_C1_S16);
    FillPixels(image, 2);
    image.SetPageName(L"two");
    image.SelectPage(image.CreatePage(-1));
    image.Create(3, 2, CMultiVar<int>(0), EPixelFormat_C2_F64);
    FillPixels(image, 3);
    image.PushBackFigure(L"line 0 0 2 1");
    image.PushBackFigure(L"text \u00fc");
    image.SelectPage(1);
    return image;
}
} // namespace

TEST(QvifLayoutTest, AnImageWithoutPagesIs84BytesInEveryVersion)
{
    const CPagelessImage image;
    for(const SForm& form : EveryForm())
    {
        SCOPED_TRACE(FormName(form));
        const std::string file = Encoded(image, form);
        ASSERT_EQ(file.size(), 84u);
        EXPECT_EQ(file.substr(0, 23), "KestrelvaneImageFormat!");
        EXPECT_EQ(file[23], form.version);
        EXPECT_EQ(FieldAt<long long>(file, 24), 84);
        EXPECT_EQ(FieldAt<int>(file, 44), 0);
        if(form.version == 6)
        {
            EXPECT_EQ(FieldAt<long long>(file, 32), 52);
            EXPECT_EQ(file.substr(52), Sha256(file, 0, 52));
        }
        else
        {
            EXPECT_EQ(FieldAt<long long>(file, 32), 52);
            EXPECT_EQ(file.substr(52), Sha256(file, 0, 52));
        }
        // Nothing to decode: EResult_InvalidFile, and the image keeps one empty page.
        CQVImage read(4, 4, CMultiVar<int>(1), EPixelFormat_C1_U8);
        EXPECT_EQ(Decoded(file, read), EResult_InvalidFile);
        EXPECT_EQ(read.GetPageCount(), 1);
        EXPECT_EQ(read.GetBuffer(), nullptr);
    }
}

TEST(QvifLayoutTest, OneEmptyPageOfVersion6Is708Bytes)
{
    CQVImage image;
    image.SetPageName(L"empty");
    const std::string file = Encoded(image, {6, false});
    ASSERT_EQ(file.size(), 708u);
    EXPECT_EQ(FieldAt<long long>(file, 24), 708);
    EXPECT_EQ(FieldAt<long long>(file, 32), 52);
    EXPECT_EQ(FieldAt<int>(file, 40), 0);
    EXPECT_EQ(FieldAt<int>(file, 44), 1);
    EXPECT_EQ(file.substr(52, 32), Sha256(file, 0, 52));
    const size_t page = 92;
    EXPECT_EQ(FieldAt<long long>(file, 84), 92);
    EXPECT_EQ(FieldAt<long long>(file, page + 0), 616);  // page size
    EXPECT_EQ(FieldAt<long long>(file, page + 8), 544);  // information offset
    EXPECT_EQ(FieldAt<long long>(file, page + 16), 616); // pixel offset
    EXPECT_EQ(file.substr(page + 24, 12), std::string("e\0m\0p\0t\0y\0\0\0", 12));
    EXPECT_EQ(FieldAt<int>(file, page + 536), 0); // figure count
    EXPECT_EQ(FieldAt<int>(file, page + 540), 0); // extra data count
    // The information block of the empty page: size 0, the page's format and alignment, no bytes.
    const CQVImage empty;
    EXPECT_EQ(FieldAt<long long>(file, page + 544), 0);
    EXPECT_EQ(FieldAt<long long>(file, page + 552), 0);
    EXPECT_EQ(FieldAt<int>(file, page + 560), static_cast<int>(empty.GetPixelFormat()));
    EXPECT_EQ(FieldAt<long long>(file, page + 564), 0);
    EXPECT_EQ(FieldAt<int>(file, page + 572), empty.GetAlignByte());
    EXPECT_EQ(FieldAt<long long>(file, page + 576), 0);
    EXPECT_EQ(file.substr(page + 584, 32), Sha256(file, page, 584));
}

TEST(QvifLayoutTest, VersionsOneToFiveEndWithTheFileDigest)
{
    const CQVImage image = SampleImage();
    for(const SForm& form : EveryForm())
    {
        SCOPED_TRACE(FormName(form));
        const std::string file = Encoded(image, form);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(FieldAt<long long>(file, 24), static_cast<long long>(file.size()));
        EXPECT_EQ(FieldAt<int>(file, 44), 3);
        EXPECT_EQ(FieldAt<int>(file, 48), 1);
        if(form.version == 6)
        {
            EXPECT_EQ(FieldAt<long long>(file, 32), 52);
            EXPECT_EQ(file.substr(52, 32), Sha256(file, 0, 52));
            continue;
        }
        // Also a compressed file, whose buffer was sized by a bound first, has its exact size.
        EXPECT_EQ(FieldAt<long long>(file, 32), static_cast<long long>(file.size()) - 32);
        EXPECT_EQ(file.substr(file.size() - 32), Sha256(file, 0, file.size() - 32));
    }
}

// A figure text of k characters takes 2k + 2 bytes and its length (and in versions 5 and 6 an
// offset table entry).
TEST(QvifLayoutTest, FigureRecordSizes)
{
    CQVImage plain(2, 2, CMultiVar<int>(0), EPixelFormat_C1_U8);
    CQVImage withFigure(plain);
    withFigure.PushBackFigure(L"abcdefg");
    for(const SForm& form : EveryForm())
    {
        if(form.compressed)
            continue;
        SCOPED_TRACE(FormName(form));
        const long long growth = static_cast<long long>(Encoded(withFigure, form).size()) -
                                 static_cast<long long>(Encoded(plain, form).size());
        const long long expected = form.version == 1 ? 0 : (2 * 7 + 2) + (form.version >= 5 ? 8 + 8 : 4);
        EXPECT_EQ(growth, expected);
    }
}

TEST(QvifLayoutTest, HeaderDigestFollowsTheSelectedPage)
{
    CQVImage image = SampleImage();
    const std::string first = Encoded(image, {6, false});
    image.SelectPage(2);
    const std::string second = Encoded(image, {6, false});
    EXPECT_EQ(FieldAt<int>(second, 48), 2);
    EXPECT_NE(first.substr(52, 32), second.substr(52, 32));
    EXPECT_EQ(second.substr(52, 32), Sha256(second, 0, 52));
    CQVImage read;
    ASSERT_EQ(Decoded(second, read), EResult_OK);
    EXPECT_EQ(read.GetSelectedPageIndex(), 2);
    // A selected page beyond the last selects the last.
    std::string beyond = second;
    SetFieldAt<int>(beyond, 48, 40);
    Redigest(beyond);
    ASSERT_EQ(Decoded(beyond, read), EResult_OK);
    EXPECT_EQ(read.GetSelectedPageIndex(), 2);
}

// Version 6 checks its header digest and page head digests (EResult_BrokenData); raw pixels are
// covered by none.
TEST(QvifLayoutTest, Version6DigestMismatchGivesBrokenData)
{
    const CQVImage image = SampleImage();
    for(const bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed);
        const std::string file = Encoded(image, {6, compressed});
        const size_t page = static_cast<size_t>(FieldAt<long long>(file, 84));
        CQVImage read;

        std::string header = file;
        header[48] ^= 1;
        EXPECT_EQ(Decoded(header, read), EResult_BrokenData);
        EXPECT_EQ(read.GetPageCount(), 1);
        EXPECT_EQ(Decoded(header, read, false), EResult_OK);

        // A changed name byte (a byte of the head stream when compressed).
        std::string name = file;
        name[page + (compressed ? 20 : 24)] ^= 0x20;
        EXPECT_EQ(Decoded(name, read), EResult_BrokenData);
        EXPECT_EQ(read.GetPageCount(), 1);
        if(!compressed)
        {
            ASSERT_EQ(Decoded(name, read, false), EResult_OK);
            read.SelectPage(0);
            EXPECT_EQ(std::wstring(read.GetPageName()), L"One");

            // The last pixel byte of the first page is not covered.
            std::string pixel = file;
            const size_t pixels = page + static_cast<size_t>(FieldAt<long long>(file, page + 16));
            pixel[pixels + 10] ^= 0xFF;
            ASSERT_EQ(Decoded(pixel, read), EResult_OK);
            read.SelectPage(0);
            image.SelectPage(0);
            EXPECT_FALSE(SamePixels(read, image));
        }
    }
}

// Versions 1 to 5 check the file digest of a file held in memory (EResult_InvalidFile); a
// delay-loaded file is not checked.
TEST(QvifLayoutTest, FileDigestMismatchGivesInvalidFile)
{
    ScratchFolder folder;
    const CQVImage image = SampleImage();
    const CQVImageCodecQVIF codec;
    for(const SForm& form : EveryForm())
    {
        if(form.version == 6)
            continue;
        SCOPED_TRACE(FormName(form));
        const std::string file = Encoded(image, form);
        for(const size_t at : {size_t(60), file.size() / 2, file.size() - 40, file.size() - 1})
        {
            std::string changed = file;
            changed[at] ^= 0x01;
            CQVImage read;
            EXPECT_EQ(Decoded(changed, read), EResult_InvalidFile) << at;
            EXPECT_EQ(read.GetPageCount(), 1);
        }
        std::string changed = file;
        changed[file.size() - 1] ^= 0x01;
        ScratchFolder::WriteBytes(folder.File("changed.qvif"), changed);
        const std::wstring path = folder.WideFile("changed.qvif");
        int count = 0;
        EXPECT_EQ(codec.GetPageCount(path.c_str(), count, true).GetResultCode(), EResult_InvalidFile);
        EXPECT_EQ(count, 3);
        EXPECT_EQ(codec.GetPageCount(path.c_str(), count, false).GetResultCode(), EResult_OK);
        CQVArray<int> pages;
        pages.PushBack(1);
        CQVImage read;
        EXPECT_EQ(codec.DecodeSpecificPages(path.c_str(), pages, read, true, false).GetResultCode(),
                  EResult_InvalidFile);
        EXPECT_EQ(codec.DecodeSpecificPages(path.c_str(), pages, read, true, true).GetResultCode(), EResult_OK);
    }
}

TEST(QvifLayoutTest, FileSizeOffByOneGivesInvalidFile)
{
    const CQVImage image = SampleImage();
    for(const SForm& form : EveryForm())
    {
        SCOPED_TRACE(FormName(form));
        const std::string file = Encoded(image, form);
        for(const long long delta : {-1LL, 1LL})
        {
            std::string changed = file;
            SetFieldAt<long long>(changed, 24, static_cast<long long>(file.size()) + delta);
            Redigest(changed);
            CQVImage read;
            EXPECT_EQ(Decoded(changed, read), EResult_InvalidFile);
            EXPECT_EQ(Decoded(changed, read, false), EResult_InvalidFile);
            EXPECT_EQ(read.GetPageCount(), 1);
        }
        CQVImage read;
        EXPECT_EQ(Decoded(file.substr(0, file.size() - 1), read, false), EResult_InvalidFile);
        EXPECT_EQ(Decoded(file + 'x', read, false), EResult_InvalidFile);
    }
}

TEST(QvifLayoutTest, Version7GivesUnsupportedVersion)
{
    ScratchFolder folder;
    const CQVImageCodecQVIF codec;
    std::string file = Encoded(SampleImage(), {6, false});
    file[23] = 7;
    Redigest(file);
    ScratchFolder::WriteBytes(folder.File("seven.qvif"), file);
    const std::wstring path = folder.WideFile("seven.qvif");
    signed char version = 0;
    EXPECT_EQ(codec.GetFileVersion(path.c_str(), version).GetResultCode(), EResult_OK);
    EXPECT_EQ(version, 7);
    int count = 0;
    EXPECT_EQ(codec.GetPageCount(path.c_str(), count, true).GetResultCode(), EResult_OK);
    EXPECT_EQ(count, 3);
    CQVImage read;
    EXPECT_EQ(Decoded(file, read), EResult_UnsupportedVersion);
    EXPECT_EQ(codec.DecodeSpecificPage(path.c_str(), 0, read).GetResultCode(), EResult_UnsupportedVersion);
    EXPECT_EQ(codec.DecodeOnlyFigures(path.c_str(), read).GetResultCode(), EResult_UnsupportedVersion);
    EXPECT_EQ(codec.DecodeOnlyInformation(path.c_str(), read).GetResultCode(), EResult_UnsupportedVersion);
    EXPECT_EQ(read.GetPageCount(), 1);
    for(const int other : {0, -1, 100})
    {
        file[23] = static_cast<char>(other);
        EXPECT_EQ(Decoded(file, read, false), EResult_UnsupportedVersion);
    }
    // The manager hands such a file to this codec, whose answer stands.
    file[23] = 7;
    CQVImageFileData data = DataOf(file);
    EXPECT_EQ(CQVImageCodecManager::Decode(data, read, nullptr).GetResultCode(), EResult_UnsupportedVersion);
}

// A page of width 0 with a pixel format: its information is kept, no buffer is made.
TEST(QvifLayoutTest, PageOfWidthZeroKeepsItsInformation)
{
    std::string file = Encoded(CQVImage(), {6, false});
    const size_t information = 92 + 544;
    SetFieldAt<long long>(file, information + 8, 5);                                // height
    SetFieldAt<int>(file, information + 16, static_cast<int>(EPixelFormat_C3_U16)); // format
    file.replace(92 + 584, 32, Sha256(file, 92, 584));
    CQVImage read;
    ASSERT_EQ(Decoded(file, read), EResult_OK);
    EXPECT_EQ(read.GetBuffer(), nullptr);
    EXPECT_EQ(read.GetWidth(), 0);
    EXPECT_EQ(read.GetHeight(), 5);
    EXPECT_EQ(read.GetPixelFormat(), EPixelFormat_C3_U16);
    EXPECT_EQ(read.GetChannels(), 3);
}

TEST(QvifLayoutTest, SignatureCheck)
{
    const CQVImageCodecQVIF codec;
    const std::string file = Encoded(SampleImage(), {6, true});
    EXPECT_EQ(codec.CheckSignature(DataOf(file)).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOf(file.substr(0, 23))).GetResultCode(), EResult_OK);
    EXPECT_EQ(codec.CheckSignature(DataOf(file.substr(0, 22))).GetResultCode(), EResult_NoData);
    EXPECT_EQ(codec.CheckSignature(CQVImageFileData()).GetResultCode(), EResult_NoData);
    std::string other = file;
    other[22] = '?';
    EXPECT_EQ(codec.CheckSignature(DataOf(other)).GetResultCode(), EResult_DifferentType);
}

// The page count is delivered before the header digest of version 6 is checked.
TEST(QvifLayoutTest, PageCountWithVersion6HeaderDigest)
{
    ScratchFolder folder;
    const CQVImageCodecQVIF codec;
    std::string file = Encoded(SampleImage(), {6, false});
    file[48] = 0;
    ScratchFolder::WriteBytes(folder.File("header.qvif"), file);
    const std::wstring path = folder.WideFile("header.qvif");
    int count = 0;
    EXPECT_EQ(codec.GetPageCount(path.c_str(), count, true).GetResultCode(), EResult_InvalidFile);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(codec.GetPageCount(path.c_str(), count, false).GetResultCode(), EResult_OK);
    ScratchFolder::WriteBytes(folder.File("short.qvif"), file.substr(0, 51));
    EXPECT_EQ(codec.GetPageCount(folder.WideFile("short.qvif").c_str(), count).GetResultCode(), EResult_InvalidFile);
    EXPECT_EQ(codec.GetPageCount(folder.WideFile("missing.qvif").c_str(), count).GetResultCode(), EResult_FailedToOpen);
    EXPECT_EQ(codec.GetPageCount(L"", count).GetResultCode(), EResult_EmptyElement);
    // A delay-loaded decode checks the version 6 digests too.
    CQVArray<int> pages;
    pages.PushBack(0);
    CQVImage read;
    EXPECT_EQ(codec.DecodeSpecificPages(path.c_str(), pages, read, true, true).GetResultCode(), EResult_BrokenData);
    EXPECT_EQ(codec.DecodeSpecificPages(path.c_str(), pages, read, false, true).GetResultCode(), EResult_OK);
}
