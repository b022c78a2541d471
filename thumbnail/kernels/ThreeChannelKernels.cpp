// Three channels in colour: the direct rule (default order, BGR, RGB), YCbCr and HSV.
#include "KernelSupport.h"

namespace VantoriumThumbnail
{
namespace
{
enum class EColourRule
{
    Direct,
    YCbCr,
    HSV
};
} // namespace

template<typename T>
void CQVImageDecoder::InternalConvertQVImageCh3ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    std::vector<std::uint8_t> pixel(static_cast<std::size_t>(m_PixelBytes) < 3 * sizeof(T) ? 3 * sizeof(T)
                                                                                           : m_PixelBytes);
    sColorSequenceInfo info;
    GetColorSequenceInfo(info);
    if(!info.m_ChannelIndex)
        return;
    const int t[3] = {info.m_ChannelIndex[0], info.m_ChannelIndex[1], info.m_ChannelIndex[2]};
    const double fullScale = FullScale(m_Depth);
    const double midOffset = HalfScale(m_Depth);
    const int shift = m_Depth - 8;
    const std::int32_t sequence = info.m_ColorSequence;
    const EColourRule rule = (sequence == 9 || sequence == 10)  ? EColourRule::HSV
                             : (sequence >= 6 && sequence <= 8) ? EColourRule::YCbCr
                                                                : EColourRule::Direct;

    // Unit-range value (luma, hue, saturation, value) and centred chroma of a stored value.
    auto unit = [&](T v) -> double { return UnitValue(v, m_ValueType, fullScale, midOffset); };
    auto chroma = [&](T v) -> double {
        if constexpr(std::is_floating_point_v<T>)
            return unit(v) - 0.5;
        else if(m_ValueType == 1)
            return static_cast<double>(v) / fullScale;
        else
            return static_cast<double>(v) / fullScale - 0.5;
    };

    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            T value[3];
            ReadChannelValues(rowPosition + static_cast<std::uint64_t>(m_ColumnOffsets[x]), t, pixel.data(), value);
            std::uint8_t* out = row + 3 * x;
            if(rule == EColourRule::Direct)
            {
                out[0] = DirectLevel(value[0], shift);
                out[1] = DirectLevel(value[1], shift);
                out[2] = DirectLevel(value[2], shift);
            }
            else if(rule == EColourRule::YCbCr)
                WriteYCbCrPixel(out, unit(value[0]), chroma(value[1]), chroma(value[2]));
            else
                WriteHsvPixel(out, unit(value[0]) * 360.0, unit(value[1]), unit(value[2]));
        }
    }
    m_KernelDrew = true;
}

VANTORIUM_INSTANTIATE_KERNEL(InternalConvertQVImageCh3ToDIB)
} // namespace VantoriumThumbnail
