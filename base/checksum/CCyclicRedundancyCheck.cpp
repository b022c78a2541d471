#include "CCyclicRedundancyCheck.h"

#include <array>
#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The tables are computed by the compiler and stored in the library's read-only data.

// Most significant bit first: entry i is the register after shifting the byte i through it.
template<typename T>
constexpr std::array<T, 256> MakeForwardTable(T polynomial)
{
    constexpr int width = static_cast<int>(sizeof(T) * 8);
    constexpr T topBit = static_cast<T>(T(1) << (width - 1));
    std::array<T, 256> table{};
    for(unsigned int i = 0; i < 256; ++i)
    {
        T value = static_cast<T>(static_cast<T>(i) << (width - 8));
        for(int bit = 0; bit < 8; ++bit)
            value =
                (value & topBit) ? static_cast<T>(static_cast<T>(value << 1) ^ polynomial) : static_cast<T>(value << 1);
        table[i] = value;
    }
    return table;
}

// Least significant bit first, with the reflected polynomial.
constexpr std::array<unsigned int, 256> MakeReflectedTable(unsigned int reflectedPolynomial)
{
    std::array<unsigned int, 256> table{};
    for(unsigned int i = 0; i < 256; ++i)
    {
        unsigned int value = i;
        for(int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ reflectedPolynomial : value >> 1;
        table[i] = value;
    }
    return table;
}

// Slicing by eight: table k advances the register over a byte followed by k zero bytes, so eight
// lookups consume eight bytes at once with the same result as the byte-wise loop.
constexpr std::array<std::array<unsigned int, 256>, 8> MakeReflectedSlices(unsigned int reflectedPolynomial)
{
    std::array<std::array<unsigned int, 256>, 8> slices{};
    slices[0] = MakeReflectedTable(reflectedPolynomial);
    for(int k = 1; k < 8; ++k)
        for(unsigned int i = 0; i < 256; ++i)
            slices[k][i] = (slices[k - 1][i] >> 8) ^ slices[0][slices[k - 1][i] & 0xFF];
    return slices;
}

inline unsigned int LoadLittleEndian32(const unsigned char* bytes)
{
    return static_cast<unsigned int>(bytes[0]) | (static_cast<unsigned int>(bytes[1]) << 8) |
           (static_cast<unsigned int>(bytes[2]) << 16) | (static_cast<unsigned int>(bytes[3]) << 24);
}

constexpr std::array<unsigned char, 256> Table8 = MakeForwardTable<unsigned char>(0x07);
constexpr std::array<unsigned short, 256> Table16 = MakeForwardTable<unsigned short>(0x1021);
constexpr std::array<std::array<unsigned int, 256>, 8> Slices32 = MakeReflectedSlices(0xEDB88320u);
constexpr const std::array<unsigned int, 256>& Table32 = Slices32[0];
constexpr std::array<unsigned long long, 256> Table64 = MakeForwardTable<unsigned long long>(0x42F0E1EBA9EA3693ull);

static_assert(Table8[1] == 0x07 && Table8[255] == 0xF3);
static_assert(Table16[1] == 0x1021 && Table16[255] == 0x1EF0);
static_assert(Table32[1] == 0x77073096u && Table32[255] == 0x2D02EF8Du);
static_assert(Table64[1] == 0x42F0E1EBA9EA3693ull);
} // namespace

long long CCyclicRedundancyCheck::GetClassType() const
{
    return static_cast<long long>(typeid(CCyclicRedundancyCheck).hash_code());
}

unsigned char CCyclicRedundancyCheck::Bit8(const void* data, unsigned int length, unsigned char crc)
{
    if(!data || length == 0)
        return crc;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for(unsigned int i = 0; i < length; ++i)
        crc = Table8[bytes[i] ^ crc];
    return crc;
}

unsigned short CCyclicRedundancyCheck::Bit16(const void* data, unsigned int length, unsigned short crc)
{
    if(!data || length == 0)
        return crc;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for(unsigned int i = 0; i < length; ++i)
        crc = static_cast<unsigned short>((crc << 8) ^ Table16[(bytes[i] ^ (crc >> 8)) & 0xFF]);
    return crc;
}

unsigned int CCyclicRedundancyCheck::Bit32(const void* data, unsigned int length, unsigned int crc)
{
    if(!data || length == 0)
        return crc;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    crc = ~crc;
    unsigned int i = 0;
    for(; length - i >= 8; i += 8)
    {
        const unsigned int low = crc ^ LoadLittleEndian32(bytes + i);
        const unsigned int high = LoadLittleEndian32(bytes + i + 4);
        crc = Slices32[7][low & 0xFF] ^ Slices32[6][(low >> 8) & 0xFF] ^ Slices32[5][(low >> 16) & 0xFF] ^
              Slices32[4][low >> 24] ^ Slices32[3][high & 0xFF] ^ Slices32[2][(high >> 8) & 0xFF] ^
              Slices32[1][(high >> 16) & 0xFF] ^ Slices32[0][high >> 24];
    }
    for(; i < length; ++i)
        crc = (crc >> 8) ^ Table32[(bytes[i] ^ crc) & 0xFF];
    return ~crc;
}

unsigned long long CCyclicRedundancyCheck::Bit64(const void* data, unsigned int length, unsigned long long crc)
{
    if(!data || length == 0)
        return crc;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for(unsigned int i = 0; i < length; ++i)
        crc = (crc << 8) ^ Table64[(bytes[i] ^ (crc >> 56)) & 0xFF];
    return crc;
}
} // namespace Base
} // namespace PixoriaLib
