// Writing Windows bitmaps: uncompressed, bottom-up, with the 40-byte information header.
#include "CQVImageCodecBMP.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "BmpLayout.h"
#include "CQVImage.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
CResult CheckPage(const CQVImage& image)
{
    const int channels = image.GetChannels();
    if(channels <= 0 || channels == 2 || channels > 4)
        return EResult_UnsupportedChannels;
    const int depth = image.GetDepth();
    if(depth != 8 && depth != 1)
        return EResult_UnsupportedDepth;
    if(image.IsChannelSeparated() || image.IsFloatingPoint() || image.IsSigned())
        return EResult_UnsupportedFormat;
    if(depth == 1 && channels > 1)
        return EResult_UnsupportedChannels;
    if(image.GetAlignByte() != 4)
        return EResult_UnsupportedFormat;
    if(!image.GetBuffer())
        return EResult_BufferDoesNotExist;
    return EResult_OK;
}

unsigned char ReverseBits(unsigned char value)
{
    value = static_cast<unsigned char>((value & 0xF0) >> 4 | (value & 0x0F) << 4);
    value = static_cast<unsigned char>((value & 0xCC) >> 2 | (value & 0x33) << 2);
    return static_cast<unsigned char>((value & 0xAA) >> 1 | (value & 0x55) << 1);
}
} // namespace

const CResult CQVImageCodecBMP::Encode(const CQVImage& image, CQVImageFileData& data, bool, int,
                                       CQVImageFileWorkStatus* status) const
{
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_Encoding);
    const CResult checked = CheckPage(image);
    if(!checked.IsOK())
        return checked;

    const long long width = image.GetWidth();
    const long long height = image.GetHeight();
    const int channels = image.GetChannels();
    const int depth = image.GetDepth();
    const int paletteSize = channels == 1 ? 1 << depth : 0;
    const int bitCount = depth * channels;
    const long long pixelOffset = Bmp::FileHeaderSize + Bmp::InfoHeaderSize + 4LL * paletteSize;
    const long long rowSize = Bmp::RowSize(width, bitCount);
    // Width, height and file size must fit the header's 32-bit fields.
    constexpr long long largestField = std::numeric_limits<std::int32_t>::max();
    if(width > largestField || height > largestField || rowSize > (largestField - pixelOffset) / height)
        return EResult_InvalidSize;
    const long long fileSize = height * rowSize + pixelOffset;
    const long long bufferSize = (fileSize + 15) / 4 * 4;

    signed char** bufferField = GetBuffer(data);
    long long* sizeField = GetBufferSize(data);
    if(!bufferField || !sizeField)
        return EResult_NullPointer;
    if(!*bufferField || *sizeField != bufferSize)
    {
        const bool onlyCurrentPage = data.IsOnlyCurrentPage();
        const CResult allocated = data.Alloc(bufferSize);
        data.SetOnlyCurrentPage(onlyCurrentPage);
        if(!allocated.IsOK())
            return EResult_NotEnoughMemory;
    }
    unsigned char* file = reinterpret_cast<unsigned char*>(*bufferField);

    std::memset(file, 0, static_cast<size_t>(pixelOffset));
    file[0] = 'B';
    file[1] = 'M';
    Bmp::StoreUInt32(file + Bmp::FileSizeOffset, static_cast<std::uint32_t>(fileSize));
    Bmp::StoreUInt32(file + Bmp::PixelOffsetOffset, static_cast<std::uint32_t>(pixelOffset));
    Bmp::StoreUInt32(file + Bmp::HeaderSizeOffset, Bmp::InfoHeaderSize);
    Bmp::StoreUInt32(file + Bmp::WidthOffset, static_cast<std::uint32_t>(width));
    Bmp::StoreUInt32(file + Bmp::HeightOffset, static_cast<std::uint32_t>(height));
    Bmp::StoreUInt16(file + Bmp::PlanesOffset, 1);
    Bmp::StoreUInt16(file + Bmp::BitCountOffset, static_cast<std::uint32_t>(bitCount));
    Bmp::StoreUInt32(file + Bmp::CompressionOffset, Bmp::ECompression_None);
    Bmp::StoreUInt32(file + Bmp::ImageSizeOffset, static_cast<std::uint32_t>(image.GetImageSizeByte()));
    Bmp::StoreUInt32(file + Bmp::XResolutionOffset, Bmp::PixelsPerMetre);
    Bmp::StoreUInt32(file + Bmp::YResolutionOffset, Bmp::PixelsPerMetre);
    Bmp::StoreUInt32(file + Bmp::ColorsUsedOffset, static_cast<std::uint32_t>(paletteSize));
    Bmp::StoreUInt32(file + Bmp::ColorsImportantOffset, static_cast<std::uint32_t>(paletteSize));
    for(int i = 0; i < paletteSize; ++i)
    {
        unsigned char* entry = file + Bmp::FileHeaderSize + Bmp::InfoHeaderSize + 4 * i;
        entry[0] = entry[1] = entry[2] = static_cast<unsigned char>(i * 255 / (paletteSize - 1));
    }

    const unsigned char* pixels = image.GetBuffer();
    const long long stride = image.GetWidthStepByte();
    const long long pixelBytes = (width * bitCount + 7) / 8;
    for(long long y = 0; y < height; ++y)
    {
        const unsigned char* source = pixels + (height - 1 - y) * stride;
        unsigned char* target = file + pixelOffset + y * rowSize;
        if(depth == 1)
            for(long long k = 0; k < pixelBytes; ++k)
                target[k] = ReverseBits(source[k]);
        else
            std::memcpy(target, source, static_cast<size_t>(pixelBytes));
        std::memset(target + pixelBytes, 0, static_cast<size_t>(rowSize - pixelBytes));
    }
    std::memset(file + fileSize, 0, static_cast<size_t>(bufferSize - fileSize));

    // The page is written: an abort requested meanwhile changes nothing.
    CountStatusPage(status, CQVImageFileWorkStatus::EAction_Encoding);
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
