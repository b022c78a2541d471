// The one file that talks to zlib.
#include "ZlibInflate.h"

#include <zlib.h>

namespace VantoriumThumbnail
{
std::uint64_t MaximumInflatedLength(std::uint64_t inputLength)
{
    if(inputLength > UINT64_MAX / 1032u - 64u)
        return UINT64_MAX;
    return inputLength * 1032u + 64u;
}

bool InflateZlibStream(std::uint8_t* destination, std::uint64_t capacity, const std::uint8_t* source,
                       std::uint64_t sourceLength, std::uint64_t& produced, std::uint64_t& consumed)
{
    uLongf destinationLength = static_cast<uLongf>(capacity);
    uLong sourceUsed = static_cast<uLong>(sourceLength);
    static std::uint8_t s_EmptyOutput = 0;
    const int result = uncompress2(destination ? destination : &s_EmptyOutput, &destinationLength, source, &sourceUsed);
    if(result != Z_OK)
        return false;
    produced = destinationLength;
    consumed = sourceUsed;
    return true;
}
} // namespace VantoriumThumbnail
