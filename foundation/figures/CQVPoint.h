// The point figure: one position (x, y) in the coordinate type T.
//
// For now the class carries only its position; the figure interface it belongs to joins it later.
#pragma once

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVPoint
{
public:
    // (0, 0).
    CQVPoint();
    CQVPoint(T xValue, T yValue);
    CQVPoint(const CQVPoint& other);
    CQVPoint& operator=(const CQVPoint& other);
    // Sets x and y to 0.
    ~CQVPoint();

    mutable T x;
    mutable T y;
};

extern template class PIXORIALIB_API CQVPoint<int>;
extern template class PIXORIALIB_API CQVPoint<long long>;
extern template class PIXORIALIB_API CQVPoint<float>;
extern template class PIXORIALIB_API CQVPoint<double>;
} // namespace Foundation
} // namespace PixoriaLib
