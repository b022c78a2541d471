// SHA-256 of a byte range of any length for the image file code, through the library's hashing class.
#pragma once

#include "CSecureHashAlgorithm.h"

namespace PixoriaLib
{
namespace Base
{
namespace ByteDigest
{
constexpr long long SHA256Length = 32;

// False (digest unchanged) for null pointers, a negative size or a failed calculation.
inline bool SHA256(const void* data, long long size, unsigned char* digest)
{
    if(!data || !digest || size < 0)
        return false;
    return CSecureHashAlgorithm::SHA256Large(static_cast<const unsigned char*>(data),
                                             static_cast<unsigned long long>(size), digest)
        .IsStrictOK();
}
} // namespace ByteDigest
} // namespace Base
} // namespace PixoriaLib
