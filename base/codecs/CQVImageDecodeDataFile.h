// A decode data source over an open file, read on demand (the delay load of CQVImageFileData).
#pragma once

#include "CQVImageDecodeDataBase.h"

namespace PixoriaLib
{
namespace Sys
{
class CBinaryFile;
}

namespace Base
{
class CQVImageFileWorkStatus;

// Owns neither the file nor the status. Reads add their length to the status's current size.
class PIXORIALIB_API CQVImageDecodeDataFile : public CQVImageDecodeDataBase
{
public:
    // A null or closed file is a source whose reads fail with EResult_InvalidData.
    CQVImageDecodeDataFile(Sys::CBinaryFile* file, CQVImageFileWorkStatus* status = nullptr);
    ~CQVImageDecodeDataFile() override;

    long long GetSize() const override;
    long long GetPosition() const override;
    const CResult SetPosition(long long offset) override;
    const CResult Skip(long long delta) override;
    const CResult Read(void* destination, long long length) override;
    int Compare(const void* data, long long length) override;
    // Reads the sourceLength bytes into a temporary block (EResult_NotEnoughMemory when it cannot
    // be made) and inflates them; the position advances by sourceLength.
    const CResult Uncompress(void* destination, long long destinationLength, long long sourceLength) override;
    CQVString<wchar_t> ReadString(long long byteLength) override;
    // A file is not checked here: always true.
    bool VerifyDigest(long long offset) override;
    // Always a new block (mustFree true); null when mustFree is null.
    const unsigned char* ReadPointer(long long length, bool* mustFree) override;

private:
    bool IsOpen() const;

    Sys::CBinaryFile* m_file;
    CQVImageFileWorkStatus* m_status;
};
} // namespace Base
} // namespace PixoriaLib
