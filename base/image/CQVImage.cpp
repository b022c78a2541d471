// The image object: construction, the page list and selection, and the selected page's queries.
#include "CQVImage.h"

#include <algorithm>
#include <cwchar>
#include <new>
#include <typeinfo>
#include <vector>

#include "CMultiVar.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageExtraDataBase.h"
#include "ImageRegistry.h"
#include "InternalQVImagePageList.h"
#include "PageIndexRange.h"

namespace PixoriaLib
{
namespace Base
{
// ---- construction ------------------------------------------------------------------------------

CQVImage::CQVImage() : m_pages(new CInternalQVImagePageList())
{
    m_aliveMark = AliveMark;
    ImageRegistry::Add(this);
    m_selectedPageIndex = 0;
    m_selectedPage = nullptr;
    const int index = CreatePage(-1);
    const int count = GetPageCount();
    m_selectedPageIndex = std::clamp(index, 0, count > 0 ? count - 1 : 0);
    RepointSelectedPage();
    if(m_selectedPage)
        m_selectedPage->Init();
}

CQVImage::CQVImage(const CQVImage& image) : CQVImage()
{
    Assign(&image, 0, -1, true, true);
}

CQVImage::CQVImage(const CQVImage* image) : CQVImage()
{
    Assign(image, 0, -1, true, true);
}

CQVImage::CQVImage(const CQVImage& image, bool copyBuffer, bool copyFigures) : CQVImage()
{
    Assign(&image, 0, -1, copyBuffer, copyFigures);
}

CQVImage::CQVImage(const CQVImage* image, bool copyBuffer, bool copyFigures) : CQVImage()
{
    Assign(image, 0, -1, copyBuffer, copyFigures);
}

CQVImage::CQVImage(const CQVImage& image, int start, int count, bool copyBuffer, bool copyFigures) : CQVImage()
{
    Assign(&image, start, count, copyBuffer, copyFigures);
}

CQVImage::CQVImage(const CQVImage* image, int start, int count, bool copyBuffer, bool copyFigures) : CQVImage()
{
    Assign(image, start, count, copyBuffer, copyFigures);
}

CQVImage::CQVImage(const CQVImage& image, const CQVArray<int>& pages, bool copyBuffer, bool copyFigures) : CQVImage()
{
    Assign(&image, pages, copyBuffer, copyFigures);
}

CQVImage::CQVImage(const CQVImage* image, const CQVArray<int>& pages, bool copyBuffer, bool copyFigures) : CQVImage()
{
    Assign(image, pages, copyBuffer, copyFigures);
}

CQVImage::CQVImage(const CQVImagePage& page, bool copyBuffer, bool copyFigures) : CQVImage()
{
    Assign(&page, copyBuffer, copyFigures);
}

CQVImage::CQVImage(const CQVImagePage* page, bool copyBuffer, bool copyFigures) : CQVImage()
{
    Assign(page, copyBuffer, copyFigures);
}

#define PIXORIA_DEFINE_IMAGE_FILL_CONSTRUCTOR(T)                                                                       \
    CQVImage::CQVImage(long long width, long long height, CMultiVar<T> value, EPixelFormat format, int alignByte)      \
        : CQVImage()                                                                                                   \
    {                                                                                                                  \
        if(m_selectedPage)                                                                                             \
            m_selectedPage->Create(width, height, value, format, alignByte);                                           \
    }
PIXORIA_DEFINE_IMAGE_FILL_CONSTRUCTOR(double)
PIXORIA_DEFINE_IMAGE_FILL_CONSTRUCTOR(float)
PIXORIA_DEFINE_IMAGE_FILL_CONSTRUCTOR(unsigned long long)
PIXORIA_DEFINE_IMAGE_FILL_CONSTRUCTOR(long long)
PIXORIA_DEFINE_IMAGE_FILL_CONSTRUCTOR(unsigned int)
PIXORIA_DEFINE_IMAGE_FILL_CONSTRUCTOR(int)
#undef PIXORIA_DEFINE_IMAGE_FILL_CONSTRUCTOR

CQVImage::CQVImage(long long width, long long height, const unsigned char* buffer, EPixelFormat format, int alignByte,
                   long long widthStep)
    : CQVImage()
{
    if(m_selectedPage)
        m_selectedPage->Create(width, height, buffer, format, alignByte, widthStep);
}

CQVImage& CQVImage::operator=(const CQVImage& image)
{
    Assign(&image, 0, -1, true, true);
    return *this;
}

CQVImage::~CQVImage()
{
    Clear();
    // Images that borrow this image's lock get their own before the lock goes with this object.
    ImageRegistry::Remove(this);
    if(m_pages)
    {
        for(CQVImagePage* page : m_pages->pages)
            delete page;
        delete m_pages;
        m_pages = nullptr;
    }
    m_selectedPage = nullptr;
    m_aliveMark = DeadMark;
}

PIXORIA_DEFINE_OBJECT(CQVImage)

bool CQVImage::IsImageObjectAlive(const CQVImage* image)
{
    return ImageRegistry::Contains(image);
}

EPixelFormat CQVImage::MakePixelFormat(int channels, int depth, EValueType valueType, bool channelSeparated)
{
    if(channels < 1 || channels > 10)
        return static_cast<EPixelFormat>(0);
    if(valueType != EValueType_Unsigned && valueType != EValueType_Signed && valueType != EValueType_FloatingPoint)
        return static_cast<EPixelFormat>(0);
    if(!IsValidSampleType(depth, valueType))
        return static_cast<EPixelFormat>(0);
    return static_cast<EPixelFormat>(depth | static_cast<int>(valueType) << PixelFormatValueTypeShift |
                                     (channels - 1) << PixelFormatChannelShift |
                                     (channelSeparated ? PixelFormatSeparatedFlag : 0));
}

int CQVImage::GetVersion() const
{
    const wchar_t* path = GetFileNameWithPath();
    CQVImageCodecQVIF codec;
    signed char version = 0;
    if(codec.GetFileVersion(path, version).IsFail())
        return 6;
    return version;
}

// ---- page list ---------------------------------------------------------------------------------

CQVImagePage* CQVImage::PageAt(int index) const
{
    if(!m_pages || index < 0 || static_cast<size_t>(index) >= m_pages->pages.size())
        return nullptr;
    return m_pages->pages[static_cast<size_t>(index)];
}

CQVImagePage* CQVImage::MutablePage(int index) const
{
    return index < 0 ? m_selectedPage : PageAt(index);
}

void CQVImage::RepointSelectedPage() const
{
    m_selectedPage = PageAt(m_selectedPageIndex);
}

int CQVImage::GetPageCount() const
{
    return m_pages ? static_cast<int>(m_pages->pages.size()) : 0;
}

int CQVImage::GetSelectedPageIndex() const
{
    return m_selectedPageIndex;
}

int CQVImage::CreatePage(int index)
{
    const int count = GetPageCount();
    if(!m_pages || index < -1 || index > count)
        return -1;
    CQVImagePage* page = new (std::nothrow) CQVImagePage(this);
    if(!page)
        return -1;
    try
    {
        if(index == -1)
        {
            m_pages->pages.push_back(page);
            index = count;
        }
        else
        {
            m_pages->pages.insert(m_pages->pages.begin() + index, page);
            if(m_selectedPageIndex >= index && count > 0)
                ++m_selectedPageIndex;
        }
    }
    catch(const std::bad_alloc&)
    {
        delete page;
        return -1;
    }
    RepointSelectedPage();
    return index;
}

const CResult CQVImage::Clear()
{
    if(!m_pages)
        return EResult_NoData;
    for(CQVImagePage* page : m_pages->pages)
        delete page;
    m_pages->pages.clear();
    m_selectedPageIndex = 0;
    m_selectedPage = nullptr;
    const int index = CreatePage(-1);
    SelectPage(index);
    if(IsSharedSynchronizationObject())
        StopSharingLock();
    return EResult_OK;
}

const CResult CQVImage::ClearPage(int index)
{
    if(index >= GetPageCount())
        return EResult_OutOfRange;
    CQVImagePage* page = MutablePage(index);
    if(page)
        page->Clear();
    return EResult_OK;
}

const CResult CQVImage::ResizePage(int count)
{
    if(count <= 0)
        return EResult_OutOfRange;
    const int current = GetPageCount();
    if(count < current)
    {
        for(int index = current - 1; index >= count; --index)
            RemovePage(index);
    }
    else
    {
        for(int i = current; i < count; ++i)
            if(CreatePage(-1) < 0)
                return EResult_NotEnoughMemory;
    }
    return EResult_OK;
}

const CResult CQVImage::RemovePage(int index)
{
    if(index == m_selectedPageIndex || index == -1)
        ClearPage(-1);
    const int count = GetPageCount();
    if(count < 2 || index < -1 || index >= count)
        return EResult_OutOfRange;
    if(index == -1)
        index = m_selectedPageIndex;
    delete m_pages->pages[static_cast<size_t>(index)];
    m_pages->pages.erase(m_pages->pages.begin() + index);
    m_selectedPageIndex = std::min(m_selectedPageIndex, GetPageCount() - 1);
    RepointSelectedPage();
    return EResult_OK;
}

const CResult CQVImage::RemovePages(CQVArray<int>& pages)
{
    if(pages.IsEmpty())
        return EResult_OK;
    std::vector<int> indices;
    std::vector<CQVImagePage*> kept;
    try
    {
        indices.assign(pages.GetBuffer(), pages.GetBuffer() + pages.GetCount());
        kept.reserve(m_pages->pages.size());
    }
    catch(const std::bad_alloc&)
    {
        return EResult_NotEnoughMemory;
    }
    for(int& index : indices)
        if(index < 0)
            index = m_selectedPageIndex;
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

    for(size_t i = 0; i < m_pages->pages.size(); ++i)
    {
        if(std::binary_search(indices.begin(), indices.end(), static_cast<int>(i)))
            delete m_pages->pages[i];
        else
            kept.push_back(m_pages->pages[i]);
    }
    m_pages->pages.swap(kept);
    if(!m_pages->pages.empty())
    {
        m_selectedPageIndex = std::min(m_selectedPageIndex, GetPageCount() - 1);
        RepointSelectedPage();
    }
    else
    {
        m_selectedPageIndex = 0;
        m_selectedPage = nullptr;
        SelectPage(CreatePage(-1));
        if(m_selectedPage)
            m_selectedPage->Init();
    }
    return EResult_OK;
}

const CResult CQVImage::MovePageAt(int target, int index)
{
    const int count = GetPageCount();
    if(index >= count || index < -1 || target > count || target < 0)
        return EResult_OutOfRange;
    if(index == -1)
        index = m_selectedPageIndex;
    if(index == target)
        return EResult_OK;
    std::vector<CQVImagePage*>& list = m_pages->pages;
    CQVImagePage* moved = list[static_cast<size_t>(index)];
    int newIndex = index;
    if(index < target)
    {
        std::rotate(list.begin() + index, list.begin() + index + 1, list.begin() + target);
        newIndex = target - 1;
    }
    else
    {
        std::rotate(list.begin() + target, list.begin() + index, list.begin() + index + 1);
        newIndex = target;
    }
    (void)moved;
    if(m_selectedPageIndex == index)
        m_selectedPageIndex = newIndex;
    else if(index < m_selectedPageIndex && newIndex >= m_selectedPageIndex)
        --m_selectedPageIndex;
    else if(index > m_selectedPageIndex && newIndex <= m_selectedPageIndex)
        ++m_selectedPageIndex;
    RepointSelectedPage();
    return EResult_OK;
}

const CResult CQVImage::SwapPage(CQVImage& image, int index, int otherIndex)
{
    return SwapPage(&image, index, otherIndex);
}

const CResult CQVImage::SwapPage(CQVImage* image, int index, int otherIndex)
{
    if(!image)
        return EResult_NullPointer;
    if(index < 0)
        index = m_selectedPageIndex;
    if(otherIndex < 0)
        otherIndex = image->m_selectedPageIndex;
    if(index >= GetPageCount() || otherIndex >= image->GetPageCount())
        return EResult_OutOfRange;
    CQVImagePage*& mine = m_pages->pages[static_cast<size_t>(index)];
    CQVImagePage*& theirs = image->m_pages->pages[static_cast<size_t>(otherIndex)];
    std::swap(mine, theirs);
    std::swap(mine->m_parentObject, theirs->m_parentObject);
    if(m_selectedPageIndex == index)
        RepointSelectedPage();
    if(image->m_selectedPageIndex == otherIndex)
        image->RepointSelectedPage();
    return EResult_OK;
}

const CResult CQVImage::Swap(CQVImage& image)
{
    return Swap(&image);
}

const CResult CQVImage::Swap(CQVImage* image)
{
    if(!image)
        return EResult_NullPointer;
    if(image == this)
        return EResult_OK;
    std::swap(m_pages, image->m_pages);
    std::swap(m_selectedPage, image->m_selectedPage);
    std::swap(m_selectedPageIndex, image->m_selectedPageIndex);
    for(CQVImagePage* page : image->m_pages->pages)
        page->m_parentObject = image;
    for(CQVImagePage* page : m_pages->pages)
        page->m_parentObject = this;
    return EResult_OK;
}

const CQVImagePage* CQVImage::GetPage(int index) const
{
    return MutablePage(index);
}

const CQVImagePage* CQVImage::GetSelectedPage() const
{
    return m_selectedPage;
}

// ---- selection ---------------------------------------------------------------------------------

int CQVImage::SelectPage(int index) const
{
    const int count = GetPageCount();
    index = std::clamp(index, 0, count > 0 ? count - 1 : 0);
    m_selectedPageIndex = index;
    RepointSelectedPage();
    return index;
}

int CQVImage::MoveToNextPage() const
{
    return SelectPage(GetSelectedPageIndex() + 1);
}

int CQVImage::MoveToPreviousPage() const
{
    return SelectPage(GetSelectedPageIndex() - 1);
}

// ---- page names --------------------------------------------------------------------------------

wchar_t* CQVImage::GetPageName() const
{
    return m_selectedPage ? m_selectedPage->GetPageName() : nullptr;
}

namespace
{
// Consecutive indices start .. start + count - 1 for the page-name operations.
bool MakeNameRange(int pageCount, int selected, int start, int count, CQVArray<int>& list, CResult& failure)
{
    return MakePageRange(pageCount, start < 0 ? selected : start, count, list, failure);
}

template<typename Operation>
CResult ApplyToPages(const CQVImage& image, const CQVArray<int>& pages, Operation operation)
{
    if(pages.IsEmpty())
        return EResult_EmptyElement;
    const long long count = pages.GetCount();
    const int* indices = pages.GetBuffer();
    for(long long i = 0; i < count; ++i)
        if(indices[i] < 0 || indices[i] >= image.GetPageCount())
            return EResult_InvalidElement;
    long long succeeded = 0;
    for(long long i = 0; i < count; ++i)
        if(operation(const_cast<CQVImagePage*>(image.GetPage(indices[i]))).IsOK())
            ++succeeded;
    if(succeeded == count)
        return EResult_OK;
    return succeeded > 0 ? EResult_PartialOK : EResult_FailedToWrite;
}
} // namespace

const CResult CQVImage::SetPageName(const wchar_t* name, const CQVArray<int>& pages)
{
    return ApplyToPages(*this, pages, [name](CQVImagePage* page) { return page->SetPageName(name); });
}

const CResult CQVImage::SetPageName(const wchar_t* name, int start, int count)
{
    CQVArray<int> pages;
    CResult failure;
    if(!MakeNameRange(GetPageCount(), m_selectedPageIndex, start, count, pages, failure))
        return failure;
    return SetPageName(name, pages);
}

const CResult CQVImage::InsertPageName(const wchar_t* text, long long position, const CQVArray<int>& pages)
{
    if(!text)
        return EResult_NullPointer;
    return ApplyToPages(*this, pages,
                        [text, position](CQVImagePage* page) { return page->InsertPageName(text, position); });
}

const CResult CQVImage::InsertPageName(const wchar_t* text, long long position, int start, int count)
{
    if(!text)
        return EResult_NullPointer;
    CQVArray<int> pages;
    CResult failure;
    if(!MakeNameRange(GetPageCount(), m_selectedPageIndex, start, count, pages, failure))
        return failure;
    return InsertPageName(text, position, pages);
}

const CResult CQVImage::ReplacePageName(const wchar_t* oldText, const wchar_t* newText, const CQVArray<int>& pages)
{
    if(!oldText || !newText)
        return EResult_NullPointer;
    return ApplyToPages(*this, pages,
                        [oldText, newText](CQVImagePage* page) { return page->ReplacePageName(oldText, newText); });
}

const CResult CQVImage::ReplacePageName(const wchar_t* oldText, const wchar_t* newText, int start, int count)
{
    if(!oldText || !newText)
        return EResult_NullPointer;
    CQVArray<int> pages;
    CResult failure;
    if(!MakeNameRange(GetPageCount(), m_selectedPageIndex, start, count, pages, failure))
        return failure;
    return ReplacePageName(oldText, newText, pages);
}

// ---- selected page -----------------------------------------------------------------------------

const unsigned char* CQVImage::GetBuffer() const
{
    return m_selectedPage->GetBuffer();
}

long long CQVImage::GetImageSizeByte() const
{
    return m_selectedPage->GetImageSizeByte();
}

long long CQVImage::GetWidth() const
{
    return m_selectedPage->GetWidth();
}

long long CQVImage::GetHeight() const
{
    return m_selectedPage->GetHeight();
}

int CQVImage::GetChannels() const
{
    return m_selectedPage->GetChannels();
}

int CQVImage::GetDepth() const
{
    return m_selectedPage->GetDepth();
}

int CQVImage::GetAlignByte() const
{
    return m_selectedPage->GetAlignByte();
}

int CQVImage::GetPixelSizeBit() const
{
    return m_selectedPage->GetPixelSizeBit();
}

int CQVImage::GetPixelSizeByte() const
{
    return m_selectedPage->GetPixelSizeByte();
}

long long CQVImage::GetWidthStepByte() const
{
    return m_selectedPage->GetWidthStepByte();
}

long long CQVImage::GetSeparatedChannelStepByte() const
{
    return m_selectedPage->GetSeparatedChannelStepByte();
}

const CResult CQVImage::ClearFileNameWithPath()
{
    std::wmemset(m_selectedPage->GetFileNameWithPath(), L'\0', CQVImagePage::FileNameWithPathLength);
    return EResult_OK;
}

const CResult CQVImage::SetFileNameWithPath(const wchar_t* path)
{
    if(!path)
        return EResult_NullPointer;
    wchar_t* field = m_selectedPage->GetFileNameWithPath();
    if(path == field)
        return EResult_OK;
    const size_t length = std::min(std::wcslen(path), static_cast<size_t>(CQVImagePage::FileNameWithPathLength - 1));
    std::wmemset(field, L'\0', CQVImagePage::FileNameWithPathLength);
    std::wmemcpy(field, path, length);
    return EResult_OK;
}

const wchar_t* CQVImage::GetFileName() const
{
    const wchar_t* path = m_selectedPage->GetFileNameWithPath();
    if(!*path)
        return path;
    if(const wchar_t* slash = std::wcsrchr(path, L'/'))
        return slash + 1;
    if(const wchar_t* backslash = std::wcsrchr(path, L'\\'))
        return backslash + 1;
    return path;
}

const wchar_t* CQVImage::GetFileNameWithPath() const
{
    return m_selectedPage->GetFileNameWithPath();
}

bool CQVImage::IsFloatingPoint() const
{
    return m_selectedPage->IsFloatingPoint();
}

bool CQVImage::IsSigned() const
{
    return m_selectedPage->IsSigned();
}

bool CQVImage::IsChannelSeparated() const
{
    return m_selectedPage->IsChannelSeparated();
}

bool CQVImage::IsColor() const
{
    return m_selectedPage->GetExtraData(EImageExtraDataType_Color, 0) != nullptr;
}

void CQVImage::SetAutoDestroyBuffer(bool autoDestroy)
{
    m_selectedPage->SetAutoDestroyBuffer(autoDestroy);
}

bool CQVImage::IsAutoDestroyBuffer() const
{
    return m_selectedPage->IsAutoDestroyBuffer();
}

const CResult CQVImage::AddExtraData(const CQVImageExtraDataBase* extraData)
{
    return m_selectedPage->AddExtraData(extraData);
}

const CResult CQVImage::AddExtraData(const CQVImageExtraDataBase& extraData)
{
    return AddExtraData(&extraData);
}

const CResult CQVImage::DeleteExtraData(int index) const
{
    return m_selectedPage->DeleteExtraData(index);
}

CQVImageExtraDataBase* CQVImage::GetExtraData(EImageExtraDataType type, int index) const
{
    return m_selectedPage->GetExtraData(type, index);
}

CQVImageExtraDataBase* CQVImage::GetExtraData(int index) const
{
    return m_selectedPage->GetExtraData(index);
}

void CQVImage::ClearExtraData()
{
    m_selectedPage->ClearExtraData();
}

int CQVImage::GetExtraDataCount() const
{
    return m_selectedPage->GetExtraDataCount();
}

// ---- creation of the selected page -------------------------------------------------------------

const CResult CQVImage::Create(long long width, long long height, const unsigned char* buffer, EPixelFormat format,
                               int alignByte, long long widthStep)
{
    return m_selectedPage->Create(width, height, buffer, format, alignByte, widthStep);
}

#define PIXORIA_DEFINE_IMAGE_CREATE(T)                                                                                 \
    const CResult CQVImage::Create(long long width, long long height, CMultiVar<T> value, EPixelFormat format,         \
                                   int alignByte)                                                                      \
    {                                                                                                                  \
        return m_selectedPage->Create(width, height, value, format, alignByte);                                        \
    }
PIXORIA_DEFINE_IMAGE_CREATE(double)
PIXORIA_DEFINE_IMAGE_CREATE(float)
PIXORIA_DEFINE_IMAGE_CREATE(unsigned long long)
PIXORIA_DEFINE_IMAGE_CREATE(long long)
PIXORIA_DEFINE_IMAGE_CREATE(unsigned int)
PIXORIA_DEFINE_IMAGE_CREATE(int)
#undef PIXORIA_DEFINE_IMAGE_CREATE

const CResult CQVImage::SetBuffer(const unsigned char* buffer, long long width, long long height, EPixelFormat format,
                                  int alignByte, bool autoDestroy, bool clearFirst, long long widthStep)
{
    return m_selectedPage->SetBuffer(buffer, width, height, format, alignByte, autoDestroy, clearFirst, widthStep);
}

// ---- pixel format ------------------------------------------------------------------------------

EPixelFormat CQVImage::GetPixelFormat() const
{
    return m_selectedPage->GetPixelFormat();
}

const CResult CQVImage::SetPixelFormat(EPixelFormat format)
{
    return m_selectedPage->SetPixelFormat(format);
}

EValueType CQVImage::GetValueType() const
{
    return m_selectedPage->GetValueType();
}

int CQVImage::CalculatePixelSizeBit(EPixelFormat format) const
{
    return m_selectedPage->CalculatePixelSizeBit(format);
}

int CQVImage::CalculatePixelSizeBit(int channels, int depth) const
{
    return m_selectedPage->CalculatePixelSizeBit(channels, depth);
}

int CQVImage::CalculatePixelSizeByte(EPixelFormat format) const
{
    return m_selectedPage->CalculatePixelSizeByte(format);
}

int CQVImage::CalculatePixelSizeByte(int channels, int depth) const
{
    return m_selectedPage->CalculatePixelSizeByte(channels, depth);
}

long long CQVImage::CalculateWidthStep(long long width, EPixelFormat format, int alignByte) const
{
    return m_selectedPage->CalculateWidthStep(width, format, alignByte);
}

// ---- tables, figures ---------------------------------------------------------------------------

const long long* CQVImage::GetXOffsetTable() const
{
    return m_selectedPage ? m_selectedPage->GetXOffsetTable() : nullptr;
}

const CResult CQVImage::GetXOffsetTable(const long long*& table) const
{
    if(!m_selectedPage || !m_selectedPage->GetXOffsetTable())
        return EResult_BufferDoesNotExist;
    table = m_selectedPage->GetXOffsetTable();
    return EResult_OK;
}

unsigned char** CQVImage::GetYOffsetTable() const
{
    return m_selectedPage ? m_selectedPage->GetYOffsetTable() : nullptr;
}

const CResult CQVImage::GetYOffsetTable(unsigned char**& table) const
{
    if(!m_selectedPage || !m_selectedPage->GetYOffsetTable())
        return EResult_BufferDoesNotExist;
    table = m_selectedPage->GetYOffsetTable();
    return EResult_OK;
}

int CQVImage::GetFigureCount() const
{
    return m_selectedPage->GetFigureCount();
}

const wchar_t* CQVImage::GetFigure(int index) const
{
    return m_selectedPage->GetFigure(index);
}

int CQVImage::PushBackFigure(const wchar_t* text)
{
    return m_selectedPage->PushBackFigure(text);
}

const CResult CQVImage::DeleteFigureAt(int index)
{
    return m_selectedPage->DeleteFigureAt(index);
}

int CQVImage::InsertFigureAt(int index, const wchar_t* text)
{
    return m_selectedPage->InsertFigureAt(index, text);
}

int CQVImage::SetFigureAt(int index, const wchar_t* text)
{
    return m_selectedPage->SetFigureAt(index, text);
}

const CResult CQVImage::ClearFigures(int index)
{
    if(index < -1 || index >= GetPageCount())
        return EResult_OutOfRange;
    MutablePage(index)->ClearFigures();
    return EResult_OK;
}

const CResult CQVImage::ClearFiguresAllPages()
{
    for(CQVImagePage* page : m_pages->pages)
        page->ClearFigures();
    return EResult_OK;
}

CQVArray<wchar_t*>* CQVImage::GetFigures() const
{
    return m_selectedPage->GetFigures();
}

// ---- protected ---------------------------------------------------------------------------------

const CResult CQVImage::CreateOffsetTable()
{
    return m_selectedPage->CreateOffsetTable();
}

void CQVImage::Init()
{
    m_selectedPage->Init();
}

void CQVImage::FreeBuffers()
{
    m_selectedPage->Clear();
}

// ---- locks -------------------------------------------------------------------------------------

void CQVImage::StopSharingLock()
{
    ImageRegistry::ShareLock(this, nullptr);
}

void CQVImage::ShareLockOf(const CQVImage* image)
{
    ImageRegistry::ShareLock(this, image);
}
} // namespace Base
} // namespace PixoriaLib
