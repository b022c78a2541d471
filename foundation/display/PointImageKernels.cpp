// Point images (pages with X, Y, Z and maybe V channels) and the value range of floating pages.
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
namespace
{
// The channel a point image shows, by its sequence, or -1 when the channel count does not fit the
// sequence and the mean of all channels is shown.
int DisplayedPointChannel(int sequence, int channels)
{
    int required = 3, channel = 2;
    switch(sequence)
    {
    case 1: // ZYX
        channel = 0;
        break;
    case 2: // XYZV
    case 5: // ZYXV
        required = 4;
        channel = 3;
        break;
    case 3: // VZYX
    case 4: // VXYZ
        required = 4;
        channel = 0;
        break;
    default: // XYZ, the default and unknown values
        break;
    }
    return channels == required ? channel : -1;
}
} // namespace

template<typename T>
CResult ConvertXYZToBuffer(const Base::CQVImagePage& page, const sDisplayExtraData& extra, const sDisplayView& view)
{
    if(!page.GetBuffer())
        return EResult_BufferDoesNotExist;
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return tables.outOfMemory ? EResult_NotEnoughMemory : EResult_InvalidParameter;
    if(!extra.hasXYZ)
        return EResult_InvalidData;

    const int channels = page.GetChannels();
    const int shown = DisplayedPointChannel(extra.xyzSequence, channels);
    const long long channelStep = page.IsChannelSeparated() ? tables.imageBytes : static_cast<long long>(sizeof(T));
    const long long shownOffset = shown < 0 ? 0 : shown * channelStep;
    const int shift = tables.depthShift;

    if constexpr(std::is_floating_point_v<T>)
    {
        const unsigned char* table = DisplayFloatTable();
        const bool unitRange = IsUnitRange(view.rangeMin, view.rangeMax);
        const double minimum = view.rangeMin, maximum = view.rangeMax;
        const double step = (maximum - minimum) / 1000.0;
        auto value = [=](const unsigned char* pixel) {
            if(shown >= 0)
                return static_cast<double>(LoadSample<T>(pixel + shownOffset));
            double sum = 0.0;
            for(int k = 0; k < channels; ++k)
                sum += static_cast<double>(LoadSample<T>(pixel + k * channelStep));
            return sum / channels;
        };
        DrawNearestPixels(page, view, tables, [=](const unsigned char* pixel, unsigned char* out) {
            const double v = value(pixel);
            PutGray(out, unitRange ? UnitRangeLevel(table, v) : RangeLevel(table, v, minimum, maximum, step));
        });
    }
    else if constexpr(std::is_signed_v<T>)
    {
        DrawNearestPixels(page, view, tables, [=](const unsigned char* pixel, unsigned char* out) {
            if(shown >= 0)
            {
                PutGray(out, SignedLevel(LoadSample<T>(pixel + shownOffset), shift));
                return;
            }
            short sum = 0;
            for(int k = 0; k < channels; ++k)
                sum = static_cast<short>(sum + (WidenSigned(LoadSample<T>(pixel + k * channelStep)) >> shift));
            PutGray(out, static_cast<unsigned char>(sum / channels + 128));
        });
    }
    else
    {
        DrawNearestPixels(page, view, tables, [=](const unsigned char* pixel, unsigned char* out) {
            if(shown >= 0)
            {
                PutGray(out, UnsignedLevel(LoadSample<T>(pixel + shownOffset), shift));
                return;
            }
            unsigned short sum = 0;
            for(int k = 0; k < channels; ++k)
                sum =
                    static_cast<unsigned short>(sum + (WidenUnsigned(LoadSample<T>(pixel + k * channelStep)) >> shift));
            PutGray(out, static_cast<unsigned char>(sum / channels));
        });
    }
    return EResult_OK;
}

namespace
{
// Scans the first `channels` channels of every pixel, row by row. A bound moves only for a sample
// strictly beyond it, so NaN samples change nothing.
template<typename T>
CResult ScanRange(const Base::CQVImagePage& page, int channels, double& minimum, double& maximum)
{
    if(!page.GetBuffer())
        return EResult_BufferDoesNotExist;
    if(!page.IsFloatingPoint())
        return EResult_DifferentType;
    if(page.GetWidth() <= 0 || page.GetHeight() <= 0)
        return EResult_UnknownError;
    const long long channelStep =
        page.IsChannelSeparated() ? page.GetHeight() * page.GetWidthStepByte() : static_cast<long long>(sizeof(T));
    double low = 1.7976931348623157e308, high = -1.7976931348623157e308;
    for(long long y = 0; y < page.GetHeight(); ++y)
    {
        const unsigned char* pixel = page.GetBuffer() + y * page.GetWidthStepByte();
        for(long long x = 0; x < page.GetWidth(); ++x, pixel += page.GetPixelSizeByte())
            for(int k = 0; k < channels; ++k)
            {
                const double v = static_cast<double>(LoadSample<T>(pixel + k * channelStep));
                if(low > v)
                    low = v;
                if(v > high)
                    high = v;
            }
    }
    minimum = low;
    maximum = high;
    return EResult_OK;
}
} // namespace

template<typename T>
CResult GetRangeOfFloatGray(const Base::CQVImagePage& page, double& minimum, double& maximum)
{
    return ScanRange<T>(page, 1, minimum, maximum);
}

template<typename T>
CResult GetRangeOfFloatTwoChannel(const Base::CQVImagePage& page, const sDisplayExtraData& extra, double& minimum,
                                  double& maximum)
{
    if(page.GetBuffer() && page.IsFloatingPoint() && (extra.hasFT || extra.hasRFT))
    {
        // A Fourier page's range is known from its extra data.
        minimum = 0.0;
        maximum = extra.hasFT ? extra.ftMaxValue : extra.rftMaxValue;
        return EResult_OK;
    }
    return ScanRange<T>(page, 2, minimum, maximum);
}

template<typename T>
CResult GetRangeOfFloatMultiChannel(const Base::CQVImagePage& page, double& minimum, double& maximum)
{
    return ScanRange<T>(page, page.GetChannels(), minimum, maximum);
}

#define PIXORIA_INSTANTIATE_POINT_KERNEL(T)                                                                            \
    template CResult ConvertXYZToBuffer<T>(const Base::CQVImagePage&, const sDisplayExtraData&, const sDisplayView&);
PIXORIA_DISPLAY_SAMPLE_TYPES(PIXORIA_INSTANTIATE_POINT_KERNEL)
#undef PIXORIA_INSTANTIATE_POINT_KERNEL

#define PIXORIA_INSTANTIATE_RANGES(T)                                                                                  \
    template CResult GetRangeOfFloatGray<T>(const Base::CQVImagePage&, double&, double&);                              \
    template CResult GetRangeOfFloatTwoChannel<T>(const Base::CQVImagePage&, const sDisplayExtraData&, double&,        \
                                                  double&);                                                            \
    template CResult GetRangeOfFloatMultiChannel<T>(const Base::CQVImagePage&, double&, double&);
PIXORIA_INSTANTIATE_RANGES(float)
PIXORIA_INSTANTIATE_RANGES(double)
#undef PIXORIA_INSTANTIATE_RANGES
} // namespace Foundation
} // namespace PixoriaLib
