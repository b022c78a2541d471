// A point in four dimensions.
#pragma once

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// A plain value of x, y, z, w in this order. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TPoint4
{
    T x;
    T y;
    T z;
    T w;

    TPoint4() {}
    TPoint4(const TPoint4& other) = default;
    TPoint4& operator=(const TPoint4& other) = default;
};
} // namespace Base
} // namespace PixoriaLib
