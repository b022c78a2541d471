// Copying pages between images: deep and shallow assignment, adding pages and blank images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageExtraDataColor.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// Pages "p0", "p1", ... of 3 x 2 pixels, every byte of page i equal to 10 + i, one figure each.
std::unique_ptr<CQVImage> NamedPages(int count, EPixelFormat format = EPixelFormat_C1_U8)
{
    auto image = std::make_unique<CQVImage>();
    image->ResizePage(count);
    for(int i = 0; i < count; ++i)
    {
        image->SelectPage(i);
        image->Create(3, 2, CMultiVar<int>(10 + i), format);
        image->SetPageName((L"p" + std::to_wstring(i)).c_str());
        image->PushBackFigure((L"figure" + std::to_wstring(i)).c_str());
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

CQVArray<int> List(std::initializer_list<int> entries)
{
    CQVArray<int> list;
    for(int entry : entries)
        list.PushBack(entry);
    return list;
}

unsigned char FirstByte(const CQVImage& image, int page)
{
    return image.GetPage(page)->GetBuffer()[0];
}
} // namespace

TEST(ImageAssignTest, CopyConstructionIsDeep)
{
    auto source = NamedPages(3);
    source->SelectPage(2);
    CQVImage copy(*source);
    ASSERT_EQ(copy.GetPageCount(), 3);
    EXPECT_EQ(copy.GetSelectedPageIndex(), 2);
    for(int i = 0; i < 3; ++i)
    {
        const CQVImagePage* page = copy.GetPage(i);
        EXPECT_NE(page->GetBuffer(), source->GetPage(i)->GetBuffer());
        EXPECT_TRUE(page->IsAutoDestroyBuffer());
        EXPECT_EQ(page->GetSourceObject(), page);
        EXPECT_EQ(page->GetParentObject(), &copy);
        EXPECT_EQ(FirstByte(copy, i), 10 + i);
        EXPECT_NE(page->GetFigures(), source->GetPage(i)->GetFigures());
        EXPECT_STREQ(page->GetFigure(0), source->GetPage(i)->GetFigure(0));
    }
    EXPECT_EQ(Names(copy), Names(*source));

    std::unique_ptr<CQVBase> duplicate(source->DuplicateObject());
    auto* duplicated = dynamic_cast<CQVImage*>(duplicate.get());
    ASSERT_NE(duplicated, nullptr);
    EXPECT_EQ(duplicated->GetPageCount(), 3);
    std::unique_ptr<CQVBase> fresh(source->CreateNewObject());
    ASSERT_NE(dynamic_cast<CQVImage*>(fresh.get()), nullptr);
    EXPECT_EQ(static_cast<CQVImage*>(fresh.get())->GetBuffer(), nullptr);

    CQVImage assigned;
    assigned = *source;
    EXPECT_EQ(Names(assigned), Names(*source));
}

TEST(ImageAssignTest, ListsRangesAndTheSelection)
{
    auto source = NamedPages(3);
    source->SelectPage(1);
    CQVImage image;
    EXPECT_EQ(image.Assign(source.get(), List({0, 2})).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"p0", L"p2"}));
    EXPECT_EQ(image.GetSelectedPageIndex(), 0);

    EXPECT_EQ(image.Assign(source.get(), List({0, 1, 2})).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetSelectedPageIndex(), 1);

    // An entry that names no page changes nothing.
    EXPECT_EQ(image.Assign(source.get(), List({0, 3})).GetResultCode(), EResult_InvalidElement);
    EXPECT_EQ(image.GetPageCount(), 3);

    EXPECT_EQ(image.Assign(source.get(), 1, 10).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"p1", L"p2"}));
    EXPECT_EQ(image.Assign(source.get(), 2, -1).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"p2"}));
    EXPECT_EQ(image.Assign(source.get(), 3, 1).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image.Assign(static_cast<const CQVImage*>(nullptr)).GetResultCode(), EResult_NullPointer);

    // Assigning an image to itself changes nothing, whatever the list.
    EXPECT_EQ(image.Assign(&image, List({5, 6})).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"p2"}));

    // An empty list leaves one fresh page.
    EXPECT_EQ(image.Assign(source.get(), CQVArray<int>()).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetPageCount(), 1);
    EXPECT_EQ(image.GetBuffer(), nullptr);
}

