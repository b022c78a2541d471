// Fields of the packed little-endian records of the extra data kinds. A kind keeps its fields in one
// byte array, which is at once its memory layout and its stored form; these helpers read and write a
// field at its byte offset.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>

#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
namespace ExtraDataRecord
{
static_assert(std::endian::native == std::endian::little, "records are stored little-endian as in memory");

template<typename T>
T Load(const unsigned char* record, size_t offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof(T));
    return value;
}

template<typename T>
void Store(unsigned char* record, size_t offset, const T& value)
{
    std::memcpy(record + offset, &value, sizeof(T));
}

// A flag is one byte, 0 or 1.
inline bool LoadFlag(const unsigned char* record, size_t offset)
{
    return record[offset] != 0;
}

inline void StoreFlag(unsigned char* record, size_t offset, bool value)
{
    record[offset] = value ? 1 : 0;
}

// The description of the image before a transform, at the start of every transform kind's record.
namespace OriginalImage
{
constexpr size_t Width = 0;        // 8-byte signed
constexpr size_t Height = 8;       // 8-byte signed
constexpr size_t AlignByte = 16;   // 4-byte signed
constexpr size_t WidthStep = 20;   // 8-byte signed
constexpr size_t PixelFormat = 28; // 4-byte EPixelFormat
constexpr size_t End = 32;

// Width, height and width step 0, align byte 4, one unsigned 8-bit channel.
inline void SetDefaults(unsigned char* record)
{
    std::memset(record, 0, End);
    Store<int>(record, AlignByte, 4);
    Store<int>(record, PixelFormat, static_cast<int>(EPixelFormat_C1_U8));
}
} // namespace OriginalImage
} // namespace ExtraDataRecord
} // namespace Base
} // namespace PixoriaLib
