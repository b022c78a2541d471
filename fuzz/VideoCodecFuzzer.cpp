// libFuzzer target of the video codec's reader: any bytes checked and decoded from memory and from an
// open file read on demand. A decode stops after a few frames (through the work status), so that a
// long video in a small input does not fill the memory; what it gives must be whole BGR pages, and a
// failed decode must leave one empty page.
//
// Seeds: tests/data/video/ (16 x 16 videos of three frames written by the codec: H.264 in MP4 and 3GP,
// WMV2 in ASF, HEVC in MPEG-TS). Run from a clang build:
//   build-fuzz/fuzz/VideoCodecFuzzer -max_len=16384 -rss_limit_mb=4096 corpus-dir tests/data/video
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "CQVImage.h"
#include "CQVImageCodecVideo.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// Asks for an abort once a few frames have been decoded.
class CFrameLimit : public CQVImageFileWorkStatus
{
public:
    bool IsAbort() const override { return GetCurrentNumber() > 6; }
};

// Every page is 8-bit B, G, R of a positive size after success; a failure leaves one empty page.
// Every pixel byte is read, so that bytes that were never written show up.
unsigned Check(const CResult& result, const CQVImage& image)
{
    if(!result.IsOK())
    {
        if(image.GetPageCount() != 1 || image.GetBuffer() != nullptr)
            __builtin_trap();
        return 0;
    }
    unsigned sum = 0;
    for(int index = 0; index < image.GetPageCount(); ++index)
    {
        const CQVImagePage* page = image.GetPage(index);
        if(!page)
            __builtin_trap();
        if(!page->GetBuffer())
        {
            // Only a video without frames leaves its one page empty.
            if(image.GetPageCount() != 1)
                __builtin_trap();
            continue;
        }
        if(page->GetPixelFormat() != EPixelFormat_C3_U8 || page->GetWidth() <= 0 || page->GetHeight() <= 0)
            __builtin_trap();
        for(long long i = 0; i < page->GetImageSizeByte(); ++i)
            sum += page->GetBuffer()[i];
    }
    return sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const CQVImageCodecVideo codec;
    CQVImageFileData data;
    if(size == 0 || !data.Alloc(static_cast<long long>(size)).IsOK())
        return 0;
    std::memcpy(data.GetBuffer(), bytes, size);
    volatile unsigned sink = 0;

    const CResult signature = codec.CheckSignature(data);
    if(signature.GetResultCode() != EResult_OK && signature.GetResultCode() != EResult_DifferentType)
        __builtin_trap();
    {
        CFrameLimit status;
        CQVImage image;
        const CResult result = codec.Decode(data, image, &status);
        // Data the signature check refused is never decoded as a video.
        if(signature.GetResultCode() == EResult_DifferentType && result.IsOK())
            __builtin_trap();
        sink = sink + Check(result, image);
    }

    // The same bytes as an open file read on demand.
    const int descriptor = memfd_create("video", MFD_CLOEXEC);
    if(descriptor >= 0)
    {
        if(write(descriptor, bytes, size) == static_cast<ssize_t>(size))
        {
            const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
            const std::wstring widePath(path.begin(), path.end());
            CQVImageFileData file;
            if(file.Read(CQVString<wchar_t>(widePath.c_str()), 0, nullptr, true).IsOK())
            {
                CFrameLimit status;
                CQVImage image;
                sink = sink + Check(codec.Decode(file, image, &status), image);
            }
        }
        close(descriptor);
    }
    (void)sink;
    return 0;
}
