// Decimal places of floating values and their text with that many places.
#pragma once

#include "CQVBase.h"
#include "CQVString.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CFloatingPointUtilities : public CQVBase
{
public:
    ~CFloatingPointUtilities() override;
    long long GetClassType() const override;

    // The decimal places the fraction needs, within a tolerance: 0 to 6 for float, 0 to 16 for
    // double; 0 for NaN and infinities.
    static int GetDecimalPlaces(float value);
    static int GetDecimalPlaces(double value);
    // "%.*f" with GetDecimalPlaces places: 2.5 gives "2.5", 3.0 gives "3".
    static CQVString<wchar_t> GetStringWithDecimalPlacesRecognition(float value);
    static CQVString<wchar_t> GetStringWithDecimalPlacesRecognition(double value);

protected:
    CFloatingPointUtilities();
};
} // namespace Base
} // namespace PixoriaLib
