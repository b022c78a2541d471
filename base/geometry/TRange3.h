// An axis-aligned box in 3 dimensions given by its low and high corners.
#pragma once

#include "PixoriaLibExport.h"
#include "TPoint3.h"

namespace PixoriaLib
{
namespace Base
{
// lower, then upper. Nothing is validated. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TRange3
{
    TPoint3<T> lower;
    TPoint3<T> upper;

    TRange3() {}
    TRange3(const TRange3& other) = default;
    TRange3& operator=(const TRange3& other) = default;
};
} // namespace Base
} // namespace PixoriaLib
