// Copying pages between images: whole-image and page-level assignment, adding pages, and the layout
// comparisons.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CSharedHolder.h"
#include "InternalQVImagePage.h"
#include "InternalQVImagePageList.h"
#include "PageIndexRange.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
bool OwnsItsBuffer(const CQVImagePage& page, const CPageBufferHolder* holder)
{
    return page.GetBuffer() && page.IsAutoDestroyBuffer() && holder && holder->GetOwner() == &page;
}

// The indices start .. start + count - 1 of a source with pageCount pages (negative count: to the
// end; cut at the end). False with EResult_OutOfRange for a start outside the pages.
bool MakeRange(int pageCount, int start, int count, CQVArray<int>& list, CResult& failure)
{
    if(start < 0)
    {
        failure = EResult_OutOfRange;
        return false;
    }
    return MakePageRange(pageCount, start, count, list, failure);
}

bool AllEntriesNamePages(const CQVArray<int>& pages, int pageCount)
{
    const long long count = pages.GetCount();
    const int* entries = pages.GetBuffer();
    for(long long i = 0; i < count; ++i)
        if(entries[i] < 0 || entries[i] >= pageCount)
            return false;
    return true;
}

// Copies the rows of source into destination, each row as far as both width steps reach.
void CopyRows(CQVImagePage& destination, const CQVImagePage& source)
{
    unsigned char** destinationRows = destination.GetYOffsetTable();
    unsigned char** sourceRows = source.GetYOffsetTable();
    if(!destinationRows || !sourceRows)
        return;
    const long long rows = destination.IsChannelSeparated() ? destination.GetHeight() * destination.GetChannels()
                                                            : destination.GetHeight();
    const long long bytes = std::min(destination.GetWidthStepByte(), source.GetWidthStepByte());
    if(bytes <= 0)
        return;
    for(long long row = 0; row < rows; ++row)
        std::memcpy(destinationRows[row], sourceRows[row], static_cast<size_t>(bytes));
}
} // namespace

// ---- whole-image assignment --------------------------------------------------------------------

