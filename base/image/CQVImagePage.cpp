#include "CQVImagePage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>
#include <string>
#include <typeinfo>

#include "CQVArray.h"
#include "CQVImageExtraDataBase.h"
#include "CQVImageExtraDataColor.h"
#include "CSharedHolder.h"
#include "InternalQVImagePage.h"
#include "PageOffsetTables.h"
#include "PixelFormatMath.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr wchar_t NoPageName[] = L"No Page Name";

void CopyName(wchar_t* field, int fieldLength, const wchar_t* text, size_t length)
{
    const size_t kept = std::min(length, static_cast<size_t>(fieldLength - 1));
    std::wmemcpy(field, text, kept);
    std::wmemset(field + kept, L'\0', static_cast<size_t>(fieldLength) - kept);
}
} // namespace

// ---- figure list holder ------------------------------------------------------------------------

CFigureListHolder* CFigureListHolder::Create()
{
    CQVArray<wchar_t*>* list = new (std::nothrow) CQVArray<wchar_t*>();
    if(!list)
        return nullptr;
    CFigureListHolder* holder = new (std::nothrow) CFigureListHolder(list);
    if(!holder)
        delete list;
    return holder;
}

void CFigureListHolder::Release()
{
    if(m_references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

CFigureListHolder::~CFigureListHolder()
{
    const long long count = m_list->GetCount();
    wchar_t** texts = m_list->GetBuffer();
    for(long long i = 0; i < count; ++i)
        std::free(texts[i]);
    delete m_list;
}

// ---- construction ------------------------------------------------------------------------------

CQVImagePage::CQVImagePage(const CQVImage* parent) : m_parentObject(parent), m_page(new CInternalQVImagePage())
{
    Init();
}

CQVImagePage::~CQVImagePage()
{
    Clear();
    delete m_page;
}

long long CQVImagePage::GetClassType() const
{
    return static_cast<long long>(typeid(CQVImagePage).hash_code());
}

EValueType CQVImagePage::GetValueType() const
{
    return GetPixelFormatValueType(m_pixelFormat);
}

void CQVImagePage::Init()
{
    m_width = 0;
    m_height = 0;
    m_channels = 1;
    m_depth = 8;
    m_widthStepByte = 0;
    m_alignByte = 0;
    m_pixelSizeBit = 0;
    m_pixelSizeByte = 0;
    m_imageSizeByte = 0;
    m_autoDestroyBuffer = true;
    m_autoDestroyFigures = true;
    m_pixelFormat = EPixelFormat_C1_U8;
    m_separatedChannelStepByte = 0;
    m_buffer = nullptr;
    m_xOffsetTable = nullptr;
    m_yOffsetTable = nullptr;
    CopyName(m_pageName, PageNameLength, NoPageName, std::wcslen(NoPageName));
    std::wmemset(m_fileNameWithPath, L'\0', FileNameWithPathLength);
    m_figures = nullptr;
    m_sourceObject = this;
}

const CResult CQVImagePage::Clear()
{
    ClearBuffers();
    ClearExtraData();
    ClearFigures();
    Init();
    return EResult_OK;
}

void CQVImagePage::ClearBuffers()
{
    ReleaseBuffer();
    ReleaseTables();
    m_autoDestroyBuffer = true;
}

void CQVImagePage::ReleaseBuffer()
{
    CPageBufferHolder* holder = m_page ? m_page->bufferHolder : nullptr;
    if(holder)
    {
        if(holder->GetOwner() == this)
        {
            // The owning page's flag decides whether the buffer is freed once nobody shows it.
            holder->SetFreeAtEnd(m_autoDestroyBuffer);
            holder->SetOwner(nullptr);
        }
        else if(m_autoDestroyBuffer)
        {
            holder->SetFreeAtEnd(true);
        }
        holder->Release();
        m_page->bufferHolder = nullptr;
    }
    else if(m_buffer && m_autoDestroyBuffer)
    {
        std::free(m_buffer);
    }
    m_buffer = nullptr;
}

void CQVImagePage::ReleaseTables()
{
    std::free(m_xOffsetTable);
    std::free(m_yOffsetTable);
    m_xOffsetTable = nullptr;
    m_yOffsetTable = nullptr;
}

void CQVImagePage::SetAutoDestroyBuffer(bool autoDestroy)
{
    m_autoDestroyBuffer = autoDestroy;
}

const CQVImagePage* CQVImagePage::GetSourceObject() const
{
    if(m_page && m_page->bufferHolder)
        return m_page->bufferHolder->GetOwner();
    return m_sourceObject;
}

long long CQVImagePage::GetImageSizeByte() const
{
    if(m_imageSizeByte != 0)
        return m_imageSizeByte;
    const long long step = m_widthStepByte < 0 ? -m_widthStepByte : m_widthStepByte;
    long long size = step * m_height;
    if(IsPixelFormatChannelSeparated(m_pixelFormat))
        size *= m_channels;
    return size;
}

// ---- pixel format ------------------------------------------------------------------------------

int CQVImagePage::CalculatePixelSizeBit(int channels, int depth) const
{
    return PixelFormatMath::PixelSizeBit(channels ? channels : m_channels, depth ? depth : m_depth);
}

int CQVImagePage::CalculatePixelSizeByte(int channels, int depth) const
{
    return PixelFormatMath::PixelSizeByte(channels ? channels : m_channels, depth ? depth : m_depth);
}

int CQVImagePage::CalculatePixelSizeBit(EPixelFormat format) const
{
    return PixelFormatMath::FormatPixelSizeBit(format, m_depth);
}

int CQVImagePage::CalculatePixelSizeByte(EPixelFormat format) const
{
    return PixelFormatMath::FormatPixelSizeByte(format, m_depth);
}

long long CQVImagePage::CalculateWidthStep(long long width, EPixelFormat format, int alignByte) const
{
    return PixelFormatMath::WidthStep(width, format, alignByte, m_depth);
}

bool CQVImagePage::IsSigned() const
{
    return GetPixelFormatValueType(m_pixelFormat) == EValueType_Signed;
}

bool CQVImagePage::IsFloatingPoint() const
{
    return GetPixelFormatValueType(m_pixelFormat) == EValueType_FloatingPoint;
}

bool CQVImagePage::IsChannelSeparated() const
{
    return IsPixelFormatChannelSeparated(m_pixelFormat);
}

const CResult CQVImagePage::SetPixelFormat(EPixelFormat format)
{
    if(!IsValidPixelFormat(format))
        return EResult_InvalidParameter;
    const int channels = GetPixelFormatChannels(format);
    const int pixelSizeBit = PixelFormatMath::FormatPixelSizeBit(format, m_depth);
    if(m_buffer && (channels != m_channels || IsPixelFormatChannelSeparated(format) != IsChannelSeparated() ||
                    pixelSizeBit != m_pixelSizeBit))
        return EResult_InvalidParameter;
    m_pixelFormat = format;
    m_channels = channels;
    m_depth = GetPixelFormatDepth(format);
    m_pixelSizeBit = pixelSizeBit;
    m_pixelSizeByte = PixelFormatMath::FormatPixelSizeByte(format, m_depth);
    return EResult_OK;
}

// ---- buffers -----------------------------------------------------------------------------------

const CResult CQVImagePage::CreateOffsetTable()
{
    if(!m_buffer)
        return EResult_BufferDoesNotExist;
    ReleaseTables();
    const long long rows = IsChannelSeparated() ? m_height * m_channels : m_height;
    if(!PageOffsetTables::Build(m_buffer, m_width, rows, m_widthStepByte, m_depth, m_pixelSizeBit, m_pixelSizeByte,
                                &m_xOffsetTable, &m_yOffsetTable))
        return EResult_BufferDoesNotExist;
    return EResult_OK;
}

const CResult CQVImagePage::SetBuffer(const unsigned char* buffer, long long width, long long height,
                                      EPixelFormat format, int alignByte, bool autoDestroy, bool clearFirst,
                                      long long widthStep)
{
    unsigned char* handed = const_cast<unsigned char*>(buffer);

    // The page's own buffer handed back in is kept through the clearing below, not freed.
    CPageBufferHolder* keptHolder = nullptr;
    if(handed && handed == m_buffer && m_page->bufferHolder)
    {
        keptHolder = m_page->bufferHolder;
        m_page->bufferHolder = nullptr;
        m_buffer = nullptr;
    }
    auto fail = [&](EResult code) -> CResult {
        Clear();
        if(keptHolder)
        {
            if(keptHolder->GetOwner() == this)
            {
                keptHolder->SetFreeAtEnd(autoDestroy);
                keptHolder->SetOwner(nullptr);
            }
            keptHolder->Release();
        }
        else if(handed && autoDestroy)
        {
            std::free(handed);
        }
        return code;
    };

    // A buffer handed over for the page to own is released on every failure, also this one.
    if(format == 0)
        return fail(EResult_InvalidParameter);
    if(clearFirst)
        Clear();
    if(!handed)
        return fail(EResult_NullPointer);
    if(alignByte <= 0)
        alignByte = 4;
    if(((static_cast<int>(format) >> PixelFormatChannelShift) & 0xF) > 9)
        return fail(EResult_UnsupportedChannels);
    const int depth = GetPixelFormatDepth(format);
    if(!PixelFormatMath::IsSupportedPageDepth(depth))
        return fail(EResult_UnsupportedDepth);
    if(width < 0 || height < 0)
        return fail(EResult_InvalidParameter);

    if(!PixelFormatMath::ResolveWidthStep(width, format, depth, widthStep, alignByte))
        return fail(EResult_InvalidParameter);
    const int channels = GetPixelFormatChannels(format);
    const long long rows = IsPixelFormatChannelSeparated(format) ? height * channels : height;
    long long size = 0;
    if(__builtin_mul_overflow(widthStep, rows, &size))
        return fail(EResult_InvalidParameter);

    long long* xTable = nullptr;
    unsigned char** yTable = nullptr;
    const int pixelSizeBit = PixelFormatMath::FormatPixelSizeBit(format, depth);
    const int pixelSizeByte = PixelFormatMath::FormatPixelSizeByte(format, depth);
    if(!PageOffsetTables::Build(handed, width, rows, widthStep, depth, pixelSizeBit, pixelSizeByte, &xTable, &yTable))
        return fail(EResult_FailedToProcess);
    CPageBufferHolder* holder = keptHolder ? keptHolder : CPageBufferHolder::Create(handed, autoDestroy, this);
    if(!holder)
    {
        std::free(xTable);
        std::free(yTable);
        return fail(EResult_NotEnoughMemory);
    }
    keptHolder = nullptr;
    holder->SetOwner(this);
    holder->SetFreeAtEnd(autoDestroy);

    // A buffer attached over another one (clearFirst off) replaces it.
    ReleaseBuffer();
    ReleaseTables();
    m_page->bufferHolder = holder;
    m_buffer = handed;
    m_autoDestroyBuffer = autoDestroy;
    m_sourceObject = this;
    m_width = width;
    m_height = height;
    m_pixelFormat = format;
    m_channels = channels;
    m_depth = depth;
    m_alignByte = alignByte;
    m_pixelSizeBit = pixelSizeBit;
    m_pixelSizeByte = pixelSizeByte;
    m_widthStepByte = widthStep;
    m_xOffsetTable = xTable;
    m_yOffsetTable = yTable;
    m_imageSizeByte = 0;
    m_imageSizeByte = GetImageSizeByte();
    m_separatedChannelStepByte = m_imageSizeByte / m_channels;
    return EResult_OK;
}

// ---- copies ------------------------------------------------------------------------------------

void CQVImagePage::CopyGeometry(const CQVImagePage& other)
{
    m_width = other.m_width;
    m_height = other.m_height;
    m_channels = other.m_channels;
    m_depth = other.m_depth;
    m_widthStepByte = other.m_widthStepByte;
    m_alignByte = other.m_alignByte;
    m_pixelSizeBit = other.m_pixelSizeBit;
    m_pixelSizeByte = other.m_pixelSizeByte;
    m_imageSizeByte = other.m_imageSizeByte;
    m_separatedChannelStepByte = other.m_separatedChannelStepByte;
    m_pixelFormat = other.m_pixelFormat;
}

void CQVImagePage::CopyDescription(const CQVImagePage& other, bool copyFigures)
{
    if(&other == this)
        return;
    std::wmemcpy(m_pageName, other.m_pageName, PageNameLength);
    std::wmemcpy(m_fileNameWithPath, other.m_fileNameWithPath, FileNameWithPathLength);
    ClearExtraData();
    for(const CQVImageExtraDataBase* extraData : other.m_page->extraData)
        AddExtraData(extraData);
    ClearFigures();
    m_autoDestroyFigures = copyFigures;
    if(!other.m_figures)
        return;
    if(copyFigures)
    {
        const int count = other.GetFigureCount();
        for(int i = 0; i < count; ++i)
            PushBackFigure(other.GetFigure(i));
        m_autoDestroyFigures = true;
    }
    else if(other.m_page->figureHolder)
    {
        other.m_page->figureHolder->AddReference();
        m_page->figureHolder = other.m_page->figureHolder;
        m_figures = other.m_figures;
    }
}

const CResult CQVImagePage::ShareBufferOf(const CQVImagePage& other)
{
    if(!other.m_buffer)
        return EResult_BufferDoesNotExist;
    const long long rows =
        IsPixelFormatChannelSeparated(other.m_pixelFormat) ? other.m_height * other.m_channels : other.m_height;
    long long* xTable = nullptr;
    unsigned char** yTable = nullptr;
    if(!PageOffsetTables::Build(other.m_buffer, other.m_width, rows, other.m_widthStepByte, other.m_depth,
                                other.m_pixelSizeBit, other.m_pixelSizeByte, &xTable, &yTable))
        return EResult_BufferDoesNotExist;
    CPageBufferHolder* holder = other.m_page->bufferHolder;
    if(holder)
        holder->AddReference();
    ClearBuffers();
    CopyGeometry(other);
    m_page->bufferHolder = holder;
    m_buffer = other.m_buffer;
    m_autoDestroyBuffer = false;
    m_sourceObject = other.GetSourceObject();
    m_xOffsetTable = xTable;
    m_yOffsetTable = yTable;
    return EResult_OK;
}

const CResult CQVImagePage::Assign(const CQVImagePage& page, bool copyBuffer, bool copyFigures)
{
    return Assign(&page, copyBuffer, copyFigures);
}

const CResult CQVImagePage::Assign(const CQVImagePage* page, bool copyBuffer, bool copyFigures)
{
    if(!page)
        return EResult_NullPointer;
    if(page == this)
        return EResult_OK;

    const bool ownsBuffer =
        m_buffer && m_autoDestroyBuffer && m_page->bufferHolder && m_page->bufferHolder->GetOwner() == this;
    if(copyBuffer && ownsBuffer && IsSpecEqual(page))
    {
        if(m_buffer != page->m_buffer)
            std::memcpy(m_buffer, page->m_buffer,
                        static_cast<size_t>(std::min(GetImageSizeByte(), page->GetImageSizeByte())));
    }
    else if(copyBuffer && page->m_buffer)
    {
        const CResult created = InternalCreate<double>(page->m_width, page->m_height, nullptr, page->m_pixelFormat,
                                                       page->m_alignByte, page->m_widthStepByte);
        if(created.IsFail())
            return created;
        std::memcpy(m_buffer, page->m_buffer,
                    static_cast<size_t>(std::min(GetImageSizeByte(), page->GetImageSizeByte())));
        m_autoDestroyBuffer = true;
        m_sourceObject = this;
    }
    else if(copyBuffer)
    {
        ClearBuffers();
        CopyGeometry(*page);
        m_autoDestroyBuffer = true;
        m_sourceObject = this;
    }
    else if(page->m_buffer)
    {
        const CResult shared = ShareBufferOf(*page);
        if(shared.IsFail())
            return shared;
    }
    else
    {
        // Sharing a page without a buffer copies its geometry only.
        Clear();
        CopyGeometry(*page);
        m_autoDestroyBuffer = false;
        m_sourceObject = page->GetSourceObject();
        return EResult_OK;
    }
    CopyDescription(*page, copyFigures);
    return EResult_OK;
}

const CResult CQVImagePage::Swap(CQVImagePage& page)
{
    return Swap(&page);
}

const CResult CQVImagePage::Swap(CQVImagePage* page)
{
    if(!page)
        return EResult_NullPointer;
    if(page == this)
        return EResult_OK;
    CQVImagePage& other = *page;
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    std::swap(m_channels, other.m_channels);
    std::swap(m_depth, other.m_depth);
    std::swap(m_widthStepByte, other.m_widthStepByte);
    std::swap(m_alignByte, other.m_alignByte);
    std::swap(m_pixelSizeBit, other.m_pixelSizeBit);
    std::swap(m_pixelSizeByte, other.m_pixelSizeByte);
    std::swap(m_imageSizeByte, other.m_imageSizeByte);
    std::swap(m_autoDestroyBuffer, other.m_autoDestroyBuffer);
    std::swap(m_autoDestroyFigures, other.m_autoDestroyFigures);
    std::swap(m_pixelFormat, other.m_pixelFormat);
    std::swap(m_separatedChannelStepByte, other.m_separatedChannelStepByte);
    std::swap(m_buffer, other.m_buffer);
    std::swap(m_xOffsetTable, other.m_xOffsetTable);
    std::swap(m_yOffsetTable, other.m_yOffsetTable);
    for(int i = 0; i < PageNameLength; ++i)
        std::swap(m_pageName[i], other.m_pageName[i]);
    for(int i = 0; i < FileNameWithPathLength; ++i)
        std::swap(m_fileNameWithPath[i], other.m_fileNameWithPath[i]);
    std::swap(m_figures, other.m_figures);
    std::swap(m_sourceObject, other.m_sourceObject);
    std::swap(m_page->extraData, other.m_page->extraData);
    std::swap(m_page->bufferHolder, other.m_page->bufferHolder);
    std::swap(m_page->figureHolder, other.m_page->figureHolder);

    // Ownership moves with the contents: a page that owned its buffer hands it to the other page
    // object, and a page that was its own source makes the other page its own source.
    for(CQVImagePage* target : {this, &other})
    {
        const CQVImagePage* former = target == this ? &other : this;
        if(target->m_page->bufferHolder && target->m_page->bufferHolder->GetOwner() == former)
            target->m_page->bufferHolder->SetOwner(target);
        if(target->m_sourceObject == former)
            target->m_sourceObject = target;
    }
    return EResult_OK;
}

bool CQVImagePage::IsSpecEqual(const CQVImagePage& page) const
{
    return IsSpecEqual(&page);
}

bool CQVImagePage::IsSpecEqual(const CQVImagePage* page) const
{
    if(!page)
        return false;
    if(m_width != page->m_width || m_height != page->m_height || m_alignByte != page->m_alignByte ||
       m_widthStepByte != page->m_widthStepByte)
        return false;
    const int flagMask = ~PixelFormatUnlimitedFlag;
    if((static_cast<int>(m_pixelFormat) & flagMask) != (static_cast<int>(page->m_pixelFormat) & flagMask))
        return false;
    if(!m_buffer || !page->m_buffer)
        return false;
    const std::vector<CQVImageExtraDataBase*>& mine = m_page->extraData;
    const std::vector<CQVImageExtraDataBase*>& theirs = page->m_page->extraData;
    if(mine.size() != theirs.size())
        return false;
    for(size_t i = 0; i < mine.size(); ++i)
    {
        const CQVImageExtraDataBase* a = mine[i];
        const CQVImageExtraDataBase* b = theirs[i];
        if(!a || !b)
        {
            if(a != b)
                return false;
            continue;
        }
        const long long size = a->GetDataSize(-1);
        if(size != b->GetDataSize(-1) || a->GetExtraDataType() != b->GetExtraDataType())
            return false;
        const unsigned char* bytesA = a->GetBuffer();
        const unsigned char* bytesB = b->GetBuffer();
        if(size > 0 && (!bytesA || !bytesB))
        {
            if(bytesA != bytesB)
                return false;
            continue;
        }
        if(size > 0 && std::memcmp(bytesA, bytesB, static_cast<size_t>(size)) != 0)
            return false;
    }
    return true;
}

// ---- names -------------------------------------------------------------------------------------

const CResult CQVImagePage::SetPageName(const wchar_t* name)
{
    if(!name)
    {
        std::wmemset(m_pageName, L'\0', PageNameLength);
        return EResult_OK;
    }
    if(name == m_pageName)
        return EResult_OK;
    CopyName(m_pageName, PageNameLength, name, std::wcslen(name));
    return EResult_OK;
}

const CResult CQVImagePage::InsertPageName(const wchar_t* text, long long position)
{
    if(!text)
        return EResult_NullPointer;
    std::wstring name(m_pageName);
    if(position < 0 || position > static_cast<long long>(name.size()))
        position = static_cast<long long>(name.size());
    name.insert(static_cast<size_t>(position), text);
    CopyName(m_pageName, PageNameLength, name.c_str(), name.size());
    return EResult_OK;
}

const CResult CQVImagePage::ReplacePageName(const wchar_t* oldText, const wchar_t* newText)
{
    if(!oldText || !newText)
        return EResult_NullPointer;
    const std::wstring from(oldText);
    if(from.empty())
        return EResult_OK;
    const std::wstring to(newText);
    std::wstring name(m_pageName);
    for(size_t position = name.find(from); position != std::wstring::npos; position = name.find(from, position))
    {
        name.replace(position, from.size(), to);
        position += to.size();
    }
    CopyName(m_pageName, PageNameLength, name.c_str(), name.size());
    return EResult_OK;
}

// ---- extra data --------------------------------------------------------------------------------

const CResult CQVImagePage::AddExtraData(const CQVImageExtraDataBase* extraData)
{
    if(!extraData)
        return EResult_NullPointer;
    if(!m_page)
        return EResult_InvalidObject;
    CQVBase* duplicate = extraData->DuplicateObject();
    CQVImageExtraDataBase* copy = dynamic_cast<CQVImageExtraDataBase*>(duplicate);
    if(!copy)
    {
        delete duplicate;
        return EResult_NotEnoughMemory;
    }
    std::vector<CQVImageExtraDataBase*>& list = m_page->extraData;
    try
    {
        list.reserve(list.size() + 1);
    }
    catch(const std::bad_alloc&)
    {
        delete copy;
        return EResult_NotEnoughMemory;
    }
    const long long classType = copy->GetClassType();
    for(auto it = list.begin(); it != list.end(); ++it)
    {
        if(*it && (*it)->GetClassType() == classType)
        {
            delete *it;
            list.erase(it);
            break;
        }
    }
    list.push_back(copy);
    return EResult_OK;
}

const CResult CQVImagePage::DeleteExtraData(int index)
{
    if(!m_page)
        return EResult_InvalidObject;
    std::vector<CQVImageExtraDataBase*>& list = m_page->extraData;
    if(index < 0 || static_cast<size_t>(index) >= list.size())
        return EResult_OutOfRange;
    delete list[static_cast<size_t>(index)];
    list.erase(list.begin() + index);
    return EResult_OK;
}

CQVImageExtraDataBase* CQVImagePage::GetExtraData(int index) const
{
    if(!m_page || index < 0 || static_cast<size_t>(index) >= m_page->extraData.size())
        return nullptr;
    return m_page->extraData[static_cast<size_t>(index)];
}

CQVImageExtraDataBase* CQVImagePage::GetExtraData(EImageExtraDataType type, int index) const
{
    if(!m_page || index < 0)
        return nullptr;
    int seen = 0;
    for(CQVImageExtraDataBase* extraData : m_page->extraData)
    {
        if(extraData && extraData->GetExtraDataType() == type)
        {
            if(seen == index)
                return extraData;
            ++seen;
        }
    }
    return nullptr;
}

void CQVImagePage::ClearExtraData()
{
    if(!m_page)
        return;
    for(CQVImageExtraDataBase* extraData : m_page->extraData)
        delete extraData;
    m_page->extraData.clear();
}

int CQVImagePage::GetExtraDataCount() const
{
    return m_page ? static_cast<int>(m_page->extraData.size()) : 0;
}

// ---- figures -----------------------------------------------------------------------------------

namespace
{
wchar_t* CopyText(const wchar_t* text)
{
    const size_t length = std::wcslen(text);
    wchar_t* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
    if(copy)
        std::wmemcpy(copy, text, length + 1);
    return copy;
}
} // namespace

bool CQVImagePage::EnsureFigureList()
{
    if(m_figures)
        return true;
    CFigureListHolder* holder = CFigureListHolder::Create();
    if(!holder)
        return false;
    m_page->figureHolder = holder;
    m_figures = holder->GetList();
    m_autoDestroyFigures = true;
    return true;
}

int CQVImagePage::GetFigureCount() const
{
    return m_figures ? static_cast<int>(m_figures->GetCount()) : 0;
}

const wchar_t* CQVImagePage::GetFigure(int index) const
{
    if(!m_figures || index < 0 || index >= m_figures->GetCount())
        return nullptr;
    return m_figures->GetBuffer()[index];
}

int CQVImagePage::PushBackFigure(const wchar_t* text)
{
    if(!m_figures)
    {
        if(!text || !*text || !EnsureFigureList())
            return -1;
    }
    return InsertFigureAt(GetFigureCount(), text);
}

int CQVImagePage::InsertFigureAt(int index, const wchar_t* text)
{
    if(!text || !*text || !EnsureFigureList())
        return -1;
    if(index < 0 || index > m_figures->GetCount())
        return -1;
    wchar_t* copy = CopyText(text);
    if(!copy)
        return -1;
    try
    {
        if(!m_figures->InsertAt(index, copy))
        {
            std::free(copy);
            return -1;
        }
    }
    catch(const std::exception&)
    {
        std::free(copy);
        return -1;
    }
    return index;
}

int CQVImagePage::SetFigureAt(int index, const wchar_t* text)
{
    if(!m_figures || index < 0 || index >= m_figures->GetCount() || !text || !*text)
        return -1;
    wchar_t* copy = CopyText(text);
    if(!copy)
        return -1;
    wchar_t*& slot = m_figures->GetBuffer()[index];
    std::free(slot);
    slot = copy;
    return index;
}

const CResult CQVImagePage::DeleteFigureAt(int index)
{
    if(!m_figures)
        return EResult_NullPointer;
    if(index < 0 || index >= m_figures->GetCount())
        return EResult_OutOfRange;
    std::free(m_figures->GetBuffer()[index]);
    m_figures->RemoveAt(index);
    return EResult_OK;
}

void CQVImagePage::ClearFigures()
{
    if(m_page && m_page->figureHolder)
    {
        m_page->figureHolder->Release();
        m_page->figureHolder = nullptr;
    }
    m_figures = nullptr;
    m_autoDestroyFigures = true;
}
} // namespace Base
} // namespace PixoriaLib
