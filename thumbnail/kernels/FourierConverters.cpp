// Two-channel floating pages that hold a complex Fourier transform (channel 0 real, channel 1 imaginary):
// the grey level of the magnitude of each sampled value against the largest magnitude that the
// Fourier extra data stores.
#include "KernelSupport.h"
#include "MagnitudeScale.h"

#include "ThumbnailExtraDataFT.h"

namespace VantoriumThumbnail
{
namespace
{
constexpr double WideBound = 1.8446743e19;
}

template<typename F>
void CQVImageDecoder::DrawFourierMagnitudeIn(float maximum, std::uint64_t planeDistance)
{
    const F range = static_cast<F>(maximum);
    const TMagnitudeScale<F> scale(range, std::log(range));
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        std::int64_t previousColumn = -1;
        std::uint8_t level = 0;
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            const std::int64_t column = m_ColumnOffsets[x];
            if(column != previousColumn)
            {
                const std::uint64_t base = rowPosition + static_cast<std::uint64_t>(column);
                double a = 0.0;
                double b = 0.0;
                if(m_Depth == 64)
                {
                    double value[2];
                    ReadPixelBytes(&value[0], 8, base);
                    ReadPixelBytes(&value[1], 8, base + planeDistance);
                    a = value[0];
                    b = value[1];
                }
                else
                {
                    float value[2];
                    ReadPixelBytes(&value[0], 4, base);
                    ReadPixelBytes(&value[1], 4, base + planeDistance);
                    a = value[0];
                    b = value[1];
                }
                const double magnitude = std::sqrt(b * b + a * a);
                level = scale.Level(static_cast<F>(magnitude));
                previousColumn = column;
            }
            WriteGrey(row + 3 * x, level);
        }
    }
    m_KernelDrew = true;
}

void CQVImageDecoder::DrawFourierMagnitude(bool fromPlaneSize)
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    const CQVImageExtraDataFourierBlock* block = nullptr;
    for(CQVImageExtraDataBase* object : m_ExtraData)
        if(object && object->GetExtraDataType() == EImageExtraDataType_FT)
        {
            block = dynamic_cast<CQVImageExtraDataFT*>(object);
            break;
        }
    if(!block)
        for(CQVImageExtraDataBase* object : m_ExtraData)
            if(object && object->GetExtraDataType() == EImageExtraDataType_RFT)
            {
                block = dynamic_cast<CQVImageExtraDataRFT*>(object);
                break;
            }
    if(!block)
        return;
    const float maximum = static_cast<float>(block->GetMaxValue());
    if(m_Depth != 32 && m_Depth != 64)
        return;
    std::uint64_t planeDistance = static_cast<std::uint64_t>(m_ValueBytes);
    if(m_IsPlanar)
        planeDistance = fromPlaneSize ? static_cast<std::uint64_t>(m_PlaneSize)
                                      : static_cast<std::uint64_t>(m_WidthStep) * static_cast<std::uint64_t>(m_Height);
    if(m_Depth == 64 || static_cast<double>(maximum) > WideBound)
        DrawFourierMagnitudeIn<double>(maximum, planeDistance);
    else
        DrawFourierMagnitudeIn<float>(maximum, planeDistance);
}

void CQVImageDecoder::InternalConvertQVImageFTToDIB()
{
    DrawFourierMagnitude(false);
}

void CQVImageDecoder::InternalConvertQVImageLogScaleCh2ToDIB()
{
    DrawFourierMagnitude(true);
}
} // namespace VantoriumThumbnail
