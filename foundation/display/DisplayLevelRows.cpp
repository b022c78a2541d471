#include "DisplayLevelRows.h"

#include "DisplayInstructionLevel.h"
#include "DisplayLevels.h"
#include "DisplayTarget.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
void IntegerLevelRow(const unsigned char* source, long long count, int shift, unsigned char* levels)
{
    switch(DisplayInstructionLevel())
    {
    case EDisplayInstructionLevel::AVX2:
        IntegerLevelRowAVX2<T>(source, count, shift, levels);
        return;
    case EDisplayInstructionLevel::SSE4:
        IntegerLevelRowSSE4<T>(source, count, shift, levels);
        return;
    default:
        break;
    }
    for(long long i = 0; i < count; ++i)
    {
        const T v = LoadSample<T>(source + i * static_cast<long long>(sizeof(T)));
        if constexpr(std::is_signed_v<T>)
            levels[i] = SignedLevel(v, shift);
        else
            levels[i] = UnsignedLevel(v, shift);
    }
}

template<typename T>
void UnitRangeLevelRow(const unsigned char* source, long long count, unsigned char* levels)
{
    switch(DisplayInstructionLevel())
    {
    case EDisplayInstructionLevel::AVX2:
        UnitRangeLevelRowAVX2<T>(source, count, levels);
        return;
    case EDisplayInstructionLevel::SSE4:
        UnitRangeLevelRowSSE4<T>(source, count, levels);
        return;
    default:
        break;
    }
    const unsigned char* table = DisplayFloatTable();
    for(long long i = 0; i < count; ++i)
        levels[i] =
            UnitRangeLevel(table, static_cast<double>(LoadSample<T>(source + i * static_cast<long long>(sizeof(T)))));
}

template<typename T>
void RangeLevelRow(const unsigned char* source, long long count, double minimum, double maximum, double step,
                   unsigned char* levels)
{
    switch(DisplayInstructionLevel())
    {
    case EDisplayInstructionLevel::AVX2:
        if(RangeLevelRowAVX2<T>(source, count, minimum, maximum, step, levels))
            return;
        break;
    case EDisplayInstructionLevel::SSE4:
        if(RangeLevelRowSSE4<T>(source, count, minimum, maximum, step, levels))
            return;
        break;
    default:
        break;
    }
    const unsigned char* table = DisplayFloatTable();
    for(long long i = 0; i < count; ++i)
        levels[i] =
            RangeLevel(table, static_cast<double>(LoadSample<T>(source + i * static_cast<long long>(sizeof(T)))),
                       minimum, maximum, step);
}

#define PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW(T)                                                                       \
    template void IntegerLevelRow<T>(const unsigned char*, long long, int, unsigned char*);
PIXORIA_LEVEL_ROW_INTEGER_TYPES(PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW)
#undef PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW
#define PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS(T)                                                                     \
    template void UnitRangeLevelRow<T>(const unsigned char*, long long, unsigned char*);                               \
    template void RangeLevelRow<T>(const unsigned char*, long long, double, double, double, unsigned char*);
PIXORIA_LEVEL_ROW_FLOATING_TYPES(PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS)
#undef PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS
} // namespace Foundation
} // namespace PixoriaLib
