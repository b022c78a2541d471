// Hints to the system about how the library uses large blocks of memory.
#pragma once

#include <cstddef>

namespace PixoriaLib
{
namespace Sys
{
// Asks the system to back the whole 2 MiB pieces of a large block with huge pages, which makes random
// access into big pixel buffers cheaper. Blocks below 4 MiB are left alone; failures are ignored.
void AdviseLargeBlock(void* block, std::size_t bytes);
} // namespace Sys
} // namespace PixoriaLib
