#include "internal/ZlibAdapter.h"

#include <zlib.h>

namespace PixoriaLib
{
namespace Base
{
namespace Zlib
{
size_t CompressBound(size_t size)
{
    return static_cast<size_t>(compressBound(static_cast<uLong>(size)));
}

bool Compress(unsigned char* target, size_t& targetSize, const unsigned char* source, size_t sourceSize, int level)
{
    uLongf length = static_cast<uLongf>(targetSize);
    if(compress2(target, &length, source, static_cast<uLong>(sourceSize), level) != Z_OK)
        return false;
    targetSize = static_cast<size_t>(length);
    return true;
}

bool Uncompress(unsigned char* target, size_t& targetSize, const unsigned char* source, size_t sourceSize)
{
    return UncompressConsumed(target, targetSize, source, sourceSize);
}

bool UncompressConsumed(unsigned char* target, size_t& targetSize, const unsigned char* source, size_t& sourceSize)
{
    uLongf length = static_cast<uLongf>(targetSize);
    uLong consumed = static_cast<uLong>(sourceSize);
    if(uncompress2(target, &length, source, &consumed) != Z_OK)
        return false;
    targetSize = static_cast<size_t>(length);
    sourceSize = static_cast<size_t>(consumed);
    return true;
}
} // namespace Zlib
} // namespace Base
} // namespace PixoriaLib
