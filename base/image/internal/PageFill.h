// The fill of a new page buffer with one value per channel: the range test of a fill value against the
// samples of a pixel format, its conversion into a sample, and the writing of the whole buffer.
#pragma once

#include <cstdint>

#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
namespace PageFill
{
// True when value lies, by its mathematical value, within the range of the format's samples.
// One-channel 8-bit formats accept floating values up to (not including) 256 or 128, which then
// truncate to the top sample.
template<typename T>
bool IsInSampleRange(T value, EPixelFormat format);

// The sample that an accepted value becomes, as a little-endian bit pattern in the low bytes (the low
// 1 or 4 bits for packed samples): integers as they are, floating values truncated toward zero for
// integer samples, and conversion for floating samples.
template<typename T>
std::uint64_t ToSampleBits(T value, EPixelFormat format);

// Writes every pixel of a buffer of rows x widthStep bytes (rows = height, times the channels for a
// channel-separated format) with samples[k] in channel k. Bytes between the row data and the width
// step are 0, except that a one-channel 8-bit buffer and the planes of 8-bit channels are set whole.
void Fill(unsigned char* buffer, std::int64_t width, std::int64_t height, std::int64_t widthStep, EPixelFormat format,
          const std::uint64_t* samples);

extern template bool IsInSampleRange<int>(int, EPixelFormat);
extern template bool IsInSampleRange<unsigned int>(unsigned int, EPixelFormat);
extern template bool IsInSampleRange<long long>(long long, EPixelFormat);
extern template bool IsInSampleRange<unsigned long long>(unsigned long long, EPixelFormat);
extern template bool IsInSampleRange<float>(float, EPixelFormat);
extern template bool IsInSampleRange<double>(double, EPixelFormat);
extern template std::uint64_t ToSampleBits<int>(int, EPixelFormat);
extern template std::uint64_t ToSampleBits<unsigned int>(unsigned int, EPixelFormat);
extern template std::uint64_t ToSampleBits<long long>(long long, EPixelFormat);
extern template std::uint64_t ToSampleBits<unsigned long long>(unsigned long long, EPixelFormat);
extern template std::uint64_t ToSampleBits<float>(float, EPixelFormat);
extern template std::uint64_t ToSampleBits<double>(double, EPixelFormat);
} // namespace PageFill
} // namespace Base
} // namespace PixoriaLib
