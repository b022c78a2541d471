// A plain value of three components x, y and z.
#pragma once

#include "VantoriumThumbnailExport.h"

#include <cstdint>

namespace VantoriumThumbnail
{
template<typename T>
class VANTORIUM_API TPoint3
{
public:
    TPoint3();
    TPoint3(const TPoint3& other);
    TPoint3(T x, T y, T z);

    TPoint3& operator=(const TPoint3& other);

    void Set(const TPoint3& other);
    void Set(T x, T y, T z);

    T x;
    T y;
    T z;
};

extern template class TPoint3<std::int8_t>;
extern template class TPoint3<std::uint8_t>;
extern template class TPoint3<std::int16_t>;
extern template class TPoint3<std::uint16_t>;
extern template class TPoint3<std::int32_t>;
extern template class TPoint3<std::uint32_t>;
extern template class TPoint3<float>;
extern template class TPoint3<double>;
extern template class TPoint3<std::int64_t>;
extern template class TPoint3<std::uint64_t>;
} // namespace VantoriumThumbnail
