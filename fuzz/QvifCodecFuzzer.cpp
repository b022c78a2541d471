// libFuzzer target of the QVIF codec: any bytes decoded from memory and from an open file (delay
// load), with and without digest checks, whole, figures only, information only and by a page list.
// What decodes is written again as version 6, raw and compressed, and must read back to the same
// pixels.
//
// Seeds: tests/data/qvif/ (files written by the codec). Run from a clang build:
//   build-fuzz/fuzz/QvifCodecFuzzer -max_len=65536 corpus-dir tests/data/qvif
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

#include "CQVArray.h"
#include "CQVImage.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageFileData.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
class CFuzzCodec : public CQVImageCodecQVIF
{
public:
    using CQVImageCodecQVIF::InternalDecode;
};

// A failed decode leaves one empty page; anything else is a finding.
void CheckOutcome(const CResult& result, const CQVImage& image)
{
    if(result.IsOK())
        return;
    if(image.GetPageCount() != 1 || image.GetBuffer() != nullptr)
        __builtin_trap();
}

// Every pixel byte of every page is read, so that bytes that were never written show up.
unsigned Touch(const CQVImage& image)
{
    unsigned sum = 0;
    for(int page = 0; page < image.GetPageCount(); ++page)
    {
        image.SelectPage(page);
        const unsigned char* pixels = image.GetBuffer();
        for(long long i = 0; pixels && i < image.GetImageSizeByte(); ++i)
            sum += pixels[i];
        for(int figure = 0; figure < image.GetFigureCount(); ++figure)
            sum += static_cast<unsigned>(std::wcslen(image.GetFigure(figure)));
        sum += static_cast<unsigned>(std::wcslen(image.GetPageName()));
    }
    return sum;
}

// Writes the image as version 6 and reads it back: the same pages with the same pixels.
void CheckRewrite(const CFuzzCodec& codec, const CQVImage& image, bool compress)
{
    CQVImageFileData data;
    if(!codec.Encode(image, data, compress, 1, nullptr).IsOK())
        __builtin_trap();
    CQVImage again;
    if(!codec.Decode(data, again, nullptr).IsOK() || again.GetPageCount() != image.GetPageCount())
        __builtin_trap();
    for(int page = 0; page < image.GetPageCount(); ++page)
    {
        image.SelectPage(page);
        again.SelectPage(page);
        const long long size = image.GetBuffer() ? image.GetImageSizeByte() : 0;
        const long long sizeAgain = again.GetBuffer() ? again.GetImageSizeByte() : 0;
        if(size != sizeAgain || again.GetPixelFormat() != image.GetPixelFormat() ||
           (size > 0 && std::memcmp(image.GetBuffer(), again.GetBuffer(), static_cast<size_t>(size)) != 0))
            __builtin_trap();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const CFuzzCodec codec;
    CQVImageFileData data;
    if(!data.Alloc(static_cast<long long>(size)).IsOK())
        return 0;
    if(size > 0)
        std::memcpy(data.GetBuffer(), bytes, size);
    volatile unsigned sink = 0;

    for(const bool verify : {true, false})
        for(const unsigned int decodeType : {7u, 2u, 1u})
        {
            CQVImage image;
            const CResult result = codec.InternalDecode(data, image, verify, decodeType, CQVArray<int>(), nullptr);
            CheckOutcome(result, image);
            sink = sink + Touch(image);
            if(result.IsOK() && !verify && decodeType == 7)
            {
                CheckRewrite(codec, image, false);
                CheckRewrite(codec, image, true);
            }
        }
    CQVArray<int> pages;
    pages.PushBack(1);
    pages.PushBack(0);
    pages.PushBack(1);
    {
        CQVImage image;
        const CResult result = codec.InternalDecode(data, image, false, 7, pages, nullptr);
        CheckOutcome(result, image);
        sink = sink + Touch(image);
    }

    // The same bytes as an open file read on demand.
    const int descriptor = memfd_create("qvif", MFD_CLOEXEC);
    if(descriptor >= 0)
    {
        if(size == 0 || write(descriptor, bytes, size) == static_cast<ssize_t>(size))
        {
            const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
            const std::wstring widePath(path.begin(), path.end());
            CQVImageFileData file;
            if(file.Read(CQVString<wchar_t>(widePath.c_str()), 0, nullptr, true).IsOK())
                for(const unsigned int decodeType : {7u, 2u})
                {
                    CQVImage image;
                    const CResult result =
                        codec.InternalDecode(file, image, true, decodeType, CQVArray<int>(), nullptr);
                    CheckOutcome(result, image);
                    sink = sink + Touch(image);
                }
        }
        close(descriptor);
    }
    (void)sink;
    return 0;
}
