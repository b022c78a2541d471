// Sorting of element addresses, shared by the arrays whose elements are objects (strings, images,
// nested arrays, ...): they sort the addresses of their elements with one common introsort and then
// move each element once into place, instead of copying objects around inside a sort of their own
// for every element type.
#pragma once

#include <cstddef>

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
namespace Detail
{
// Strict less-than of the elements at a and b; context is passed through unchanged.
using AddressLess = bool (*)(const void* context, const void* a, const void* b);

// Sorts [first, last) by less with std::sort (an unstable introsort).
PIXORIALIB_API void SortElementAddresses(const void** first, const void** last, AddressLess less, const void* context);
} // namespace Detail
} // namespace Base
} // namespace PixoriaLib
