// The video worker over FFmpeg: counts and decodes the frames of a video into pages and encodes the
// pages of an image as a video, with the readers and writers of VideoFrameReader.h and
// VideoFrameWriter.h.
#pragma once

#include "CVideoCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImagePage;
class CVideoFrameReader;

// Holds nothing between calls; every call owns the FFmpeg objects it makes.
class CVideoCodecFFmpeg : public CVideoCodecBase
{
public:
    CVideoCodecFFmpeg() = default;
    CVideoCodecFFmpeg(const CVideoCodecFFmpeg& other) = default;
    ~CVideoCodecFFmpeg() override;

    PIXORIA_DECLARE_OBJECT()

    const CResult CheckSignature(const CQVImageFileData& data) const override;
    const CResult GetFrameCount(const wchar_t* path, int* count) const override;
    const CResult GetFrameCount(const wchar_t* path, int& count) const override;
    const CResult Encode(const CQVImage& image, CQVImageFileData& data, unsigned int framesPerSecond,
                         CQVImageCodecVideo::EContainerType container, CQVImageCodecVideo::ECodecType codec,
                         CQVImageFileWorkStatus* status) const override;
    const CResult Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const override;

private:
    // Decode without the final step of the status: the action back to none.
    const CResult DecodeFrames(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const;
    // The reader's current frame as a new page of image (the empty page that Clear left for the
    // first frame): 3 channels of 8 bits in the order B, G, R, rows aligned to 4 bytes.
    static const CResult CopyFrameToPage(CQVImage& image, const CVideoFrameReader& reader);
    // One page as the writer's frame of 4 bytes per pixel (B, G, R, unused), page row 0 at the top.
    static const CResult CopyPageToFrame(const CQVImagePage* page, unsigned char* frame, long long pitch);
    // EResult_UnsupportedFormat unless the page is 8-bit unsigned with 1, 3 or 4 channels in a
    // colour sequence it can hold.
    static const CResult CheckPageFormat(const CQVImagePage& page);
};
} // namespace Base
} // namespace PixoriaLib
