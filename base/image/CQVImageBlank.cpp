// Blank images and pages: pages shaped like a size or like other pages, filled with one value per
// channel.
#include <new>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "InternalQVImagePageList.h"
#include "PageCreatePlan.h"
#include "PageIndexRange.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// What a blank page takes of its model page.
struct SBlankLayout
{
    long long width = 0;
    long long height = 0;
    EPixelFormat format = EPixelFormat_C1_U8;
    int alignByte = 4;
    bool hasBuffer = false;
};

SBlankLayout LayoutOf(const CQVImagePage& page)
{
    SBlankLayout layout;
    layout.width = page.GetWidth();
    layout.height = page.GetHeight();
    layout.format = page.GetPixelFormat();
    layout.alignByte = page.GetAlignByte();
    layout.hasBuffer = page.GetBuffer() != nullptr;
    return layout;
}

template<typename T>
CResult CheckBlank(const SBlankLayout& layout, const CMultiVar<T>& value)
{
    if(!layout.hasBuffer)
        return EResult_OK; // the page is cleared
    SPageCreatePlan plan;
    return PlanPageCreate<T>(layout.width, layout.height, value.GetBuffer(), value.GetCount(), layout.format,
                             layout.alignByte, 0, plan);
}

// The page becomes a new buffer of the layout filled with value; on success it keeps nothing of its
// former figures and extra data but the colour block of a three- or four-channel page.
template<typename T>
CResult CreateBlank(CQVImagePage& page, long long width, long long height, const CMultiVar<T>& value,
                    EPixelFormat format, int alignByte)
{
    CMultiVar<T> fill(value);
    const CResult created = page.Create(width, height, fill, format, alignByte);
    if(created.IsFail())
        return created;
    page.ClearFigures();
    page.ClearExtraData();
    AddDefaultColorData(page);
    return created;
}
} // namespace

template<typename T>
const CResult CQVImage::AssignBlankSize(long long width, long long height, int pageCount, const CMultiVar<T>& value,
                                        EPixelFormat format, int alignByte)
{
    if(width <= 0 || height <= 0 || format == 0)
        return EResult_InvalidParameter;
    SPageCreatePlan plan;
    const CResult planned =
        PlanPageCreate<T>(width, height, value.GetBuffer(), value.GetCount(), format, alignByte, 0, plan);
    if(planned.IsFail())
        return planned;
    if(pageCount < 1)
        pageCount = GetPageCount();
    if(IsSharedSynchronizationObject())
        StopSharingLock();
    while(GetPageCount() > pageCount)
        if(RemovePage(pageCount).IsFail())
            break;
    CResult result = EResult_OK;
    for(int index = 0; index < pageCount; ++index)
    {
        CQVImagePage* page = PageAt(index);
        if(!page && CreatePage(-1) >= 0)
            page = PageAt(index);
        if(!page)
        {
            if(result.IsOK())
                result = EResult_FailedToCreate;
            continue;
        }
        const CResult created = CreateBlank(*page, width, height, value, format, alignByte);
        if(result.IsOK())
            result = created;
    }
    return result;
}

template<typename T>
const CResult CQVImage::AssignBlankPage(const CQVImagePage* page, const CMultiVar<T>& value)
{
    if(!page)
        return EResult_NullPointer;
    // The layout is read first: the model may be one of the pages removed below.
    const SBlankLayout layout = LayoutOf(*page);
    const CResult planned = CheckBlank(layout, value);
    if(planned.IsFail())
        return planned;
    if(IsSharedSynchronizationObject())
        StopSharingLock();
    SelectPage(0);
    while(GetPageCount() > 1)
        if(RemovePage(GetPageCount() - 1).IsFail())
            break;
    CQVImagePage& target = *PageAt(0);
    if(!layout.hasBuffer)
        return target.Clear();
    return CreateBlank(target, layout.width, layout.height, value, layout.format, layout.alignByte);
}

