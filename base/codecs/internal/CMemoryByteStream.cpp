#include "CMemoryByteStream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The common shape of the queries: EResult_NullPointer for a null answer, EResult_Stop once the
// stream is closed, else the value that value() gives; the closed flag is read under the lock, so
// it is taken by reference.
template<typename T, typename Value>
CResult AnswerWhileOpen(std::mutex& lock, const bool& closed, T* answer, Value value)
{
    if(!answer)
        return EResult_NullPointer;
    std::lock_guard<std::mutex> hold(lock);
    if(closed)
        return EResult_Stop;
    *answer = value();
    return EResult_OK;
}
} // namespace

CMemoryByteStream::CMemoryByteStream() = default;

CMemoryByteStream::~CMemoryByteStream() = default;

int CMemoryByteStream::AddRef()
{
    return m_referenceCount.fetch_add(1) + 1;
}

int CMemoryByteStream::Release()
{
    return m_referenceCount.fetch_sub(1) - 1;
}

int CMemoryByteStream::GetReferenceCount() const
{
    return m_referenceCount.load();
}

const CResult CMemoryByteStream::GetCapabilities(unsigned int* capabilities) const
{
    return AnswerWhileOpen(m_lock, m_closed, capabilities, [] {
        return static_cast<unsigned int>(ECapability_Readable | ECapability_Writable | ECapability_Seekable);
    });
}

const CResult CMemoryByteStream::GetLength(unsigned long long* length) const
{
    return AnswerWhileOpen(m_lock, m_closed, length, [&] { return m_storage.size(); });
}

bool CMemoryByteStream::GrowTo(unsigned long long length)
{
    if(length <= m_storage.size())
        return true;
    try
    {
        m_storage.resize(static_cast<size_t>(length));
    }
    catch(const std::bad_alloc&)
    {
        return false;
    }
    catch(const std::length_error&)
    {
        return false;
    }
    return true;
}

const CResult CMemoryByteStream::SetLength(unsigned long long length)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if(m_closed)
        return EResult_Stop;
    if(length > LargestLength)
        return EResult_NotEnoughMemory;
    if(length < m_storage.size())
    {
        m_storage.resize(static_cast<size_t>(length));
        return EResult_OK;
    }
    return GrowTo(length) ? EResult_OK : EResult_NotEnoughMemory;
}

const CResult CMemoryByteStream::GetCurrentPosition(unsigned long long* position) const
{
    return AnswerWhileOpen(m_lock, m_closed, position, [&] { return m_position; });
}

const CResult CMemoryByteStream::SetCurrentPosition(unsigned long long position)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if(m_closed)
        return EResult_Stop;
    m_position = position;
    return EResult_OK;
}

const CResult CMemoryByteStream::IsEndOfStream(bool* end) const
{
    return AnswerWhileOpen(m_lock, m_closed, end, [&] { return m_position >= m_storage.size(); });
}

const CResult CMemoryByteStream::Read(unsigned char* buffer, unsigned int count, unsigned int* read)
{
    if(!read)
        return EResult_NullPointer;
    *read = 0;
    if(count > 0 && !buffer)
        return EResult_NullPointer;
    std::lock_guard<std::mutex> hold(m_lock);
    if(m_closed)
        return EResult_Stop;
    if(m_position < m_storage.size())
    {
        const unsigned long long available = m_storage.size() - m_position;
        const unsigned int taken = static_cast<unsigned int>(std::min<unsigned long long>(count, available));
        if(taken > 0)
            std::memcpy(buffer, m_storage.data() + m_position, taken);
        m_position += taken;
        *read = taken;
    }
    return EResult_OK;
}

const CResult CMemoryByteStream::Write(const unsigned char* buffer, unsigned int count, unsigned int* written)
{
    if(!written)
        return EResult_NullPointer;
    *written = 0;
    if(count > 0 && !buffer)
        return EResult_NullPointer;
    std::lock_guard<std::mutex> hold(m_lock);
    if(m_closed)
        return EResult_Stop;
    if(m_position > LargestLength || count > LargestLength - m_position)
        return EResult_NotEnoughMemory;
    const unsigned long long end = m_position + count;
    if(!GrowTo(end))
        return EResult_NotEnoughMemory;
    if(count > 0)
        std::memcpy(m_storage.data() + m_position, buffer, count);
    m_position = end;
    *written = count;
    return EResult_OK;
}

const CResult CMemoryByteStream::Seek(int origin, long long offset, unsigned int, unsigned long long* position)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if(m_closed)
        return EResult_Stop;
    unsigned long long base = 0;
    if(origin == ESeekOrigin_Current)
        base = m_position;
    else if(origin != ESeekOrigin_Begin)
        return EResult_InvalidParameter;
    unsigned long long target = 0;
    if(offset >= 0)
    {
        if(__builtin_add_overflow(base, static_cast<unsigned long long>(offset), &target))
            return EResult_InvalidParameter;
    }
    else
    {
        // The magnitude of a negative offset, also for the type's minimum.
        const unsigned long long back = 0ULL - static_cast<unsigned long long>(offset);
        if(back > base)
            return EResult_InvalidParameter;
        target = base - back;
    }
    m_position = target;
    if(position)
        *position = target;
    return EResult_OK;
}

const CResult CMemoryByteStream::Flush()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if(m_closed)
        return EResult_Stop;
    return EResult_OK;
}

const CResult CMemoryByteStream::Close()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_closed = true;
    return EResult_OK;
}

bool CMemoryByteStream::IsClosed() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_closed;
}
} // namespace Base
} // namespace PixoriaLib
