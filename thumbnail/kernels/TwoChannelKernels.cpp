// Two channels: a grey pixel from the average of both values.
#include "KernelSupport.h"

namespace VantoriumThumbnail
{
template<typename T>
void CQVImageDecoder::InternalConvertQVImageCh2ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(m_PixelBytes) < 2 * sizeof(T) ? 2 * sizeof(T)
                                                                                             : m_PixelBytes);
    const int shift = m_Depth - 8;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            const std::uint64_t base = rowPosition + static_cast<std::uint64_t>(m_ColumnOffsets[x]);
            T c0;
            T c1;
            if(m_IsPlanar)
            {
                ReadPixelBytes(&c0, sizeof(T), base);
                ReadPixelBytes(&c1, sizeof(T), base + static_cast<std::uint64_t>(m_PlaneSize));
            }
            else
            {
                ReadPixelBytes(scratch.data(), m_PixelBytes, base);
                c0 = LoadValue<T>(scratch.data(), 0);
                c1 = LoadValue<T>(scratch.data(), 1);
            }
            std::uint8_t level;
            if constexpr(std::is_floating_point_v<T>)
            {
                const T sum = c0 + c1;
                level = FloatLevel(static_cast<T>(sum * T(0.5)));
            }
            else if(m_ValueType == 1)
            {
                const std::int64_t average = (ShiftedSigned(c0, shift) + ShiftedSigned(c1, shift)) / 2;
                level = static_cast<std::uint8_t>(static_cast<std::uint64_t>(average + 128) & 0xFFu);
            }
            else
            {
                const std::uint64_t average = (ShiftedUnsigned(c0, shift) + ShiftedUnsigned(c1, shift)) >> 1;
                level = static_cast<std::uint8_t>(average & 0xFFu);
            }
            WriteGrey(row + 3 * x, level);
        }
    }
    m_KernelDrew = true;
}

VANTORIUM_INSTANTIATE_KERNEL(InternalConvertQVImageCh2ToDIB)
} // namespace VantoriumThumbnail
