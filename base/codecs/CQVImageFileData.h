// The bytes of one image file, as the codecs read and write them: filled from a file before decoding,
// written to a file after encoding, or (delay load) a file kept open and read on demand.
#pragma once

#include "CQVBase.h"
#include "CQVString.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImageFileWorkStatus;
class CQVImageDecodeDataBase;
class CInternalQVImageFileData;
class CQVImageCodecBase;

// Files move in chunks of at most 1 MiB; before each chunk the work status (when given) is asked for
// an abort, after each its current size grows by the chunk. The buffer comes from malloc.
class PIXORIALIB_API CQVImageFileData : public CQVBase
{
    friend class CQVImageCodecBase;

public:
    CQVImageFileData();
    // Copies of the bytes (and the path and only-current-page flag).
    CQVImageFileData(const CQVImageFileData& other);
    explicit CQVImageFileData(const CQVImageFileData* other);
    CQVImageFileData& operator=(const CQVImageFileData& other);
    ~CQVImageFileData() override;

    PIXORIA_DECLARE_OBJECT()

    // Reads the file (its first size bytes when size is not 0), or with delayLoad only opens it.
    // EResult_InvalidParameter when it cannot be opened, EResult_NotEnoughMemory out of memory,
    // EResult_Abort aborted.
    const CResult Read(const CQVString<wchar_t>& path, unsigned int size = 0, CQVImageFileWorkStatus* status = nullptr,
                       bool delayLoad = false);
    // Writes the buffer to the file (created or replaced). The bytes go to a temporary file beside it
    // that takes the file's place only when all of them are written, so a failed or aborted write
    // leaves an existing file as it was. EResult_InvalidParameter for a path that cannot name a file
    // (empty, ending in a separator, a folder), EResult_FailedToWrite when the system refuses the
    // file or its bytes (a missing or read-only folder, a full disk; the reason is in the log),
    // EResult_Abort aborted.
    const CResult Write(const CQVString<wchar_t>& path, CQVImageFileWorkStatus* status = nullptr) const;
    // Brings a delay-loaded file into memory and closes it; EResult_OK for data that was read
    // whole.
    const CResult Load(CQVImageFileWorkStatus* status = nullptr);
    // A new buffer of size bytes (not cleared) / the buffer resized. EResult_NotEnoughMemory out of
    // memory.
    const CResult Alloc(long long size);
    const CResult Realloc(long long size);
    // Copies other's bytes and only-current-page flag. EResult_NullPointer for null,
    // EResult_NotEnoughMemory out of memory.
    const CResult Assign(const CQVImageFileData& other);
    const CResult Assign(const CQVImageFileData* other);

    signed char* GetBuffer() const;
    long long GetBufferSize() const;
    bool IsEmpty() const;
    explicit operator bool() const { return !IsEmpty(); }
    // Sets whether the data releases its buffer; returns the previous setting.
    bool SetOwner(bool owner);
    void SetOnlyCurrentPage(bool onlyCurrentPage);
    bool IsOnlyCurrentPage() const;
    bool IsDelayLoad() const;
    // Closes the file and releases an owned buffer.
    void Clear();
    CQVString<wchar_t> GetFileNameWithPath() const;
    // The decode data source over the bytes (or over the open file of a delay load), made on first
    // request; owned by the data and valid until its next Read, Load, Alloc, Realloc, copy or Clear.
    CQVImageDecodeDataBase* GetImageDecodeData() const;

private:
    // Replaces the buffer by length bytes read from the open file's start, in chunks.
    CResult ReadWhole(long long length, CQVImageFileWorkStatus* status);
    void ReleaseBuffer();

    CInternalQVImageFileData* m_data;
};
} // namespace Base
} // namespace PixoriaLib