TEST(ImageAssignTest, SecondDeepAssignReusesTheBuffers)
{
    auto source = NamedPages(2);
    CQVImage image(*source);
    const unsigned char* first = image.GetPage(0)->GetBuffer();
    const unsigned char* second = image.GetPage(1)->GetBuffer();
    source->SelectPage(1);
    source->Create(3, 2, CMultiVar<int>(99), EPixelFormat_C1_U8); // same layout, new pixels
    source->SetPageName(L"changed", 1, 1);
    EXPECT_EQ(image.Assign(*source).GetResultCode(), EResult_OK);
    EXPECT_EQ(image.GetPage(0)->GetBuffer(), first);
    EXPECT_EQ(image.GetPage(1)->GetBuffer(), second);
    EXPECT_EQ(FirstByte(image, 1), 99);
    EXPECT_STREQ(image.GetPage(1)->GetPageName(), L"changed");
    EXPECT_TRUE(image.IsSpecEqual(*source));
}

TEST(ImageAssignTest, ShallowAssignSharesBuffersFiguresAndTheLock)
{
    auto source = NamedPages(2);
    CQVImage view;
    ASSERT_EQ(view.Assign(source.get(), false, false).GetResultCode(), EResult_OK);
    EXPECT_TRUE(view.IsSharedSynchronizationObject());
    for(int i = 0; i < 2; ++i)
    {
        const CQVImagePage* page = view.GetPage(i);
        EXPECT_EQ(page->GetBuffer(), source->GetPage(i)->GetBuffer());
        EXPECT_FALSE(page->IsAutoDestroyBuffer());
        EXPECT_FALSE(page->IsAutoDestroyFigures());
        EXPECT_EQ(page->GetSourceObject(), source->GetPage(i));
        EXPECT_EQ(page->GetFigures(), source->GetPage(i)->GetFigures());
    }
    // A pixel written in the source is seen through the view.
    source->GetYOffsetTable()[1][2] = 200;
    EXPECT_EQ(view.GetYOffsetTable()[1][2], 200);
    // A figure pushed on either page is on both.
    view.PushBackFigure(L"shared");
    EXPECT_EQ(source->GetFigureCount(), 2);

    // Locking the source locks the view.
    source->Lock();
    EXPECT_FALSE(view.TryLock());
    source->Unlock();

    // Clearing ends the sharing of the lock.
    view.Clear();
    EXPECT_FALSE(view.IsSharedSynchronizationObject());
    source->Lock();
    EXPECT_TRUE(view.TryLock());
    view.Unlock();
    source->Unlock();
}

TEST(ImageAssignTest, ShallowCopyOutlivesItsSource)
{
    auto source = NamedPages(2);
    auto view = std::make_unique<CQVImage>(*source, false, false);
    auto chained = std::make_unique<CQVImage>(*view, false, false);
    const CQVImagePage* sourcePage = source->GetPage(1);
    EXPECT_EQ(chained->GetPage(1)->GetSourceObject(), sourcePage);

    source.reset();
    // The buffers, figures and names stay readable, and the views have locks of their own.
    for(CQVImage* image : {view.get(), chained.get()})
    {
        EXPECT_EQ(FirstByte(*image, 1), 11);
        EXPECT_EQ(image->GetPage(1)->GetSourceObject(), nullptr);
        EXPECT_STREQ(image->GetPage(1)->GetFigure(0), L"figure1");
        EXPECT_FALSE(image->IsSharedSynchronizationObject());
        EXPECT_TRUE(image->TryLock());
        image->Unlock();
    }
    view.reset();
    EXPECT_EQ(FirstByte(*chained, 0), 10);

    // Clearing a source page while a view shows it keeps the view's pixels too.
    CQVImage owner(4, 4, CMultiVar<int>(42), EPixelFormat_C1_U8);
    CQVImage sharer(owner, false, true);
    owner.ClearPage(0);
    owner.Create(8, 8, CMultiVar<int>(1), EPixelFormat_C1_U8);
    EXPECT_EQ(sharer.GetBuffer()[15], 42);
}

