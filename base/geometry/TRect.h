// An axis-aligned rectangle.
#pragma once

#include "GeometryConversion.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// left, top, right, bottom in this order. The corners may lie in any order: nothing is validated or
// normalised. The default constructor sets no field.
template<typename T>
struct PIXORIALIB_API TRect
{
    T left;
    T top;
    T right;
    T bottom;

    TRect() {}
    TRect(const TRect& other) = default;

    // From four values in the order left, top, right, bottom, converted to T:
    // TRect<int> from int; TRect<long long> from long long or int; TRect<float> from float, double
    // or int; TRect<double> from double or int.
    TRect(int left_, int top_, int right_, int bottom_) requires GeometryMainKind<T>
        : left(ConvertCoordinate<T>(left_)),
          top(ConvertCoordinate<T>(top_)),
          right(ConvertCoordinate<T>(right_)),
          bottom(ConvertCoordinate<T>(bottom_))
    {
    }
    TRect(long long left_, long long top_, long long right_, long long bottom_) requires std::same_as<T, long long>
        : left(left_), top(top_), right(right_), bottom(bottom_)
    {
    }
    TRect(float left_, float top_, float right_, float bottom_) requires std::same_as<T, float>
        : left(left_), top(top_), right(right_), bottom(bottom_)
    {
    }
    TRect(double left_, double top_, double right_, double bottom_) requires GeometryCoordinateOneOf<T, float, double>
        : left(ConvertCoordinate<T>(left_)),
          top(ConvertCoordinate<T>(top_)),
          right(ConvertCoordinate<T>(right_)),
          bottom(ConvertCoordinate<T>(bottom_))
    {
    }

    // TRect<double>: copies the pointed-to rectangle; a null pointer gives (0, 0, 0, 0).
    explicit TRect(const TRect* other) requires std::same_as<T, double> : left(other ? other->left : 0.0),
                                                                          top(other ? other->top : 0.0),
                                                                          right(other ? other->right : 0.0),
                                                                          bottom(other ? other->bottom : 0.0)
    {
    }

    // Field-by-field conversions: TRect<int> from TRect<double>; TRect<float> and TRect<double>
    // from TRect<long long>.
    template<typename U>
    requires(std::same_as<T, int>&& std::same_as<U, double>) ||
        (GeometryCoordinateOneOf<T, float, double> && std::same_as<U, long long>)TRect(const TRect<U>& other)
        : left(ConvertCoordinate<T>(other.left)),
    top(ConvertCoordinate<T>(other.top)), right(ConvertCoordinate<T>(other.right)),
    bottom(ConvertCoordinate<T>(other.bottom))
    {
    }

    // Assignment answers a constant reference for the four main kinds.
    TRect& operator=(const TRect& other) requires(!GeometryMainKind<T>) = default;
    const TRect& operator=(const TRect& other) requires GeometryMainKind<T>
    {
        left = other.left;
        top = other.top;
        right = other.right;
        bottom = other.bottom;
        return *this;
    }
};
} // namespace Base
} // namespace PixoriaLib
