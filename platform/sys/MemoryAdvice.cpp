#include "MemoryAdvice.h"

#include <cstdint>
#include <sys/mman.h>

namespace PixoriaLib
{
namespace Sys
{
void AdviseLargeBlock(void* block, std::size_t bytes)
{
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    if(!block || bytes < 2 * HugePage)
        return;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(HugePage - 1);
    if(last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
} // namespace Sys
} // namespace PixoriaLib
