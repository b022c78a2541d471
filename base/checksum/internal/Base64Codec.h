// Base64 on plain byte buffers: the standard alphabet with "=" padding and no line breaks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace PixoriaLib
{
namespace Base
{
namespace Base64
{
// The text of size bytes: 4 * ceil(size / 3) characters.
std::string Encode(const unsigned char* data, size_t size);
// Decodes the text up to its first zero byte (or all length bytes when it has none), without
// validation: one line feed in front of every character is skipped, characters outside the
// alphabet count as the value 127, and each "=" at the end (line feeds passed over) shortens the
// result by one byte.
std::vector<unsigned char> Decode(const unsigned char* text, size_t length);
} // namespace Base64
} // namespace Base
} // namespace PixoriaLib
