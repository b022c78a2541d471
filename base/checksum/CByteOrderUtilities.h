// Reversal of the byte order of values of the integer and floating types.
#pragma once

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
// Floating values are reversed on their stored bytes like integers of the same size, so switching
// twice gives the value back; one-byte types are copied unchanged.
template<typename T>
class PIXORIALIB_API CByteOrderUtilities : public CQVBase
{
public:
    ~CByteOrderUtilities() override;

    long long GetClassType() const override;

    static T SwitchByteOrder(T value);
    // Reverses count values, in place when target is null, otherwise into target (values are then
    // left unchanged). EResult_NullPointer for null values; a count of 0 or less does nothing.
    // EResult_OK otherwise.
    static CResult SwitchByteOrder(T* values, long long count, T* target = nullptr);

protected:
    CByteOrderUtilities();
};

extern template class CByteOrderUtilities<signed char>;
extern template class CByteOrderUtilities<unsigned char>;
extern template class CByteOrderUtilities<short>;
extern template class CByteOrderUtilities<unsigned short>;
extern template class CByteOrderUtilities<int>;
extern template class CByteOrderUtilities<unsigned int>;
extern template class CByteOrderUtilities<long long>;
extern template class CByteOrderUtilities<unsigned long long>;
extern template class CByteOrderUtilities<float>;
extern template class CByteOrderUtilities<double>;
} // namespace Base
} // namespace PixoriaLib
