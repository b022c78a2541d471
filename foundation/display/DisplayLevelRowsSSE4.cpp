// 128-bit forms of the level rows: the shared loops compiled for this instruction set.
#include <cstdint>
#include <type_traits>

#include "DisplayLevelRows.h"
#include "DisplayTarget.h"

#pragma GCC push_options
#pragma GCC target("sse4.2")
#include "DisplayLevelRowBodies.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
void IntegerLevelRowSSE4(const unsigned char* source, long long count, int shift, unsigned char* levels)
{
    IntegerLevelRowBody<T>(source, count, shift, levels);
}

template<typename T>
void UnitRangeLevelRowSSE4(const unsigned char* source, long long count, unsigned char* levels)
{
    UnitRangeLevelRowBody<T>(source, count, levels);
}

template<typename T>
bool RangeLevelRowSSE4(const unsigned char* source, long long count, double minimum, double maximum, double step,
                       unsigned char* levels)
{
    return RangeLevelRowBody<T>(source, count, minimum, maximum, step, levels);
}

#define PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW(T)                                                                       \
    template void IntegerLevelRowSSE4<T>(const unsigned char*, long long, int, unsigned char*);
PIXORIA_LEVEL_ROW_INTEGER_TYPES(PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW)
#undef PIXORIA_INSTANTIATE_INTEGER_LEVEL_ROW
#define PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS(T)                                                                     \
    template void UnitRangeLevelRowSSE4<T>(const unsigned char*, long long, unsigned char*);                           \
    template bool RangeLevelRowSSE4<T>(const unsigned char*, long long, double, double, double, unsigned char*);
PIXORIA_LEVEL_ROW_FLOATING_TYPES(PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS)
#undef PIXORIA_INSTANTIATE_FLOATING_LEVEL_ROWS
} // namespace Foundation
} // namespace PixoriaLib
#pragma GCC pop_options
