// Inflating one zlib stream into a buffer of known capacity.
#pragma once

#include <cstdint>

namespace VantoriumThumbnail
{
// The most bytes a zlib stream of inputLength bytes can inflate to (deflate's ratio is at most
// 1032 to 1); a declared length above it cannot be right.
std::uint64_t MaximumInflatedLength(std::uint64_t inputLength);

// Inflates the stream at source (sourceLength bytes) into destination (capacity bytes). On success
// returns true and sets produced and consumed to the bytes written and read; any zlib error, or a
// stream that does not end within the capacity, returns false.
bool InflateZlibStream(std::uint8_t* destination, std::uint64_t capacity, const std::uint8_t* source,
                       std::uint64_t sourceLength, std::uint64_t& produced, std::uint64_t& consumed);
} // namespace VantoriumThumbnail
