#include "ThumbnailPoint3.h"

namespace VantoriumThumbnail
{
template<typename T>
TPoint3<T>::TPoint3() : x(0), y(0), z(0)
{
}

template<typename T>
TPoint3<T>::TPoint3(const TPoint3& other) : x(other.x), y(other.y), z(other.z)
{
}

template<typename T>
TPoint3<T>::TPoint3(T x_, T y_, T z_) : x(x_), y(y_), z(z_)
{
}

template<typename T>
TPoint3<T>& TPoint3<T>::operator=(const TPoint3& other)
{
    x = other.x;
    y = other.y;
    z = other.z;
    return *this;
}

template<typename T>
void TPoint3<T>::Set(const TPoint3& other)
{
    *this = other;
}

template<typename T>
void TPoint3<T>::Set(T x_, T y_, T z_)
{
    x = x_;
    y = y_;
    z = z_;
}

template class TPoint3<std::int8_t>;
template class TPoint3<std::uint8_t>;
template class TPoint3<std::int16_t>;
template class TPoint3<std::uint16_t>;
template class TPoint3<std::int32_t>;
template class TPoint3<std::uint32_t>;
template class TPoint3<float>;
template class TPoint3<double>;
template class TPoint3<std::int64_t>;
template class TPoint3<std::uint64_t>;
} // namespace VantoriumThumbnail
