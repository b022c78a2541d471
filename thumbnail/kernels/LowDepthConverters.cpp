// Pages of 1-bit and 4-bit values. Samples are packed from the lowest bit of each byte upward.
#include "KernelSupport.h"

namespace VantoriumThumbnail
{
namespace
{
std::uint8_t BitLevel(std::uint8_t byte, std::int64_t bit)
{
    return (byte >> bit) & 1u ? 255 : 0;
}

std::uint8_t Nibble(std::uint8_t byte, bool high)
{
    return high ? static_cast<std::uint8_t>(byte >> 4) : static_cast<std::uint8_t>(byte & 0x0F);
}
} // namespace

namespace
{
// Where the sample of channel ch of source column j lies, for n channels at a depth of 1 or 4 bits.
struct sPackedSample
{
    std::uint64_t m_Byte = 0; // offset from the row start (plane offset included)
    int m_Bit = 0;            // bit of the value's lowest bit inside that byte
};

sPackedSample LocateSample(bool planar, std::int64_t planeSize, int n, int depth, std::int64_t j, int ch)
{
    sPackedSample sample;
    if(planar)
    {
        const std::uint64_t plane = static_cast<std::uint64_t>(ch) * static_cast<std::uint64_t>(planeSize);
        if(depth == 1)
        {
            sample.m_Byte = plane + static_cast<std::uint64_t>(j / 8);
            sample.m_Bit = static_cast<int>(j % 8);
        }
        else
        {
            sample.m_Byte = plane + static_cast<std::uint64_t>(j / 2);
            sample.m_Bit = (j % 2) ? 4 : 0;
        }
        return sample;
    }
    const std::int64_t index = static_cast<std::int64_t>(n) * j + ch;
    if(depth == 1)
    {
        sample.m_Byte = static_cast<std::uint64_t>(index / 8);
        sample.m_Bit = static_cast<int>(index % 8);
    }
    else
    {
        sample.m_Byte = static_cast<std::uint64_t>(index / 2);
        sample.m_Bit = (index % 2) ? 4 : 0;
    }
    return sample;
}
} // namespace

int CQVImageDecoder::ReadPackedValue(std::uint64_t rowPosition, int depth, std::int64_t j, int ch)
{
    const sPackedSample sample = LocateSample(m_IsPlanar, m_PlaneSize, m_Channels, depth, j, ch);
    std::uint8_t byte = 0;
    ReadPixelBytes(&byte, 1, rowPosition + sample.m_Byte);
    if(depth == 1)
        return (byte >> sample.m_Bit) & 1;
    return Nibble(byte, sample.m_Bit == 4);
}

void CQVImageDecoder::InternalConvertQVImageCh1D1ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            const std::int64_t j = m_ColumnOffsets[x];
            std::uint8_t byte = 0;
            ReadPixelBytes(&byte, 1, rowPosition + static_cast<std::uint64_t>(j / 8));
            WriteGrey(row + 3 * x, BitLevel(byte, j % 8));
        }
    }
    m_KernelDrew = true;
}

void CQVImageDecoder::InternalConvertQVImageCh1D4ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            const std::int64_t j = m_ColumnOffsets[x];
            std::uint8_t byte = 0;
            ReadPixelBytes(&byte, 1, rowPosition + static_cast<std::uint64_t>(j / 2));
            WriteGrey(row + 3 * x, static_cast<std::uint8_t>(Nibble(byte, j % 2 != 0) * 17));
        }
    }
    m_KernelDrew = true;
}

void CQVImageDecoder::InternalConvertQVImageCh3D1ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    sColorSequenceInfo info;
    GetColorSequenceInfo(info);
    if(!info.m_ChannelIndex)
        return;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            for(int k = 0; k < 3; ++k)
                row[3 * x + k] = ReadPackedValue(rowPosition, 1, m_ColumnOffsets[x], info.m_ChannelIndex[k]) ? 255 : 0;
        }
    }
    m_KernelDrew = true;
}

