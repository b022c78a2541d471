// The conversion kernels: one per channel layout and sample type. Each draws the visible part of a
// page into the destination and returns its result code: EResult_OK after drawing,
// EResult_UnknownError when nothing of the page is visible, EResult_NotEnoughMemory when its tables
// cannot be allocated, and the codes of its own checks.
#pragma once

#include "BlockAveraging.h"
#include "CResult.h"
#include "DisplayPage.h"

namespace PixoriaLib
{
namespace Foundation
{
// One channel: gray levels, or label colours in segmentation mode.
template<typename T>
CResult ConvertGrayToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
// Two channels: the gray of their mean.
template<typename T>
CResult ConvertTwoChannelToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
// Three channels forming a colour sequence.
template<typename T>
CResult ConvertColorSequence3ToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
// Four channels forming a colour sequence.
template<typename T>
CResult ConvertColorSequence4ToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
// Three to ten channels without a colour sequence: the gray of their mean.
template<typename T>
CResult ConvertMultiChannelToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
// Point images: the Z or V channel as gray, or the mean of all channels.
template<typename T>
CResult ConvertXYZToBuffer(const Base::CQVImagePage& page, const sDisplayExtraData& extra, const sDisplayView& view);

// Pages of 1 and 4 bits.
CResult ConvertGray1BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
CResult ConvertGray4BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
CResult ConvertColorSequence3_1BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
CResult ConvertColorSequence3_4BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
CResult ConvertColorSequence4_1BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
CResult ConvertColorSequence4_4BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
CResult ConvertMultiChannel1BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);
CResult ConvertMultiChannel4BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view);

// Transform results shown as magnitudes.
CResult ConvertExtraDataCTToBuffer(const Base::CQVImagePage& page, const sDisplayExtraData& extra,
                                   const sDisplayView& view);
CResult ConvertExtraDataSTToBuffer(const Base::CQVImagePage& page, const sDisplayExtraData& extra,
                                   const sDisplayView& view);
CResult ConvertExtraDataFTToBuffer(const Base::CQVImagePage& page, const sDisplayExtraData& extra,
                                   const sDisplayView& view);

// The smallest and largest sample of a floating page (T float or double).
template<typename T>
CResult GetRangeOfFloatGray(const Base::CQVImagePage& page, double& minimum, double& maximum);
template<typename T>
CResult GetRangeOfFloatTwoChannel(const Base::CQVImagePage& page, const sDisplayExtraData& extra, double& minimum,
                                  double& maximum);
template<typename T>
CResult GetRangeOfFloatMultiChannel(const Base::CQVImagePage& page, double& minimum, double& maximum);

// The conversion of the selected page of an image, with the blocks the entry read of it: the scale
// check and the choice of the kernel (EResult_UnknownError when no kernel serves the page).
CResult ConvertDisplayPage(const Base::CQVImagePage& page, const sDisplayExtraData& extra, const sDisplayView& view);
// The value range of a floating page of unlimited range (EResult_DifferentType for other pages).
CResult GetDisplayPageRange(const Base::CQVImagePage& page, const sDisplayExtraData& extra, double& minimum,
                            double& maximum);

#define PIXORIA_DECLARE_DISPLAY_KERNELS(T)                                                                             \
    extern template CResult ConvertGrayToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);                    \
    extern template CResult ConvertTwoChannelToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);              \
    extern template CResult ConvertColorSequence3ToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);          \
    extern template CResult ConvertColorSequence4ToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);          \
    extern template CResult ConvertMultiChannelToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);            \
    extern template CResult ConvertXYZToBuffer<T>(const Base::CQVImagePage&, const sDisplayExtraData&,                 \
                                                  const sDisplayView&);
PIXORIA_DISPLAY_SAMPLE_TYPES(PIXORIA_DECLARE_DISPLAY_KERNELS)
#undef PIXORIA_DECLARE_DISPLAY_KERNELS

#define PIXORIA_DECLARE_DISPLAY_RANGES(T)                                                                              \
    extern template CResult GetRangeOfFloatGray<T>(const Base::CQVImagePage&, double&, double&);                       \
    extern template CResult GetRangeOfFloatTwoChannel<T>(const Base::CQVImagePage&, const sDisplayExtraData&, double&, \
                                                         double&);                                                     \
    extern template CResult GetRangeOfFloatMultiChannel<T>(const Base::CQVImagePage&, double&, double&);
PIXORIA_DECLARE_DISPLAY_RANGES(float)
PIXORIA_DECLARE_DISPLAY_RANGES(double)
#undef PIXORIA_DECLARE_DISPLAY_RANGES
} // namespace Foundation
} // namespace PixoriaLib
