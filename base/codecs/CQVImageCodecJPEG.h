// The codec of JPEG files: one page of 8-bit gray or blue-green-red samples, read and written in
// memory through libjpeg.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
// Decoding gives one unsigned 8-bit page with rows aligned to 4 bytes: gray for one-component files,
// B, G, R with a colour block (sequence BGR) for every other file; CMYK files are converted to B, G, R.
// Encoding writes the selected page, which must be unsigned 8-bit gray or B, G, R, interleaved, rows
// aligned to 4 bytes. A library error never leaves the codec: it becomes a result code.
class PIXORIALIB_API CQVImageCodecJPEG : public CQVImageCodecBase
{
public:
    CQVImageCodecJPEG() = default;
    CQVImageCodecJPEG(const CQVImageCodecJPEG& other) = default;
    ~CQVImageCodecJPEG() override;

    PIXORIA_DECLARE_CODEC()

    // EResult_OK when the bytes at the decode source's position are FF D8 FF, EResult_DifferentType
    // when they differ, EResult_NoData for empty data or fewer than 3 bytes.
    const CResult CheckSignature(const CQVImageFileData& data) const override;
    // Quality 100 / (level + 1) with compress set (level clamped to 0..9), 100 without.
    // EResult_UnsupportedChannels for 0, 2 or more than 3 channels, EResult_UnsupportedDepth for a
    // depth other than 8, EResult_UnsupportedFormat for channel-separated, floating, signed or not
    // 4-byte aligned pages, EResult_BufferDoesNotExist for a page without pixels,
    // EResult_NotEnoughMemory out of memory, EResult_NullPointer for data without a buffer object,
    // EResult_UnknownError for a library error (the data then keeps its old bytes).
    const CResult Encode(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                         CQVImageFileWorkStatus* status) const override;
    // Replaces the image by the decoded page. The codes of Load; EResult_NullPointer for data
    // without bytes; EResult_ZeroSize with the image cleared when no header can be read (or the
    // header promises far more pixels than the data can hold); the code of creating the page;
    // EResult_NoResult when the pixels cannot all be decoded (the page keeps the rows decoded so
    // far, the others are 0).
    const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const override;
};
} // namespace Base
} // namespace PixoriaLib
