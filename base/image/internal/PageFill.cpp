#include "PageFill.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "NumericConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace PageFill
{
namespace
{
// Bytes of one stored sample: packed samples count one byte here, 9 to 16 bits take 16-bit units.
int SampleBytes(int depth)
{
    if(depth <= 8)
        return 1;
    if(depth <= 16)
        return 2;
    return depth / 8;
}

// Copies the first `filled` bytes of dst over the rest of `total` bytes by doubling block copies.
void Replicate(unsigned char* dst, std::int64_t filled, std::int64_t total)
{
    if(filled <= 0)
        return;
    while(filled < total)
    {
        const std::int64_t chunk = filled < total - filled ? filled : total - filled;
        std::memcpy(dst + filled, dst, static_cast<size_t>(chunk));
        filled += chunk;
    }
}

// Copies the first row (in cache) over every other row of a plane of rows rows.
void CopyFirstRow(unsigned char* plane, std::int64_t widthStep, std::int64_t rows)
{
    for(std::int64_t row = 1; row < rows; ++row)
        std::memcpy(plane + row * widthStep, plane, static_cast<size_t>(widthStep));
}

// Packs width x channels samples of 1 or 4 bits into one row, the first sample in the lowest bits;
// sample i takes channel (i mod channels) of samples[] (or samples[0] only when channelsInRow is 1).
void PackRow(unsigned char* row, std::int64_t sampleCount, int depth, int channelsInRow, const std::uint64_t* samples)
{
    const int perByte = 8 / depth;
    const unsigned mask = (1u << depth) - 1u;
    std::int64_t i = 0;
    std::int64_t byteIndex = 0;
    while(i < sampleCount)
    {
        unsigned value = 0;
        for(int slot = 0; slot < perByte && i < sampleCount; ++slot, ++i)
            value |= (static_cast<unsigned>(samples[i % channelsInRow]) & mask) << (slot * depth);
        row[byteIndex++] = static_cast<unsigned char>(value);
    }
}

template<typename T>
long double Exact(T value)
{
    return static_cast<long double>(value); // exact for every one of the six types
}
} // namespace

template<typename T>
bool IsInSampleRange(T value, EPixelFormat format)
{
    const int depth = GetPixelFormatDepth(format);
    const EValueType kind = GetPixelFormatValueType(format);
    const int channels = GetPixelFormatChannels(format);
    const long double v = Exact(value);
    if(!(v == v))
        return false; // NaN
    constexpr bool floatingValue = std::is_floating_point_v<T>;

    if(kind == EValueType_FloatingPoint)
    {
        const long double limit = depth == 32 ? static_cast<long double>(3.4028234663852886e38)
                                              : static_cast<long double>(1.7976931348623157e308);
        return v >= -limit && v <= limit;
    }
    if(channels == 1 && depth == 8)
    {
        if(kind == EValueType_Signed)
            return floatingValue ? (v >= -128.0L && v < 128.0L) : (v >= -128.0L && v <= 127.0L);
        return floatingValue ? (v >= 0.0L && v < 256.0L) : (v >= 0.0L && v <= 255.0L);
    }
    if(kind == EValueType_Signed)
    {
        const int bits = depth <= 16 ? depth : depth;
        const long double half = static_cast<long double>(1ULL << (bits - 1));
        return v >= -half && v <= half - 1.0L;
    }
    // Unsigned.
    const long double top = depth == 64 ? 18446744073709551615.0L : static_cast<long double>((1ULL << depth) - 1ULL);
    return v >= 0.0L && v <= top;
}

template<typename T>
std::uint64_t ToSampleBits(T value, EPixelFormat format)
{
    const int depth = GetPixelFormatDepth(format);
    const EValueType kind = GetPixelFormatValueType(format);
    if(kind == EValueType_FloatingPoint)
    {
        if(depth == 32)
            return std::bit_cast<std::uint32_t>(static_cast<float>(value));
        return std::bit_cast<std::uint64_t>(static_cast<double>(value));
    }
    std::uint64_t bits = 0;
    if constexpr(std::is_floating_point_v<T>)
    {
        // Accepted values lie within the sample range, so truncation is exact here.
        if(kind == EValueType_Signed)
            bits = static_cast<std::uint64_t>(ConvertToInteger<long long>(static_cast<double>(value)));
        else
            bits = ConvertToInteger<unsigned long long>(static_cast<double>(value));
    }
    else
    {
        bits = static_cast<std::uint64_t>(value); // two's complement bits of a signed value
    }
    if(depth < 8)
        return bits & ((1ULL << depth) - 1ULL);
    const int bytes = SampleBytes(depth);
    return bytes >= 8 ? bits : (bits & ((1ULL << (bytes * 8)) - 1ULL));
}

void Fill(unsigned char* buffer, std::int64_t width, std::int64_t height, std::int64_t widthStep, EPixelFormat format,
          const std::uint64_t* samples)
{
    const int depth = GetPixelFormatDepth(format);
    const int channels = GetPixelFormatChannels(format);
    const bool separated = IsPixelFormatChannelSeparated(format);
    const std::int64_t planeSize = widthStep * height;

    if(channels == 1 && depth == 8)
    {
        std::memset(buffer, static_cast<int>(samples[0] & 0xFF), static_cast<size_t>(planeSize));
        return;
    }

    if(!separated)
    {
        if(depth >= 8)
        {
            const int sampleBytes = SampleBytes(depth);
            const std::int64_t pixelBytes = static_cast<std::int64_t>(sampleBytes) * channels;
            for(int k = 0; k < channels; ++k)
                std::memcpy(buffer + k * sampleBytes, &samples[k], static_cast<size_t>(sampleBytes));
            const std::int64_t rowData = pixelBytes * width;
            Replicate(buffer, pixelBytes, rowData);
            std::memset(buffer + rowData, 0, static_cast<size_t>(widthStep - rowData));
        }
        else
        {
            const std::int64_t sampleCount = width * channels;
            const std::int64_t rowData = (sampleCount * depth + 7) / 8;
            PackRow(buffer, sampleCount, depth, channels, samples);
            std::memset(buffer + rowData, 0, static_cast<size_t>(widthStep - rowData));
        }
        CopyFirstRow(buffer, widthStep, height);
        return;
    }

    for(int k = 0; k < channels; ++k)
    {
        unsigned char* plane = buffer + planeSize * k;
        if(depth == 8)
        {
            std::memset(plane, static_cast<int>(samples[k] & 0xFF), static_cast<size_t>(planeSize));
        }
        else if(depth > 8)
        {
            const int sampleBytes = SampleBytes(depth);
            const std::int64_t fitting = widthStep / sampleBytes * sampleBytes;
            std::memcpy(plane, &samples[k], static_cast<size_t>(sampleBytes));
            Replicate(plane, sampleBytes, fitting);
            std::memset(plane + fitting, 0, static_cast<size_t>(widthStep - fitting));
            CopyFirstRow(plane, widthStep, height);
        }
        else
        {
            const std::int64_t rowData = (width * depth + 7) / 8;
            PackRow(plane, width, depth, 1, &samples[k]);
            std::memset(plane + rowData, 0, static_cast<size_t>(widthStep - rowData));
            CopyFirstRow(plane, widthStep, height);
        }
    }
}

#define PIXORIA_INSTANTIATE_PAGE_FILL(T)                                                                               \
    template bool IsInSampleRange<T>(T, EPixelFormat);                                                                 \
    template std::uint64_t ToSampleBits<T>(T, EPixelFormat);
PIXORIA_INSTANTIATE_PAGE_FILL(int)
PIXORIA_INSTANTIATE_PAGE_FILL(unsigned int)
PIXORIA_INSTANTIATE_PAGE_FILL(long long)
PIXORIA_INSTANTIATE_PAGE_FILL(unsigned long long)
PIXORIA_INSTANTIATE_PAGE_FILL(float)
PIXORIA_INSTANTIATE_PAGE_FILL(double)
#undef PIXORIA_INSTANTIATE_PAGE_FILL
} // namespace PageFill
} // namespace Base
} // namespace PixoriaLib
