// SHA-1 and SHA-2 digests.
#pragma once

#include "CQVBase.h"
#include "CQVData.h"

namespace PixoriaLib
{
namespace Base
{
// Every operation hashes the bytes of a block (or size bytes at data) in one pass and writes the
// digest to the caller's buffer: 20 bytes (SHA1), 28 (SHA224), 32 (SHA256), 16 (SHA256_128, the
// first half of SHA-256), 48 (SHA384), 64 (SHA512). EResult_OK; EResult_UnknownError and nothing
// written for a null block, data or digest pointer, an empty block, or an error inside the hashing
// library.
class PIXORIALIB_API CSecureHashAlgorithm : public CQVBase
{
public:
    CSecureHashAlgorithm();
    ~CSecureHashAlgorithm() override;

    long long GetClassType() const override;

    static CResult SHA1(const CQVData* data, unsigned char* const digest);
    static CResult SHA1(const CQVData& data, unsigned char* const digest);
    static CResult SHA1(const unsigned char* data, unsigned int size, unsigned char* const digest);

    static CResult SHA224(const CQVData* data, unsigned char* const digest);
    static CResult SHA224(const CQVData& data, unsigned char* const digest);
    static CResult SHA224(const unsigned char* data, unsigned int size, unsigned char* const digest);

    static CResult SHA256(const CQVData* data, unsigned char* const digest);
    static CResult SHA256(const CQVData& data, unsigned char* const digest);
    static CResult SHA256(const unsigned char* data, unsigned int size, unsigned char* const digest);
    // The same for a length of any size, 4 GiB and more included.
    static CResult SHA256Large(const unsigned char* data, unsigned long long size, unsigned char* const digest);

    static CResult SHA256_128(const CQVData* data, unsigned char* const digest);
    static CResult SHA256_128(const CQVData& data, unsigned char* const digest);

    static CResult SHA384(const CQVData* data, unsigned char* const digest);
    static CResult SHA384(const CQVData& data, unsigned char* const digest);

    static CResult SHA512(const CQVData* data, unsigned char* const digest);
    static CResult SHA512(const CQVData& data, unsigned char* const digest);
    static CResult SHA512(const unsigned char* data, unsigned int size, unsigned char* const digest);
};
} // namespace Base
} // namespace PixoriaLib
