// The page list of an image: creating, removing, moving and exchanging pages, and the selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// An image of pages named "p0", "p1", ... each with a 2 x 1 buffer of its own value.
std::unique_ptr<CQVImage> NamedPages(int count)
{
    auto image = std::make_unique<CQVImage>();
    image->ResizePage(count);
    for(int i = 0; i < count; ++i)
    {
        image->SelectPage(i);
        image->Create(2, 1, CMultiVar<int>(i), EPixelFormat_C1_U8);
        image->SetPageName((L"p" + std::to_wstring(i)).c_str());
    }
    image->SelectPage(0);
    return image;
}

std::vector<std::wstring> Names(const CQVImage& image)
{
    std::vector<std::wstring> names;
    for(int i = 0; i < image.GetPageCount(); ++i)
        names.emplace_back(image.GetPage(i)->GetPageName());
    return names;
}

std::wstring SelectedName(const CQVImage& image)
{
    return image.GetSelectedPage()->GetPageName();
}

void ExpectParentsAre(const CQVImage& image)
{
    for(int i = 0; i < image.GetPageCount(); ++i)
        EXPECT_EQ(image.GetPage(i)->GetParentObject(), &image) << i;
}
} // namespace

TEST(ImagePageListTest, NewImageHasOneSelectedEmptyPage)
{
    CQVImage image;
    EXPECT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetSelectedPageIndex(), 0);
    EXPECT_EQ(image.GetSelectedPage(), image.GetPage(0));
    EXPECT_EQ(image.GetPage(-1), image.GetSelectedPage());
    EXPECT_EQ(image.GetPage(1), nullptr);
    EXPECT_EQ(image.GetBuffer(), nullptr);
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetPixelFormat(), EPixelFormat_C1_U8);
    EXPECT_EQ(image.GetSelectedPage()->GetSourceObject(), image.GetSelectedPage());
    EXPECT_STREQ(CQVImage().GetClassNameWithoutNamespace(), "CQVImage");
    ExpectParentsAre(image);
}

TEST(ImagePageListTest, LivenessComesFromTheRegistry)
{
    EXPECT_FALSE(CQVImage::IsImageObjectAlive(nullptr));
    CQVImage* image = new CQVImage();
    EXPECT_TRUE(CQVImage::IsImageObjectAlive(image));
    const CQVImage* gone = image;
    delete image;
    EXPECT_FALSE(CQVImage::IsImageObjectAlive(gone));

    // Storage that the caller keeps: the image dies in place and is reported dead.
    alignas(CQVImage) unsigned char storage[sizeof(CQVImage)];
    CQVImage* placed = new (storage) CQVImage();
    EXPECT_TRUE(CQVImage::IsImageObjectAlive(placed));
    placed->~CQVImage();
    EXPECT_FALSE(CQVImage::IsImageObjectAlive(reinterpret_cast<const CQVImage*>(storage)));
}

TEST(ImagePageListTest, CreatePageKeepsTheSelectedPage)
{
    auto image = NamedPages(3);
    image->SelectPage(1);
    EXPECT_EQ(image->CreatePage(3), 3); // the count appends
    EXPECT_EQ(image->CreatePage(5), -1);
    EXPECT_EQ(image->CreatePage(-2), -1);
    EXPECT_EQ(image->CreatePage(0), 0);
    EXPECT_EQ(image->GetPageCount(), 5);
    EXPECT_EQ(image->GetSelectedPageIndex(), 2);
    EXPECT_EQ(SelectedName(*image), L"p1");
    EXPECT_EQ(image->CreatePage(-1), 5);
    EXPECT_EQ(image->GetSelectedPageIndex(), 2);
    ExpectParentsAre(*image);
}

TEST(ImagePageListTest, SelectionIsClamped)
{
    auto image = NamedPages(4);
    EXPECT_EQ(image->SelectPage(-5), 0);
    EXPECT_EQ(image->SelectPage(1000), 3);
    EXPECT_EQ(image->MoveToNextPage(), 3);
    EXPECT_EQ(image->SelectPage(0), 0);
    EXPECT_EQ(image->MoveToPreviousPage(), 0);
    EXPECT_EQ(image->MoveToNextPage(), 1);
    EXPECT_EQ(SelectedName(*image), L"p1");
}

