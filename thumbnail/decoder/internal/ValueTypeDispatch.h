// Choosing the instance of a conversion kernel from a page's value kind and depth.
#pragma once

#include <cstdint>

namespace VantoriumThumbnail
{
template<typename T>
struct TValueTypeTag
{
    using Type = T;
};

// Calls visit with the tag of the stored value type of a page of value kind valueType (2 floating,
// 1 signed, anything else unsigned) and depth: 8; 9 to 16; 32; 64 (floating only 32 and 64).
// Returns false, without calling it, for every other depth.
template<typename Visit>
bool DispatchValueType(std::uint32_t valueType, int depth, Visit&& visit)
{
    if(valueType == 2)
    {
        if(depth == 32)
            visit(TValueTypeTag<float>{});
        else if(depth == 64)
            visit(TValueTypeTag<double>{});
        else
            return false;
        return true;
    }
    const bool isSigned = valueType == 1;
    if(depth == 8)
        isSigned ? visit(TValueTypeTag<std::int8_t>{}) : visit(TValueTypeTag<std::uint8_t>{});
    else if(depth >= 9 && depth <= 16)
        isSigned ? visit(TValueTypeTag<std::int16_t>{}) : visit(TValueTypeTag<std::uint16_t>{});
    else if(depth == 32)
        isSigned ? visit(TValueTypeTag<std::int32_t>{}) : visit(TValueTypeTag<std::uint32_t>{});
    else if(depth == 64)
        isSigned ? visit(TValueTypeTag<std::int64_t>{}) : visit(TValueTypeTag<std::uint64_t>{});
    else
        return false;
    return true;
}
} // namespace VantoriumThumbnail
