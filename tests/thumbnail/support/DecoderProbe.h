// A decoder that lets the tests reach its protected members.
#pragma once

#include "CQVImageDecoder.h"

namespace QvifTest
{
class DecoderProbe : public VantoriumThumbnail::CQVImageDecoder
{
public:
    using CQVImageDecoder::CQVImageDecoder;

    using CQVImageDecoder::CalculatePixelSizeBit;
    using CQVImageDecoder::CalculatePixelSizeByte;
    using CQVImageDecoder::CalculateWidthStep;
    using CQVImageDecoder::ConvertPolynomialToLinear;
    using CQVImageDecoder::Get1BitImagePosition;
    using CQVImageDecoder::Get4BitImagePosition;
    using CQVImageDecoder::GetWidthBytes;
    using CQVImageDecoder::m_ExtraData;
    using CQVImageDecoder::m_LevelTable;
    using CQVImageDecoder::m_Source;
    using CQVImageDecoder::MakeThumbnail;
    using CQVImageDecoder::MakeThumbnail2;
    using CQVImageDecoder::MakeThumbnail3;
};
} // namespace QvifTest
