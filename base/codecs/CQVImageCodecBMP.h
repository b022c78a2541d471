// The codec of Windows bitmap files.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
// Reads the uncompressed 1-, 4-, 8-, 16-, 24- and 32-bit forms (16 bits as 5-5-5 or 5-6-5), RLE8 and
// RLE4, with the information header or the old 12-byte core header, bottom-up or top-down. Pages
// come out with rows aligned to 4 bytes: 1-bit pages (one channel for a grey palette, else three)
// packed from the lowest bit, 8-bit grey pages for a grey 8-bit palette, BGR pages otherwise and BGRA
// pages for 32-bit files. Writes 1-bit and 8-bit one-channel pages (with a grey palette) and 8-bit
// three- and four-channel pages (24 and 32 bits) uncompressed, bottom-up, with the 40-byte header.
//
// A bitmap is outside input: every offset and size is checked against the data. A file that cannot
// be read gives a failure code and leaves the image one empty page; a file that ends early or whose
// run-length data breaks off keeps the rows decoded so far, fills every other pixel with palette
// entry 0 (black for files without a palette) and gives EResult_PartialOK.
class PIXORIALIB_API CQVImageCodecBMP : public CQVImageCodecBase
{
public:
    CQVImageCodecBMP() = default;
    CQVImageCodecBMP(const CQVImageCodecBMP& other) = default;
    ~CQVImageCodecBMP() override;

    PIXORIA_DECLARE_CODEC()

    // EResult_OK when the next two bytes of the data are "BM", EResult_DifferentType when they are
    // not, EResult_NoData when there is nothing (or a single byte) to test. The read position does
    // not move.
    const CResult CheckSignature(const CQVImageFileData& data) const override;
    // The selected page as a bottom-up uncompressed bitmap; compress and compressionLevel are ignored.
    // EResult_UnsupportedChannels for 0, 2 or more than 4 channels (or a 1-bit page of several
    // channels), EResult_UnsupportedDepth for a depth other than 1 and 8, EResult_UnsupportedFormat
    // for separated channels, floating or signed samples or a row alignment other than 4,
    // EResult_BufferDoesNotExist for a page without pixels, EResult_InvalidSize for a page too large
    // for the format's 32-bit fields, EResult_NullPointer for data without a buffer,
    // EResult_NotEnoughMemory out of memory.
    const CResult Encode(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                         CQVImageFileWorkStatus* status) const override;
    // One page. EResult_NullPointer for data without a buffer, EResult_FailedToRead for a negative
    // width, a zero height or pixel data (or a palette) that lies wholly past the end,
    // EResult_FailedToProcess for forms that are not read (see above), more than 256 palette
    // colours, 16-bit masks other than 5-5-5 and 5-6-5, or an RLE4 file whose first code ends it;
    // EResult_NotEnoughMemory out of memory; EResult_PartialOK for a damaged file whose readable
    // rows were kept.
    const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const override;
};
} // namespace Base
} // namespace PixoriaLib
