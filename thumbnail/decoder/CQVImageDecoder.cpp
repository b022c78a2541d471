#include "CQVImageDecoder.h"

#include <cmath>
#include <cstring>

namespace VantoriumThumbnail
{
namespace
{
constexpr float LevelCoefficient3 = 1.0952154f;
constexpr float LevelCoefficient2 = 2.1799135f;
constexpr float LevelCoefficient1 = 2.0540614f;
} // namespace

CQVImageDecoderT::~CQVImageDecoderT() = default;

CQVImageDecoder::CQVImageDecoder(CQVImageDataBase* source)
{
    BuildLevelTable();
    m_Source = source;
    Decode();
}

CQVImageDecoder::CQVImageDecoder() : CQVImageDecoder(nullptr)
{
}

CQVImageDecoder::~CQVImageDecoder()
{
    ReleaseThumbnail();
    ReleaseExtraData();
}

void CQVImageDecoder::Attatch(CQVImageDataBase* source)
{
    ReleaseThumbnail();
    ReleaseExtraData();
    m_Source = source;
    Decode();
}

void CQVImageDecoder::BuildLevelTable()
{
    // The running value accumulates the float rounding of its steps, as the table always has.
    float x = 0.0f;
    for(int i = 0; i <= 1000; ++i)
    {
        const float level = ((x * LevelCoefficient3 - LevelCoefficient2) * x + LevelCoefficient1) * x * 255.0f;
        m_LevelTable[i] = static_cast<std::uint8_t>(static_cast<int>(std::round(static_cast<double>(level))));
        x += 0.001f;
    }
}

float CQVImageDecoder::ConvertPolynomialToLinear(float x)
{
    return ((x * LevelCoefficient3 - LevelCoefficient2) * x + LevelCoefficient1) * x;
}

void CQVImageDecoder::ReleaseThumbnail()
{
    m_ThumbBits.reset();
    m_ColumnOffsets.reset();
    m_RowOffsets.reset();
    m_TargetOffsets.reset();
    m_LastRow = nullptr;
}

void CQVImageDecoder::ReleaseExtraData()
{
    for(CQVImageExtraDataBase* object : m_ExtraData)
        delete object;
    m_ExtraData.clear();
    m_ExtraData.shrink_to_fit();
}

int CQVImageDecoder::CalculatePixelSizeBit(int channels, int depth)
{
    if(depth < 8)
        return channels * depth;
    return static_cast<int>(std::ceil(depth * 0.125)) * channels * 8;
}

int CQVImageDecoder::CalculatePixelSizeByte(int channels, int depth)
{
    if(depth < 8)
        return static_cast<int>(std::ceil(channels * depth * 0.125));
    return static_cast<int>(std::ceil(depth * 0.125)) * channels;
}

int CQVImageDecoder::CalculatePixelSizeBit(EPixelFormat format)
{
    if(format == 0)
        return 0;
    const int depth = format & 0xFF;
    const int channels = (format & (1 << 20)) ? 1 : ((format >> 12) & 0xF) + 1;
    return CalculatePixelSizeBit(channels, depth);
}

int CQVImageDecoder::CalculatePixelSizeByte(EPixelFormat format)
{
    if(format == 0)
        return 0;
    const int depth = format & 0xFF;
    const int channels = (format & (1 << 20)) ? 1 : ((format >> 12) & 0xF) + 1;
    return CalculatePixelSizeByte(channels, depth);
}

std::int64_t CQVImageDecoder::CalculateWidthStep(std::int64_t width, EPixelFormat format, int alignByte)
{
    // A row that does not fit in 64 bits gives -1, which no caller accepts as a stride.
    std::int64_t bytes = 0;
    if(static_cast<std::uint32_t>(format & 0xFF) < 8u)
    {
        std::int64_t bits = 0;
        if(__builtin_mul_overflow(static_cast<std::int64_t>(CalculatePixelSizeBit(format)), width, &bits))
            return -1;
        bytes = static_cast<std::int64_t>(std::ceil(static_cast<double>(bits) * 0.125));
    }
    else if(__builtin_mul_overflow(static_cast<std::int64_t>(CalculatePixelSizeByte(format)), width, &bytes))
        return -1;
    if(alignByte != 0)
    {
        const std::int64_t remainder = bytes % alignByte;
        if(remainder != 0 && __builtin_add_overflow(bytes, alignByte - remainder, &bytes))
            return -1;
    }
    return bytes;
}

void CQVImageDecoder::ConvertPixelFormat(EPixelFormat format, EValueType& valueType, int& channels, int& depth,
                                         bool& planar)
{
    valueType = static_cast<EValueType>((format >> 8) & 0xF);
    channels = ((format >> 12) & 0xF) + 1;
    depth = format & 0xFF;
    planar = (format & (1 << 20)) != 0;
}

int CQVImageDecoder::GetPixelSizeByte(int channels, int depth)
{
    return depth > 7 ? channels * ((depth + 7) / 8) : 1;
}

int CQVImageDecoder::GetPixelValueSizeByte(int depth)
{
    return depth > 7 ? (depth + 7) / 8 : 1;
}

std::uint32_t CQVImageDecoder::GetWidthBytes(int width)
{
    const std::uint32_t bits = 24u * static_cast<std::uint32_t>(width);
    return (bits + 31u) / 32u * 4u;
}

int CQVImageDecoder::GetWidthStep(int width, int pixelBytes, int alignByte)
{
    const std::uint32_t bytes = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(pixelBytes);
    if(alignByte == 0)
        return static_cast<int>(bytes);
    const std::int32_t signedBytes = static_cast<std::int32_t>(bytes);
    const std::int32_t remainder = signedBytes % alignByte;
    if(remainder == 0)
        return signedBytes;
    return static_cast<int>(bytes + static_cast<std::uint32_t>(alignByte - remainder));
}

sLowBitImagePosition CQVImageDecoder::Get1BitImagePosition(std::int64_t index, std::int64_t count,
                                                           std::int64_t baseByte, std::int64_t baseBit)
{
    const std::int64_t t = index * count;
    sLowBitImagePosition position;
    position.m_ByteOffset = baseByte + t / 8;
    position.m_BitOffset = baseBit + t % 8;
    if(position.m_BitOffset >= 8)
    {
        position.m_ByteOffset += position.m_BitOffset / 8;
        position.m_BitOffset %= 8;
    }
    return position;
}

sLowBitImagePosition CQVImageDecoder::Get4BitImagePosition(std::int64_t index, std::int64_t count,
                                                           std::int64_t baseByte, std::int64_t baseNibble)
{
    const std::int64_t t = index * count * 4;
    sLowBitImagePosition position;
    position.m_ByteOffset = baseByte + t / 8;
    position.m_BitOffset = t % 8 + baseNibble * 4;
    if(position.m_BitOffset >= 8)
    {
        position.m_ByteOffset += position.m_BitOffset / 8;
        position.m_BitOffset %= 8;
    }
    return position;
}

void CQVImageDecoder::ReadPixelBytes(void* dst, std::int64_t length, std::uint64_t position)
{
    if(length <= 0)
        return;
    std::memset(dst, 0, static_cast<std::size_t>(length));
    if(!m_Source)
        return;
    const std::uint64_t begin = position < m_Offset ? m_Offset : position;
    std::uint64_t end = position + static_cast<std::uint64_t>(length);
    if(end < position || end > m_PixelEnd)
        end = m_PixelEnd;
    if(begin >= end)
        return;
    m_Source->Read(static_cast<std::uint8_t*>(dst) + (begin - position), static_cast<std::int64_t>(end - begin),
                   static_cast<std::int64_t>(begin));
}
} // namespace VantoriumThumbnail
