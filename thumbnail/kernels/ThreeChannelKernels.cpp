// Three channels in colour: the direct rule (default order, BGR, RGB), YCbCr and HSV.
#include "KernelSupport.h"

namespace VantoriumThumbnail
{
namespace
{
enum class EColourRule { Direct, YCbCr, HSV };

// Colour-model components in double precision; a result becomes a level by truncation.
std::uint8_t LimitedLevel(double value)
{
    if(!(value < 1.0))
        value = 1.0;
    if(!(value > 0.0))
        value = 0.0;
    return LevelFromProduct(value * 255.0);
}
} // namespace

template<typename T>
void CQVImageDecoder::InternalConvertQVImageCh3ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    std::vector<std::uint8_t> pixel(static_cast<std::size_t>(m_PixelBytes) < 3 * sizeof(T) ? 3 * sizeof(T) : m_PixelBytes);
    sColorSequenceInfo info;
    GetColorSequenceInfo(info);
    if(!info.m_ChannelIndex)
        return;
    const int t[3] = {info.m_ChannelIndex[0], info.m_ChannelIndex[1], info.m_ChannelIndex[2]};
    const double fullScale = FullScale(m_Depth);
    const double midOffset = MidOffset(m_Depth);
    const int shift = m_Depth - 8;
    const std::int32_t sequence = info.m_ColorSequence;
    const EColourRule rule = (sequence == 9 || sequence == 10) ? EColourRule::HSV
                             : (sequence >= 6 && sequence <= 8) ? EColourRule::YCbCr : EColourRule::Direct;

    // Unit-range value (luma, hue, saturation, value) and centred chroma of a stored value.
    auto unit = [&](T v) -> double {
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
    auto chroma = [&](T v) -> double {
        if constexpr(std::is_floating_point_v<T>)
            return unit(v) - 0.5;
        else if(m_ValueType == 1)
            return static_cast<double>(v) / fullScale;
        else
            return static_cast<double>(v) / fullScale - 0.5;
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
            T value[3];
            if(m_IsPlanar)
            {
                for(int k = 0; k < 3; ++k)
                    ReadPixelBytes(&value[k], sizeof(T), position + static_cast<std::uint64_t>(t[k]) * static_cast<std::uint64_t>(m_PlaneSize));
            }
            else
            {
                ReadPixelBytes(pixel.data(), m_PixelBytes, position);
                for(int k = 0; k < 3; ++k)
                    value[k] = LoadValue<T>(pixel.data(), t[k]);
            }
            std::uint8_t* out = row + 3 * x;
            if(rule == EColourRule::Direct)
            {
                out[0] = direct(value[0]);
                out[1] = direct(value[1]);
                out[2] = direct(value[2]);
            }
            else if(rule == EColourRule::YCbCr)
            {
                const double luma = unit(value[0]);
                const double cb = chroma(value[1]);
                const double cr = chroma(value[2]);
                out[2] = LimitedLevel(cr * 1.403 + luma);
                out[1] = LimitedLevel((luma - cb * 0.344) - cr * 0.714);
                out[0] = LimitedLevel(cb * 1.773 + luma);
            }
            else
            {
                const double h = unit(value[0]) * 360.0;
                const double s = unit(value[1]);
                const double v = unit(value[2]);
                const double q = v * s;
                const double xc = (1.0 - std::fabs(std::fmod(h / 60.0, 2.0) - 1.0)) * q;
                const double m = v - q;
                double r, g, b;
                if(h < 60.0) { r = q; g = xc; b = 0.0; }
                else if(h < 120.0) { r = xc; g = q; b = 0.0; }
                else if(h < 180.0) { r = 0.0; g = q; b = xc; }
                else if(h < 240.0) { r = 0.0; g = xc; b = q; }
                else if(h < 300.0) { r = xc; g = 0.0; b = q; }
                else { r = q; g = 0.0; b = xc; }
                out[2] = LevelFromProduct((r + m) * 255.0);
                out[1] = LevelFromProduct((g + m) * 255.0);
                out[0] = LevelFromProduct((b + m) * 255.0);
            }
        }
    }
    m_KernelDrew = true;
}

VANTORIUM_INSTANTIATE_KERNEL(InternalConvertQVImageCh3ToDIB)
} // namespace VantoriumThumbnail
