// The size calculations behind every page buffer: pixel size in bits and bytes, and the row step.
// A depth or channel count of 0 in the page-level calculations stands for the page's own value; these
// functions take the page's values as arguments so that they can be used without a page.
#pragma once

#include <cstdint>

#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
namespace PixelFormatMath
{
// Bits per pixel of an interleaved pixel: depth below 8 packs (channels x depth), otherwise every
// sample takes whole bytes (a 12-bit sample counts 16 bits).
constexpr int PixelSizeBit(int channels, int depth)
{
    if(depth < 8)
        return channels * depth;
    return channels * ((depth + 7) / 8) * 8;
}

// Bytes per pixel: whole bytes per sample from 8 bits on, else the packed bits rounded up to bytes.
constexpr int PixelSizeByte(int channels, int depth)
{
    if(depth >= 8)
        return channels * ((depth + 7) / 8);
    return (channels * depth + 7) / 8;
}

// Pixel size of a format in bits; a depth byte of 0 takes pageDepth. For a channel-separated format
// the size of one sample.
constexpr int FormatPixelSizeBit(EPixelFormat format, int pageDepth)
{
    if(format == 0)
        return 0;
    int depth = GetPixelFormatDepth(format);
    if(depth == 0)
        depth = pageDepth;
    if(!IsPixelFormatChannelSeparated(format))
        return PixelSizeBit(GetPixelFormatChannels(format), depth);
    return depth < 8 ? depth : ((depth + 7) / 8) * 8;
}

constexpr int FormatPixelSizeByte(EPixelFormat format, int pageDepth)
{
    if(format == 0)
        return 0;
    int depth = GetPixelFormatDepth(format);
    if(depth == 0)
        depth = pageDepth;
    if(!IsPixelFormatChannelSeparated(format))
        return PixelSizeByte(GetPixelFormatChannels(format), depth);
    return (depth + 7) / 8;
}

// Bytes from the start of one row to the next (of one plane for a channel-separated format), rounded
// up to a multiple of alignByte when it is not 0. Products that do not fit 64 bits saturate, so a
// nonsensical width gives a step that no buffer can hold instead of wrapping around.
inline std::int64_t WidthStep(std::int64_t width, EPixelFormat format, int alignByte, int pageDepth)
{
    std::int64_t bytes = 0;
    if(GetPixelFormatDepth(format) >= 8)
    {
        if(__builtin_mul_overflow(static_cast<std::int64_t>(FormatPixelSizeByte(format, pageDepth)), width, &bytes))
            return INT64_MAX;
    }
    else
    {
        std::int64_t bits = 0;
        if(__builtin_mul_overflow(static_cast<std::int64_t>(FormatPixelSizeBit(format, pageDepth)), width, &bits))
            return INT64_MAX;
        bytes = bits / 8 + ((bits % 8) > 0 ? 1 : 0);
    }
    if(alignByte != 0)
    {
        const std::int64_t align = alignByte < 0 ? -static_cast<std::int64_t>(alignByte) : alignByte;
        const std::int64_t remainder = bytes % align;
        if(remainder > 0)
        {
            if(bytes > INT64_MAX - (align - remainder))
                return INT64_MAX;
            bytes += align - remainder;
        }
        else if(remainder < 0)
            bytes -= remainder;
    }
    return bytes;
}

// The sample depths a page buffer can hold.
constexpr bool IsSupportedPageDepth(int depth)
{
    return depth == 1 || depth == 4 || (depth >= 8 && depth <= 16) || depth == 32 || depth == 64;
}

// Settles the row step of a page buffer: widthStep <= 0 takes the step WidthStep computes; a given
// step must reach width pixels and the computed step, and one that is not a multiple of alignByte
// sets alignByte to 1. False for a given step that is too short.
inline bool ResolveWidthStep(std::int64_t width, EPixelFormat format, int depth, long long& widthStep, int& alignByte)
{
    const long long computedStep = WidthStep(width, format, alignByte, depth);
    if(widthStep <= 0)
    {
        widthStep = computedStep;
        return true;
    }
    const long long reach = depth < 8 ? widthStep * 8 / depth : widthStep;
    if(reach < width || widthStep < computedStep)
        return false;
    if(widthStep % alignByte != 0)
        alignByte = 1;
    return true;
}
} // namespace PixelFormatMath
} // namespace Base
} // namespace PixoriaLib
