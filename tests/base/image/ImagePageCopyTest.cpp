// Copies between single pages: deep and shallow Assign, AssignBlank and Swap of CQVImagePage.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageExtraDataColor.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
CQVImagePage& PageOf(CQVImage& image)
{
    return const_cast<CQVImagePage&>(*image.GetSelectedPage());
}

// A C1_U8 page of 5 x 3 pixels whose rows are 12 bytes apart (7 bytes of padding), every byte
// distinct, padding included.
std::unique_ptr<CQVImage> WideRowsImage()
{
    std::vector<unsigned char> bytes(12 * 3);
    for(size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i + 1);
    auto image = std::make_unique<CQVImage>(5, 3, bytes.data(), EPixelFormat_C1_U8, 1, 12);
    image->SetPageName(L"wide");
    image->SetFileNameWithPath(L"/data/wide.raw");
    image->PushBackFigure(L"figure");
    CQVImageExtraDataColor color;
    color.SetColorSequence(EColorSequence_RGB);
    image->AddExtraData(color);
    return image;
}

bool SameRows(const CQVImagePage& a, const CQVImagePage& b)
{
    if(a.GetHeight() != b.GetHeight() || a.GetWidthStepByte() != b.GetWidthStepByte())
        return false;
    for(long long y = 0; y < a.GetHeight(); ++y)
        if(std::memcmp(a.GetYOffsetTable()[y], b.GetYOffsetTable()[y], static_cast<size_t>(a.GetWidthStepByte())) != 0)
            return false;
    return true;
}

EColorSequence ColorOf(const CQVImagePage& page)
{
    const auto* color = dynamic_cast<const CQVImageExtraDataColor*>(page.GetExtraData(EImageExtraDataType_Color, 0));
    return color ? color->GetColorSequence() : EColorSequence_Default;
}
} // namespace