const CResult CQVImage::Assign(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer, bool copyFigures)
{
    return Assign(&image, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::Assign(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer, bool copyFigures)
{
    if(image == this)
        return EResult_OK;
    if(!image)
        return EResult_NullPointer;
    const int sourceCount = image->GetPageCount();
    if(!AllEntriesNamePages(pages, sourceCount))
        return EResult_InvalidElement;
    const long long listCount = pages.GetCount();
    const int* entries = pages.GetBuffer();
    bool identity = true;
    for(long long k = 0; k < listCount; ++k)
        identity = identity && entries[k] == k;

    // The same layout again: the pixels are copied over the buffers this image already owns.
    bool reuse = copyBuffer && listCount == GetPageCount();
    for(long long k = 0; reuse && k < listCount; ++k)
    {
        const CQVImagePage* mine = PageAt(static_cast<int>(k));
        const CQVImagePage* theirs = image->PageAt(entries[k]);
        reuse = OwnsItsBuffer(*mine, mine->m_page->bufferHolder) && mine->IsSpecEqual(theirs);
    }
    CResult failure = EResult_OK;
    if(reuse)
    {
        if(IsSharedSynchronizationObject())
            StopSharingLock();
        for(long long k = 0; k < listCount; ++k)
        {
            CQVImagePage* mine = PageAt(static_cast<int>(k));
            const CQVImagePage* theirs = image->PageAt(entries[k]);
            if(mine->m_buffer != theirs->m_buffer)
                std::memcpy(mine->m_buffer, theirs->m_buffer, static_cast<size_t>(mine->GetImageSizeByte()));
            mine->CopyDescription(*theirs, copyFigures);
        }
    }
    else
    {
        // Pages of the source that this image shows must outlive the clearing below: the buffer
        // holders keep them alive.
        const CResult cleared = Clear();
        if(cleared.IsFail())
            return cleared;
        if(!copyBuffer)
            ShareLockOf(image);
        for(long long k = 0; k < listCount; ++k)
        {
            if(k > 0)
            {
                const int index = CreatePage(-1);
                if(index < 0)
                {
                    if(failure.IsStrictOK())
                        failure = EResult_NotEnoughMemory;
                    break;
                }
                SelectPage(index);
            }
            CQVImagePage& page = *m_selectedPage;
            const CQVImagePage& source = *image->PageAt(entries[k]);
            CResult filled = EResult_OK;
            if(copyBuffer && source.m_buffer)
            {
                page.Clear();
                filled = page.Create(source.m_width, source.m_height, source.m_buffer, source.m_pixelFormat,
                                     source.m_alignByte, source.m_widthStepByte);
            }
            else if(copyBuffer)
            {
                page.Clear();
                page.CopyGeometry(source);
            }
            else
            {
                page.Clear();
                filled = page.ShareBufferOf(source);
            }
            if(filled.IsFail())
            {
                if(failure.IsStrictOK())
                    failure = filled;
                continue;
            }
            page.m_parentObject = this;
            page.CopyDescription(source, copyFigures);
        }
    }
    if(identity && GetPageCount() == sourceCount)
        SelectPage(image->GetSelectedPageIndex());
    else
        SelectPage(0);
    return failure;
}

const CResult CQVImage::Assign(const CQVImage& image, int start, int count, bool copyBuffer, bool copyFigures)
{
    return Assign(&image, start, count, copyBuffer, copyFigures);
}

const CResult CQVImage::Assign(const CQVImage* image, int start, int count, bool copyBuffer, bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    CQVArray<int> pages;
    CResult failure;
    if(!MakeRange(image->GetPageCount(), start, count, pages, failure))
        return failure;
    return Assign(image, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::Assign(const CQVImage& image, bool copyBuffer, bool copyFigures)
{
    return Assign(&image, 0, -1, copyBuffer, copyFigures);
}

const CResult CQVImage::Assign(const CQVImage* image, bool copyBuffer, bool copyFigures)
{
    return Assign(image, 0, -1, copyBuffer, copyFigures);
}

const CResult CQVImage::AssignPages(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer,
                                    bool copyFigures)
{
    return Assign(image, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::AssignPages(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer,
                                    bool copyFigures)
{
    return Assign(&image, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::AssignPages(const CQVImage* image, int start, int count, bool copyBuffer, bool copyFigures)
{
    return Assign(image, start, count, copyBuffer, copyFigures);
}

const CResult CQVImage::AssignPages(const CQVImage& image, int start, int count, bool copyBuffer, bool copyFigures)
{
    return Assign(&image, start, count, copyBuffer, copyFigures);
}

const CResult CQVImage::Assign(const CQVImagePage& page, bool copyBuffer, bool copyFigures)
{
    return Assign(&page, copyBuffer, copyFigures);
}

const CResult CQVImage::Assign(const CQVImagePage* page, bool copyBuffer, bool copyFigures)
{
    if(!page)
        return EResult_NullPointer;
    const std::vector<CQVImagePage*>& list = m_pages->pages;
    if(std::find(list.begin(), list.end(), page) != list.end())
    {
        // A page of this image: it is taken into a holder first, which keeps its buffer and figures
        // alive while the other pages go.
        CQVImage holder;
        const CResult held = holder.AssignPage(page, 0, page->GetBuffer() == nullptr, false);
        if(held.IsFail())
            return held;
        return Assign(holder.GetPage(0), copyBuffer, copyFigures);
    }

    CQVImagePage* selected = m_selectedPage;
    if(copyBuffer && OwnsItsBuffer(*selected, selected->m_page->bufferHolder) && selected->IsSpecEqual(page))
    {
        if(IsSharedSynchronizationObject())
            StopSharingLock();
        for(int index = GetPageCount() - 1; index >= 0; --index)
            if(PageAt(index) != selected)
            {
                delete m_pages->pages[static_cast<size_t>(index)];
                m_pages->pages.erase(m_pages->pages.begin() + index);
            }
        m_selectedPageIndex = 0;
        RepointSelectedPage();
        if(selected->m_buffer != page->m_buffer)
            std::memcpy(selected->m_buffer, page->m_buffer, static_cast<size_t>(selected->GetImageSizeByte()));
        selected->CopyDescription(*page, copyFigures);
        return EResult_OK;
    }

    const CResult cleared = Clear();
    if(cleared.IsFail())
        return cleared;
    return AssignPageFrom(page, 0, copyBuffer, copyFigures);
}

// ---- page-level assignment ---------------------------------------------------------------------

const CResult CQVImage::AssignPageFrom(const CQVImagePage* source, int destinationIndex, bool copyBuffer,
                                       bool copyFigures)
{
    CQVImagePage& destination = *PageAt(destinationIndex);
    if(&destination == source)
        return EResult_OK;
    const bool owns = OwnsItsBuffer(destination, destination.m_page->bufferHolder);
    if(copyBuffer && owns && destination.IsSpecEqual(source))
    {
        if(destination.m_buffer != source->m_buffer)
            std::memcpy(destination.m_buffer, source->m_buffer, static_cast<size_t>(destination.GetImageSizeByte()));
    }
    else if(copyBuffer)
    {
        if(!source->m_buffer)
        {
            destination.Clear();
            destination.CopyGeometry(*source);
        }
        else if(owns && destination.m_width == source->m_width && destination.m_height == source->m_height &&
                destination.m_pixelFormat == source->m_pixelFormat && destination.m_depth == source->m_depth &&
                destination.m_channels == source->m_channels &&
                destination.m_widthStepByte == source->m_widthStepByte &&
                destination.m_alignByte == source->m_alignByte)
        {
            if(destination.m_buffer != source->m_buffer)
                std::memcpy(destination.m_buffer, source->m_buffer,
                            static_cast<size_t>(std::min(destination.GetImageSizeByte(), source->GetImageSizeByte())));
        }
        else
        {
            // A new buffer of the computed width step; the source rows are copied as far as both
            // width steps reach. A refused creation leaves the page as it was.
            const CResult created = destination.InternalCreate<double>(source->m_width, source->m_height, nullptr,
                                                                       source->m_pixelFormat, source->m_alignByte, 0);
            if(created.IsFail())
                return created;
            CopyRows(destination, *source);
        }
        destination.m_autoDestroyBuffer = true;
        destination.m_sourceObject = &destination;
    }
    else
    {
        const CResult shared = destination.ShareBufferOf(*source);
        if(shared.IsFail())
            return shared;
    }
    destination.m_parentObject = this;
    destination.CopyDescription(*source, copyFigures);
    return EResult_OK;
}

const CResult CQVImage::AssignPage(const CQVImagePage& page, int destinationIndex, bool copyBuffer, bool copyFigures)
{
    return AssignPage(&page, destinationIndex, copyBuffer, copyFigures);
}

const CResult CQVImage::AssignPage(const CQVImagePage* page, int destinationIndex, bool copyBuffer, bool copyFigures)
{
    if(!page)
        return EResult_NullPointer;
    if(destinationIndex < 0)
        destinationIndex = m_selectedPageIndex;
    if(destinationIndex >= GetPageCount())
        return EResult_OutOfRange;
    return AssignPageFrom(page, destinationIndex, copyBuffer, copyFigures);
}

const CResult CQVImage::AssignPage(const CQVImage& image, int destinationIndex, int sourceIndex, bool copyBuffer,
                                   bool copyFigures)
{
    return AssignPage(&image, destinationIndex, sourceIndex, copyBuffer, copyFigures);
}

const CResult CQVImage::AssignPage(const CQVImage* image, int destinationIndex, int sourceIndex, bool copyBuffer,
                                   bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    if(destinationIndex < 0)
        destinationIndex = m_selectedPageIndex;
    if(sourceIndex < 0)
        sourceIndex = image->GetSelectedPageIndex();
    if(destinationIndex >= GetPageCount() || sourceIndex >= image->GetPageCount())
        return EResult_OutOfRange;
    return AssignPageFrom(image->PageAt(sourceIndex), destinationIndex, copyBuffer, copyFigures);
}

// ---- adding pages ------------------------------------------------------------------------------

const CResult CQVImage::PushBackPages(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer,
                                      bool copyFigures)
{
    return PushBackPages(&image, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::PushBackPages(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer,
                                      bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    if(!AllEntriesNamePages(pages, image->GetPageCount()))
        return EResult_InvalidElement;
    CResult result;
    const long long count = pages.GetCount();
    for(long long k = 0; k < count; ++k)
    {
        const int entry = pages.GetBuffer()[k];
        const int index = CreatePage(-1);
        if(index < 0)
            return EResult_NotEnoughMemory;
        result = AssignPage(image, index, entry, copyBuffer, copyFigures);
        if(result.IsFail())
            return result;
    }
    return result;
}

const CResult CQVImage::PushBackPages(const CQVImage& image, int start, int count, bool copyBuffer, bool copyFigures)
{
    return PushBackPages(&image, start, count, copyBuffer, copyFigures);
}

const CResult CQVImage::PushBackPages(const CQVImage* image, int start, int count, bool copyBuffer, bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    CQVArray<int> pages;
    CResult failure;
    if(!MakeRange(image->GetPageCount(), start, count, pages, failure))
        return failure;
    return PushBackPages(image, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::PushBackPage(const CQVImage& image, int sourceIndex, bool copyBuffer, bool copyFigures)
{
    return PushBackPage(&image, sourceIndex, copyBuffer, copyFigures);
}

const CResult CQVImage::PushBackPage(const CQVImage* image, int sourceIndex, bool copyBuffer, bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    if(sourceIndex < 0)
        sourceIndex = image->GetSelectedPageIndex();
    return PushBackPages(image, sourceIndex, 1, copyBuffer, copyFigures);
}

const CResult CQVImage::PushFrontPages(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer,
                                       bool copyFigures)
{
    return PushFrontPages(&image, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::PushFrontPages(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer,
                                       bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    if(!AllEntriesNamePages(pages, image->GetPageCount()))
        return EResult_InvalidElement;
    CResult result;
    const long long count = pages.GetCount();
    for(long long k = 0; k < count; ++k)
    {
        int entry = pages.GetBuffer()[k];
        if(CreatePage(0) < 0)
            return EResult_NotEnoughMemory;
        // With this image as the source, the listed page has moved back by every page put in front.
        if(image == this)
            entry += static_cast<int>(k + 1);
        result = AssignPage(image, 0, entry, copyBuffer, copyFigures);
        if(result.IsFail())
            return result;
    }
    return result;
}

const CResult CQVImage::PushFrontPages(const CQVImage& image, int start, int count, bool copyBuffer, bool copyFigures)
{
    return PushFrontPages(&image, start, count, copyBuffer, copyFigures);
}

const CResult CQVImage::PushFrontPages(const CQVImage* image, int start, int count, bool copyBuffer, bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    CQVArray<int> pages;
    CResult failure;
    if(!MakeRange(image->GetPageCount(), start, count, pages, failure))
        return failure;
    return PushFrontPages(image, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::PushFrontPage(const CQVImage& image, int sourceIndex, bool copyBuffer, bool copyFigures)
{
    return PushFrontPage(&image, sourceIndex, copyBuffer, copyFigures);
}

const CResult CQVImage::PushFrontPage(const CQVImage* image, int sourceIndex, bool copyBuffer, bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    if(sourceIndex < 0)
        sourceIndex = image->GetSelectedPageIndex();
    return PushFrontPages(image, sourceIndex, 1, copyBuffer, copyFigures);
}

const CResult CQVImage::InsertPages(const CQVImage& image, int destinationIndex, const CQVArray<int>& pages,
                                    bool copyBuffer, bool copyFigures)
{
    return InsertPages(&image, destinationIndex, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::InsertPages(const CQVImage* image, int destinationIndex, const CQVArray<int>& pages,
                                    bool copyBuffer, bool copyFigures)
{
    if(destinationIndex < 0)
        destinationIndex = m_selectedPageIndex;
    if(!image)
        return EResult_NullPointer;
    if(!AllEntriesNamePages(pages, image->GetPageCount()))
        return EResult_InvalidElement;
    const int firstDestination = destinationIndex;
    CResult result;
    const long long count = pages.GetCount();
    for(long long k = 0; k < count; ++k)
    {
        int entry = pages.GetBuffer()[k];
        CreatePage(destinationIndex); // refused past the end: the assignment below then gives EResult_OutOfRange
        if(image == this && entry >= firstDestination)
            entry += static_cast<int>(k + 1);
        result = AssignPage(image, destinationIndex, entry, copyBuffer, copyFigures);
        if(result.IsFail())
            return result;
        ++destinationIndex;
    }
    return result;
}

const CResult CQVImage::InsertPages(const CQVImage& image, int destinationIndex, int start, int count, bool copyBuffer,
                                    bool copyFigures)
{
    return InsertPages(&image, destinationIndex, start, count, copyBuffer, copyFigures);
}

const CResult CQVImage::InsertPages(const CQVImage* image, int destinationIndex, int start, int count, bool copyBuffer,
                                    bool copyFigures)
{
    if(!image)
        return EResult_NullPointer;
    if(start == -1)
        start = image->GetSelectedPageIndex();
    if(start < 0 || start >= image->GetPageCount())
        return EResult_OutOfRange;
    if(destinationIndex < 0)
        destinationIndex = m_selectedPageIndex;
    CQVArray<int> pages;
    CResult failure;
    if(!MakeRange(image->GetPageCount(), start, count, pages, failure))
        return failure;
    return InsertPages(image, destinationIndex, pages, copyBuffer, copyFigures);
}

const CResult CQVImage::InsertPage(const CQVImage& image, int destinationIndex, int sourceIndex, bool copyBuffer,
                                   bool copyFigures)
{
    return InsertPage(&image, destinationIndex, sourceIndex, copyBuffer, copyFigures);
}

const CResult CQVImage::InsertPage(const CQVImage* image, int destinationIndex, int sourceIndex, bool copyBuffer,
                                   bool copyFigures)
{
    return InsertPages(image, destinationIndex, sourceIndex, 1, copyBuffer, copyFigures);
}

// ---- comparisons -------------------------------------------------------------------------------

bool CQVImage::IsSpecEqual(const CQVImage& image) const
{
    return IsSpecEqual(&image);
}

bool CQVImage::IsSpecEqual(const CQVImage* image) const
{
    if(!image || image->GetPageCount() != GetPageCount())
        return false;
    for(int k = 0; k < GetPageCount(); ++k)
        if(!PageAt(k)->IsSpecEqual(image->PageAt(k)))
            return false;
    return true;
}

bool CQVImage::IsPageSpecEqual(const CQVImagePage& page, int index) const
{
    return IsPageSpecEqual(&page, index);
}

bool CQVImage::IsPageSpecEqual(const CQVImagePage* page, int index) const
{
    if(!page || index >= GetPageCount())
        return false;
    const CQVImagePage* mine = MutablePage(index);
    return mine && mine->IsSpecEqual(page);
}

bool CQVImage::IsPageSpecEqual(const CQVImage& image, int index, int otherIndex) const
{
    return IsPageSpecEqual(&image, index, otherIndex);
}

bool CQVImage::IsPageSpecEqual(const CQVImage* image, int index, int otherIndex) const
{
    if(!image || index >= GetPageCount() || otherIndex >= image->GetPageCount())
        return false;
    const CQVImagePage* mine = MutablePage(index);
    const CQVImagePage* theirs = image->MutablePage(otherIndex);
    return mine && theirs && mine->IsSpecEqual(theirs);
}
} // namespace Base
} // namespace PixoriaLib