TEST(ImageAssignTest, AssignFromAPage)
{
    auto source = NamedPages(3);
    CQVImage image;
    EXPECT_EQ(image.Assign(source->GetPage(1)).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"p1"}));
    EXPECT_EQ(FirstByte(image, 0), 11);

    // A null page is refused before anything changes.
    EXPECT_EQ(image.Assign(static_cast<const CQVImagePage*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(Names(image), (std::vector<std::wstring>{L"p1"}));

    // A page of this very image is taken before the other pages go.
    auto own = NamedPages(3);
    EXPECT_EQ(own->Assign(own->GetPage(2), true, true).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*own), (std::vector<std::wstring>{L"p2"}));
    EXPECT_EQ(FirstByte(*own, 0), 12);
    EXPECT_STREQ(own->GetFigure(0), L"figure2");

    // The same layout reuses the selected page's buffer and drops the others.
    auto reused = NamedPages(3);
    reused->SelectPage(1);
    const unsigned char* buffer = reused->GetBuffer();
    EXPECT_EQ(reused->Assign(source->GetPage(0)).GetResultCode(), EResult_OK);
    EXPECT_EQ(reused->GetPageCount(), 1);
    EXPECT_EQ(reused->GetBuffer(), buffer);
    EXPECT_EQ(FirstByte(*reused, 0), 10);
}

TEST(ImageAssignTest, AssignPageWithinTheImageAndAcross)
{
    auto source = NamedPages(2);
    auto image = NamedPages(3);
    image->SelectPage(2);
    EXPECT_EQ(image->AssignPage(source.get(), 0, 1).GetResultCode(), EResult_OK);
    EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p1", L"p1", L"p2"}));
    EXPECT_EQ(image->GetSelectedPageIndex(), 2);
    EXPECT_EQ(image->AssignPage(source.get(), 3, 0).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image->AssignPage(source.get(), 0, 2).GetResultCode(), EResult_OutOfRange);
    EXPECT_EQ(image->AssignPage(static_cast<const CQVImage*>(nullptr)).GetResultCode(), EResult_NullPointer);
    EXPECT_EQ(image->AssignPage(image.get(), 2, 2).GetResultCode(), EResult_OK); // onto itself

    // A differently shaped source gives the destination a new buffer with the computed width step.
    CQVImage wide;
    std::vector<unsigned char> bytes(12 * 2, 5);
    wide.Create(5, 2, bytes.data(), EPixelFormat_C1_U8, 1, 12);
    ASSERT_EQ(image->AssignPage(&wide, 1, 0).GetResultCode(), EResult_OK);
    EXPECT_EQ(image->GetPage(1)->GetWidthStepByte(), 5);
    EXPECT_EQ(image->GetPage(1)->GetYOffsetTable()[1][4], 5);

    // Sharing a page without a buffer is refused and leaves the destination alone.
    CQVImage empty;
    EXPECT_EQ(image->AssignPage(&empty, 0, 0, false, false).GetResultCode(), EResult_BufferDoesNotExist);
    EXPECT_STREQ(image->GetPage(0)->GetPageName(), L"p1");
}

