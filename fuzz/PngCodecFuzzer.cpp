// libFuzzer target of the PNG codec: any bytes decoded from memory; what decodes must hold set
// pixels, be written again and read back to the same pixels.
//
// Seeds: PNG files written by tests/base/codecs/png_test_files.py. Run from a clang build:
//   build-fuzz/fuzz/PngCodecFuzzer -max_len=16384 corpus-dir seed-dir
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <zlib.h>

#include "CQVImage.h"
#include "CQVImageCodecPNG.h"
#include "CQVImageFileData.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
std::uint32_t BigEndian32(const unsigned char* at)
{
    return static_cast<std::uint32_t>(at[0]) << 24 | at[1] << 16 | at[2] << 8 | at[3];
}

// Gives every whole chunk its right check sum, so that changed bytes reach the pixel decoding
// instead of stopping at libpng's check sum test.
void FixCheckSums(std::vector<unsigned char>& file)
{
    for(size_t at = 8; at + 12 <= file.size();)
    {
        const std::uint32_t length = BigEndian32(&file[at]);
        if(length > file.size() - at - 12)
            break;
        const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, &file[at + 4], length + 4));
        for(int k = 0; k < 4; ++k)
            file[at + 8 + length + k] = static_cast<unsigned char>(crc >> (24 - 8 * k));
        at += 12 + length;
    }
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
    if(size == 0)
        return 0;
    std::vector<unsigned char> bytes(data, data + size);
    // Half of the inputs keep their check sums as they are.
    if(size % 2 == 0)
        FixCheckSums(bytes);
    CQVImageFileData file;
    if(!file.Alloc(static_cast<long long>(size)).IsOK())
        return 0;
    std::memcpy(file.GetBuffer(), bytes.data(), size);
    const CQVImageCodecPNG codec;
    CQVImage image;
    const CResult result = codec.Decode(file, image, nullptr);
    // Decoded or not, every pixel byte of the page is read, so that bytes never written show up.
    volatile unsigned sink = Touch(image);
    (void)sink;
    if(!result.IsOK())
        return 0;
    CQVImageFileData written;
    if(!codec.Encode(image, written, true, 1, nullptr).IsOK())
        __builtin_trap();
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
