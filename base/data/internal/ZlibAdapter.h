// The library's use of zlib.
#pragma once

#include <cstddef>

namespace PixoriaLib
{
namespace Base
{
namespace Zlib
{
// The largest stream compress2 can produce for size bytes.
size_t CompressBound(size_t size);
// compress2 into target (capacity targetSize, updated to the stream length); level 0..9.
bool Compress(unsigned char* target, size_t& targetSize, const unsigned char* source, size_t sourceSize, int level);
// uncompress2 into target (capacity targetSize, updated to the bytes produced). False for a
// damaged or truncated stream or one that does not fit.
bool Uncompress(unsigned char* target, size_t& targetSize, const unsigned char* source, size_t sourceSize);
// The same, with sourceSize updated to the number of source bytes the stream took.
bool UncompressConsumed(unsigned char* target, size_t& targetSize, const unsigned char* source, size_t& sourceSize);
} // namespace Zlib
} // namespace Base
} // namespace PixoriaLib
