// Coordinate pages: the grey level of the Z channel (three-channel orders) or the V channel
// (four-channel orders); the mean of all channels when the channel count does not fit the order.
#include "KernelSupport.h"

#include "ThumbnailExtraDataXYZ.h"

namespace VantoriumThumbnail
{
template<typename T>
void CQVImageDecoder::InternalConvertQVImageXYZToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    const CQVImageExtraDataXYZ* xyz = nullptr;
    for(CQVImageExtraDataBase* object : m_ExtraData)
        if(object && object->GetExtraDataType() == EImageExtraDataType_XYZ)
        {
            xyz = dynamic_cast<const CQVImageExtraDataXYZ*>(object);
            break;
        }
    if(!xyz)
        return;

    int required = 3;
    int shown = 2;
    switch(xyz->GetXYZSequence())
    {
    case EXYZSequence_ZYX:
        shown = 0;
        break;
    case EXYZSequence_XYZV:
        required = 4;
        shown = 3;
        break;
    case EXYZSequence_VZYX:
        required = 4;
        shown = 0;
        break;
    case EXYZSequence_VXYZ:
        required = 4;
        shown = 0;
        break;
    case EXYZSequence_ZYXV:
        required = 4;
        shown = 3;
        break;
    default:
        break;
    }
    const bool showChannel = m_Channels == required;
    const std::uint64_t step =
        m_IsPlanar ? static_cast<std::uint64_t>(m_PlaneSize) : static_cast<std::uint64_t>(m_ValueBytes);
    const int shift = m_Depth - 8;
    const int n = m_Channels;

    auto readChannel = [&](std::uint64_t base, int k) -> T {
        T value;
        ReadPixelBytes(&value, sizeof(T), base + static_cast<std::uint64_t>(k) * step);
        return value;
    };

    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y) + m_TargetOffsets[0];
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            const std::uint64_t base = rowPosition + static_cast<std::uint64_t>(m_ColumnOffsets[x]);
            std::uint8_t level;
            if(showChannel)
            {
                const T value = readChannel(base, shown);
                if constexpr(std::is_floating_point_v<T>)
                    level = FloatLevel(value);
                else
                    level = IntegerLevel(value, m_ValueType, shift);
            }
            else if constexpr(std::is_floating_point_v<T>)
            {
                double sum = 0.0;
                for(int k = 0; k < n; ++k)
                    sum += static_cast<double>(readChannel(base, k));
                level = FloatLevel(static_cast<T>(sum / static_cast<double>(n)));
            }
            else if(m_ValueType == 1)
            {
                std::int16_t sum = 0;
                for(int k = 0; k < n; ++k)
                    sum = static_cast<std::int16_t>(
                        sum + static_cast<std::int16_t>(ShiftedSigned(readChannel(base, k), shift)));
                const std::int64_t quotient = static_cast<std::int64_t>(sum) / n;
                level = static_cast<std::uint8_t>(static_cast<std::uint64_t>(quotient + 128) & 0xFFu);
            }
            else
            {
                std::uint16_t sum = 0;
                for(int k = 0; k < n; ++k)
                    sum = static_cast<std::uint16_t>(
                        sum + static_cast<std::uint16_t>(ShiftedUnsigned(readChannel(base, k), shift)));
                level = static_cast<std::uint8_t>((sum / n) & 0xFF);
            }
            WriteGrey(row + 3 * x, level);
        }
    }
    m_KernelDrew = true;
}

VANTORIUM_INSTANTIATE_KERNEL(InternalConvertQVImageXYZToDIB)
} // namespace VantoriumThumbnail
