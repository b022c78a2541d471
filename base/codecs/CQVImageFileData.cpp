#include "CQVImageFileData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "CInternalQVImageFileData.h"
#include "CQVImageDecodeDataBuffer.h"
#include "CQVImageDecodeDataFile.h"
#include "CQVImageFileWorkStatus.h"
#include "FileSaving.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr long long ChunkBytes = 1048576;

std::wstring_view ViewOf(const CQVString<wchar_t>& text)
{
    const wchar_t* characters = text.GetString();
    return characters ? std::wstring_view(characters, static_cast<size_t>(text.GetLength())) : std::wstring_view();
}

bool Aborted(const CQVImageFileWorkStatus* status)
{
    return status && status->IsAbort();
}

void SetAction(CQVImageFileWorkStatus* status, CQVImageFileWorkStatus::EAction action)
{
    if(status)
        status->SetCurrentAction(action);
}

void AddBytes(CQVImageFileWorkStatus* status, long long bytes)
{
    if(status)
        status->SetCurrentSizeBytes(status->GetCurrentSizeBytes() + bytes);
}
} // namespace

CQVImageFileData::CQVImageFileData() : m_data(new CInternalQVImageFileData())
{
}

CQVImageFileData::CQVImageFileData(const CQVImageFileData& other)
    : CQVBase(other), m_data(new CInternalQVImageFileData())
{
    Assign(&other);
    m_data->filePath = other.m_data->filePath;
}

CQVImageFileData::CQVImageFileData(const CQVImageFileData* other) : m_data(new CInternalQVImageFileData())
{
    if(other)
        Assign(other);
}

CQVImageFileData& CQVImageFileData::operator=(const CQVImageFileData& other)
{
    if(&other != this)
    {
        Assign(&other);
        m_data->filePath = other.m_data->filePath;
    }
    return *this;
}

CQVImageFileData::~CQVImageFileData()
{
    Clear();
    delete m_data;
}

PIXORIA_DEFINE_OBJECT(CQVImageFileData)

void CQVImageFileData::ReleaseBuffer()
{
    if(m_data->owner)
        std::free(m_data->buffer);
    m_data->buffer = nullptr;
    m_data->bufferSize = 0;
}

CResult CQVImageFileData::ReadWhole(long long length, CQVImageFileWorkStatus* status)
{
    SetAction(status, CQVImageFileWorkStatus::EAction_Allocating);
    m_data->DeleteDecodeSource();
    ReleaseBuffer();
    m_data->onlyCurrentPage = false;
    signed char* buffer = static_cast<signed char*>(std::malloc(static_cast<size_t>(length > 0 ? length : 1)));
    if(!buffer)
        return EResult_NotEnoughMemory;
    m_data->buffer = buffer;
    m_data->bufferSize = length;
    m_data->owner = true;
    SetAction(status, CQVImageFileWorkStatus::EAction_Reading);
    if(!m_data->file.Seek(0))
        return EResult_FailedToRead;
    for(long long done = 0; done < length;)
    {
        if(Aborted(status))
            return EResult_Abort;
        const long long chunk = std::min(ChunkBytes, length - done);
        if(m_data->file.Read(buffer + done, chunk) != chunk)
            return EResult_FailedToRead;
        done += chunk;
        AddBytes(status, chunk);
    }
    if(Aborted(status))
        return EResult_Abort;
    m_data->decodeSource = new (std::nothrow) CQVImageDecodeDataBuffer(buffer, length);
    return EResult_OK;
}

const CResult CQVImageFileData::Read(const CQVString<wchar_t>& path, unsigned int size, CQVImageFileWorkStatus* status,
                                     bool delayLoad)
{
    m_data->DeleteDecodeSource();
    m_data->file.Close();
    if(!m_data->file.Open(ViewOf(path), Sys::CBinaryFile::EMode_Read))
        return EResult_InvalidParameter;
    m_data->requestedSize = size;
    m_data->delayLoad = delayLoad;
    CResult result = EResult_OK;
    if(delayLoad)
    {
        m_data->decodeSource = new (std::nothrow) CQVImageDecodeDataFile(&m_data->file, status);
        if(!m_data->decodeSource)
            result = EResult_NotEnoughMemory;
    }
    else
    {
        long long length = m_data->file.GetSize();
        if(length < 0)
            length = 0;
        if(size != 0)
            length = std::min(length, static_cast<long long>(size));
        result = ReadWhole(length, status);
        m_data->file.Close();
    }
    SetAction(status, CQVImageFileWorkStatus::EAction_None);
    if(result.IsOK())
        m_data->filePath = path;
    return result;
}

const CResult CQVImageFileData::Load(CQVImageFileWorkStatus* status)
{
    if(!m_data->delayLoad)
        return EResult_OK;
    if(!m_data->file.IsOpen())
        return EResult_InvalidParameter;
    if(Aborted(status))
    {
        m_data->file.Close();
        SetAction(status, CQVImageFileWorkStatus::EAction_None);
        return EResult_Abort;
    }
    long long length = m_data->file.GetSize();
    if(length < 0)
        length = 0;
    if(m_data->requestedSize != 0)
        length = std::min(length, m_data->requestedSize);
    const CResult result = ReadWhole(length, status);
    m_data->file.Close();
    SetAction(status, CQVImageFileWorkStatus::EAction_None);
    return result;
}

