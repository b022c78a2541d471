#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <zlib.h>

#include "CCyclicRedundancyCheck.h"

using namespace PixoriaLib::Base;

namespace
{
const char Check[] = "123456789";

std::vector<unsigned char> RandomBytes(size_t size, unsigned int seed)
{
    std::mt19937 engine(seed);
    std::vector<unsigned char> bytes(size);
    for(unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(engine());
    return bytes;
}

// Bit-by-bit references, most significant bit first, without tables.
template<typename T>
T BitwiseCrc(const unsigned char* data, size_t size, T polynomial, T crc)
{
    constexpr int width = sizeof(T) * 8;
    for(size_t i = 0; i < size; ++i)
    {
        crc = static_cast<T>(crc ^ (static_cast<T>(data[i]) << (width - 8)));
        for(int bit = 0; bit < 8; ++bit)
            crc = (crc >> (width - 1)) & 1 ? static_cast<T>((crc << 1) ^ polynomial) : static_cast<T>(crc << 1);
    }
    return crc;
}
} // namespace

TEST(CyclicRedundancyCheckTest, CheckValuesOfTheNineDigits)
{
    EXPECT_EQ(CCyclicRedundancyCheck::Bit8(Check, 9, 0), 0xF4);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit16(Check, 9, 0), 0x31C3);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit16(Check, 9, 0xFFFF), 0x29B1);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit32(Check, 9, 0), 0xCBF43926u);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit64(Check, 9, 0), 0x6C40DF5F0B497347ull);

    EXPECT_EQ(CCyclicRedundancyCheck::Bit32("abc", 3, 0), 0x352441C2u);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit64("abc", 3, 0), 0x66501A349A0E0855ull);
}

TEST(CyclicRedundancyCheckTest, ChainedHalvesEqualTheWhole)
{
    EXPECT_EQ(CCyclicRedundancyCheck::Bit8(Check + 4, 5, CCyclicRedundancyCheck::Bit8(Check, 4, 0)), 0xF4);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit16(Check + 4, 5, CCyclicRedundancyCheck::Bit16(Check, 4, 0)), 0x31C3);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit32(Check + 4, 5, CCyclicRedundancyCheck::Bit32(Check, 4, 0)), 0xCBF43926u);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit64(Check + 4, 5, CCyclicRedundancyCheck::Bit64(Check, 4, 0)),
              0x6C40DF5F0B497347ull);

    // Every split point of a random block.
    const std::vector<unsigned char> data = RandomBytes(257, 5);
    const unsigned int size = static_cast<unsigned int>(data.size());
    const unsigned int whole32 = CCyclicRedundancyCheck::Bit32(data.data(), size, 0);
    const unsigned long long whole64 = CCyclicRedundancyCheck::Bit64(data.data(), size, 0);
    for(unsigned int split = 0; split <= size; ++split)
    {
        const unsigned char* tail = data.data() + split;
        EXPECT_EQ(
            CCyclicRedundancyCheck::Bit32(tail, size - split, CCyclicRedundancyCheck::Bit32(data.data(), split, 0)),
            whole32);
        EXPECT_EQ(
            CCyclicRedundancyCheck::Bit64(tail, size - split, CCyclicRedundancyCheck::Bit64(data.data(), split, 0)),
            whole64);
    }
}

TEST(CyclicRedundancyCheckTest, EmptyInputReturnsTheStartingValue)
{
    EXPECT_EQ(CCyclicRedundancyCheck::Bit8(Check, 0, 0x5A), 0x5A);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit16(nullptr, 9, 0x1234), 0x1234);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit32(Check, 0, 0xDEADBEEFu), 0xDEADBEEFu);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit32(nullptr, 9, 7u), 7u);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit64(Check, 0, 0x0123456789ABCDEFull), 0x0123456789ABCDEFull);
    EXPECT_EQ(CCyclicRedundancyCheck::Bit64(nullptr, 9, 9ull), 9ull);
}

TEST(CyclicRedundancyCheckTest, Crc32EqualsZlibOnRandomData)
{
    for(size_t size : {size_t{1}, size_t{3}, size_t{64}, size_t{1000}, size_t{65537}})
    {
        const std::vector<unsigned char> data = RandomBytes(size, static_cast<unsigned int>(size));
        const uLong reference = crc32(0, data.data(), static_cast<uInt>(size));
        EXPECT_EQ(CCyclicRedundancyCheck::Bit32(data.data(), static_cast<unsigned int>(size), 0), reference) << size;
        // Chaining from a value zlib produced.
        const uLong half = crc32(0, data.data(), static_cast<uInt>(size / 2));
        EXPECT_EQ(CCyclicRedundancyCheck::Bit32(data.data() + size / 2, static_cast<unsigned int>(size - size / 2),
                                                static_cast<unsigned int>(half)),
                  reference)
            << size;
    }
}

TEST(CyclicRedundancyCheckTest, TablesAgreeWithBitwiseReferencesOnRandomData)
{
    for(size_t size : {size_t{1}, size_t{2}, size_t{17}, size_t{4096}})
    {
        const std::vector<unsigned char> data = RandomBytes(size, 100 + static_cast<unsigned int>(size));
        const unsigned int length = static_cast<unsigned int>(size);
        EXPECT_EQ(CCyclicRedundancyCheck::Bit8(data.data(), length, 0x3C),
                  BitwiseCrc<unsigned char>(data.data(), size, 0x07, 0x3C));
        EXPECT_EQ(CCyclicRedundancyCheck::Bit16(data.data(), length, 0xFFFF),
                  BitwiseCrc<unsigned short>(data.data(), size, 0x1021, 0xFFFF));
        EXPECT_EQ(CCyclicRedundancyCheck::Bit64(data.data(), length, 0),
                  BitwiseCrc<unsigned long long>(data.data(), size, 0x42F0E1EBA9EA3693ull, 0));
    }
}

TEST(CyclicRedundancyCheckTest, StatelessUtilityClass)
{
    const CCyclicRedundancyCheck crc;
    EXPECT_EQ(crc.DuplicateObject(), nullptr);
    EXPECT_EQ(crc.CreateNewObject(), nullptr);
    EXPECT_STREQ(crc.GetClassNameWithoutNamespace(), "CCyclicRedundancyCheck");
}
