// Four-channel pages in an additive (blue, green, red, alpha) or subtractive (CMYK) sequence.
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
    CColorComponentRules<T> rules = MakeColorComponentRules<T>(page, view, tables);
    // An empty range gives every ink of a floating page the width 1, not a division by zero.
    if(rules.width == 0.0)
        rules.width = 1.0;

    if(std::is_integral_v<T> && std::is_unsigned_v<T> && !subtractive && !page.IsChannelSeparated() &&
       IsBlockMode(view))
    {
        DrawColorBlockAverages<T>(page, view, tables, colorOrder);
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
                    out, CMYKToColor(rules.Unit(LoadSample<T>(pixel + o0)), rules.Unit(LoadSample<T>(pixel + o1)),
                                     rules.Unit(LoadSample<T>(pixel + o2)), rules.Unit(LoadSample<T>(pixel + o3))));
            });
            return;
        }
        if(sizeof(T) == 1 && !page.IsChannelSeparated())
        {
            DrawInterleavedColorBytes(page, view, tables, colorOrder, std::is_signed_v<T>, BGR);
            return;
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