template<typename T>
const CResult CQVImage::AssignBlankList(const CQVImage* image, const CMultiVar<T>& value, const CQVArray<int>& pages)
{
    if(image == this)
        return EResult_InvalidParameter;
    if(!image)
        return EResult_NullPointer;
    if(pages.IsEmpty())
        return EResult_EmptyElement;
    const long long listCount = pages.GetCount();
    const int* entries = pages.GetBuffer();
    for(long long k = 0; k < listCount; ++k)
        if(entries[k] < 0 || entries[k] >= image->GetPageCount())
            return EResult_InvalidElement;
    for(long long k = 0; k < listCount; ++k)
    {
        const CResult planned = CheckBlank(LayoutOf(*image->PageAt(entries[k])), value);
        if(planned.IsFail())
            return planned;
    }
    if(IsSharedSynchronizationObject())
        StopSharingLock();
    CResult result = EResult_OK;
    for(long long k = 0; k < listCount; ++k)
    {
        CQVImagePage* page = PageAt(static_cast<int>(k));
        if(!page && CreatePage(-1) >= 0)
            page = PageAt(static_cast<int>(k));
        if(!page)
        {
            if(result.IsOK())
                result = EResult_FailedToCreate;
            continue;
        }
        const CResult blank = page->AssignBlank(image->PageAt(entries[k]), value);
        if(result.IsOK())
            result = blank;
    }
    SelectPage(0);
    while(GetPageCount() > listCount)
        if(RemovePage(static_cast<int>(listCount)).IsFail())
            break;
    return result;
}

template<typename T>
const CResult CQVImage::AssignBlankRange(const CQVImage* image, const CMultiVar<T>& value, int start, int count)
{
    if(!image)
        return EResult_NullPointer;
    if(start < 0)
        return EResult_OutOfRange;
    CQVArray<int> pages;
    CResult failure;
    if(!MakePageRange(image->GetPageCount(), start, count, pages, failure))
        return failure;
    return AssignBlankList(image, value, pages);
}

template<typename T>
const CResult CQVImage::AssignPageBlankFromImage(const CQVImage* image, const CMultiVar<T>& value, int destinationIndex,
                                                 int sourceIndex)
{
    if(!image)
        return EResult_NullPointer;
    if(destinationIndex < 0)
        destinationIndex = m_selectedPageIndex;
    if(sourceIndex < 0)
        sourceIndex = image->GetSelectedPageIndex();
    if(destinationIndex >= GetPageCount() || sourceIndex >= image->GetPageCount())
        return EResult_OutOfRange;
    CQVImagePage* destination = PageAt(destinationIndex);
    const CQVImagePage* source = image->PageAt(sourceIndex);
    if(!destination || !source)
        return EResult_InvalidElement;
    return destination->AssignBlank(source, value);
}

template<typename T>
const CResult CQVImage::AssignPageBlankFromPage(const CQVImagePage* page, const CMultiVar<T>& value,
                                                int destinationIndex)
{
    if(!page)
        return EResult_NullPointer;
    if(destinationIndex < 0)
        destinationIndex = m_selectedPageIndex;
    if(destinationIndex >= GetPageCount())
        return EResult_OutOfRange;
    CQVImagePage* destination = PageAt(destinationIndex);
    if(!destination)
        return EResult_InvalidElement;
    return destination->AssignBlank(page, value);
}

