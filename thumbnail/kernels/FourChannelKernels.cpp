// Four channels: the RGB family (the fourth channel takes no part) and CMYK / KYMC.
#include "KernelSupport.h"

namespace VantoriumThumbnail
{
template<typename T>
void CQVImageDecoder::InternalConvertQVImageCh4ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    std::vector<std::uint8_t> pixel(static_cast<std::size_t>(m_PixelBytes) < 4 * sizeof(T) ? 4 * sizeof(T) : m_PixelBytes);
    sColorSequenceInfo info;
    GetColorSequenceInfo(info);
    if(!info.m_ChannelIndex)
        return;
    const int t[4] = {info.m_ChannelIndex[0], info.m_ChannelIndex[1], info.m_ChannelIndex[2], info.m_ChannelIndex[3]};
    const double fullScale = FullScale(m_Depth);
    const double midOffset = MidOffset(m_Depth);
    const int shift = m_Depth - 8;
    const bool cmyk = info.m_ColorSequence == 11 || info.m_ColorSequence == 12;

    // The fraction of full ink of a stored value.
    auto ink = [&](T v) -> double {
        if constexpr(std::is_floating_point_v<T>)
        {
            const double d = static_cast<double>(v);
            return d < 0.0 ? 0.0 : (d > 1.0 ? 1.0 : d);
        }
        else if(m_ValueType == 1)
            return (static_cast<double>(v) + midOffset) / fullScale;
        else
            return static_cast<double>(v) / fullScale;
    };
    auto direct = [&](T v) -> std::uint8_t {
        if constexpr(std::is_floating_point_v<T>)
            return FloatLevel(v);
        else
            return IntegerLevel(v, m_ValueType, shift);
    };

    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            const std::uint64_t position = rowPosition + static_cast<std::uint64_t>(m_ColumnOffsets[x]);
            T value[4];
            if(m_IsPlanar)
            {
                for(int k = 0; k < 4; ++k)
                    ReadPixelBytes(&value[k], sizeof(T), position + static_cast<std::uint64_t>(t[k]) * static_cast<std::uint64_t>(m_PlaneSize));
            }
            else
            {
                ReadPixelBytes(pixel.data(), m_PixelBytes, position);
                for(int k = 0; k < 4; ++k)
                    value[k] = LoadValue<T>(pixel.data(), t[k]);
            }
            std::uint8_t* out = row + 3 * x;
            if(cmyk)
            {
                const double k = 1.0 - ink(value[3]);
                out[2] = LevelFromProduct((1.0 - ink(value[0])) * 255.0 * k);
                out[1] = LevelFromProduct((1.0 - ink(value[1])) * 255.0 * k);
                out[0] = LevelFromProduct((1.0 - ink(value[2])) * 255.0 * k);
            }
            else
            {
                out[0] = direct(value[0]);
                out[1] = direct(value[1]);
                out[2] = direct(value[2]);
            }
        }
    }
    m_KernelDrew = true;
}

VANTORIUM_INSTANTIATE_KERNEL(InternalConvertQVImageCh4ToDIB)
} // namespace VantoriumThumbnail
