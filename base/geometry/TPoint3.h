// A point in space.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// A plain value of x, y, z in this order. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TPoint3
{
    T x;
    T y;
    T z;

    TPoint3() {}
    TPoint3(const TPoint3& other) = default;
    TPoint3& operator=(const TPoint3& other) = default;

    TPoint3(T x_, T y_, T z_) requires(GeometryMainKind<T> || std::same_as<T, unsigned char>) : x(x_), y(y_), z(z_) {}

    void Set(const TPoint3& other) requires GeometryMainKind<T> { *this = other; }
};
} // namespace Base
} // namespace PixoriaLib