TEST(ImagePageCopyTest, DeepAssignReproducesTheWidthStepAndEveryRow)
{
    auto source = WideRowsImage();
    const CQVImagePage& from = *source->GetSelectedPage();
    CQVImage image(7, 7, CMultiVar<int>(1, 2, 3), EPixelFormat_C3_U8);
    CQVImagePage& page = PageOf(image);

    ASSERT_EQ(page.Assign(from).GetResultCode(), EResult_OK);
    EXPECT_NE(page.GetBuffer(), from.GetBuffer());
    EXPECT_EQ(page.GetWidthStepByte(), 12);
    EXPECT_EQ(page.GetAlignByte(), 1);
    EXPECT_TRUE(SameRows(page, from));
    EXPECT_TRUE(page.IsAutoDestroyBuffer());
    EXPECT_EQ(page.GetSourceObject(), &page);
    EXPECT_STREQ(page.GetPageName(), L"wide");
    EXPECT_STREQ(page.GetFileNameWithPath(), L"/data/wide.raw");
    EXPECT_EQ(page.GetExtraDataCount(), 1);
    EXPECT_EQ(ColorOf(page), EColorSequence_RGB);
    EXPECT_NE(page.GetFigures(), from.GetFigures());
    EXPECT_STREQ(page.GetFigure(0), L"figure");
    EXPECT_TRUE(page.IsSpecEqual(from));

    // The same layout again: the pixels are copied over the buffer the page already owns.
    const unsigned char* buffer = page.GetBuffer();
    const_cast<unsigned char*>(from.GetBuffer())[13] = 200;
    ASSERT_EQ(page.Assign(&from, true, true).GetResultCode(), EResult_OK);
    EXPECT_EQ(page.GetBuffer(), buffer);
    EXPECT_EQ(page.GetYOffsetTable()[1][1], 200);
    EXPECT_EQ(page.GetFigureCount(), 1);

    // A null page is refused and the page keeps what it has.
    EXPECT_EQ(page.Assign(static_cast<const CQVImagePage*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(page.GetBuffer(), buffer);
    EXPECT_STREQ(page.GetPageName(), L"wide");

    // A deep copy of a page without a buffer takes its geometry and description, and no pixels.
    CQVImage empty;
    empty.SetPageName(L"geometry only");
    ASSERT_EQ(page.Assign(empty.GetSelectedPage(), true, true).GetResultCode(), EResult_OK);
    EXPECT_EQ(page.GetBuffer(), nullptr);
    EXPECT_EQ(page.GetWidth(), 0);
    EXPECT_STREQ(page.GetPageName(), L"geometry only");
    EXPECT_EQ(page.GetExtraDataCount(), 0);
}

TEST(ImagePageCopyTest, ShallowAssignSharesPixelsAndFigures)
{
    auto source = WideRowsImage();
    CQVImagePage& from = PageOf(*source);
    auto copy = std::make_unique<CQVImage>();
    CQVImagePage& page = PageOf(*copy);

    ASSERT_EQ(page.Assign(from, false, false).GetResultCode(), EResult_OK);
    EXPECT_EQ(page.GetBuffer(), from.GetBuffer());
    EXPECT_FALSE(page.IsAutoDestroyBuffer());
    EXPECT_FALSE(page.IsAutoDestroyFigures());
    EXPECT_EQ(page.GetSourceObject(), &from);
    EXPECT_NE(page.GetYOffsetTable(), from.GetYOffsetTable()); // tables of its own over the shared pixels
    EXPECT_EQ(page.GetYOffsetTable()[2], from.GetYOffsetTable()[2]);
    EXPECT_STREQ(page.GetPageName(), L"wide");

    // A figure added on either page is on both.
    EXPECT_EQ(page.PushBackFigure(L"from the copy"), 1);
    EXPECT_EQ(from.PushBackFigure(L"from the source"), 2);
    EXPECT_EQ(page.GetFigureCount(), 3);
    EXPECT_STREQ(from.GetFigure(1), L"from the copy");

    // Destroying the copy releases neither the shared figures nor the pixels.
    copy.reset();
    EXPECT_EQ(from.GetFigureCount(), 3);
    EXPECT_STREQ(from.GetFigure(2), L"from the source");
    EXPECT_EQ(from.GetYOffsetTable()[2][4], 29);

    // A copy of a copy names the owning page as its source.
    CQVImage first;
    CQVImage second;
    ASSERT_EQ(PageOf(first).Assign(from, false, true).GetResultCode(), EResult_OK);
    ASSERT_EQ(PageOf(second).Assign(*first.GetSelectedPage(), false, true).GetResultCode(), EResult_OK);
    EXPECT_EQ(second.GetSelectedPage()->GetSourceObject(), &from);

    // Sharing a page without a buffer takes its geometry only: neither name nor figures.
    CQVImage empty;
    empty.SetPageName(L"no pixels");
    empty.PushBackFigure(L"lonely");
    ASSERT_EQ(PageOf(first).Assign(empty.GetSelectedPage(), false, false).GetResultCode(), EResult_OK);
    EXPECT_EQ(first.GetBuffer(), nullptr);
    EXPECT_STREQ(first.GetPageName(), L"No Page Name");
    EXPECT_EQ(first.GetFigureCount(), 0);
    EXPECT_EQ(from.GetFigureCount(), 3);
}

TEST(ImagePageCopyTest, AssignBlankTakesTheLayoutOnly)
{
    auto source = WideRowsImage();
    CQVImage image;
    image.SetPageName(L"mine");
    image.PushBackFigure(L"mine");
    CQVImagePage& page = PageOf(image);

    ASSERT_EQ(page.AssignBlank(*source->GetSelectedPage(), CMultiVar<int>(9)).GetResultCode(), EResult_OK);
    EXPECT_EQ(page.GetWidth(), 5);
    EXPECT_EQ(page.GetHeight(), 3);
    EXPECT_EQ(page.GetPixelFormat(), EPixelFormat_C1_U8);
    EXPECT_EQ(page.GetWidthStepByte(), 5); // computed from width, format and align 1, not the source's 12
    EXPECT_EQ(page.GetYOffsetTable()[2][4], 9);
    EXPECT_STREQ(page.GetPageName(), L"No Page Name");
    EXPECT_EQ(page.GetFigureCount(), 0);
    EXPECT_EQ(page.GetExtraDataCount(), 0);

    // A refused value leaves the page as it was.
    EXPECT_EQ(page.AssignBlank(*source->GetSelectedPage(), CMultiVar<int>(300)).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(page.GetYOffsetTable()[2][4], 9);
    EXPECT_EQ(page.AssignBlank(static_cast<const CQVImagePage*>(nullptr), CMultiVar<int>(1)).GetResultCode(),
              EResult_NullPointer);
    EXPECT_NE(page.GetBuffer(), nullptr);
    // A model without a buffer clears the page.
    CQVImage empty;
    EXPECT_EQ(page.AssignBlank(*empty.GetSelectedPage(), CMultiVar<int>(1)).GetResultCode(), EResult_OK);
    EXPECT_EQ(page.GetBuffer(), nullptr);
}

TEST(ImagePageCopyTest, SwapExchangesContentsAndOwnership)
{
    auto owner = WideRowsImage();
    CQVImage other;
    other.SetPageName(L"empty");
    CQVImagePage& a = PageOf(*owner);
    CQVImagePage& b = PageOf(other);
    const unsigned char* buffer = a.GetBuffer();

    ASSERT_EQ(a.Swap(b).GetResultCode(), EResult_OK);
    EXPECT_EQ(b.GetBuffer(), buffer);
    EXPECT_TRUE(b.IsAutoDestroyBuffer());
    EXPECT_EQ(b.GetSourceObject(), &b);
    EXPECT_STREQ(b.GetPageName(), L"wide");
    EXPECT_EQ(ColorOf(b), EColorSequence_RGB);
    EXPECT_STREQ(b.GetFigure(0), L"figure");
    EXPECT_EQ(a.GetBuffer(), nullptr);
    EXPECT_STREQ(a.GetPageName(), L"empty");
    EXPECT_EQ(a.GetExtraDataCount(), 0);
    // Each page stays with its image.
    EXPECT_EQ(a.GetParentObject(), owner.get());
    EXPECT_EQ(b.GetParentObject(), &other);
    EXPECT_EQ(a.Swap(static_cast<CQVImagePage*>(nullptr)).GetResultCode(), EResult_NullPointer);

    // A page and a shallow copy of it exchange places: the owner is the page that now holds the
    // owning contents, and the buffer is released once, when both are gone.
    CQVImage view(other, false, false);
    CQVImagePage& shown = PageOf(view);
    ASSERT_EQ(b.Swap(shown).GetResultCode(), EResult_OK);
    EXPECT_TRUE(shown.IsAutoDestroyBuffer());
    EXPECT_FALSE(b.IsAutoDestroyBuffer());
    EXPECT_EQ(b.GetSourceObject(), &shown);
    EXPECT_EQ(shown.GetSourceObject(), &shown);
    owner.reset();
    EXPECT_EQ(b.GetYOffsetTable()[1][0], 13);
}
