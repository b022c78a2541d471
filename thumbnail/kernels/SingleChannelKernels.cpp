// One channel: a grey pixel from the one sampled value.
#include "KernelSupport.h"

namespace VantoriumThumbnail
{
template<typename T>
void CQVImageDecoder::InternalConvertQVImageCh1ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(m_PixelBytes) < sizeof(T) ? sizeof(T) : m_PixelBytes);
    const int shift = m_Depth - 8;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            ReadPixelBytes(scratch.data(), m_PixelBytes, rowPosition + static_cast<std::uint64_t>(m_ColumnOffsets[x]));
            const T value = LoadValue<T>(scratch.data(), 0);
            std::uint8_t level;
            if constexpr(std::is_floating_point_v<T>)
                level = FloatLevel(value);
            else
                level = IntegerLevel(value, m_ValueType, shift);
            WriteGrey(row + 3 * x, level);
        }
    }
    m_KernelDrew = true;
}

VANTORIUM_INSTANTIATE_KERNEL(InternalConvertQVImageCh1ToDIB)
} // namespace VantoriumThumbnail
