// A decode data source over bytes in memory, which it does not own.
#pragma once

#include "CQVImageDecodeDataBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageDecodeDataBuffer : public CQVImageDecodeDataBase
{
public:
    // A null begin is a source over no memory, whose reads fail with EResult_InvalidData.
    CQVImageDecodeDataBuffer(const void* begin, long long size);
    ~CQVImageDecodeDataBuffer() override;

    long long GetSize() const override;
    long long GetPosition() const override;
    const CResult SetPosition(long long offset) override;
    const CResult Skip(long long delta) override;
    const CResult Read(void* destination, long long length) override;
    int Compare(const void* data, long long length) override;
    const CResult Uncompress(void* destination, long long destinationLength, long long sourceLength) override;
    CQVString<wchar_t> ReadString(long long byteLength) override;
    // False without memory, for fewer than 52 bytes, an offset of 52 or less or one that does not
    // leave 32 bytes; otherwise whether the 32 bytes at offset are the SHA-256 of all bytes but the
    // last 32 (of any length, also 4 GiB and more).
    bool VerifyDigest(long long offset) override;
    const unsigned char* ReadPointer(long long length, bool* mustFree) override;

    const unsigned char* GetBegin() const;
    const unsigned char* GetCurrent() const;

private:
    const unsigned char* m_begin;
    const unsigned char* m_current;
    long long m_size;
};
} // namespace Base
} // namespace PixoriaLib
