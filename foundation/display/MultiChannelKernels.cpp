// Pages of three to ten channels without a colour sequence: the gray of the channels' mean.
#include <type_traits>

#include "DisplayKernels.h"
#include "DisplayLevels.h"
#include "DisplaySampling.h"
#include "DisplayTables.h"
#include "NearestDrawing.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CResult ConvertMultiChannelToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    if(!page.GetBuffer())
        return EResult_BufferDoesNotExist;
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return tables.outOfMemory ? EResult_NotEnoughMemory : EResult_UnknownError;

    const int channels = page.GetChannels();
    const bool separated = page.IsChannelSeparated();
    const bool unitRange = std::is_floating_point_v<T> && IsUnitRange(view.rangeMin, view.rangeMax);
    const double minimum = view.rangeMin, maximum = view.rangeMax;
    const double step = (maximum - minimum) / 1000.0;
    const int shift = tables.depthShift;

    if(IsBlockMode(view))
    {
        sBlockAverageParameters p;
        p.rangeMin = minimum;
        p.rangeMax = maximum;
        p.step = step;
        p.shift = shift;
        p.channelStride = tables.imageBytes / page.GetPixelSizeByte();
        p.bgrOrder = view.format.bBGROrder;
        EBlockAverage kind;
        if constexpr(std::is_floating_point_v<T>)
            kind = separated ? (unitRange ? EBlockAverage::SeparatedUnitRange : EBlockAverage::SeparatedRange)
                             : (unitRange ? EBlockAverage::UnitRange : EBlockAverage::Range);
        else if constexpr(std::is_signed_v<T>)
            kind = separated ? EBlockAverage::SeparatedSigned : EBlockAverage::Signed;
        else
            kind = separated ? EBlockAverage::SeparatedUnsigned : EBlockAverage::Unsigned;
        DrawBlockAverages<T>(page, view, tables, kind, p);
        return EResult_OK;
    }

    const long long channelStep = separated ? tables.imageBytes : static_cast<long long>(sizeof(T));
    if constexpr(std::is_floating_point_v<T>)
    {
        const unsigned char* table = DisplayFloatTable();
        auto mean = [=](const unsigned char* pixel) {
            double sum = 0.0;
            for(int k = 0; k < channels; ++k)
                sum += static_cast<double>(LoadSample<T>(pixel + k * channelStep));
            return sum / channels;
        };
        if(unitRange)
            DrawNearestPixels(page, view, tables, [=](const unsigned char* pixel, unsigned char* out) {
                PutGray(out, UnitRangeLevel(table, mean(pixel)));
            });
        else
            DrawNearestPixels(page, view, tables, [=](const unsigned char* pixel, unsigned char* out) {
                PutGray(out, RangeLevel(table, mean(pixel), minimum, maximum, step));
            });
    }
    else if constexpr(std::is_signed_v<T>)
    {
        DrawNearestPixels(page, view, tables, [=](const unsigned char* pixel, unsigned char* out) {
            short sum = 0;
            for(int k = 0; k < channels; ++k)
                sum = static_cast<short>(sum + (WidenSigned(LoadSample<T>(pixel + k * channelStep)) >> shift));
            PutGray(out, static_cast<unsigned char>(sum / channels + 128));
        });
    }
    else
    {
        DrawNearestPixels(page, view, tables, [=](const unsigned char* pixel, unsigned char* out) {
            unsigned short sum = 0;
            for(int k = 0; k < channels; ++k)
                sum =
                    static_cast<unsigned short>(sum + (WidenUnsigned(LoadSample<T>(pixel + k * channelStep)) >> shift));
            PutGray(out, static_cast<unsigned char>(sum / channels));
        });
    }
    return EResult_OK;
}

#define PIXORIA_INSTANTIATE_MULTI_KERNEL(T)                                                                            \
    template CResult ConvertMultiChannelToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);
PIXORIA_DISPLAY_SAMPLE_TYPES(PIXORIA_INSTANTIATE_MULTI_KERNEL)
#undef PIXORIA_INSTANTIATE_MULTI_KERNEL
} // namespace Foundation
} // namespace PixoriaLib
