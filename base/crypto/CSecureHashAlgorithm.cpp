#include "CSecureHashAlgorithm.h"

#include <cstring>
#include <typeinfo>

#include "internal/CryptoAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
using Crypto::EDigest;

CResult HashBytes(EDigest kind, const unsigned char* data, size_t size, unsigned char* digest)
{
    if(!data || !digest)
        return EResult_UnknownError;
    return Crypto::Digest(kind, data, size, digest) ? EResult_OK : EResult_UnknownError;
}

CResult HashBlock(EDigest kind, const CQVData* data, unsigned char* digest)
{
    if(!data)
        return EResult_UnknownError;
    return HashBytes(kind, data->GetBuffer(), data->GetSize(), digest);
}
} // namespace

CSecureHashAlgorithm::CSecureHashAlgorithm() = default;

CSecureHashAlgorithm::~CSecureHashAlgorithm() = default;

long long CSecureHashAlgorithm::GetClassType() const
{
    return static_cast<long long>(typeid(CSecureHashAlgorithm).hash_code());
}

CResult CSecureHashAlgorithm::SHA1(const CQVData* data, unsigned char* const digest)
{
    return HashBlock(EDigest::SHA1, data, digest);
}

CResult CSecureHashAlgorithm::SHA1(const CQVData& data, unsigned char* const digest)
{
    return SHA1(&data, digest);
}

CResult CSecureHashAlgorithm::SHA1(const unsigned char* data, unsigned int size, unsigned char* const digest)
{
    return HashBytes(EDigest::SHA1, data, size, digest);
}

CResult CSecureHashAlgorithm::SHA224(const CQVData* data, unsigned char* const digest)
{
    return HashBlock(EDigest::SHA224, data, digest);
}

CResult CSecureHashAlgorithm::SHA224(const CQVData& data, unsigned char* const digest)
{
    return SHA224(&data, digest);
}

CResult CSecureHashAlgorithm::SHA224(const unsigned char* data, unsigned int size, unsigned char* const digest)
{
    return HashBytes(EDigest::SHA224, data, size, digest);
}

CResult CSecureHashAlgorithm::SHA256(const CQVData* data, unsigned char* const digest)
{
    return HashBlock(EDigest::SHA256, data, digest);
}

CResult CSecureHashAlgorithm::SHA256(const CQVData& data, unsigned char* const digest)
{
    return SHA256(&data, digest);
}

CResult CSecureHashAlgorithm::SHA256(const unsigned char* data, unsigned int size, unsigned char* const digest)
{
    return HashBytes(EDigest::SHA256, data, size, digest);
}

CResult CSecureHashAlgorithm::SHA256Large(const unsigned char* data, unsigned long long size,
                                          unsigned char* const digest)
{
    static_assert(sizeof(size_t) >= sizeof(unsigned long long), "every length fits the digest's length type");
    return HashBytes(EDigest::SHA256, data, static_cast<size_t>(size), digest);
}

CResult CSecureHashAlgorithm::SHA256_128(const CQVData* data, unsigned char* const digest)
{
    if(!digest)
        return EResult_UnknownError;
    unsigned char full[32];
    const CResult result = HashBlock(EDigest::SHA256, data, full);
    if(result.IsStrictOK())
        std::memcpy(digest, full, 16);
    return result;
}

CResult CSecureHashAlgorithm::SHA256_128(const CQVData& data, unsigned char* const digest)
{
    return SHA256_128(&data, digest);
}

CResult CSecureHashAlgorithm::SHA384(const CQVData* data, unsigned char* const digest)
{
    return HashBlock(EDigest::SHA384, data, digest);
}

CResult CSecureHashAlgorithm::SHA384(const CQVData& data, unsigned char* const digest)
{
    return SHA384(&data, digest);
}

CResult CSecureHashAlgorithm::SHA512(const CQVData* data, unsigned char* const digest)
{
    return HashBlock(EDigest::SHA512, data, digest);
}

CResult CSecureHashAlgorithm::SHA512(const CQVData& data, unsigned char* const digest)
{
    return SHA512(&data, digest);
}

CResult CSecureHashAlgorithm::SHA512(const unsigned char* data, unsigned int size, unsigned char* const digest)
{
    return HashBytes(EDigest::SHA512, data, size, digest);
}
} // namespace Base
} // namespace PixoriaLib