const CResult CQVImageFileData::Write(const CQVString<wchar_t>& path, CQVImageFileWorkStatus* status) const
{
    const long long length = m_data->buffer ? m_data->bufferSize : 0;
    switch(FileSaving::SaveBytes(ViewOf(path), m_data->buffer, length, status))
    {
    case FileSaving::EOutcome_Saved:
        return EResult_OK;
    case FileSaving::EOutcome_BadPath:
        return EResult_InvalidParameter;
    case FileSaving::EOutcome_Aborted:
        return EResult_Abort;
    default: // the system refused the file or its bytes: the reason is in the log
        return EResult_FailedToWrite;
    }
}

const CResult CQVImageFileData::Alloc(long long size)
{
    m_data->DeleteDecodeSource();
    ReleaseBuffer();
    m_data->onlyCurrentPage = false;
    if(size < 0)
        return EResult_InvalidParameter;
    signed char* buffer = static_cast<signed char*>(std::malloc(static_cast<size_t>(size > 0 ? size : 1)));
    if(!buffer)
        return EResult_NotEnoughMemory;
    m_data->buffer = buffer;
    m_data->bufferSize = size;
    m_data->owner = true;
    return EResult_OK;
}

const CResult CQVImageFileData::Realloc(long long size)
{
    if(size < 0)
        return EResult_InvalidParameter;
    m_data->DeleteDecodeSource();
    if(!m_data->owner && m_data->buffer)
    {
        // A buffer that the data does not own is copied into one of its own.
        signed char* copy = static_cast<signed char*>(std::malloc(static_cast<size_t>(size > 0 ? size : 1)));
        if(!copy)
            return EResult_NotEnoughMemory;
        std::memcpy(copy, m_data->buffer, static_cast<size_t>(std::min(size, m_data->bufferSize)));
        m_data->buffer = copy;
        m_data->owner = true;
        m_data->bufferSize = size;
        return EResult_OK;
    }
    signed char* resized =
        static_cast<signed char*>(std::realloc(m_data->buffer, static_cast<size_t>(size > 0 ? size : 1)));
    if(!resized)
        return EResult_NotEnoughMemory;
    m_data->buffer = resized;
    m_data->bufferSize = size;
    return EResult_OK;
}

const CResult CQVImageFileData::Assign(const CQVImageFileData& other)
{
    return Assign(&other);
}

const CResult CQVImageFileData::Assign(const CQVImageFileData* other)
{
    if(!other)
        return EResult_NullPointer;
    if(other == this)
        return EResult_OK;
    const long long size = other->m_data->buffer ? other->m_data->bufferSize : 0;
    signed char* copy = static_cast<signed char*>(std::malloc(static_cast<size_t>(size > 0 ? size : 1)));
    if(!copy)
        return EResult_NotEnoughMemory;
    if(size > 0)
        std::memcpy(copy, other->m_data->buffer, static_cast<size_t>(size));
    m_data->DeleteDecodeSource();
    ReleaseBuffer();
    m_data->buffer = copy;
    m_data->bufferSize = size;
    m_data->owner = true;
    m_data->onlyCurrentPage = other->m_data->onlyCurrentPage;
    return EResult_OK;
}

signed char* CQVImageFileData::GetBuffer() const
{
    return m_data->buffer;
}

long long CQVImageFileData::GetBufferSize() const
{
    return m_data->bufferSize;
}

bool CQVImageFileData::IsEmpty() const
{
    if(m_data->delayLoad && m_data->file.IsOpen())
        return false;
    return !m_data->buffer || m_data->bufferSize == 0;
}

bool CQVImageFileData::SetOwner(bool owner)
{
    const bool previous = m_data->owner;
    m_data->owner = owner;
    return previous;
}

void CQVImageFileData::SetOnlyCurrentPage(bool onlyCurrentPage)
{
    m_data->onlyCurrentPage = onlyCurrentPage;
}

bool CQVImageFileData::IsOnlyCurrentPage() const
{
    return m_data->onlyCurrentPage;
}

bool CQVImageFileData::IsDelayLoad() const
{
    return m_data->delayLoad;
}

void CQVImageFileData::Clear()
{
    m_data->DeleteDecodeSource();
    m_data->file.Close();
    ReleaseBuffer();
    m_data->onlyCurrentPage = false;
}

CQVString<wchar_t> CQVImageFileData::GetFileNameWithPath() const
{
    return m_data->filePath;
}

CQVImageDecodeDataBase* CQVImageFileData::GetImageDecodeData() const
{
    if(!m_data->decodeSource)
    {
        if(m_data->delayLoad && m_data->file.IsOpen())
            m_data->decodeSource = new (std::nothrow) CQVImageDecodeDataFile(&m_data->file);
        else
            m_data->decodeSource =
                new (std::nothrow) CQVImageDecodeDataBuffer(m_data->buffer, m_data->buffer ? m_data->bufferSize : 0);
    }
    return m_data->decodeSource;
}
} // namespace Base
} // namespace PixoriaLib
