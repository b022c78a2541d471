// libFuzzer target of the BMP codec: any bytes decoded from memory; what decodes must hold set
// pixels, be written again and read back to the same pixels.
//
// Seeds: bitmaps written by tests/base/codecs/bmp_test_files.py. Run from a clang build:
//   build-fuzz/fuzz/BmpCodecFuzzer -max_len=4096 corpus-dir seed-dir
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CQVImage.h"
#include "CQVImageCodecBMP.h"
#include "CQVImageFileData.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// Run-length files of a few bytes may announce pages of gigabytes, which the codec rightly makes;
// they are skipped to keep the fuzzer within its memory limit.
constexpr long long LargestPixelCount = 1LL << 20;

std::uint32_t Field(const std::uint8_t* data, std::size_t size, std::size_t offset, int length)
{
    std::uint32_t value = 0;
    for(int k = length - 1; k >= 0; --k)
        value = value << 8 | (offset + k < size ? data[offset + k] : 0u);
    return value;
}

bool IsTooLarge(const std::uint8_t* data, std::size_t size)
{
    const bool core = Field(data, size, 14, 4) == 12;
    const long long width = core ? Field(data, size, 18, 2) : static_cast<std::int32_t>(Field(data, size, 18, 4));
    long long height = core ? Field(data, size, 20, 2) : static_cast<std::int32_t>(Field(data, size, 22, 4));
    height = height < 0 ? -height : height;
    return width > 0 && height > LargestPixelCount / width;
}

unsigned Touch(const CQVImage& image)
{
    unsigned sum = 0;
    const unsigned char* pixels = image.GetBuffer();
    for(long long i = 0; pixels && i < image.GetImageSizeByte(); ++i)
        sum += pixels[i];
    return sum;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if(size == 0 || IsTooLarge(data, size))
        return 0;
    CQVImageFileData file;
    if(!file.Alloc(static_cast<long long>(size)).IsOK())
        return 0;
    std::memcpy(file.GetBuffer(), data, size);
    const CQVImageCodecBMP codec;
    CQVImage image;
    const CResult result = codec.Decode(file, image, nullptr);
    if(!result.IsOK())
    {
        // A failed decode leaves one empty page; anything else is a finding.
        if(image.GetPageCount() != 1 || image.GetBuffer() != nullptr)
            __builtin_trap();
        return 0;
    }
    volatile unsigned sink = Touch(image);
    (void)sink;
    CQVImageFileData written;
    if(!codec.Encode(image, written, false, 0, nullptr).IsOK())
        return 0;
    CQVImage back;
    if(!codec.Decode(written, back, nullptr).IsOK() || back.GetPixelFormat() != image.GetPixelFormat())
        __builtin_trap();
    const long long rowBytes = (image.GetWidth() * image.GetChannels() * image.GetDepth() + 7) / 8;
    for(long long y = 0; y < image.GetHeight(); ++y)
        if(std::memcmp(image.GetBuffer() + y * image.GetWidthStepByte(), back.GetBuffer() + y * back.GetWidthStepByte(),
                       static_cast<size_t>(rowBytes)) != 0)
            __builtin_trap();
    return 0;
}
