#include "CQVPoint.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVPoint<T>::CQVPoint() : x(T(0)), y(T(0))
{
}

template<typename T>
CQVPoint<T>::CQVPoint(T xValue, T yValue) : x(xValue), y(yValue)
{
}

template<typename T>
CQVPoint<T>::CQVPoint(const CQVPoint& other) : x(other.x), y(other.y)
{
}

template<typename T>
CQVPoint<T>& CQVPoint<T>::operator=(const CQVPoint& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

template<typename T>
CQVPoint<T>::~CQVPoint()
{
    x = T(0);
    y = T(0);
}

template class CQVPoint<int>;
template class CQVPoint<long long>;
template class CQVPoint<float>;
template class CQVPoint<double>;
} // namespace Foundation
} // namespace PixoriaLib
