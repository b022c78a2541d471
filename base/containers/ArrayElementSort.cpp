#include "ArrayElementSort.h"

#include <algorithm>

namespace PixoriaLib
{
namespace Base
{
namespace Detail
{
void SortElementAddresses(const void** first, const void** last, AddressLess less, const void* context)
{
    std::sort(first, last, [less, context](const void* a, const void* b) { return less(context, a, b); });
}
} // namespace Detail
} // namespace Base
} // namespace PixoriaLib
