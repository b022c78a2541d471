// A setting stored with a flag that tells whether it was set: reading an unset one gives no data.
#pragma once

#include "CResult.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CResult StoreSetting(T& field, bool& isSet, const T& value)
{
    field = value;
    isSet = true;
    return EResult_OK;
}

template<typename T>
CResult ReadSetting(const T& field, bool isSet, T& value)
{
    if(!isSet)
        return EResult_NoData;
    value = field;
    return EResult_OK;
}
} // namespace Foundation
} // namespace PixoriaLib