TEST(ImageAssignTest, AddingPagesKeepsTheSelection)
{
    auto source = NamedPages(3);
    {
        auto image = NamedPages(1);
        EXPECT_EQ(image->PushBackPages(source.get(), CQVArray<int>()).GetResultCode(), EResult_UnknownError);
        EXPECT_EQ(image->PushBackPages(source.get(), List({0, 4})).GetResultCode(), EResult_InvalidElement);
        EXPECT_EQ(image->GetPageCount(), 1);
        EXPECT_EQ(image->PushBackPages(source.get(), List({2, 0})).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p0", L"p2", L"p0"}));
        EXPECT_EQ(image->PushBackPage(source.get(), -1).GetResultCode(), EResult_OK);
        EXPECT_EQ(image->GetPageCount(), 4);
    }
    {
        auto image = NamedPages(1);
        image->SetPageName(L"own", 0, 1);
        EXPECT_EQ(image->PushFrontPages(source.get(), List({0, 1, 2})).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p2", L"p1", L"p0", L"own"}));
        EXPECT_EQ(image->GetSelectedPageIndex(), 3);
    }
    {
        // With this image as the source, entries name the pages as they were before the call.
        auto image = NamedPages(3);
        EXPECT_EQ(image->PushFrontPages(image.get(), List({0, 2})).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p2", L"p0", L"p0", L"p1", L"p2"}));
    }
    {
        auto image = NamedPages(3);
        image->SelectPage(2);
        EXPECT_EQ(image->InsertPages(image.get(), 1, List({0, 2})).GetResultCode(), EResult_OK);
        EXPECT_EQ(Names(*image), (std::vector<std::wstring>{L"p0", L"p0", L"p2", L"p1", L"p2"}));
        EXPECT_EQ(image->GetSelectedPageIndex(), 4);
        EXPECT_EQ(image->InsertPages(source.get(), 9, List({0})).GetResultCode(), EResult_OutOfRange);
        EXPECT_EQ(image->InsertPage(source.get(), 0, 1).GetResultCode(), EResult_OK);
        EXPECT_STREQ(image->GetPage(0)->GetPageName(), L"p1");
        EXPECT_EQ(image->InsertPages(source.get(), 0, 5, 1).GetResultCode(), EResult_OutOfRange);
    }
}

TEST(ImageAssignTest, BlankImagesInEveryFormat)
{
    // Every pixel format: each valid kind and depth, 1 to 10 channels, interleaved and separated, and
    // the floating ones also with the Unlimited flag.
    std::vector<EPixelFormat> formats;
    for(int channels = 1; channels <= 10; ++channels)
        for(bool separated : {false, true})
            for(int kind : {EValueType_Unsigned, EValueType_Signed, EValueType_FloatingPoint})
                for(int depth : {1, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 32, 64})
                {
                    const EPixelFormat format =
                        CQVImage::MakePixelFormat(channels, depth, static_cast<EValueType>(kind), separated);
                    if(format == 0)
                        continue;
                    formats.push_back(format);
                    if(kind == EValueType_FloatingPoint)
                        formats.push_back(static_cast<EPixelFormat>(format | (1 << 21)));
                }
    ASSERT_EQ(formats.size(), 560u);

    for(const EPixelFormat format : formats)
    {
        CQVImage image;
        ASSERT_EQ(image.AssignBlank(9, 3, 2, CMultiVar<int>(1), format, 4).GetResultCode(), EResult_OK) << format;
        ASSERT_EQ(image.GetPageCount(), 2);
        const int channels = image.GetChannels();
        const int depth = image.GetDepth();
        for(int page = 0; page < 2; ++page)
        {
            image.SelectPage(page);
            EXPECT_EQ(image.GetPixelFormat(), format);
            EXPECT_EQ(image.GetWidthStepByte(), image.CalculateWidthStep(9, format, 4));
            EXPECT_EQ(image.IsColor(), channels == 3 || channels == 4) << format;
            // The first and the last sample of every channel (or plane) hold 1.
            for(int k = 0; k < channels; ++k)
            {
                const long long plane = image.IsChannelSeparated() ? k : 0;
                const long long first = image.IsChannelSeparated() ? 0 : k;
                const long long last = image.IsChannelSeparated() ? 8 : 8 * channels + k;
                const unsigned char* row = image.GetYOffsetTable()[plane * 3 + 2];
                for(long long sample : {first, last})
                {
                    if(image.IsFloatingPoint() && depth == 32)
                        EXPECT_EQ(reinterpret_cast<const float*>(row)[sample], 1.0f) << format;
                    else if(image.IsFloatingPoint())
                        EXPECT_EQ(reinterpret_cast<const double*>(row)[sample], 1.0) << format;
                    else if(depth < 8)
                        EXPECT_EQ((row[sample * depth / 8] >> (sample * depth % 8)) & ((1 << depth) - 1), 1) << format;
                    else
                        EXPECT_EQ(row[sample * ((depth + 7) / 8)], 1) << format;
                }
            }
        }
    }
}

TEST(ImageAssignTest, BlankFormsAndTheirChecks)
{
    auto image = NamedPages(3);
    EXPECT_EQ(image->AssignBlank(0, 4, 1, CMultiVar<int>(0), EPixelFormat_C1_U8).GetResultCode(),
              EResult_InvalidParameter);
    EXPECT_EQ(image->AssignBlank(4, 4, 1, CMultiVar<int>(0), static_cast<EPixelFormat>(0)).GetResultCode(),
              EResult_InvalidParameter);
    // A refused fill changes nothing, not even the page count.
    EXPECT_EQ(image->AssignBlank(4, 4, 1, CMultiVar<int>(1, 2), EPixelFormat_C3_U8).GetResultCode(),
              EResult_DifferentChannel);
    EXPECT_EQ(image->GetPageCount(), 3);
    // A page count of 0 keeps the number of pages; figures and old extra data go.
    EXPECT_EQ(image->AssignBlank(4, 4, 0, CMultiVar<double>(0.5), EPixelFormat_C1_F64).GetResultCode(), EResult_OK);
    EXPECT_EQ(image->GetPageCount(), 3);
    EXPECT_EQ(image->GetFigureCount(), 0);
    EXPECT_EQ(reinterpret_cast<const double*>(image->GetPage(2)->GetBuffer())[15], 0.5);

    auto models = NamedPages(3, EPixelFormat_C3_U16);
    CQVImage blank;
    EXPECT_EQ(blank.AssignBlank(&blank, CMultiVar<int>(1), List({0})).GetResultCode(), EResult_InvalidParameter);
    EXPECT_EQ(blank.AssignBlank(models.get(), CMultiVar<int>(1), CQVArray<int>()).GetResultCode(),
              EResult_EmptyElement);
    EXPECT_EQ(blank.AssignBlank(models.get(), CMultiVar<int>(1), List({3})).GetResultCode(), EResult_InvalidElement);
    EXPECT_EQ(blank.AssignBlank(models.get(), CMultiVar<int>(7, 8, 9), List({2, 0})).GetResultCode(), EResult_OK);
    EXPECT_EQ(blank.GetPageCount(), 2);
    EXPECT_EQ(blank.GetPixelFormat(), EPixelFormat_C3_U16);
    EXPECT_STREQ(blank.GetPageName(), L"No Page Name");
    EXPECT_EQ(reinterpret_cast<const unsigned short*>(blank.GetBuffer())[2], 9);
    EXPECT_EQ(blank.AssignPagesBlank(models.get(), CMultiVar<int>(1), 1, -1).GetResultCode(), EResult_OK);
    EXPECT_EQ(blank.GetPageCount(), 2);

    EXPECT_EQ(blank.AssignBlank(models->GetPage(1), CMultiVar<int>(4)).GetResultCode(), EResult_OK);
    EXPECT_EQ(blank.GetPageCount(), 1);
    EXPECT_EQ(blank.GetWidth(), 3);
    EXPECT_EQ(blank.AssignPageBlank(models.get(), CMultiVar<unsigned int>(2u), 0, 0).GetResultCode(), EResult_OK);
    EXPECT_EQ(blank.AssignPageBlank(models.get(), CMultiVar<unsigned int>(2u), 1, 0).GetResultCode(),
              EResult_OutOfRange);
    EXPECT_EQ(blank.AssignPageBlank(models->GetPage(0), CMultiVar<float>(1.0f), -1).GetResultCode(), EResult_OK);
    EXPECT_EQ(blank.AssignPageBlank(static_cast<const CQVImagePage*>(nullptr), CMultiVar<float>(1.0f)).GetResultCode(),
              EResult_NullPointer);

    // A model page without a buffer gives a cleared page.
    CQVImage empty;
    EXPECT_EQ(blank.AssignBlank(empty.GetPage(0), CMultiVar<int>(1)).GetResultCode(), EResult_OK);
    EXPECT_EQ(blank.GetBuffer(), nullptr);
}
