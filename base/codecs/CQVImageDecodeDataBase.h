// A decode data source: the random-access reader with a read position through which decoders reach
// the bytes of a CQVImageFileData, whether they are held in memory (CQVImageDecodeDataBuffer) or
// read on demand from an open file (CQVImageDecodeDataFile).
#pragma once

#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// No operation reads outside the source: a read, comparison, inflation or text that needs bytes
// beyond the end fails without touching them, and the position never leaves 0 to GetSize().
// The base class is a source over nothing: every read fails.
class PIXORIALIB_API CQVImageDecodeDataBase
{
public:
    enum ESourceType : int
    {
        ESourceType_None = 0,
        ESourceType_Buffer = 1,
        ESourceType_File = 2,
    };

    // A zlib stream never inflates to more than this many times its length.
    static constexpr long long LargestInflationRatio = 1032;

    CQVImageDecodeDataBase();
    CQVImageDecodeDataBase(const CQVImageDecodeDataBase&) = delete;
    CQVImageDecodeDataBase& operator=(const CQVImageDecodeDataBase&) = delete;
    virtual ~CQVImageDecodeDataBase();

    virtual int GetSourceType() const;
    // Total number of bytes; 0 without memory or file.
    virtual long long GetSize() const;
    virtual long long GetPosition() const;
    // EResult_InvalidParameter for a negative offset, EResult_OutOfRange for one past the end,
    // EResult_InvalidData without memory or file.
    virtual const CResult SetPosition(long long offset);
    // Moves the position by delta; EResult_OutOfRange (position unchanged) when it would leave 0 to
    // GetSize().
    virtual const CResult Skip(long long delta);
    // Copies length bytes and advances. EResult_NullPointer null destination,
    // EResult_InvalidParameter length 0 or less, EResult_InvalidData without memory or file,
    // EResult_FailedToRead when fewer than length bytes remain (nothing is read).
    virtual const CResult Read(void* destination, long long length);
    // Sign of a bytewise unsigned comparison of the next length bytes with data; the position does
    // not move. -1 for null data, a length of 0 or less, or too few bytes left.
    virtual int Compare(const void* data, long long length);
    // Inflates the zlib stream in the next sourceLength bytes into exactly destinationLength bytes.
    // EResult_NullPointer null destination, EResult_InvalidParameter a negative length,
    // EResult_FailedToRead too few bytes left, EResult_BrokenData a damaged stream or one that does
    // not inflate to exactly destinationLength bytes.
    virtual const CResult Uncompress(void* destination, long long destinationLength, long long sourceLength);
    // The same into a new malloc block that the caller releases with free; null on any failure
    // (destinationLength 0 included). A destinationLength that sourceLength bytes cannot inflate to
    // is refused before anything is allocated.
    virtual void* UncompressToNewBuffer(long long destinationLength, long long sourceLength);
    // The UTF-16LE text in the next byteLength bytes, up to its first NUL or the end of those bytes;
    // the position advances by byteLength. Empty (position unchanged) for a length of 0 or less or
    // too few bytes left.
    virtual CQVString<wchar_t> ReadString(long long byteLength);
    // 4 bytes little-endian; 0 when they cannot be read.
    virtual int ReadInt32();
    // 8 bytes little-endian, answered as their low 32 bits; 0 when they cannot be read.
    virtual int ReadInt64();
    // Whether the 32 bytes at offset are the SHA-256 of all bytes but the last 32.
    virtual bool VerifyDigest(long long offset);
    // The next length bytes, advancing by length: in place (mustFree false) or in a new malloc block
    // that the caller frees (mustFree true). Null for a length of 0 or less or too few bytes left.
    virtual const unsigned char* ReadPointer(long long length, bool* mustFree);

protected:
    explicit CQVImageDecodeDataBase(ESourceType sourceType);

    // Whether length bytes remain behind the position.
    bool HasBytes(long long length) const;

private:
    ESourceType m_sourceType;
};
} // namespace Base
} // namespace PixoriaLib
