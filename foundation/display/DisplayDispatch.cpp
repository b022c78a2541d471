// The choice of the kernel that draws a page: by its extra data, channel count, depth and value kind.
#include <cmath>

#include "ColorSequenceOrder.h"
#include "DisplayKernels.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// Calls body.template operator()<T>() with the sample type of a page of 8 bits and more: depth 8, 9
// to 16, 32 and 64 by signedness, floating pages of 32 and 64 bits. EResult_UnknownError for any
// other depth.
template<typename Body>
CResult WithSampleType(const Base::CQVImagePage& page, Body&& body)
{
    const int depth = page.GetDepth();
    if(page.IsFloatingPoint())
    {
        if(depth == 32)
            return body.template operator()<float>();
        if(depth == 64)
            return body.template operator()<double>();
        return EResult_UnknownError;
    }
    if(depth == 8)
        return page.IsSigned() ? body.template operator()<signed char>() : body.template operator()<unsigned char>();
    if(depth >= 9 && depth <= 16)
        return page.IsSigned() ? body.template operator()<short>() : body.template operator()<unsigned short>();
    if(depth == 32)
        return page.IsSigned() ? body.template operator()<int>() : body.template operator()<unsigned int>();
    if(depth == 64)
        return page.IsSigned() ? body.template operator()<long long>() : body.template operator()<unsigned long long>();
    return EResult_UnknownError;
}
} // namespace

CResult ConvertDisplayPage(const Base::CQVImagePage& page, const sDisplayExtraData& extra, const sDisplayView& view)
{
    constexpr double smallestScale = 2.220446049250313e-16;
    if(std::fabs(view.scaleX) < smallestScale || std::fabs(view.scaleY) < smallestScale)
        return EResult_UnknownError;
    if(!view.buffer)
        return EResult_NullPointer;

    const int channels = page.GetChannels();
    const int depth = page.GetDepth();
    const bool floating = page.IsFloatingPoint();
    const bool floatingDepth = floating && (depth == 32 || depth == 64);

    // Transform and point pages first, by their extra data.
    if(extra.hasCT)
        return floatingDepth ? ConvertExtraDataCTToBuffer(page, extra, view) : CResult(EResult_UnknownError);
    if(extra.hasST)
        return floatingDepth ? ConvertExtraDataSTToBuffer(page, extra, view) : CResult(EResult_UnknownError);
    if(extra.hasXYZ)
        return WithSampleType(page, [&]<typename T>() { return ConvertXYZToBuffer<T>(page, extra, view); });

    // Integer pages are drawn with the unit range, which their kernels do not read.
    sDisplayView integerView = view;
    integerView.rangeMin = 0.0;
    integerView.rangeMax = 1.0;
    const sDisplayView& kernelView = floating ? view : integerView;
    const bool subByte = !floating && (depth == 1 || depth == 4);

    if(channels == 1)
    {
        if(subByte)
            return depth == 1 ? ConvertGray1BitToBuffer(page, view) : ConvertGray4BitToBuffer(page, view);
        return WithSampleType(page, [&]<typename T>() { return ConvertGrayToBuffer<T>(page, kernelView); });
    }
    if(channels == 2)
    {
        if(floating && (extra.hasFT || extra.hasRFT))
            return ConvertExtraDataFTToBuffer(page, extra, view);
        if(subByte)
            return depth == 1 ? ConvertMultiChannel1BitToBuffer(page, view)
                              : ConvertMultiChannel4BitToBuffer(page, view);
        return WithSampleType(page, [&]<typename T>() { return ConvertTwoChannelToBuffer<T>(page, kernelView); });
    }
    if(channels < 3 || channels > 10)
        return EResult_UnknownError;
    const bool colorSequence = IsDisplayColorSequence(page);
    if(channels == 3 && colorSequence)
    {
        if(subByte)
            return depth == 1 ? ConvertColorSequence3_1BitToBuffer(page, view)
                              : ConvertColorSequence3_4BitToBuffer(page, view);
        return WithSampleType(page, [&]<typename T>() { return ConvertColorSequence3ToBuffer<T>(page, kernelView); });
    }
    if(channels == 4 && colorSequence)
    {
        if(subByte)
            return depth == 1 ? ConvertColorSequence4_1BitToBuffer(page, view)
                              : ConvertColorSequence4_4BitToBuffer(page, view);
        return WithSampleType(page, [&]<typename T>() { return ConvertColorSequence4ToBuffer<T>(page, kernelView); });
    }
    if(subByte)
        return depth == 1 ? ConvertMultiChannel1BitToBuffer(page, view) : ConvertMultiChannel4BitToBuffer(page, view);
    return WithSampleType(page, [&]<typename T>() { return ConvertMultiChannelToBuffer<T>(page, kernelView); });
}

CResult GetDisplayPageRange(const Base::CQVImagePage& page, const sDisplayExtraData& extra, double& minimum,
                            double& maximum)
{
    if(!Base::IsPixelFormatUnlimited(page.GetPixelFormat()) || !page.IsFloatingPoint())
        return EResult_DifferentType;
    const bool single = page.GetDepth() == 32;
    if(!single && page.GetDepth() != 64)
        return EResult_UnknownError;
    if(page.GetChannels() == 1)
        return single ? GetRangeOfFloatGray<float>(page, minimum, maximum)
                      : GetRangeOfFloatGray<double>(page, minimum, maximum);
    if(page.GetChannels() == 2)
        return single ? GetRangeOfFloatTwoChannel<float>(page, extra, minimum, maximum)
                      : GetRangeOfFloatTwoChannel<double>(page, extra, minimum, maximum);
    if(page.GetChannels() >= 3 && page.GetChannels() <= 10)
        return single ? GetRangeOfFloatMultiChannel<float>(page, minimum, maximum)
                      : GetRangeOfFloatMultiChannel<double>(page, minimum, maximum);
    return EResult_UnknownError;
}
} // namespace Foundation
} // namespace PixoriaLib
