// What the three- and four-channel colour-sequence kernels share: how one component becomes a
// display level or a value in 0 to 1, the block averaging of zoomed-out pages, and the byte path of
// 8-bit interleaved pages.
#pragma once

#include <type_traits>

#include "BlockAveraging.h"
#include "ColorSequenceOrder.h"
#include "DisplayLevels.h"
#include "DisplaySampling.h"
#include "DisplayTables.h"

namespace PixoriaLib
{
namespace Foundation
{
// How one component of a page becomes a display byte (direct mapping) and a value in 0 to 1 (the
// input of the colour-model conversions).
template<typename T>
struct CColorComponentRules
{
    const unsigned char* table = nullptr;
    bool unitRange = false;
    double rangeMin = 0.0;
    double rangeMax = 0.0;
    // The range that Unit maps onto 0 to 1, and the thousandth of the value range that Level steps by.
    double width = 0.0;
    double step = 0.0;
    int shift = 0;
    double fullScale = 0.0;
    double halfScale = 0.0;

    unsigned char Level(T v) const
    {
        if constexpr(std::is_floating_point_v<T>)
        {
            if(!unitRange)
                return RangeLevel(table, static_cast<double>(v), rangeMin, rangeMax, step);
            // In the sample's own precision: single precision throughout on float pages.
            return UnitFloatLevel(table, v);
        }
        else if constexpr(std::is_signed_v<T>)
            return SignedLevel(v, shift);
        else
            return UnsignedLevel(v, shift);
    }

    double Unit(T v) const
    {
        if constexpr(std::is_floating_point_v<T>)
        {
            const double d = static_cast<double>(v);
            if(unitRange)
                return d < 0.0 ? 0.0 : (d > 1.0 ? 1.0 : d);
            if(d < rangeMin)
                return 0.0;
            if(d > rangeMax)
                return 1.0;
            return (d - rangeMin) / width;
        }
        else if constexpr(std::is_signed_v<T>)
            return (static_cast<double>(v) + halfScale) / fullScale;
        else
            return static_cast<double>(v) / fullScale;
    }
};

// The rules of the page's components drawn in the view: floating pages against the view's range (the
// unit range when it is 0 to 1), integer pages by their depth.
template<typename T>
CColorComponentRules<T> MakeColorComponentRules(const Base::CQVImagePage& page, const sDisplayView& view,
                                                const sSamplingTables& tables)
{
    CColorComponentRules<T> rules;
    rules.table = DisplayFloatTable();
    rules.unitRange = std::is_floating_point_v<T> && IsUnitRange(view.rangeMin, view.rangeMax);
    rules.rangeMin = view.rangeMin;
    rules.rangeMax = view.rangeMax;
    rules.width = view.rangeMax - view.rangeMin;
    rules.step = rules.width / 1000.0;
    rules.shift = tables.depthShift;
    if constexpr(std::is_integral_v<T>)
    {
        rules.fullScale = FullScale(page.GetDepth());
        rules.halfScale = HalfScale(page.GetDepth());
    }
    return rules;
}

// Unsigned interleaved pages shown directly are averaged over each block when zoomed out.
template<typename T>
void DrawColorBlockAverages(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                            const sDisplayColorOrder& colorOrder)
{
    sBlockAverageParameters p;
    p.channelOrder = colorOrder.order;
    p.shift = tables.depthShift;
    p.bgrOrder = view.format.bBGROrder;
    DrawBlockAverages<T>(page, view, tables, EBlockAverage::ColorSequence, p);
}

// 8-bit interleaved samples shown directly are their own levels (signed ones with the top bit
// flipped): the three colour bytes of each pixel are gathered into the buffer's byte order, or copied
// in runs where a 3-byte page already holds them in order.
void DrawInterleavedColorBytes(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                               const sDisplayColorOrder& colorOrder, bool signedSamples, bool bgrOrder);
} // namespace Foundation
} // namespace PixoriaLib
