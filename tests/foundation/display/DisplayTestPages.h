// Raw pages and destinations for the display conversion tests.
#pragma once

#include <cstring>
#include <vector>

#include "DisplayKernels.h"
#include "DisplayPage.h"

namespace DisplayTest
{
using PixoriaLib::Foundation::sBufferFormat;
using PixoriaLib::Foundation::sDisplayPage;
using PixoriaLib::Foundation::sDisplayView;

// A page that owns its bytes. Rows are padded to 4 bytes; channel-separated pages store their planes
// one after another.
struct CTestPage
{
    std::vector<unsigned char> bytes;
    sDisplayPage page;

    CTestPage(long long width, long long height, int channels, int depth, bool isSigned = false,
              bool floating = false, bool separated = false)
    {
        page.width = width;
        page.height = height;
        page.channels = channels;
        page.depth = depth;
        page.isSigned = isSigned;
        page.isFloatingPoint = floating;
        page.isChannelSeparated = separated;
        const long long sampleBytes = (depth + 7) / 8;
        // Samples of 9 to 16 bits take two bytes; pages below 8 bits pack their samples.
        const long long sampleBits = depth < 8 ? depth : 8 * sampleBytes;
        const long long bitsPerRow = separated ? width * sampleBits : width * sampleBits * channels;
        page.widthStepByte = ((bitsPerRow + 7) / 8 + 3) / 4 * 4;
        page.pixelSizeByte = static_cast<int>(separated ? sampleBytes : sampleBytes * channels);
        bytes.assign(static_cast<size_t>(page.widthStepByte * height * (separated ? channels : 1)), 0);
        page.buffer = bytes.data();
    }

    // Sample k of pixel (x, y), for pages of 8 bits and more.
    template<typename T>
    void Set(long long x, long long y, int k, T value)
    {
        const long long sampleBytes = sizeof(T);
        long long offset = y * page.widthStepByte;
        if(page.isChannelSeparated)
            offset += k * page.height * page.widthStepByte + x * sampleBytes;
        else
            offset += x * page.pixelSizeByte + k * sampleBytes;
        std::memcpy(bytes.data() + offset, &value, sizeof(T));
    }

    template<typename T>
    void SetPixel(long long x, long long y, std::initializer_list<T> values)
    {
        int k = 0;
        for(T v : values)
            Set<T>(x, y, k++, v);
    }

    void SetColorSequence(int sequence)
    {
        page.hasColorBlock = true;
        page.colorSequence = sequence;
    }
};

// A destination buffer filled with a marker byte.
struct CTestView
{
    std::vector<unsigned char> bytes;
    sDisplayView view;

    CTestView(long long width, long long height, sBufferFormat format = sBufferFormat(), unsigned char marker = 0xCD)
    {
        view.width = width;
        view.height = height;
        view.format = format;
        const long long rowBytes = format.bAlignedRowStride ? (3 * width + 3) / 4 * 4 : 3 * width;
        // At least one byte, so that a destination of no pixels still has an address.
        bytes.assign(static_cast<size_t>(rowBytes * height > 0 ? rowBytes * height : 1), marker);
        view.buffer = bytes.data();
    }

    CTestView& Zoom(double scaleX, double scaleY)
    {
        view.scaleX = scaleX;
        view.scaleY = scaleY;
        return *this;
    }

    CTestView& Offset(double x, double y)
    {
        view.hasOffset = true;
        view.offsetX = x;
        view.offsetY = y;
        return *this;
    }

    CTestView& Range(double minimum, double maximum)
    {
        view.rangeMin = minimum;
        view.rangeMax = maximum;
        return *this;
    }

    long long RowBytes() const
    {
        return view.format.bAlignedRowStride ? (3 * view.width + 3) / 4 * 4 : 3 * view.width;
    }

    // The three bytes of picture pixel (x, y) as stored.
    const unsigned char* Pixel(long long x, long long y) const
    {
        const long long row = view.format.bBottomUp ? view.height - 1 - y : y;
        return bytes.data() + row * RowBytes() + 3 * x;
    }

    // Blue, green, red of pixel (x, y), whatever the byte order.
    std::vector<int> BGR(long long x, long long y) const
    {
        const unsigned char* p = Pixel(x, y);
        if(view.format.bBGROrder)
            return {p[0], p[1], p[2]};
        return {p[2], p[1], p[0]};
    }

    int Gray(long long x, long long y) const { return Pixel(x, y)[0]; }
};

inline int Convert(const CTestPage& page, CTestView& view)
{
    return PixoriaLib::Foundation::ConvertDisplayPage(page.page, view.view).GetResultCode();
}
} // namespace DisplayTest