TEST(ImagePageListTest, RemovePageRules)
{
    {
        // The only page is cleared and stays; the call reports EResult_OutOfRange.
        CQVImage image(4, 4, CMultiVar<int>(1), EPixelFormat_C1_U8);
        EXPECT_EQ(image.RemovePage(0).GetResultCode(), EResult_OutOfRange);
        EXPECT_EQ(image.GetPageCount(), 1);
        EXPECT_EQ(image.GetBuffer(), nullptr);
    }
    {
        // Removing a page before the selected one selects the page that followed it.
        auto image = NamedPages(3);
        image->SelectPage(1);
        EXPECT_EQ(image->RemovePage(0).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p1", L"p2"}));
        EXPECT_EQ(image->GetSelectedPageIndex(), 1);
        EXPECT_EQ(SelectedName(*image), L"p2");
    }
    {
        auto image = NamedPages(3);
        image->SelectPage(2);
        EXPECT_EQ(image->RemovePage(-1).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p0", L"p1"}));
        EXPECT_EQ(image->GetSelectedPageIndex(), 1);
        EXPECT_EQ(image->RemovePage(2).GetResultCode(), EResult_OutOfRange);
        EXPECT_EQ(image->RemovePage(-2).GetResultCode(), EResult_OutOfRange);
    }
}

TEST(ImagePageListTest, RemovePagesRules)
{
    auto image = NamedPages(4);
    image->SelectPage(3);
    CQVArray<int> list;
    EXPECT_EQ(image->RemovePages(list).GetResultCode(), EResult_OK);
    EXPECT_EQ(image->GetPageCount(), 4);

    for(int entry : {1, 1, 7, 0})
        list.PushBack(entry);
    EXPECT_EQ(image->RemovePages(list).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p2", L"p3"}));
    EXPECT_EQ(image->GetSelectedPageIndex(), 1);
    EXPECT_EQ(list.GetCount(), 4); // the list is not changed

    CQVArray<int> all;
    for(int entry : {0, -1})
        all.PushBack(entry);
    image->SelectPage(1);
    EXPECT_EQ(image->RemovePages(all).GetResultCode(), EResult_OK);
    EXPECT_EQ(image->GetPageCount(), 1);
    EXPECT_EQ(image->GetBuffer(), nullptr);
    EXPECT_STREQ(image->GetPageName(), L"No Page Name");
}

TEST(ImagePageListTest, MovePageAtKeepsTheSelectedPage)
{
    struct Case
    {
        int target;
        int index;
        int selected;
        std::vector<std::wstring> names;
        int selectedAfter;
    };
    const Case cases[] = {
        {3, 0, 0, {L"p1", L"p2", L"p0"}, 2}, {2, 0, 2, {L"p1", L"p0", L"p2"}, 2}, {0, 2, 0, {L"p2", L"p0", L"p1"}, 1},
        {3, 0, 2, {L"p1", L"p2", L"p0"}, 1}, {1, 1, 1, {L"p0", L"p1", L"p2"}, 1}, {0, -1, 2, {L"p2", L"p0", L"p1"}, 0},
    };
    for(const Case& c : cases)
    {
        auto image = NamedPages(3);
        image->SelectPage(c.selected);
        const std::wstring selectedName = SelectedName(*image);
        EXPECT_EQ(image->MovePageAt(c.target, c.index).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(*image), c.names) << c.target << " " << c.index;
        EXPECT_EQ(image->GetSelectedPageIndex(), c.selectedAfter) << c.target << " " << c.index;
        EXPECT_EQ(SelectedName(*image), selectedName);
    }
    auto image = NamedPages(3);
    EXPECT_EQ(image->MovePageAt(4, 0).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image->MovePageAt(0, 3).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image->MovePageAt(-1, 0).GetResultCode(), EResult_OutOfRange);
}

TEST(ImagePageListTest, ResizeAndClear)
{
    auto image = NamedPages(2);
    EXPECT_EQ(image->ResizePage(0).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image->ResizePage(4).GetResultCode(), EResult_OK);
    EXPECT_EQ(image->GetPageCount(), 4);
    EXPECT_EQ(image->GetPage(3)->GetBuffer(), nullptr);
    image->SelectPage(3);
    EXPECT_EQ(image->ResizePage(1).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p0"}));
    EXPECT_EQ(image->GetSelectedPageIndex(), 0);

    EXPECT_EQ(image->Clear().GetResultCode(), EResult_OK);
    EXPECT_EQ(image->GetPageCount(), 1);
    EXPECT_EQ(image->GetBuffer(), nullptr);
    EXPECT_EQ(image->ClearPage(1).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image->ClearPage(-1).GetResultCode(), EResult_OK);
}

TEST(ImagePageListTest, SwapPageAndSwapMovePagesBetweenImages)
{
    auto a = NamedPages(3);
    auto b = NamedPages(2);
    b->SetPageName(L"q0", 0, 1);
    b->SetPageName(L"q1", 1, 1);
    a->SelectPage(1);
    EXPECT_EQ(a->SwapPage(b.get(), 1, 0).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*a), (std::vector<std::wstring>{L"p0", L"q0", L"p2"}));
    EXPECT_EQ(Names(*b), (std::vector<std::wstring>{L"p1", L"q1"}));
    EXPECT_EQ(SelectedName(*a), L"q0");
    EXPECT_EQ(SelectedName(*b), L"p1");
    ExpectParentsAre(*a);
    ExpectParentsAre(*b);
    EXPECT_EQ(a->SwapPage(b.get(), 0, 2).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(a->SwapPage(static_cast<CQVImage*>(nullptr)).GetResultCode(), EResult_NullPointer);

    // Within one image.
    EXPECT_EQ(a->SwapPage(*a, 0, 2).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*a), (std::vector<std::wstring>{L"p2", L"q0", L"p0"}));

    EXPECT_EQ(a->Swap(b.get()).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*a), (std::vector<std::wstring>{L"p1", L"q1"}));
    EXPECT_EQ(a->GetSelectedPageIndex(), 0);
    EXPECT_EQ(b->GetSelectedPageIndex(), 1);
    ExpectParentsAre(*a);
    ExpectParentsAre(*b);
    EXPECT_EQ(a->Swap(static_cast<CQVImage*>(nullptr)).GetResultCode(), EResult_NullPointer);
}

TEST(ImagePageListTest, PageNameOperationsOverListsAndRanges)
{
    auto image = NamedPages(3);
    CQVArray<int> list;
    EXPECT_EQ(image->SetPageName(L"x", list).GetResultCode(), EResult_EmptyElement);
    list.PushBack(0);
    list.PushBack(3);
    EXPECT_EQ(image->SetPageName(L"x", list).GetResultCode(), EResult_InvalidElement);
    EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p0", L"p1", L"p2"}));

    CQVArray<int> twice;
    twice.PushBack(2);
    twice.PushBack(2);
    EXPECT_EQ(image->InsertPageName(L"+", -1, twice).GetResultCode(), EResult_OK);
    EXPECT_STREQ(image->GetPage(2)->GetPageName(), L"p2++");

    // Ranges: negative start is the selected page, a negative count runs to the end, a long
    // range is cut.
    image->SelectPage(1);
    EXPECT_EQ(image->SetPageName(L"s", -1, 1).GetResultCode(), EResult_OK);
    EXPECT_EQ(image->ReplacePageName(L"p", L"page", 0, -1).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"page0", L"s", L"page2++"}));
    EXPECT_EQ(image->InsertPageName(L"#", 0, 1, 10).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"page0", L"#s", L"#page2++"}));
    EXPECT_EQ(image->SetPageName(L"x", 3, 1).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image->SetPageName(L"x", 0, 0).GetResultCode(), EResult_EmptyElement);
    EXPECT_EQ(image->InsertPageName(nullptr, 0, 0, 1).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(image->ReplacePageName(L"a", nullptr, 0, 1).GetResultCode(), EResult_NullPointer);
}

TEST(ImagePageListTest, OffsetTablesOfTheSelectedPage)
{
    CQVImage image;
    const long long* x = reinterpret_cast<const long long*>(1);
    EXPECT_EQ(image.GetXOffsetTable(x).GetResultCode(), EResult_BufferDoesNotExist);
    EXPECT_EQ(x, reinterpret_cast<const long long*>(1));
    image.Create(5, 3, CMultiVar<int>(0), EPixelFormat_C1_U4);
    ASSERT_EQ(image.GetXOffsetTable(x).GetResultCode(), EResult_OK);
    EXPECT_EQ(x[3], 1); // column 3 starts in byte 1
    EXPECT_EQ(x[4], 2);
    unsigned char** y = nullptr;
    ASSERT_EQ(image.GetYOffsetTable(y).GetResultCode(), EResult_OK);
    EXPECT_EQ(y[2], image.GetBuffer() + 2 * image.GetWidthStepByte());
}
