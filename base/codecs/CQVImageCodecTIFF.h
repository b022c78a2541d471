// The codec of multi-page TIFF files: every directory one page, read and written in memory through
// libtiff; the pages of a file on disk counted, and one page of it read.
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
// Decoding makes one page per directory (rows aligned to 4 bytes):
// - 1-bit gray: a 1-bit page, bit 1 white, the first pixel in the lowest bit;
// - gray, RGB and RGBA of 8 and 16 bits, and of 32 or 64 bits as the SampleFormat says (unsigned,
//   signed or floating point; 16-bit signed too): pages of that depth and kind, colour as B, G, R (A)
//   with a colour block; gray with extra samples keeps the gray sample;
// - every other kind libtiff can render (palette, CMYK, YCbCr, Lab, 2- and 4-bit, ...): 8-bit pages
//   through libtiff's RGBA interface, one channel (luma) for palette and gray, else 3 or 4 channels;
// - LogLuv: three floating channels of linear RGB.
// A page that cannot be read whole keeps what was read (the rest 0) and the decode goes on with the
// next directory; the result is then the code of the first such page, never EResult_OK.
//
// Encoding writes every page (or only the selected one when the data asks for the current page only)
// as a directory marked as a page with its page number: 1-bit gray, unsigned 8- to 16-bit gray, RGB
// and RGBA (depths 9 to 15 as 16-bit samples), 32- and 64-bit floating gray and RGB. Every page to be
// written is checked before anything is written; a failure leaves the data's bytes as they were.
class PIXORIALIB_API CQVImageCodecTIFF : public CQVImageCodecBase
{
public:
    CQVImageCodecTIFF() = default;
    CQVImageCodecTIFF(const CQVImageCodecTIFF& other) = default;
    ~CQVImageCodecTIFF() override;

    PIXORIA_DECLARE_CODEC()

    // EResult_OK for data beginning with "II*" or "MM", EResult_DifferentType for anything else,
    // EResult_NoData for empty data or fewer than 2 bytes. The decode source's position does not
    // move.
    const CResult CheckSignature(const CQVImageFileData& data) const override;
    // LZW with horizontal differencing for 8- to 16-bit pages when compress is set and the level is
    // above 0. EResult_NullPointer data without buffer object; EResult_UnsupportedChannels channels
    // 0, 2 or above 4, floating pages of 2 or 4 channels, 1-bit pages of several channels;
    // EResult_UnsupportedDepth depths 4, 17 to 31, 33 to 63, above 64, and integer pages of 32 or
    // 64 bits; EResult_UnsupportedFormat channel-separated or signed pages, rows not aligned to 4
    // bytes; EResult_BufferDoesNotExist a page without pixels; EResult_FailedToProcess when libtiff
    // refuses a tag or a row; EResult_FailedToWrite when a directory cannot be written;
    // EResult_NotEnoughMemory out of memory; EResult_Abort aborted.
    const CResult Encode(const CQVImage& image, CQVImageFileData& data, bool compress, int compressionLevel,
                         CQVImageFileWorkStatus* status) const override;
    // Replaces the image's pages by the directories of the file and selects page 0. The codes of Load;
    // EResult_NullPointer data without bytes; EResult_FailedToProcess when the data is no readable
    // TIFF, or for the first page that could not be read whole (a directory without size or
    // photometric interpretation, a strip or tile not read); EResult_UnsupportedDepth for an
    // unsupported sample size, EResult_NotEnoughMemory out of memory, EResult_Abort aborted, and the
    // code of creating a page end the decode with the pages made so far.
    const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const override;

    // The directories of the file that have a width, a length and a photometric interpretation.
    // EResult_NullPointer null path or count; the code of reading the file; EResult_FailedToProcess
    // when it is no TIFF. The count is 0 on failure.
    virtual const CResult GetPageCount(const wchar_t* path, int* count) const;
    virtual const CResult GetPageCount(const wchar_t* path, int& count) const;
    // The same through the codec interface (verify has no meaning for TIFF).
    const CResult GetPageCount(const wchar_t* path, int* count, bool verify) const override;
    const CResult GetPageCount(const wchar_t* path, int& count, bool verify) const override;
    using CQVImageCodecBase::DecodeSpecificPage;
    // Directory page (from 0) of the file as the image's only page. EResult_NullPointer null path
    // or image; EResult_InvalidParameter a page outside the file's directories; the code of reading
    // the file; else as Decode for that page.
    const CResult DecodeSpecificPage(const wchar_t* path, int page, CQVImage* image, bool flag = false) const override;
};
} // namespace Base
} // namespace PixoriaLib
