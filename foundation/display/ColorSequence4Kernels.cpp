// Four-channel pages in an additive (blue, green, red, alpha) or subtractive (CMYK) sequence.
#include <type_traits>

#include "ColorSequenceOrder.h"
#include "ColorSpaceConversions.h"
#include "DisplayKernels.h"
#include "DisplayLevels.h"
#include "DisplayRowCopy.h"
#include "DisplaySampling.h"
#include "DisplayTables.h"
#include "NearestDrawing.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
template<typename T>
struct sFourChannelRules
{
    const unsigned char* table;
    bool unitRange;
    double rangeMin, rangeMax, step, inkRange;
    int shift;
    double fullScale, halfScale;

    unsigned char Level(T v) const
    {
        if constexpr(std::is_floating_point_v<T>)
        {
            if(!unitRange)
                return RangeLevel(table, static_cast<double>(v), rangeMin, rangeMax, step);
            if constexpr(std::is_same_v<T, float>)
            {
                if(v < 0.0f)
                    return 0;
                if(v > 1.0f)
                    return 255;
                return FloatTableLevel(table, static_cast<double>(v * 1000.0f));
            }
            else
            {
                if(v < 0.0)
                    return 0;
                if(v > 1.0)
                    return 255;
                return FloatTableLevel(table, v * 1000.0);
            }
        }
        else if constexpr(std::is_signed_v<T>)
            return SignedLevel(v, shift);
        else
            return UnsignedLevel(v, shift);
    }

    // The amount of ink of one component, 0 to 1.
    double Ink(T v) const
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
            return (d - rangeMin) / inkRange;
        }
        else if constexpr(std::is_signed_v<T>)
            return (static_cast<double>(v) + halfScale) / fullScale;
        else
            return static_cast<double>(v) / fullScale;
    }
};

bool IsSubtractive(int sequence)
{
    return sequence == ColorSequenceValue::CMYK || sequence == ColorSequenceValue::KYMC;
}
} // namespace

template<typename T>
CResult ConvertColorSequence4ToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    if(!page.GetBuffer())
        return EResult_BufferDoesNotExist;
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return tables.outOfMemory ? EResult_NotEnoughMemory : EResult_UnknownError;

    const sDisplayColorOrder colorOrder = GetDisplayColorOrder(page);
    const bool subtractive = IsSubtractive(colorOrder.sequence);
    sFourChannelRules<T> rules{};
    rules.table = DisplayFloatTable();
    rules.unitRange = std::is_floating_point_v<T> && IsUnitRange(view.rangeMin, view.rangeMax);
    rules.rangeMin = view.rangeMin;
    rules.rangeMax = view.rangeMax;
    rules.step = (view.rangeMax - view.rangeMin) / 1000.0;
    rules.inkRange = view.rangeMax - view.rangeMin;
    if(rules.inkRange == 0.0)
        rules.inkRange = 1.0;
    rules.shift = tables.depthShift;
    if constexpr(std::is_integral_v<T>)
    {
        rules.fullScale = FullScale(page.GetDepth());
        rules.halfScale = HalfScale(page.GetDepth());
    }

    if(std::is_integral_v<T> && std::is_unsigned_v<T> && !subtractive && !page.IsChannelSeparated() &&
       IsBlockMode(view))
    {
        sBlockAverageParameters p;
        p.channelOrder = colorOrder.order;
        p.shift = tables.depthShift;
        p.bgrOrder = view.format.bBGROrder;
        DrawBlockAverages<T>(page, view, tables, EBlockAverage::ColorSequence, p);
        return EResult_OK;
    }

    const long long channelStep = page.IsChannelSeparated() ? tables.imageBytes : static_cast<long long>(sizeof(T));
    const long long o0 = colorOrder.order[0] * channelStep;
    const long long o1 = colorOrder.order[1] * channelStep;
    const long long o2 = colorOrder.order[2] * channelStep;
    const long long o3 = colorOrder.order[3] * channelStep;
    WithByteOrder(view.format.bBGROrder, [&]<bool BGR>() {
        if(subtractive)
        {
            DrawNearestPixels(page, view, tables, [&](const unsigned char* pixel, unsigned char* out) {
                PutDisplayColor<BGR>(
                    out, CMYKToColor(rules.Ink(LoadSample<T>(pixel + o0)), rules.Ink(LoadSample<T>(pixel + o1)),
                                     rules.Ink(LoadSample<T>(pixel + o2)), rules.Ink(LoadSample<T>(pixel + o3))));
            });
            return;
        }
        if constexpr(sizeof(T) == 1)
        {
            if(!page.IsChannelSeparated())
            {
                const unsigned char flip = std::is_signed_v<T> ? 0x80 : 0x00;
                const int byte0 = BGR ? colorOrder.order[0] : colorOrder.order[2];
                const int byte1 = colorOrder.order[1];
                const int byte2 = BGR ? colorOrder.order[2] : colorOrder.order[0];
                // The columns are the same on every row.
                const long long wide = WideReadableCount(tables.sourceColumn.get(), tables.Columns(),
                                                         page.GetWidth() * page.GetPixelSizeByte());
                DrawNearestRows(page, view, tables,
                                [=](const unsigned char* row, const long long* columns, long long count,
                                    unsigned char* destination) {
                                    GatherColorBytes(row, columns, count, byte0, byte1, byte2, flip, wide, destination);
                                });
                return;
            }
        }
        DrawNearestPixels(page, view, tables, [&](const unsigned char* pixel, unsigned char* out) {
            PutColor<BGR>(out, rules.Level(LoadSample<T>(pixel + o0)), rules.Level(LoadSample<T>(pixel + o1)),
                          rules.Level(LoadSample<T>(pixel + o2)));
        });
    });
    return EResult_OK;
}

#define PIXORIA_INSTANTIATE_COLOR4_KERNEL(T)                                                                           \
    template CResult ConvertColorSequence4ToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);
PIXORIA_DISPLAY_SAMPLE_TYPES(PIXORIA_INSTANTIATE_COLOR4_KERNEL)
#undef PIXORIA_INSTANTIATE_COLOR4_KERNEL
} // namespace Foundation
} // namespace PixoriaLib
