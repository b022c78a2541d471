// libFuzzer target of the JPEG decoder: any bytes decoded as a JPEG held in memory; a decoded page of
// modest size is encoded again. Inputs whose header declares more than 2^20 pixels are skipped: the
// decoder takes them when their data could hold so many pixels, and decoding pictures of that size
// would slow the run to a few inputs a second without reaching other code.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CQVImage.h"
#include "CQVImageCodecJPEG.h"
#include "CQVImageFileData.h"
#include "JpegAdapter.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// Every byte of every row is read, so that a byte outside the page shows up.
unsigned Touch(const CQVImage& image)
{
    unsigned sum = 0;
    const unsigned char* pixels = image.GetBuffer();
    if(!pixels)
        return 0;
    for(long long i = 0; i < image.GetImageSizeByte(); ++i)
        sum += pixels[i];
    return sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        Jpeg::CJpegDecompressor header;
        Jpeg::SJpegHeader declared;
        if(header.ReadHeader(data, size, declared) &&
           static_cast<unsigned long long>(declared.width) * declared.height > (1ull << 20))
            return -1; // not added to the corpus
    }
    CQVImageFileData file;
    if(file.Alloc(static_cast<long long>(size)).IsFail())
        return 0;
    if(size > 0)
        std::memcpy(file.GetBuffer(), data, size);
    const CQVImageCodecJPEG codec;
    codec.CheckSignature(file);
    CQVImage image;
    const CResult decoded = codec.Decode(file, image, nullptr);
    volatile unsigned sink = Touch(image);
    if(decoded.IsOK() && image.GetWidth() * image.GetHeight() <= (1 << 20))
    {
        CQVImageFileData encoded;
        codec.Encode(image, encoded, true, static_cast<int>(size % 10), nullptr);
    }
    (void)sink;
    return 0;
}
