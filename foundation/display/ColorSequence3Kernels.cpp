// Three-channel pages in every colour sequence.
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
using namespace ColorSequenceValue;

enum class EConversion
{
    Direct,
    YCbCr,
    HSV,
    Lab,
    LCh,
    Oklab,
    Oklch,
    HSI,
    HSL,
};

// Which conversion a sequence gets: YCbCr and HSV on every page, the others only on floating pages
// drawn in the unit range; everything else is shown directly.
EConversion ChooseConversion(int sequence, bool floatingUnitRange)
{
    switch(sequence)
    {
    case YCbCr444:
        return EConversion::YCbCr;
    case HSV:
    case VSH:
        return EConversion::HSV;
    default:
        break;
    }
    if(!floatingUnitRange)
        return EConversion::Direct;
    switch(sequence)
    {
    case Lab:
    case baL:
        return EConversion::Lab;
    case LCh:
    case hCL:
        return EConversion::LCh;
    case Ok_Lab:
    case Ok_baL:
        return EConversion::Oklab;
    case Ok_LCh:
    case Ok_hCL:
        return EConversion::Oklch;
    case HSI:
    case ISH:
        return EConversion::HSI;
    case HSL:
    case LSH:
        return EConversion::HSL;
    default:
        return EConversion::Direct;
    }
}

// How one component of a page becomes a display byte (direct mapping) and a value in 0 to 1 (the input
// of YCbCr and HSV).
template<typename T>
struct sComponentRules
{
    const unsigned char* table;
    bool unitRange;
    double rangeMin, rangeMax, width, step;
    int shift;
    double fullScale, halfScale;

