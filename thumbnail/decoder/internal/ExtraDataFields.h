// Reading a little-endian field out of an extra-data payload.
#pragma once

#include <cstdint>
#include <cstring>

namespace VantoriumThumbnail
{
template<typename T>
T ReadPayloadField(const std::uint8_t* block, std::size_t offset)
{
    T value;
    std::memcpy(&value, block + offset, sizeof(T));
    return value;
}
} // namespace VantoriumThumbnail
