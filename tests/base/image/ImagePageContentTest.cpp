// Names, figures, extra data and layout comparison of pages, seen through the image's selected page.
#include <gtest/gtest.h>

#include <string>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageExtraDataColor.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

TEST(ImagePageContentTest, PageNames)
{
    CQVImage image;
    EXPECT_STREQ(image.GetPageName(), L"No Page Name");
    CQVImagePage& page = const_cast<CQVImagePage&>(*image.GetSelectedPage());

    const std::wstring longName(300, L'x');
    EXPECT_EQ(page.SetPageName(longName.c_str()).GetResultCode(), EResult_OK);
    EXPECT_EQ(std::wstring(page.GetPageName()), std::wstring(255, L'x'));
    EXPECT_EQ(page.SetPageName(nullptr).GetResultCode(), EResult_OK);
    EXPECT_STREQ(page.GetPageName(), L"");

    page.SetPageName(L"scan");
    EXPECT_EQ(page.InsertPageName(L"_end", -1).GetResultCode(), EResult_OK);
    EXPECT_STREQ(page.GetPageName(), L"scan_end");
    page.InsertPageName(L"front_", 0);
    EXPECT_STREQ(page.GetPageName(), L"front_scan_end");
    page.InsertPageName(L"!", 1000);
    EXPECT_STREQ(page.GetPageName(), L"front_scan_end!");
    EXPECT_EQ(page.InsertPageName(nullptr, 0).GetResultCode(), EResult_NullPointer);

    page.SetPageName(L"aaa");
    EXPECT_EQ(page.ReplacePageName(L"aa", L"b").GetResultCode(), EResult_OK);
    EXPECT_STREQ(page.GetPageName(), L"ba");
    EXPECT_EQ(page.ReplacePageName(L"", L"z").GetResultCode(), EResult_OK);
    EXPECT_STREQ(page.GetPageName(), L"ba");
    EXPECT_EQ(page.ReplacePageName(nullptr, L"z").GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(page.ReplacePageName(L"a", nullptr).GetResultCode(), EResult_NullPointer);
}

TEST(ImagePageContentTest, FigureTexts)
{
    CQVImage image;
    EXPECT_EQ(image.GetFigures(), nullptr);
    EXPECT_EQ(image.PushBackFigure(nullptr), -1);
    EXPECT_EQ(image.PushBackFigure(L""), -1);
    EXPECT_EQ(image.DeleteFigureAt(0).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(image.PushBackFigure(L"a"), 0);
    EXPECT_EQ(image.PushBackFigure(L"c"), 1);
    EXPECT_EQ(image.InsertFigureAt(1, L"b"), 1);
    EXPECT_EQ(image.InsertFigureAt(3, L"d"), 3);  // count appends
    EXPECT_EQ(image.InsertFigureAt(5, L"x"), -1); // count + 1
    EXPECT_EQ(image.InsertFigureAt(-1, L"x"), -1);
    ASSERT_EQ(image.GetFigureCount(), 4);
    EXPECT_STREQ(image.GetFigure(2), L"c");
    EXPECT_EQ(image.SetFigureAt(2, L"C"), 2);
    EXPECT_EQ(image.SetFigureAt(4, L"C"), -1);
    EXPECT_EQ(image.SetFigureAt(0, L""), -1);
    EXPECT_STREQ(image.GetFigure(2), L"C");
    EXPECT_EQ(image.DeleteFigureAt(4).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.DeleteFigureAt(0).GetResultCode(), EResult_OK);
    EXPECT_STREQ(image.GetFigure(0), L"b");
    EXPECT_EQ(image.GetFigure(3), nullptr);

    // The texts are the page's own copies.
    std::wstring text = L"own";
    image.PushBackFigure(text.c_str());
    text[0] = L'X';
    EXPECT_STREQ(image.GetFigure(3), L"own");

    EXPECT_EQ(image.ClearFigures(-2).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.ClearFigures(1).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.ClearFigures(-1).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetFigureCount(), 0);
}

TEST(ImagePageContentTest, ExtraDataKeepsOneBlockPerClass)
{
    CQVImage image;
    CQVImageExtraDataColor color;
    color.SetColorSequence(EColorSequence_RGB);
    EXPECT_EQ(image.AddExtraData(static_cast<const CQVImageExtraDataBase*>(nullptr)).GetResultCode(),
              EResult_NullPointer);
    EXPECT_EQ(image.AddExtraData(color).GetResultCode(), EResult_OK);
    color.SetColorSequence(EColorSequence_HSV);
    EXPECT_EQ(image.AddExtraData(&color).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetExtraDataCount(), 1);
    const auto* held = dynamic_cast<const CQVImageExtraDataColor*>(image.GetExtraData(0));
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, &color); // a duplicate
    EXPECT_EQ(held->GetColorSequence(), EColorSequence_HSV);
    EXPECT_TRUE(image.IsColor());
    EXPECT_EQ(image.GetExtraData(EImageExtraDataType_Color, 0), held);
    EXPECT_EQ(image.GetExtraData(EImageExtraDataType_Color, 1), nullptr);
    EXPECT_EQ(image.GetExtraData(EImageExtraDataType_FT, 0), nullptr);
    EXPECT_EQ(image.GetExtraData(1), nullptr);
    EXPECT_EQ(image.DeleteExtraData(1).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.DeleteExtraData(0).GetResultCode(), EResult_OK);
    EXPECT_FALSE(image.IsColor());
}

TEST(ImagePageContentTest, SpecEqualityComparesLayoutNotPixels)
{
    CQVImage a(8, 4, CMultiVar<float>(1.0f), EPixelFormat_C1_F32);
    CQVImage b(8, 4, CMultiVar<float>(2.0f), EPixelFormat_C1_F32);
    EXPECT_TRUE(a.IsSpecEqual(b));
    EXPECT_TRUE(a.IsPageSpecEqual(b.GetPage(0)));

    // Bit 21 is not compared.
    ASSERT_EQ(b.SetPixelFormat(EPixelFormat_C1_F32_Unlimited).GetResultCode(), EResult_OK);
    EXPECT_TRUE(a.IsSpecEqual(&b));

    // Differing extra data, align byte or missing buffers are.
    CQVImage c(8, 4, CMultiVar<float>(1.0f), EPixelFormat_C1_F32);
    c.AddExtraData(CQVImageExtraDataColor());
    EXPECT_FALSE(a.IsSpecEqual(c));
    CQVImage d(8, 4, CMultiVar<float>(1.0f), EPixelFormat_C1_F32, 8);
    EXPECT_FALSE(a.IsSpecEqual(d));
    EXPECT_FALSE(CQVImage().IsSpecEqual(CQVImage()));
    EXPECT_FALSE(a.IsSpecEqual(static_cast<const CQVImage*>(nullptr)));
    EXPECT_FALSE(a.IsPageSpecEqual(static_cast<const CQVImagePage*>(nullptr)));
    EXPECT_FALSE(a.IsPageSpecEqual(b, 1, 0));
}

TEST(ImagePageContentTest, FileNameOfTheSelectedPage)
{
    CQVImage image;
    EXPECT_STREQ(image.GetFileName(), L"");
    EXPECT_EQ(image.SetFileNameWithPath(nullptr).GetResultCode(), EResult_NullPointer);
    struct Case
    {
        const wchar_t* path;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"C:\\data\\scan.bmp", L"scan.bmp"},
        {L"C:/data\\x\\scan.bmp", L"data\\x\\scan.bmp"},
        {L"/home/user/scan.png", L"scan.png"},
        {L"scan.tif", L"scan.tif"},
    };
    for(const Case& c : cases)
    {
        image.SetFileNameWithPath(c.path);
        EXPECT_STREQ(image.GetFileNameWithPath(), c.path);
        EXPECT_STREQ(image.GetFileName(), c.name) << c.path;
    }
    // A path of 300 characters keeps 259 and never writes past the field.
    const std::wstring longPath(300, L'p');
    image.SetFileNameWithPath(longPath.c_str());
    EXPECT_EQ(std::wstring(image.GetFileNameWithPath()), std::wstring(259, L'p'));
    image.ClearFileNameWithPath();
    EXPECT_STREQ(image.GetFileNameWithPath(), L"");
    EXPECT_EQ(image.GetVersion(), 6);
}
