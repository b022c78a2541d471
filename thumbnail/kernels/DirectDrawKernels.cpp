// The drawing members of the older thumbnail routine MakeThumbnail: no colour sequence and no extra
// data; channel 0 is blue, two and five or more channels are the grey mean, four channels show
// their first three.
#include "KernelSupport.h"

#include <bit>

namespace VantoriumThumbnail
{
namespace
{
bool IsIntegerDepth(int depth)
{
    return depth == 8 || (depth >= 9 && depth <= 16) || depth == 32 || depth == 64;
}

int ContainerBytes(int depth)
{
    if(depth <= 8)
        return 1;
    if(depth <= 16)
        return 2;
    return depth == 32 ? 4 : 8;
}

std::int64_t SignExtend(std::uint64_t raw, int bytes)
{
    switch(bytes)
    {
    case 1:
        return static_cast<std::int8_t>(raw);
    case 2:
        return static_cast<std::int16_t>(raw);
    case 4:
        return static_cast<std::int32_t>(raw);
    default:
        return static_cast<std::int64_t>(raw);
    }
}

std::uint8_t SignedTerm(std::uint64_t raw, int depth)
{
    return SignedLevel(SignExtend(raw, ContainerBytes(depth)), depth - 8);
}

// U(v): 255 or 0 for a bit, 16 times a nibble, the value itself at depth 8, the shifted value above.
std::uint64_t UnsignedTerm(std::uint64_t raw, int depth)
{
    if(depth == 1)
        return raw ? 255u : 0u;
    if(depth == 4)
        return 16u * raw;
    if(depth == 8)
        return raw;
    return raw >> (depth - 8);
}
} // namespace

std::uint64_t CQVImageDecoder::ReadDirectRaw(int channel, std::uint64_t rowPosition, std::int64_t column,
                                             const std::uint8_t* scratch, bool whole)
{
    if(m_Depth == 1 || m_Depth == 4)
    {
        const std::int64_t n = m_Channels;
        std::int64_t bit = 0;
        std::uint64_t planeOffset = 0;
        if(m_IsPlanar)
        {
            bit = m_Depth == 1 ? column : 4 * column;
            planeOffset = static_cast<std::uint64_t>(channel) * static_cast<std::uint64_t>(m_PlaneSize);
        }
        else
            bit = m_Depth == 1 ? column * n + channel : 4 * (column * n + channel);
        std::uint8_t byte = 0;
        ReadPixelBytes(&byte, 1, rowPosition + planeOffset + static_cast<std::uint64_t>(bit / 8));
        const int shift = static_cast<int>(bit % 8);
        return m_Depth == 1 ? (byte >> shift) & 1u : (byte >> shift) & 0x0Fu;
    }
    const int bytes = ContainerBytes(m_Depth);
    std::uint64_t raw = 0;
    if(whole)
        std::memcpy(&raw, scratch + static_cast<std::size_t>(channel) * bytes, static_cast<std::size_t>(bytes));
    else
        ReadPixelBytes(&raw, bytes,
                       rowPosition + static_cast<std::uint64_t>(column) +
                           static_cast<std::uint64_t>(channel) * static_cast<std::uint64_t>(m_PlaneSize));
    return raw;
}

template<typename Pixel>
void CQVImageDecoder::DrawDirect(bool depthOk, Pixel&& pixel)
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    if(!depthOk)
        return;
    const std::size_t scratchSize = static_cast<std::size_t>(m_Channels) * 8u;
    std::vector<std::uint8_t> scratch(static_cast<std::size_t>(m_PixelBytes) < scratchSize ? scratchSize
                                                                                           : m_PixelBytes);
    // One read of the whole pixel for one channel and for interleaved pages of depth 8 and above.
    const bool whole = m_Depth >= 8 && (m_Channels == 1 || !m_IsPlanar);
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* out = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x, out += 3)
        {
            const std::int64_t column = m_ColumnOffsets[x];
            if(whole)
                ReadPixelBytes(scratch.data(), m_PixelBytes, rowPosition + static_cast<std::uint64_t>(column));
            auto raw = [&](int channel) { return ReadDirectRaw(channel, rowPosition, column, scratch.data(), whole); };
            pixel(raw, out);
        }
    }
    m_KernelDrew = true;
}

namespace
{
template<typename F>
F RawFloat(std::uint64_t raw)
{
    if constexpr(sizeof(F) == 4)
        return std::bit_cast<float>(static_cast<std::uint32_t>(raw));
    else
        return std::bit_cast<double>(raw);
}
} // namespace

void CQVImageDecoder::InternalDrawFloatImageCh1()
{
    const bool wide = m_Depth == 64;
    DrawDirect(m_Depth == 32 || wide, [&](auto raw, std::uint8_t* out) {
        WriteGrey(out, wide ? FloatLevel(RawFloat<double>(raw(0))) : FloatLevel(RawFloat<float>(raw(0))));
    });
}

void CQVImageDecoder::InternalDrawFloatImageCh2()
{
    const bool wide = m_Depth == 64;
    DrawDirect(m_Depth == 32 || wide, [&](auto raw, std::uint8_t* out) {
        if(wide)
            WriteGrey(out, FloatLevel((RawFloat<double>(raw(0)) + RawFloat<double>(raw(1))) * 0.5));
        else
            WriteGrey(out, FloatLevel((RawFloat<float>(raw(0)) + RawFloat<float>(raw(1))) * 0.5f));
    });
}

