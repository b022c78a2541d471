// Marker values of the numeric types.
#include <cstring>
#include <limits>

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
template<typename T>
T InvalidMarker()
{
    if constexpr(std::numeric_limits<T>::is_integer)
    {
        T value;
        std::memset(&value, 0xAA, sizeof value);
        return value;
    }
    else
        return std::numeric_limits<T>::infinity();
}

// The ordinary conversion of an int64 constant to T: unsigned types wrap, float rounds.
template<typename T>
T FromInteger(long long value)
{
    return static_cast<T>(value);
}
} // namespace

template<QVMarkerType T>
void CQVBase::GenerateMin(T& value)
{
    value = std::numeric_limits<T>::lowest();
}
template<QVMarkerType T>
void CQVBase::GenerateMin(T* value)
{
    if(value)
        GenerateMin(*value);
}
template<QVMarkerType T>
void CQVBase::GenerateMax(T& value)
{
    value = std::numeric_limits<T>::max();
}
template<QVMarkerType T>
void CQVBase::GenerateMax(T* value)
{
    if(value)
        GenerateMax(*value);
}
template<QVMarkerType T>
void CQVBase::GenerateMinInt32(T& value)
{
    value = FromInteger<T>(-2147483648LL);
}
template<QVMarkerType T>
void CQVBase::GenerateMinInt32(T* value)
{
    if(value)
        GenerateMinInt32(*value);
}
template<QVMarkerType T>
void CQVBase::GenerateMaxInt32(T& value)
{
    value = FromInteger<T>(2147483647LL);
}
template<QVMarkerType T>
void CQVBase::GenerateMaxInt32(T* value)
{
    if(value)
        GenerateMaxInt32(*value);
}
template<QVMarkerType T>
void CQVBase::GenerateMinInt31(T& value)
{
    value = FromInteger<T>(-1073741824LL);
}
template<QVMarkerType T>
void CQVBase::GenerateMinInt31(T* value)
{
    if(value)
        GenerateMinInt31(*value);
}
template<QVMarkerType T>
void CQVBase::GenerateMaxInt31(T& value)
{
    value = FromInteger<T>(1073741823LL);
}
template<QVMarkerType T>
void CQVBase::GenerateMaxInt31(T* value)
{
    if(value)
        GenerateMaxInt31(*value);
}
template<QVMarkerType T>
void CQVBase::GenerateInvalid(T& value)
{
    value = InvalidMarker<T>();
}
template<QVMarkerType T>
void CQVBase::GenerateInvalid(T* value)
{
    if(value)
        GenerateInvalid(*value);
}
template<QVMarkerType T>
bool CQVBase::IsValid(const T& value)
{
    return !(value == InvalidMarker<T>()); // a NaN compares unequal, so it is valid
}
template<QVMarkerType T>
bool CQVBase::IsValid(const T* value)
{
    return value && IsValid(*value);
}

#define PIXORIA_INSTANTIATE_MARKERS(T)                                                                                 \
    template PIXORIALIB_API void CQVBase::GenerateMin<T>(T&);                                                          \
    template PIXORIALIB_API void CQVBase::GenerateMin<T>(T*);                                                          \
    template PIXORIALIB_API void CQVBase::GenerateMax<T>(T&);                                                          \
    template PIXORIALIB_API void CQVBase::GenerateMax<T>(T*);                                                          \
    template PIXORIALIB_API void CQVBase::GenerateMinInt32<T>(T&);                                                     \
    template PIXORIALIB_API void CQVBase::GenerateMinInt32<T>(T*);                                                     \
    template PIXORIALIB_API void CQVBase::GenerateMaxInt32<T>(T&);                                                     \
    template PIXORIALIB_API void CQVBase::GenerateMaxInt32<T>(T*);                                                     \
    template PIXORIALIB_API void CQVBase::GenerateMinInt31<T>(T&);                                                     \
    template PIXORIALIB_API void CQVBase::GenerateMinInt31<T>(T*);                                                     \
    template PIXORIALIB_API void CQVBase::GenerateMaxInt31<T>(T&);                                                     \
    template PIXORIALIB_API void CQVBase::GenerateMaxInt31<T>(T*);                                                     \
    template PIXORIALIB_API void CQVBase::GenerateInvalid<T>(T&);                                                      \
    template PIXORIALIB_API void CQVBase::GenerateInvalid<T>(T*);                                                      \
    template PIXORIALIB_API bool CQVBase::IsValid<T>(const T&);                                                        \
    template PIXORIALIB_API bool CQVBase::IsValid<T>(const T*);

PIXORIA_INSTANTIATE_MARKERS(int)
PIXORIA_INSTANTIATE_MARKERS(unsigned int)
PIXORIA_INSTANTIATE_MARKERS(long long)
PIXORIA_INSTANTIATE_MARKERS(unsigned long long)
PIXORIA_INSTANTIATE_MARKERS(float)
PIXORIA_INSTANTIATE_MARKERS(double)
} // namespace Base
} // namespace PixoriaLib
