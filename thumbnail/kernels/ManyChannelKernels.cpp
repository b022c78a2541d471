// Five or more channels, and three or four channels without a fitting colour sequence: a grey
// pixel from the average of all channels.
#include "KernelSupport.h"

namespace VantoriumThumbnail
{
template<typename T>
void CQVImageDecoder::InternalConvertQVImageChOver5ToDIB()
{
    if(!m_Source || m_PixelBytes < 1 || m_Channels < 1)
        return;
    const int n = m_Channels;
    const std::size_t pixelSize = static_cast<std::size_t>(n) * sizeof(T);
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(m_PixelBytes) < pixelSize ? pixelSize : m_PixelBytes);
    const int shift = m_Depth - 8;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            const std::uint64_t base = rowPosition + static_cast<std::uint64_t>(m_ColumnOffsets[x]);
            if(m_IsPlanar)
                for(int k = 0; k < n; ++k)
                    ReadPixelBytes(scratch.data() + k * sizeof(T), sizeof(T),
                                   base + static_cast<std::uint64_t>(k) * static_cast<std::uint64_t>(m_PlaneSize));
            else
                ReadPixelBytes(scratch.data(), m_PixelBytes, base);

            std::uint8_t level;
            if constexpr(std::is_floating_point_v<T>)
            {
                double sum = 0.0;
                for(int k = 0; k < n; ++k)
                    sum += static_cast<double>(LoadValue<T>(scratch.data(), k));
                level = FloatLevel(static_cast<T>(sum / static_cast<double>(n)));
            }
            else if(m_ValueType == 1)
            {
                std::int16_t sum = 0;
                for(int k = 0; k < n; ++k)
                    sum = static_cast<std::int16_t>(
                        sum + static_cast<std::int16_t>(ShiftedSigned(LoadValue<T>(scratch.data(), k), shift)));
                const int average = sum / n;
                level = static_cast<std::uint8_t>(static_cast<unsigned>(average + 128) & 0xFFu);
            }
            else
            {
                std::uint16_t sum = 0;
                for(int k = 0; k < n; ++k)
                    sum = static_cast<std::uint16_t>(
                        sum + static_cast<std::uint16_t>(ShiftedUnsigned(LoadValue<T>(scratch.data(), k), shift)));
                level = static_cast<std::uint8_t>((sum / n) & 0xFF);
            }
            WriteGrey(row + 3 * x, level);
        }
    }
    m_KernelDrew = true;
}

VANTORIUM_INSTANTIATE_KERNEL(InternalConvertQVImageChOver5ToDIB)
} // namespace VantoriumThumbnail
