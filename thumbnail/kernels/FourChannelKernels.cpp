// Four channels: the RGB family (the fourth channel takes no part) and CMYK / KYMC.
#include "KernelSupport.h"

namespace VantoriumThumbnail
{
template<typename T>
void CQVImageDecoder::InternalConvertQVImageCh4ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    std::vector<std::uint8_t> pixel(static_cast<std::size_t>(m_PixelBytes) < 4 * sizeof(T) ? 4 * sizeof(T)
                                                                                           : m_PixelBytes);
    sColorSequenceInfo info;
    GetColorSequenceInfo(info);
    if(!info.m_ChannelIndex)
        return;
    const int t[4] = {info.m_ChannelIndex[0], info.m_ChannelIndex[1], info.m_ChannelIndex[2], info.m_ChannelIndex[3]};
    const double fullScale = FullScale(m_Depth);
    const double midOffset = HalfScale(m_Depth);
    const int shift = m_Depth - 8;
    const bool cmyk = info.m_ColorSequence == 11 || info.m_ColorSequence == 12;

    // The fraction of full ink of a stored value.
    auto ink = [&](T v) -> double { return UnitValue(v, m_ValueType, fullScale, midOffset); };

    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            T value[4];
            ReadChannelValues(rowPosition + static_cast<std::uint64_t>(m_ColumnOffsets[x]), t, pixel.data(), value);
            std::uint8_t* out = row + 3 * x;
            if(cmyk)
                WriteCmykPixel(out, ink(value[0]), ink(value[1]), ink(value[2]), ink(value[3]));
            else
            {
                out[0] = DirectLevel(value[0], shift);
                out[1] = DirectLevel(value[1], shift);
                out[2] = DirectLevel(value[2], shift);
            }
        }
    }
    m_KernelDrew = true;
}

VANTORIUM_INSTANTIATE_KERNEL(InternalConvertQVImageCh4ToDIB)
} // namespace VantoriumThumbnail
