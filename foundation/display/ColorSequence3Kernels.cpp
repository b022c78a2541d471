// Three-channel pages in every colour sequence.
#include <type_traits>

#include "ColorSequenceOrder.h"
#include "ColorSequenceSupport.h"
#include "ColorSpaceConversions.h"
#include "DisplayKernels.h"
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

// Chroma of YCbCr, centred on 0. Signed samples are centred on 0 already, on every layout.
template<typename T>
double Chroma(const CColorComponentRules<T>& rules, T v)
{
    if constexpr(std::is_integral_v<T> && std::is_signed_v<T>)
        return static_cast<double>(v) / rules.fullScale;
    else
        return rules.Unit(v) - 0.5;
}

template<typename T, bool BGR>
void DrawColorSequence3(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                        const sDisplayColorOrder& colorOrder, EConversion conversion,
                        const CColorComponentRules<T>& rules)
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
        if(sizeof(T) == 1 && !page.IsChannelSeparated())
        {
            DrawInterleavedColorBytes(page, view, tables, colorOrder, std::is_signed_v<T>, BGR);
            return;
        }
        draw([&](T c0, T c1, T c2) { return sDisplayColor{rules.Level(c0), rules.Level(c1), rules.Level(c2)}; });
        break;
    case EConversion::YCbCr:
        draw([&](T c0, T c1, T c2) { return YCbCrToColor(rules.Unit(c0), Chroma(rules, c1), Chroma(rules, c2)); });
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
    const CColorComponentRules<T> rules = MakeColorComponentRules<T>(page, view, tables);
    const EConversion conversion = ChooseConversion(colorOrder.sequence, rules.unitRange);

    // Unsigned interleaved pages shown directly are averaged when zoomed out.
    if(std::is_integral_v<T> && std::is_unsigned_v<T> && conversion == EConversion::Direct &&
       !page.IsChannelSeparated() && IsBlockMode(view))
    {
        DrawColorBlockAverages<T>(page, view, tables, colorOrder);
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