#define PIXORIA_DEFINE_IMAGE_BLANK(T)                                                                                  \
    const CResult CQVImage::AssignBlank(long long width, long long height, int pageCount, const CMultiVar<T>& value,   \
                                        EPixelFormat format, int alignByte)                                            \
    {                                                                                                                  \
        return AssignBlankSize(width, height, pageCount, value, format, alignByte);                                    \
    }                                                                                                                  \
    const CResult CQVImage::AssignBlank(const CQVImagePage* page, const CMultiVar<T>& value)                           \
    {                                                                                                                  \
        return AssignBlankPage(page, value);                                                                           \
    }                                                                                                                  \
    const CResult CQVImage::AssignBlank(const CQVImagePage& page, const CMultiVar<T>& value)                           \
    {                                                                                                                  \
        return AssignBlankPage(&page, value);                                                                          \
    }                                                                                                                  \
    const CResult CQVImage::AssignBlank(const CQVImage* image, const CMultiVar<T>& value, const CQVArray<int>& pages)  \
    {                                                                                                                  \
        return AssignBlankList(image, value, pages);                                                                   \
    }                                                                                                                  \
    const CResult CQVImage::AssignBlank(const CQVImage& image, const CMultiVar<T>& value, const CQVArray<int>& pages)  \
    {                                                                                                                  \
        return AssignBlankList(&image, value, pages);                                                                  \
    }                                                                                                                  \
    const CResult CQVImage::AssignBlank(const CQVImage* image, const CMultiVar<T>& value, int start, int count)        \
    {                                                                                                                  \
        return AssignBlankRange(image, value, start, count);                                                           \
    }                                                                                                                  \
    const CResult CQVImage::AssignBlank(const CQVImage& image, const CMultiVar<T>& value, int start, int count)        \
    {                                                                                                                  \
        return AssignBlankRange(&image, value, start, count);                                                          \
    }                                                                                                                  \
    const CResult CQVImage::AssignPageBlank(const CQVImagePage* page, const CMultiVar<T>& value, int destinationIndex) \
    {                                                                                                                  \
        return AssignPageBlankFromPage(page, value, destinationIndex);                                                 \
    }                                                                                                                  \
    const CResult CQVImage::AssignPageBlank(const CQVImagePage& page, const CMultiVar<T>& value, int destinationIndex) \
    {                                                                                                                  \
        return AssignPageBlankFromPage(&page, value, destinationIndex);                                                \
    }                                                                                                                  \
    const CResult CQVImage::AssignPageBlank(const CQVImage* image, const CMultiVar<T>& value, int destinationIndex,    \
                                            int sourceIndex)                                                           \
    {                                                                                                                  \
        return AssignPageBlankFromImage(image, value, destinationIndex, sourceIndex);                                  \
    }                                                                                                                  \
    const CResult CQVImage::AssignPageBlank(const CQVImage& image, const CMultiVar<T>& value, int destinationIndex,    \
                                            int sourceIndex)                                                           \
    {                                                                                                                  \
        return AssignPageBlankFromImage(&image, value, destinationIndex, sourceIndex);                                 \
    }                                                                                                                  \
    const CResult CQVImage::AssignPagesBlank(const CQVImage* image, const CMultiVar<T>& value,                         \
                                             const CQVArray<int>& pages)                                               \
    {                                                                                                                  \
        return AssignBlankList(image, value, pages);                                                                   \
    }                                                                                                                  \
    const CResult CQVImage::AssignPagesBlank(const CQVImage& image, const CMultiVar<T>& value,                         \
                                             const CQVArray<int>& pages)                                               \
    {                                                                                                                  \
        return AssignBlankList(&image, value, pages);                                                                  \
    }                                                                                                                  \
    const CResult CQVImage::AssignPagesBlank(const CQVImage* image, const CMultiVar<T>& value, int start, int count)   \
    {                                                                                                                  \
        return AssignBlankRange(image, value, start, count);                                                           \
    }                                                                                                                  \
    const CResult CQVImage::AssignPagesBlank(const CQVImage& image, const CMultiVar<T>& value, int start, int count)   \
    {                                                                                                                  \
        return AssignBlankRange(&image, value, start, count);                                                          \
    }
PIXORIA_DEFINE_IMAGE_BLANK(double)
PIXORIA_DEFINE_IMAGE_BLANK(float)
PIXORIA_DEFINE_IMAGE_BLANK(unsigned long long)
PIXORIA_DEFINE_IMAGE_BLANK(long long)
PIXORIA_DEFINE_IMAGE_BLANK(unsigned int)
PIXORIA_DEFINE_IMAGE_BLANK(int)
#undef PIXORIA_DEFINE_IMAGE_BLANK
} // namespace Base
} // namespace PixoriaLib
