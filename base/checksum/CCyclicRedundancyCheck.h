// Table-driven cyclic redundancy checks of 8, 16, 32 and 64 bits.
#pragma once

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
// Every function takes the data, its length in bytes and the value of a previous call, and returns
// the new value: a CRC over several pieces is computed by chaining calls, a whole CRC starts from 0.
// A null pointer or a length of 0 returns the starting value unchanged.
//
//   Bit8   polynomial 0x07, most significant bit first, no final step        (CRC-8/SMBUS)
//   Bit16  polynomial 0x1021, most significant bit first, no final step      (CRC-16/XMODEM)
//   Bit32  polynomial 0x04C11DB7 reflected, value complemented on entry and
//          on exit, so chaining works                                          (CRC-32 of zlib)
//   Bit64  polynomial 0x42F0E1EBA9EA3693, most significant bit first           (CRC-64/ECMA-182)
//
// Every CRC-32 of the library (class hashes, file trailers) is Bit32 started from 0.
class PIXORIALIB_API CCyclicRedundancyCheck : public CQVBase
{
public:
    CCyclicRedundancyCheck() = default;
    ~CCyclicRedundancyCheck() override = default;

    long long GetClassType() const override;

    static unsigned char Bit8(const void* data, unsigned int length, unsigned char crc = 0);
    static unsigned short Bit16(const void* data, unsigned int length, unsigned short crc = 0);
    static unsigned int Bit32(const void* data, unsigned int length, unsigned int crc = 0);
    static unsigned long long Bit64(const void* data, unsigned int length, unsigned long long crc = 0);
};
} // namespace Base
} // namespace PixoriaLib
