// Pages of discrete cosine (CT) or sine (ST) transform coefficients: the grey level of the
// magnitude over all channels of each sampled pixel against the largest value that the extra data
// stores.
#include "KernelSupport.h"
#include "MagnitudeScale.h"

#include "ThumbnailExtraDataCT.h"

namespace VantoriumThumbnail
{
namespace
{
constexpr double WideBound = 1.8446743e19;
}

// F: precision of the arithmetic; S: stored sample type.
template<typename F, typename S>
void CQVImageDecoder::DrawTransformMagnitudeIn(F range, F top, std::uint64_t planeDistance)
{
    const TMagnitudeScale<F> scale(range, top);
    const int n = m_Channels;
    const std::uint64_t step = m_IsPlanar ? planeDistance : static_cast<std::uint64_t>(m_ValueBytes);
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y) + m_TargetOffsets[0];
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        std::int64_t previousColumn = 0;
        std::uint8_t level = 0;
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            const std::int64_t column = m_ColumnOffsets[x];
            if(x == 0 || column != previousColumn)
            {
                const std::uint64_t base = rowPosition + static_cast<std::uint64_t>(column);
                F sum = 0;
                for(int k = 0; k < n; ++k)
                {
                    S sample;
                    ReadPixelBytes(&sample, sizeof(S), base + static_cast<std::uint64_t>(k) * step);
                    const F value = static_cast<F>(sample);
                    sum += value * value;
                }
                level = scale.Level(std::sqrt(sum));
                previousColumn = column;
            }
            WriteGrey(row + 3 * x, level);
        }
    }
    m_KernelDrew = true;
}

void CQVImageDecoder::DrawTransformMagnitude(std::int32_t type)
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    const CQVImageExtraDataTransformBlock* block = nullptr;
    for(CQVImageExtraDataBase* object : m_ExtraData)
        if(object && object->GetExtraDataType() == type)
        {
            if(type == EImageExtraDataType_CT)
                block = dynamic_cast<CQVImageExtraDataCT*>(object);
            else
                block = dynamic_cast<CQVImageExtraDataST*>(object);
            break;
        }
    if(!block)
        return;
    const double maximum = block->GetMaxValue();
    const int n = m_Channels;
    const std::uint64_t planeDistance =
        m_IsPlanar ? static_cast<std::uint64_t>(m_WidthStep) * static_cast<std::uint64_t>(m_Height) : 0;
    if(m_Depth == 32)
    {
        const double test = std::sqrt(static_cast<double>(n) * (maximum * maximum));
        if(test > WideBound)
        {
            double squares = 0.0;
            for(int k = 0; k < n; ++k)
                squares += maximum * maximum;
            DrawTransformMagnitudeIn<double, float>(maximum, std::log(std::sqrt(squares)), planeDistance);
        }
        else
        {
            const float range = static_cast<float>(maximum);
            DrawTransformMagnitudeIn<float, float>(range, std::log(range), planeDistance);
        }
    }
    else if(m_Depth == 64)
        DrawTransformMagnitudeIn<double, double>(maximum, std::log(maximum), planeDistance);
}

void CQVImageDecoder::InternalConvertQVImageCTToDIB()
{
    DrawTransformMagnitude(EImageExtraDataType_CT);
}

void CQVImageDecoder::InternalConvertQVImageSTToDIB()
{
    DrawTransformMagnitude(EImageExtraDataType_ST);
}
} // namespace VantoriumThumbnail
