// The codec of PNG files.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
// Works in memory through libpng. A PNG file is one page. Decoded pages have rows aligned to 4 bytes
// and unsigned samples, 16-bit samples little-endian:
// - gray of 8 or 16 bits: one channel (a transparency chunk is ignored);
// - gray of 1 bit and palettes of 1 bit: a 1-bit page, first pixel in the lowest bit; a palette pixel
//   is 1 when its colour is the brighter of the palette's two (by grey level), or, for two equally
//   bright colours, when its index is 1;
// - RGB and 8-bit palettes: blue, green, red, or blue, green, red, alpha when a transparency chunk is
//   present; gray with alpha as gray, gray, gray, alpha; RGB with alpha as blue, green, red, alpha;
//   with a colour block (BGR or BGRA);
// - bit depths 2 and 4: refused with EResult_UnsupportedDepth.
// Encoding writes the selected page: one channel of 1, 8 or 16 bits as gray, three as RGB, four as
// RGB with alpha, 8 or 16 bits, with the Sub filter on every row.
class PIXORIALIB_API CQVImageCodecPNG : public CQVImageCodecBase
{
public:
    CQVImageCodecPNG() = default;
    CQVImageCodecPNG(const CQVImageCodecPNG& other) = default;
    ~CQVImageCodecPNG() override;

    PIXORIA_DECLARE_CODEC()

    // EResult_OK when the next eight bytes of the data are the PNG signature, EResult_DifferentType
    // when they differ, EResult_NoData when there is nothing (or fewer than 8 bytes) to test. The
    // read position does not move.
    const CResult CheckSignature(const CQVImageFileData& data) const override;
    // zlib level compressionLevel (clamped to 0..9) when compress is set, else level 0.
    // EResult_UnsupportedChannels for 0, 2 or more than 4 channels (or a 1-bit page of several
    // channels), EResult_UnsupportedDepth for a depth other than 1, 8 and 16,
    // EResult_UnsupportedFormat for separated channels, floating or signed samples,
    // EResult_BufferDoesNotExist for a page without pixels, EResult_FailedToProcess for data
    // without a buffer, EResult_NotEnoughMemory out of memory, EResult_UnknownError when libpng
    // refuses the page.
    const CResult Encode(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                         CQVImageFileWorkStatus* status) const override;
    // Before the image is touched: EResult_InvalidFile when libpng refuses the signature or the
    // chunks before the pixels, EResult_FailedToRead when the file is far too short for the pixels
    // its header announces, EResult_NotEnoughMemory out of memory. After the page was made (it
    // stays, with 0 in every sample that was not decoded): EResult_UnsupportedDepth for bit depths
    // 2 and 4, EResult_NoResult when the pixel data is damaged or cut short.
    const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const override;
};
} // namespace Base
} // namespace PixoriaLib
