// Writing a whole buffer to an open file descriptor.
#pragma once

namespace PixoriaLib
{
namespace Sys
{
// Writes bytes bytes from source, resuming after interrupted and partial writes. The number
// written (less only on failure, such as a full disk), or -1 for a closed descriptor or a negative
// count.
long long WriteToDescriptor(int descriptor, const void* source, long long bytes);
} // namespace Sys
} // namespace PixoriaLib
