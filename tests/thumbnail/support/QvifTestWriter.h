// An independent writer of QVIF files for the thumbnail tests: every version 1 to 6, pages stored
// plain or zlib-compressed, with extra-data blocks, figure texts and the SHA-256 digests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QvifTest
{
struct ExtraBlock
{
    std::int32_t type = 1;
    std::int32_t instanceVersion = 1;
    std::vector<std::uint8_t> payload;
};

struct Page
{
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int32_t pixelFormat = 0;
    std::int32_t alignByte = 4;
    std::int64_t widthStep = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<ExtraBlock> extra;
    std::vector<std::u16string> figures;
    std::u16string name = u"page";
    // The image size the page's information states; the pixels' size when negative.
    std::int64_t declaredImageSize = -1;
};

// Pixel format value: depth, value kind (0 unsigned, 1 signed, 2 floating), channels, planar flag.
constexpr std::int32_t Format(int depth, int kind, int channels, bool planar = false)
{
    return depth | (kind << 8) | ((channels - 1) << 12) | (planar ? (1 << 20) : 0);
}

// The file of the given version holding the pages, plain or compressed.
std::vector<std::uint8_t> WriteFile(int version, bool compressed, const std::vector<Page>& pages,
                                    std::int32_t selectedPage = 0);

// SHA-256 of a byte range.
std::vector<std::uint8_t> Sha256(const std::uint8_t* data, std::size_t length);

// Extra-data payloads.
ExtraBlock ColorBlock(std::int32_t sequence);
ExtraBlock XYZBlock(std::int32_t sequence);
ExtraBlock FourierBlock(std::int32_t type, double maximum);   // type 0 (FT) or 2 (RFT)
ExtraBlock TransformBlock(std::int32_t type, double maximum); // type 4 (CT) or 6 (ST)

// Row stride of a page: width x bytes of one pixel (of one plane when planar) rounded up to the
// alignment; depths below 8 count bits.
std::int64_t RowStride(std::int64_t width, std::int32_t pixelFormat, std::int32_t alignByte);
} // namespace QvifTest
