#include "CByteOrderUtilities.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

namespace PixoriaLib
{
namespace Base
{
template<typename T>
CByteOrderUtilities<T>::CByteOrderUtilities() = default;

template<typename T>
CByteOrderUtilities<T>::~CByteOrderUtilities() = default;

template<typename T>
long long CByteOrderUtilities<T>::GetClassType() const
{
    return static_cast<long long>(typeid(CByteOrderUtilities<T>).hash_code());
}

template<typename T>
T CByteOrderUtilities<T>::SwitchByteOrder(T value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    std::reverse(bytes, bytes + sizeof(T));
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template<typename T>
CResult CByteOrderUtilities<T>::SwitchByteOrder(T* values, long long count, T* target)
{
    if(!values)
        return EResult_NullPointer;
    if(!target)
        target = values;
    for(long long i = 0; i < count; ++i)
        target[i] = SwitchByteOrder(values[i]);
    return EResult_OK;
}

template class CByteOrderUtilities<signed char>;
template class CByteOrderUtilities<unsigned char>;
template class CByteOrderUtilities<short>;
template class CByteOrderUtilities<unsigned short>;
template class CByteOrderUtilities<int>;
template class CByteOrderUtilities<unsigned int>;
template class CByteOrderUtilities<long long>;
template class CByteOrderUtilities<unsigned long long>;
template class CByteOrderUtilities<float>;
template class CByteOrderUtilities<double>;
} // namespace Base
} // namespace PixoriaLib