    unsigned char Direct(T v) const
    {
        if constexpr(std::is_floating_point_v<T>)
        {
            if(!unitRange)
                return RangeLevel(table, static_cast<double>(v), rangeMin, rangeMax, step);
            if constexpr(std::is_same_v<T, float>)
            {
                // Single precision throughout on float pages.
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

    // Chroma of YCbCr, centred on 0. Signed samples are centred on 0 already, on every layout.
    double Chroma(T v) const
    {
        if constexpr(std::is_integral_v<T> && std::is_signed_v<T>)
            return static_cast<double>(v) / fullScale;
        else
            return Unit(v) - 0.5;
    }
};

template<typename T, bool BGR>
void DrawColorSequence3(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                        const sDisplayColorOrder& colorOrder, EConversion conversion, const sComponentRules<T>& rules)
{
    const long long channelStep = page.IsChannelSeparated() ? tables.imageBytes : static_cast<long long>(sizeof(T));
    const long long o0 = colorOrder.order[0] * channelStep;
    const long long o1 = colorOrder.order[1] * channelStep;
    const long long o2 = colorOrder.order[2] * channelStep;
    auto components = [=](const unsigned char* pixel, T& c0, T& c1, T& c2) {
        c0 = LoadSample<T>(pixel + o0);
        c1 = LoadSample<T>(pixel + o1);
        c2 = LoadSample<T>(pixel + o2);
    };
    auto draw = [&](auto&& convert) {
        DrawNearestPixels(page, view, tables, [&](const unsigned char* pixel, unsigned char* out) {
            T c0, c1, c2;
            components(pixel, c0, c1, c2);
            PutDisplayColor<BGR>(out, convert(c0, c1, c2));
        });
    };
    switch(conversion)
    {
    case EConversion::Direct:
        if constexpr(sizeof(T) == 1)
        {
            if(!page.IsChannelSeparated())
            {
                // 8-bit interleaved samples are their own levels (signed ones with the top bit flipped).
                const unsigned char flip = std::is_signed_v<T> ? 0x80 : 0x00;
                const int byte0 = BGR ? colorOrder.order[0] : colorOrder.order[2];
                const int byte1 = colorOrder.order[1];
                const int byte2 = BGR ? colorOrder.order[2] : colorOrder.order[0];
                const bool contiguous = view.scaleX == 1.0 && page.GetPixelSizeByte() == 3 && flip == 0 && byte1 == 1 &&
                                        ((byte0 == 0 && byte2 == 2) || (byte0 == 2 && byte2 == 0));
                // The columns are the same on every row.
                const long long wide = WideReadableCount(tables.sourceColumn.get(), tables.Columns(),
                                                         page.GetWidth() * page.GetPixelSizeByte());
                DrawNearestRows(page, view, tables,
                                [=](const unsigned char* row, const long long* columns, long long count,
                                    unsigned char* destination) {
                                    if(contiguous)
                                        CopyColorBytes(row + columns[0], count, byte0 == 2, destination);
                                    else
                                        GatherColorBytes(row, columns, count, byte0, byte1, byte2, flip, wide,
                                                         destination);
                                });
                return;
            }
        }
        draw([&](T c0, T c1, T c2) { return sDisplayColor{rules.Direct(c0), rules.Direct(c1), rules.Direct(c2)}; });
        break;
    case EConversion::YCbCr:
        draw([&](T c0, T c1, T c2) { return YCbCrToColor(rules.Unit(c0), rules.Chroma(c1), rules.Chroma(c2)); });
        break;
    case EConversion::HSV:
        draw([&](T c0, T c1, T c2) { return HSVToColor(rules.Unit(c0) * 360.0, rules.Unit(c1), rules.Unit(c2)); });
        break;
    default:
        if constexpr(std::is_floating_point_v<T>)
        {
            // The remaining models read the stored values as they are.
            auto d = [](T v) { return static_cast<double>(v); };
            switch(conversion)
            {
            case EConversion::Lab:
                draw([&](T c0, T c1, T c2) { return LabToColor(d(c0), d(c1), d(c2)); });
                break;
            case EConversion::LCh:
                draw([&](T c0, T c1, T c2) { return LChToColor(d(c0), d(c1), d(c2)); });
                break;
            case EConversion::Oklab:
                draw([&](T c0, T c1, T c2) { return OklabToColor(d(c0), d(c1), d(c2)); });
                break;
            case EConversion::Oklch:
                draw([&](T c0, T c1, T c2) { return OklchToColor(d(c0), d(c1), d(c2)); });
                break;
            case EConversion::HSI:
                draw([&](T c0, T c1, T c2) { return HSIToColor(d(c0), d(c1), d(c2)); });
                break;
            case EConversion::HSL:
                draw([&](T c0, T c1, T c2) { return HSLToColor(d(c0), d(c1), d(c2)); });
                break;
            default:
                break;
            }
        }
        break;
    }
}
} // namespace

template<typename T>
CResult ConvertColorSequence3ToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    if(!page.GetBuffer())
        return EResult_BufferDoesNotExist;
    if(view.width == 0 || view.height == 0)
        return EResult_ZeroSize;
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return tables.outOfMemory ? EResult_NotEnoughMemory : EResult_UnknownError;

    const sDisplayColorOrder colorOrder = GetDisplayColorOrder(page);
    sComponentRules<T> rules{};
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
    const EConversion conversion = ChooseConversion(colorOrder.sequence, rules.unitRange);

    // Unsigned interleaved pages shown directly are averaged when zoomed out.
    if(std::is_integral_v<T> && std::is_unsigned_v<T> && conversion == EConversion::Direct &&
       !page.IsChannelSeparated() && IsBlockMode(view))
    {
        sBlockAverageParameters p;
        p.channelOrder = colorOrder.order;
        p.shift = tables.depthShift;
        p.bgrOrder = view.format.bBGROrder;
        DrawBlockAverages<T>(page, view, tables, EBlockAverage::ColorSequence, p);
        return EResult_OK;
    }
    WithByteOrder(view.format.bBGROrder,
                  [&]<bool BGR>() { DrawColorSequence3<T, BGR>(page, view, tables, colorOrder, conversion, rules); });
    return EResult_OK;
}

#define PIXORIA_INSTANTIATE_COLOR3_KERNEL(T)                                                                           \
    template CResult ConvertColorSequence3ToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);
PIXORIA_DISPLAY_SAMPLE_TYPES(PIXORIA_INSTANTIATE_COLOR3_KERNEL)
#undef PIXORIA_INSTANTIATE_COLOR3_KERNEL
} // namespace Foundation
} // namespace PixoriaLib