void CQVImageDecoder::InternalConvertQVImageCh4D1ToDIB()
{
    // A fourth channel is not read at depth 1: the same drawing as for three channels.
    InternalConvertQVImageCh3D1ToDIB();
}

void CQVImageDecoder::InternalConvertQVImageCh3D4ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    sColorSequenceInfo info;
    GetColorSequenceInfo(info);
    if(!info.m_ChannelIndex)
        return;
    const std::int32_t sequence = info.m_ColorSequence;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            int s[3];
            for(int k = 0; k < 3; ++k)
                s[k] = ReadPackedValue(rowPosition, 4, m_ColumnOffsets[x], info.m_ChannelIndex[k]);
            std::uint8_t* out = row + 3 * x;
            if(sequence == 9 || sequence == 10)
                WriteHsvPixel(out, s[0] / 15.0 * 360.0, s[1] / 15.0, s[2] / 15.0);
            else if(sequence >= 6 && sequence <= 8)
                WriteYCbCrPixel(out, s[0] / 15.0, s[1] / 15.0 - 0.5, s[2] / 15.0 - 0.5);
            else
            {
                out[0] = static_cast<std::uint8_t>(s[0] * 17);
                out[1] = static_cast<std::uint8_t>(s[1] * 17);
                out[2] = static_cast<std::uint8_t>(s[2] * 17);
            }
        }
    }
    m_KernelDrew = true;
}

void CQVImageDecoder::InternalConvertQVImageCh4D4ToDIB()
{
    if(!m_Source || m_PixelBytes < 1)
        return;
    sColorSequenceInfo info;
    GetColorSequenceInfo(info);
    if(!info.m_ChannelIndex)
        return;
    const bool cmyk = info.m_ColorSequence == 11 || info.m_ColorSequence == 12;
    const int used = cmyk ? 4 : 3;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            int s[4] = {};
            for(int k = 0; k < used; ++k)
                s[k] = ReadPackedValue(rowPosition, 4, m_ColumnOffsets[x], info.m_ChannelIndex[k]);
            std::uint8_t* out = row + 3 * x;
            if(cmyk)
                WriteCmykPixel(out, s[0] / 15.0, s[1] / 15.0, s[2] / 15.0, s[3] / 15.0);
            else
            {
                out[0] = static_cast<std::uint8_t>(s[0] * 17);
                out[1] = static_cast<std::uint8_t>(s[1] * 17);
                out[2] = static_cast<std::uint8_t>(s[2] * 17);
            }
        }
    }
    m_KernelDrew = true;
}

void CQVImageDecoder::InternalConvertQVImageChOver5D1ToDIB()
{
    if(!m_Source || m_PixelBytes < 1 || m_Channels < 1)
        return;
    const int n = m_Channels;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            std::uint16_t sum = 0;
            for(int ch = 0; ch < n; ++ch)
                sum = static_cast<std::uint16_t>(sum +
                                                 (ReadPackedValue(rowPosition, 1, m_ColumnOffsets[x], ch) ? 255 : 0));
            WriteGrey(row + 3 * x, static_cast<std::uint8_t>(sum / n));
        }
    }
    m_KernelDrew = true;
}

void CQVImageDecoder::InternalConvertQVImageChOver5D4ToDIB()
{
    if(!m_Source || m_PixelBytes < 1 || m_Channels < 1)
        return;
    const int n = m_Channels;
    for(std::int32_t y = 0; y < m_ThumbHeight; ++y)
    {
        std::uint8_t* row = ThumbRow(y);
        const std::uint64_t rowPosition = m_Offset + static_cast<std::uint64_t>(m_RowOffsets[y]);
        for(std::int32_t x = 0; x < m_ThumbWidth; ++x)
        {
            std::uint16_t sum = 0;
            for(int ch = 0; ch < n; ++ch)
                sum = static_cast<std::uint16_t>(sum + ReadPackedValue(rowPosition, 4, m_ColumnOffsets[x], ch) * 17);
            WriteGrey(row + 3 * x, static_cast<std::uint8_t>(sum / n));
        }
    }
    m_KernelDrew = true;
}
} // namespace VantoriumThumbnail
