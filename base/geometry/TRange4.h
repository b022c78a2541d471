// An axis-aligned box in 4 dimensions given by its low and high corners.
#pragma once

#include "PixoriaLibExport.h"
#include "TPoint4.h"

namespace PixoriaLib
{
namespace Base
{
// lower, then upper. Nothing is validated. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TRange4
{
    TPoint4<T> lower;
    TPoint4<T> upper;

    TRange4() {}
    TRange4(const TRange4& other) = default;
    TRange4& operator=(const TRange4& other) = default;
};
} // namespace Base
} // namespace PixoriaLib