void CQVImageDecoder::InternalDrawFloatImageCh3()
{
    const bool wide = m_Depth == 64;
    DrawDirect(m_Depth == 32 || wide, [&](auto raw, std::uint8_t* out) {
        for(int k = 0; k < 3; ++k)
            out[k] = wide ? FloatLevel(RawFloat<double>(raw(k))) : FloatLevel(RawFloat<float>(raw(k)));
    });
}

void CQVImageDecoder::InternalDrawFloatImageCh4()
{
    InternalDrawFloatImageCh3();
}

void CQVImageDecoder::InternalDrawFloatImageChOver5()
{
    const bool wide = m_Depth == 64;
    const int n = m_Channels;
    DrawDirect(m_Depth == 32 || wide, [&](auto raw, std::uint8_t* out) {
        double sum = 0.0;
        for(int k = 0; k < n; ++k)
            sum += wide ? RawFloat<double>(raw(k)) : static_cast<double>(RawFloat<float>(raw(k)));
        const double mean = sum / n;
        WriteGrey(out, wide ? FloatLevel(mean) : FloatLevel(static_cast<float>(mean)));
    });
}

void CQVImageDecoder::InternalDrawSignedImageCh1()
{
    const int depth = m_Depth;
    DrawDirect(IsIntegerDepth(depth), [&](auto raw, std::uint8_t* out) { WriteGrey(out, SignedTerm(raw(0), depth)); });
}

void CQVImageDecoder::InternalDrawSignedImageCh2()
{
    const int depth = m_Depth;
    const int bytes = ContainerBytes(depth);
    DrawDirect(IsIntegerDepth(depth), [&](auto raw, std::uint8_t* out) {
        const std::int64_t x0 = SignExtend(raw(0), bytes);
        const std::int64_t x1 = SignExtend(raw(1), bytes);
        std::int64_t level;
        if(depth == 8)
            level = TruncateToInt64(static_cast<double>(x0 + x1) * 0.5 + 128.0);
        else
        {
            const int shift = depth - 8;
            level = 128 + TruncateToInt64(static_cast<double>((x0 >> shift) + (x1 >> shift)) * 0.5);
        }
        WriteGrey(out, static_cast<std::uint8_t>(static_cast<std::uint64_t>(level) & 0xFFu));
    });
}

void CQVImageDecoder::InternalDrawSignedImageCh3()
{
    const int depth = m_Depth;
    DrawDirect(IsIntegerDepth(depth), [&](auto raw, std::uint8_t* out) {
        for(int k = 0; k < 3; ++k)
            out[k] = SignedTerm(raw(k), depth);
    });
}

void CQVImageDecoder::InternalDrawSignedImageChOver5()
{
    const int depth = m_Depth;
    const int bytes = ContainerBytes(depth);
    const int n = m_Channels;
    DrawDirect(IsIntegerDepth(depth), [&](auto raw, std::uint8_t* out) {
        double sum = 0.0;
        for(int k = 0; k < n; ++k)
            sum += static_cast<double>((SignExtend(raw(k), bytes) >> (depth - 8)) + 128);
        WriteGrey(out, static_cast<std::uint8_t>(static_cast<std::uint64_t>(TruncateToInt64(sum / n)) & 0xFFu));
    });
}

void CQVImageDecoder::InternalDrawUnsignedImageCh1()
{
    const int depth = m_Depth;
    DrawDirect(depth == 1 || depth == 4 || IsIntegerDepth(depth), [&](auto raw, std::uint8_t* out) {
        WriteGrey(out, static_cast<std::uint8_t>(UnsignedTerm(raw(0), depth) & 0xFFu));
    });
}

void CQVImageDecoder::InternalDrawUnsignedImageCh2()
{
    const int depth = m_Depth;
    DrawDirect(depth == 1 || depth == 4 || IsIntegerDepth(depth), [&](auto raw, std::uint8_t* out) {
        const double mean =
            (static_cast<double>(UnsignedTerm(raw(0), depth)) + static_cast<double>(UnsignedTerm(raw(1), depth))) * 0.5;
        WriteGrey(out, static_cast<std::uint8_t>(static_cast<std::uint64_t>(TruncateToInt64(mean)) & 0xFFu));
    });
}

void CQVImageDecoder::InternalDrawUnsignedImageCh3()
{
    const int depth = m_Depth;
    DrawDirect(depth == 1 || depth == 4 || IsIntegerDepth(depth), [&](auto raw, std::uint8_t* out) {
        for(int k = 0; k < 3; ++k)
            out[k] = static_cast<std::uint8_t>(UnsignedTerm(raw(k), depth) & 0xFFu);
    });
}

void CQVImageDecoder::InternalDrawUnsignedImageChOver5()
{
    const int depth = m_Depth;
    const int n = m_Channels;
    DrawDirect(depth == 1 || depth == 4 || IsIntegerDepth(depth), [&](auto raw, std::uint8_t* out) {
        double sum = 0.0;
        for(int k = 0; k < n; ++k)
            sum += static_cast<double>(UnsignedTerm(raw(k), depth));
        WriteGrey(out, static_cast<std::uint8_t>(static_cast<std::uint64_t>(TruncateToInt64(sum / n)) & 0xFFu));
    });
}

void CQVImageDecoder::InternalDrawLogScaleCh2()
{
    // Draws nothing; no selection leads here.
}
} // namespace VantoriumThumbnail
