// libFuzzer target of the TIFF decoder: any bytes decoded as a TIFF held in memory; the decoded pages
// of modest size are encoded again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CQVImage.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageFileData.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// Every byte of every page is read, so that a byte outside a page shows up.
unsigned Touch(const CQVImage& image)
{
    unsigned sum = 0;
    for(int page = 0; page < image.GetPageCount(); ++page)
    {
        const CQVImagePage* p = image.GetPage(page);
        if(!p || !p->GetBuffer())
            continue;
        for(long long i = 0; i < p->GetImageSizeByte(); ++i)
            sum += p->GetBuffer()[i];
    }
    return sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CQVImageFileData file;
    if(file.Alloc(static_cast<long long>(size)).IsFail())
        return 0;
    if(size > 0)
        std::memcpy(file.GetBuffer(), data, size);
    const CQVImageCodecTIFF codec;
    codec.CheckSignature(file);
    CQVImage image;
    codec.Decode(file, image, nullptr);
    volatile unsigned sink = Touch(image);
    long long pixels = 0;
    for(int page = 0; page < image.GetPageCount(); ++page)
        if(const CQVImagePage* p = image.GetPage(page))
            pixels += p->GetWidth() * p->GetHeight();
    if(pixels <= (1 << 20))
    {
        CQVImageFileData encoded;
        codec.Encode(image, encoded, (size & 1) != 0, 6, nullptr);
    }
    (void)sink;
    return 0;
}
