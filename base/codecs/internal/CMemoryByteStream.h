// A readable, writable and seekable byte stream over a growable block of memory: the destination of
// the container that the video encoder writes, read back whole once the writer has finished.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Every operation that reads or changes the contents, the position or the closed state holds the
// stream's lock, so a writer may call it from several threads. Lengths and positions that a write
// reaches stay below 2^31: the stream holds at most LargestLength bytes. After Close every operation
// on the contents answers EResult_Stop; the contents stay readable to the owner through
// VisitContents until the stream is destroyed.
//
// Results: EResult_OK done, EResult_NullPointer a missing out-parameter or buffer,
// EResult_InvalidParameter a bad seek origin or target, EResult_NotEnoughMemory a length beyond 31
// bits or a failed allocation (contents and position then unchanged), EResult_Stop after Close.
class PIXORIALIB_API CMemoryByteStream
{
public:
    enum ECapability : unsigned int
    {
        ECapability_Readable = 1,
        ECapability_Writable = 2,
        ECapability_Seekable = 4,
    };
    enum ESeekOrigin : int
    {
        ESeekOrigin_Begin = 0,
        ESeekOrigin_Current = 1,
    };
    static constexpr unsigned long long LargestLength = 0x7FFFFFFFULL;

    CMemoryByteStream();
    CMemoryByteStream(const CMemoryByteStream&) = delete;
    CMemoryByteStream& operator=(const CMemoryByteStream&) = delete;
    virtual ~CMemoryByteStream();

    // The reference count starts at 1; Release never destroys the stream, its owner does.
    int AddRef();
    int Release();
    int GetReferenceCount() const;

    // Readable, writable and seekable: 7.
    const CResult GetCapabilities(unsigned int* capabilities) const;
    const CResult GetLength(unsigned long long* length) const;
    // New bytes are 0; the position stays where it is.
    const CResult SetLength(unsigned long long length);
    const CResult GetCurrentPosition(unsigned long long* position) const;
    // Any position, also beyond the end.
    const CResult SetCurrentPosition(unsigned long long position);
    // True when the position is at or beyond the end.
    const CResult IsEndOfStream(bool* end) const;
    // Up to count bytes from the position; at or past the end none (and 0). *read is set to 0 first.
    const CResult Read(unsigned char* buffer, unsigned int count, unsigned int* read);
    // count bytes at the position, growing the stream (a gap before the position is filled with 0).
    // *written is set to 0 first.
    const CResult Write(const unsigned char* buffer, unsigned int count, unsigned int* written);
    // The position moved to offset from the start (origin 0) or from the position (origin 1); no
    // check against the length. EResult_InvalidParameter for other origins, a negative target or an
    // overflow (position unchanged). flags are ignored; position may be null.
    const CResult Seek(int origin, long long offset, unsigned int flags, unsigned long long* position);
    // Nothing is buffered: EResult_OK.
    const CResult Flush();
    const CResult Close();
    bool IsClosed() const;

    // Calls visitor(bytes, length) with the contents under the stream's lock, also after Close.
    template<typename Visitor>
    void VisitContents(Visitor&& visitor) const
    {
        std::lock_guard<std::mutex> hold(m_lock);
        visitor(m_storage.data(), m_storage.size());
    }

private:
    // Grows the storage to length (never shrinks); false when the allocation fails.
    bool GrowTo(unsigned long long length);

    std::atomic<int> m_referenceCount{1};
    mutable std::mutex m_lock;
    std::vector<unsigned char> m_storage;
    unsigned long long m_position = 0;
    bool m_closed = false;
};
} // namespace Base
} // namespace PixoriaLib
