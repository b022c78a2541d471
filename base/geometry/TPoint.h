// A point in the plane.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// A plain value: no validation, no hidden data; copying copies x, then y. The default constructor
// sets no field. Members beyond copying exist for the coordinate kinds named at each of them.
template<typename T>
struct PIXORIALIB_API TPoint
{
    T x;
    T y;

    TPoint() {}
    TPoint(const TPoint& other) = default;

    // int and double: copies the pointed-to point; a null pointer gives (0, 0).
    explicit TPoint(const TPoint* other) requires GeometryCoordinateOneOf<T, int, double> : x(other ? other->x : T(0)),
                                                                                            y(other ? other->y : T(0))
    {
    }

    // Coordinates converted to T (see GeometryConversion.h).
    TPoint(double x_, double y_) requires GeometryCoordinateOneOf<T, int, float, double> : x(ConvertCoordinate<T>(x_)),
                                                                                           y(ConvertCoordinate<T>(y_))
    {
    }
    TPoint(float x_, float y_) requires GeometryCoordinateOneOf<T, int, float, double> : x(ConvertCoordinate<T>(x_)),
                                                                                         y(ConvertCoordinate<T>(y_))
    {
    }
    TPoint(int x_, int y_) requires GeometryCoordinateOneOf<T, int, double> : x(ConvertCoordinate<T>(x_)),
                                                                              y(ConvertCoordinate<T>(y_))
    {
    }
    TPoint(long long x_, long long y_) requires GeometryCoordinateOneOf<T, int, long long, double>
        : x(ConvertCoordinate<T>(x_)), y(ConvertCoordinate<T>(y_))
    {
    }

    // TPoint<double> from the int, float and long long points.
    template<typename U>
    requires std::same_as<T, double> && GeometryCoordinateOneOf<U, int, float, long long> TPoint(const TPoint<U>& other)
        : x(ConvertCoordinate<double>(other.x)), y(ConvertCoordinate<double>(other.y))
    {
    }

    // TPoint<int> from a double point: each coordinate truncated toward zero.
    template<typename U>
    requires std::same_as<T, int> && std::same_as<U, double> TPoint(const TPoint<U>& other)
        : x(ConvertCoordinate<int>(other.x)), y(ConvertCoordinate<int>(other.y))
    {
    }
    template<typename U>
    requires std::same_as<T, int> && std::same_as<U, double>
    const TPoint& operator=(const TPoint<U>& other)
    {
        x = ConvertCoordinate<int>(other.x);
        y = ConvertCoordinate<int>(other.y);
        return *this;
    }

    // Assignment answers a constant reference for the four main kinds.
    TPoint& operator=(const TPoint& other) requires(!GeometryMainKind<T>) = default;
    const TPoint& operator=(const TPoint& other) requires GeometryMainKind<T>
    {
        x = other.x;
        y = other.y;
        return *this;
    }

    void Set(const TPoint& other)
    {
        x = other.x;
        y = other.y;
    }
    void Set(int x_, int y_) requires std::same_as<T, int>
    {
        x = x_;
        y = y_;
    }

    // TPoint<double>: (x - value, y - value); the point itself is unchanged.
    TPoint operator-(float value) const requires std::same_as<T, double>
    {
        TPoint result;
        result.x = x - value;
        result.y = y - value;
        return result;
    }
};
} // namespace Base
} // namespace PixoriaLib
