// The loops of the level rows, written so that the compiler turns them into vector code. A file that
// includes this header compiles them for its own instruction set (it sets the target before the
// include); the anonymous namespace gives every file its own copy, so no form leaks into another.
// Every loop computes exactly what the scalar rules of DisplayLevels.h compute, sample by sample.
#pragma once

#include <cstdint>
#include <type_traits>

#include "DisplayTarget.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// The float table's entry i (0 to 1000) is floor(i x 255 / 1000); the loops compute it instead of
// reading the table, which keeps them free of gathers.
inline unsigned char FloatTableEntry(int index)
{
    return static_cast<unsigned char>(static_cast<unsigned int>(index) * 255u / 1000u);
}

template<typename T>
void IntegerLevelRowBody(const unsigned char* source, long long count, int shift, unsigned char* levels)
{
    // Shifting the promoted sample keeps the low eight bits of the shift of the 64-bit widened sample.
    for(long long i = 0; i < count; ++i)
    {
        const T v = LoadSample<T>(source + i * static_cast<long long>(sizeof(T)));
        if constexpr(std::is_signed_v<T>)
            levels[i] = static_cast<unsigned char>((v >> shift) + 128);
        else
            levels[i] = static_cast<unsigned char>(v >> shift);
    }
}

template<typename T>
void UnitRangeLevelRowBody(const unsigned char* source, long long count, unsigned char* levels)
{
    // NaN passes both limit tests and takes entry 0. No test short-circuits, so the loop has no branch.
    for(long long i = 0; i < count; ++i)
    {
        const double v = static_cast<double>(LoadSample<T>(source + i * static_cast<long long>(sizeof(T))));
        const double q = v * 1000.0;
        const bool below = 0.0 > v;
        const bool above = v > 1.0;
        const bool inTable = (q >= 0.0) & (q < 1001.0);
        const int index = static_cast<int>(inTable ? q : 0.0);
        levels[i] = below ? 0 : (above ? 255 : FloatTableEntry(index));
    }
}

template<typename T>
bool RangeLevelRowBody(const unsigned char* source, long long count, double minimum, double maximum, double step,
                       unsigned char* levels)
{
    // Between the limits the normalised value q is 0 to about 1000, or NaN (0 / 0 when both limits
    // equal the sample), which takes entry 0. A q of 1001 or more only comes from a step that is not
    // (maximum - minimum) / 1000 of a sane range; such rows go the plain way.
    int unusual = 0;
    for(long long i = 0; i < count; ++i)
    {
        const double v = static_cast<double>(LoadSample<T>(source + i * static_cast<long long>(sizeof(T))));
        const double q = (v - minimum) / step;
        const bool below = minimum > v;
        const bool above = v > maximum;
        const bool inTable = (q >= 0.0) & (q < 1001.0);
        unusual |= static_cast<int>(!below & !above & (q >= 1001.0));
        const int index = static_cast<int>(inTable ? q : 0.0);
        levels[i] = below ? 0 : (above ? 255 : FloatTableEntry(index));
    }
    return unusual == 0;
}
} // namespace
} // namespace Foundation
} // namespace PixoriaLib
