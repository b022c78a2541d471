// The validation of a page creation, separated from the creation so that an operation can refuse its
// arguments before it changes anything.
#pragma once

#include <cstdint>

#include "CResult.h"
#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImagePage;

// Gives a three-channel page a colour block BGR and a four-channel page BGRA (replacing its colour
// block); other pages get none.
void AddDefaultColorData(CQVImagePage& page);

// What a creation that passed validation will do.
struct SPageCreatePlan
{
    long long widthStep = 0;
    int alignByte = 4;
    long long rows = 0; // height, times the channels when channel-separated
    long long size = 0; // buffer bytes
    int channels = 1;
    int depth = 8;
    bool fill = false; // false: the pixels are left unset
    std::uint64_t samples[16] = {};
};

// Checks a creation of width x height pixels of format with the fill values (count 0: no fill; one
// value: the same in every channel) and fills the plan. The codes, in the order they are tested:
// EResult_ZeroSize zero size, EResult_InvalidParameter negative size or format 0,
// EResult_UnsupportedFormat signed depth below 8, EResult_DifferentChannel value count not matching
// the channels, EResult_UnsupportedChannels more than 10 channels, EResult_UnsupportedDepth
// unsupported depth, EResult_InvalidParameter short width step, EResult_OutOfRange buffer above
// 2^31 - 1 bytes, EResult_OutOfRange value outside the sample range.
template<typename T>
CResult PlanPageCreate(long long width, long long height, const T* values, long long valueCount, EPixelFormat format,
                       int alignByte, long long widthStep, SPageCreatePlan& plan);

extern template CResult PlanPageCreate<int>(long long, long long, const int*, long long, EPixelFormat, int, long long,
                                            SPageCreatePlan&);
extern template CResult PlanPageCreate<unsigned int>(long long, long long, const unsigned int*, long long, EPixelFormat,
                                                     int, long long, SPageCreatePlan&);
extern template CResult PlanPageCreate<long long>(long long, long long, const long long*, long long, EPixelFormat, int,
                                                  long long, SPageCreatePlan&);
extern template CResult PlanPageCreate<unsigned long long>(long long, long long, const unsigned long long*, long long,
                                                           EPixelFormat, int, long long, SPageCreatePlan&);
extern template CResult PlanPageCreate<float>(long long, long long, const float*, long long, EPixelFormat, int,
                                              long long, SPageCreatePlan&);
extern template CResult PlanPageCreate<double>(long long, long long, const double*, long long, EPixelFormat, int,
                                               long long, SPageCreatePlan&);
} // namespace Base
} // namespace PixoriaLib
