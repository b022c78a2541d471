// An independent nearest-neighbour model of the thumbnail: its size, the sampled source pixel of
// each thumbnail pixel and the level table, written from the format's rules for the tests.
#pragma once

#include "CQVImageDataRaw.h"
#include "CQVImageDecoder.h"
#include "QvifTestWriter.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace QvifTest
{
using Bgr = std::array<std::uint8_t, 3>;

// A picture top-down, 3 bytes (blue, green, red) a pixel, no padding.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;

    Bgr At(int x, int y) const
    {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {bgr[i], bgr[i + 1], bgr[i + 2]};
    }
    bool operator==(const Picture&) const = default;
};

struct ModelSize
{
    int width = 0;
    int height = 0;
    double scale = 1.0;
};

// 256 on the longer side of a page larger than 256 (a portrait width rounded down to a multiple of
// 4); a smaller page keeps its size, its width rounded up to a multiple of 4 and its height
// stretched by the same factor.
inline ModelSize ThumbnailSizeOf(std::int64_t w, std::int64_t h)
{
    ModelSize size;
    if(w > 256 || h > 256)
    {
        const std::int64_t longer = w >= h ? w : h;
        size.scale = static_cast<double>(longer) / 256.0;
        if(w >= h)
        {
            size.width = 256;
            size.height = static_cast<int>(static_cast<double>(h) / size.scale);
        }
        else
        {
            size.height = 256;
            const int t = static_cast<int>(static_cast<double>(w) / size.scale);
            size.width = t / 4 * 4;
        }
        return size;
    }
    size.width = static_cast<int>(w);
    size.height = static_cast<int>(h);
    if(w % 4)
    {
        size.width = static_cast<int>((w / 4 + 1) * 4);
        size.scale = static_cast<double>(w) / size.width;
        size.height = static_cast<int>(static_cast<double>(h) / size.scale);
    }
    return size;
}

// Level of a floating value v/1000 as the display polynomial gives it, with the float running value.
inline std::array<std::uint8_t, 1001> LevelTable()
{
    std::array<std::uint8_t, 1001> table{};
    float x = 0.0f;
    for(int i = 0; i <= 1000; ++i)
    {
        const float p = ((x * 1.0952154f - 2.1799135f) * x + 2.0540614f) * x * 255.0f;
        table[i] = static_cast<std::uint8_t>(std::lround(static_cast<double>(p)));
        x += 0.001f;
    }
    return table;
}

// The expected thumbnail of a w x h page whose source pixel (x, y) shows as colourOf(x, y).
inline Picture ModelThumbnail(std::int64_t w, std::int64_t h,
                              const std::function<Bgr(std::int64_t, std::int64_t)>& colourOf)
{
    const ModelSize size = ThumbnailSizeOf(w, h);
    Picture picture;
    picture.width = size.width;
    picture.height = size.height;
    picture.bgr.resize(static_cast<std::size_t>(size.width) * size.height * 3);
    for(int j = 0; j < size.height; ++j)
        for(int i = 0; i < size.width; ++i)
        {
            const Bgr c =
                colourOf(static_cast<std::int64_t>(i * size.scale), static_cast<std::int64_t>(j * size.scale));
            std::memcpy(&picture.bgr[(static_cast<std::size_t>(j) * size.width + i) * 3], c.data(), 3);
        }
    return picture;
}

// The decoder's thumbnail turned top-down; empty when there is none.
inline Picture PictureOf(const VantoriumThumbnail::CQVImageDecoder& decoder)
{
    Picture picture;
    if(!decoder.GetThumbBits())
        return picture;
    picture.width = decoder.GetThumbWidth();
    picture.height = decoder.GetThumbHeight();
    picture.bgr.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    for(int y = 0; y < picture.height; ++y)
        std::memcpy(&picture.bgr[static_cast<std::size_t>(y) * picture.width * 3],
                    decoder.GetThumbBits() +
                        static_cast<std::size_t>(picture.height - 1 - y) * decoder.GetThumbStride(),
                    static_cast<std::size_t>(picture.width) * 3);
    return picture;
}

// Decodes a file held in memory.
inline Picture DecodeBytes(std::vector<std::uint8_t> bytes)
{
    VantoriumThumbnail::CQVImageDataRaw source(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    VantoriumThumbnail::CQVImageDecoder decoder(&source);
    return PictureOf(decoder);
}

// A page of values of type T: value(x, y, c) for every pixel and channel, interleaved or planar.
template<typename T, typename Value>
Page MakePage(std::int64_t w, std::int64_t h, int channels, int depth, int kind, bool planar, int alignByte,
              Value&& value)
{
    Page page;
    page.width = w;
    page.height = h;
    page.pixelFormat = Format(depth, kind, channels, planar);
    page.alignByte = alignByte;
    page.widthStep = RowStride(w, page.pixelFormat, alignByte);
    const std::size_t planes = planar ? static_cast<std::size_t>(channels) : 1u;
    page.pixels.assign(static_cast<std::size_t>(page.widthStep * h) * planes, 0);
    for(std::int64_t y = 0; y < h; ++y)
        for(std::int64_t x = 0; x < w; ++x)
            for(int c = 0; c < channels; ++c)
            {
                const T v = static_cast<T>(value(x, y, c));
                std::size_t at;
                if(planar)
                    at = static_cast<std::size_t>(c) * static_cast<std::size_t>(page.widthStep * h) +
                         static_cast<std::size_t>(y * page.widthStep) + static_cast<std::size_t>(x) * sizeof(T);
                else
                    at = static_cast<std::size_t>(y * page.widthStep) +
                         (static_cast<std::size_t>(x) * channels + c) * sizeof(T);
                std::memcpy(&page.pixels[at], &v, sizeof(T));
            }
    return page;
}

// A one-pixel page of the given values (its thumbnail is 4 x 4 pixels of one colour).
template<typename T>
Page PixelPage(int depth, int kind, bool planar, std::initializer_list<T> values)
{
    const std::vector<T> list(values);
    return MakePage<T>(1, 1, static_cast<int>(list.size()), depth, kind, planar, 4,
                       [&](std::int64_t, std::int64_t, int c) { return list[static_cast<std::size_t>(c)]; });
}

// The colour that a one-pixel page gives (its thumbnail's first pixel); {0,0,0} and ok false when
// there is no thumbnail.
inline Bgr ColourOfPage(const Page& page, bool* made = nullptr, int version = 6)
{
    const Picture picture = DecodeBytes(WriteFile(version, false, {page}));
    if(made)
        *made = !picture.bgr.empty();
    return picture.bgr.empty() ? Bgr{0, 0, 0} : picture.At(0, 0);
}
} // namespace QvifTest
