#include "CQVImageDisplayUtilities.h"

#include <cmath>

#include "CQVImage.h"
#include "ColorSequenceOrder.h"
#include "DisplayKernels.h"
#include "DisplayTables.h"

namespace PixoriaLib
{
namespace Foundation
{
CQVImageDisplayUtilities& CQVImageDisplayUtilities::GetObjectW()
{
    static CQVImageDisplayUtilities object;
    return object;
}

bool CQVImageDisplayUtilities::Initialize()
{
    DisplayFloatTable();
    GetObjectW().bInitialized.store(true, std::memory_order_release);
    return true;
}

bool CQVImageDisplayUtilities::IsInitialized()
{
    return GetObjectW().bInitialized.load(std::memory_order_acquire);
}

const unsigned char* CQVImageDisplayUtilities::GetFloatTable()
{
    if(!IsInitialized())
        Initialize();
    return DisplayFloatTable();
}

const unsigned int* CQVImageDisplayUtilities::GetIntensitySpectrumTable()
{
    if(!IsInitialized())
        Initialize();
    return DisplayIntensitySpectrumTable();
}

const unsigned int* CQVImageDisplayUtilities::GetSegmentationColorTable()
{
    if(!IsInitialized())
        Initialize();
    return DisplaySegmentationColorTable();
}

long long CQVImageDisplayUtilities::GetAlignedRowStrideBytes(long long i64Width, long long i64BytesPerPixel)
{
    return (i64Width * i64BytesPerPixel + 3) & ~3LL;
}

const CResult CQVImageDisplayUtilities::GetRangeOfFloatImage(const Base::CQVImage* pImage, double& f64Min,
                                                             double& f64Max)
{
    if(!pImage)
        return EResult_NullPointer;
    const Base::CQVImagePage* page = pImage->GetSelectedPage();
    if(!page)
        return EResult_UnknownError;
    return GetDisplayPageRange(*page, ReadDisplayExtraData(*page), f64Min, f64Max);
}

const CResult CQVImageDisplayUtilities::ConvertQVImageToBuffer(const Base::CQVImage* pImage, unsigned char* pBuffer,
                                                               long long i64Width, long long i64Height,
                                                               const CQVPoint<double>* pOffset, double f64ScaleX,
                                                               double f64ScaleY, double f64RangeMin, double f64RangeMax,
                                                               bool bPixelSegmentationMode,
                                                               bool bReductionInterpolation, sBufferFormat sFormat)
{
    if(!pImage)
        return EResult_UnknownError;
    const Base::CQVImagePage* page = pImage->GetSelectedPage();
    if(!page)
        return EResult_UnknownError;

    sDisplayView view;
    view.buffer = pBuffer;
    view.width = i64Width;
    view.height = i64Height;
    if(pOffset)
    {
        view.hasOffset = true;
        view.offsetX = pOffset->x;
        view.offsetY = pOffset->y;
    }
    view.scaleX = f64ScaleX;
    view.scaleY = f64ScaleY;
    view.rangeMin = f64RangeMin;
    view.rangeMax = f64RangeMax;
    view.pixelSegmentationMode = bPixelSegmentationMode;
    view.reductionInterpolation = bReductionInterpolation;
    view.format = sFormat;
    return ConvertDisplayPage(*page, ReadDisplayExtraData(*page), view);
}

const CResult CQVImageDisplayUtilities::ConvertQVImageToBuffer(const Base::CQVImage& image, unsigned char* pBuffer,
                                                               long long i64Width, long long i64Height,
                                                               const CQVPoint<double>* pOffset, double f64ScaleX,
                                                               double f64ScaleY, double f64RangeMin, double f64RangeMax,
                                                               bool bPixelSegmentationMode,
                                                               bool bReductionInterpolation, sBufferFormat sFormat)
{
    return ConvertQVImageToBuffer(&image, pBuffer, i64Width, i64Height, pOffset, f64ScaleX, f64ScaleY, f64RangeMin,
                                  f64RangeMax, bPixelSegmentationMode, bReductionInterpolation, sFormat);
}

bool CQVImageDisplayUtilities::IsColorSequence(const Base::CQVImage* pImage)
{
    if(!pImage || !pImage->IsColor())
        return false;
    const Base::CQVImagePage* page = pImage->GetSelectedPage();
    return page && IsDisplayColorSequence(*page);
}

void CQVImageDisplayUtilities::GetColorSequenceInfo(sColorSequenceInfo& info, const Base::CQVImage* pImage)
{
    if(!pImage || !pImage->GetBuffer())
        return;
    info.Assign(pImage->GetChannels());
    const Base::CQVImagePage* page = pImage->GetSelectedPage();
    int sequence = 0;
    if(!page || !ReadDisplayColorSequence(*page, sequence))
        return;
    info.eColorSequence = static_cast<Base::EColorSequence>(sequence);
    ApplyColorSequenceOrder(sequence, info.pi32ChannelOrder);
}
} // namespace Foundation
} // namespace PixoriaLib
