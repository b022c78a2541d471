// Display levels of a run of samples of 16 bits and more: the level rules of DisplayLevels.h applied to
// count consecutive samples, one level byte each, with vector forms chosen at run time. The kernels
// turn a source row into levels first and then spread the levels into pixels.
#pragma once

namespace PixoriaLib
{
namespace Foundation
{
// Integer samples: (sample >> shift) modulo 256, plus 128 for signed T.
template<typename T>
void IntegerLevelRow(const unsigned char* source, long long count, int shift, unsigned char* levels);
// Floating samples in the unit range, in double precision.
template<typename T>
void UnitRangeLevelRow(const unsigned char* source, long long count, unsigned char* levels);
// Floating samples against (minimum, maximum) with step = (maximum - minimum) / 1000.
template<typename T>
void RangeLevelRow(const unsigned char* source, long long count, double minimum, double maximum, double step,
                   unsigned char* levels);

// The instruction-set forms, each giving the plain form's bytes. A range form answers false, having
// written nothing that counts, when a sample falls outside what it handles (a step so small that
// the normalised value leaves the table); the plain form is used for that row.
#define PIXORIA_DECLARE_LEVEL_ROWS(Suffix)                                                                             \
    template<typename T>                                                                                               \
    void IntegerLevelRow##Suffix(const unsigned char* source, long long count, int shift, unsigned char* levels);      \
    template<typename T>                                                                                               \
    void UnitRangeLevelRow##Suffix(const unsigned char* source, long long count, unsigned char* levels);               \
    template<typename T>                                                                                               \
    bool RangeLevelRow##Suffix(const unsigned char* source, long long count, double minimum, double maximum,           \
                               double step, unsigned char* levels);
PIXORIA_DECLARE_LEVEL_ROWS(SSE4)
PIXORIA_DECLARE_LEVEL_ROWS(AVX2)
#undef PIXORIA_DECLARE_LEVEL_ROWS

#define PIXORIA_LEVEL_ROW_INTEGER_TYPES(X)                                                                             \
    X(short) X(unsigned short) X(int) X(unsigned int) X(long long) X(unsigned long long)
#define PIXORIA_LEVEL_ROW_FLOATING_TYPES(X) X(float) X(double)
} // namespace Foundation
} // namespace PixoriaLib
