// Moving test bytes into and out of a CQVImageFileData, and a page's samples as bytes, for the codec
// tests.
#pragma once

#include <cstring>
#include <string>

#include "CQVImage.h"
#include "CQVImageFileData.h"

namespace FileDataBytes
{
// The bytes in a newly allocated buffer; empty bytes give an allocated buffer of size 0.
inline PixoriaLib::Base::CQVImageFileData DataOf(const std::string& bytes)
{
    PixoriaLib::Base::CQVImageFileData data;
    if(data.Alloc(static_cast<long long>(bytes.size())).IsOK() && !bytes.empty())
        std::memcpy(data.GetBuffer(), bytes.data(), bytes.size());
    return data;
}

// As DataOf, but empty bytes give data without any buffer (what a codec sees as no data at all).
inline PixoriaLib::Base::CQVImageFileData DataOrNoBufferOf(const std::string& bytes)
{
    return bytes.empty() ? PixoriaLib::Base::CQVImageFileData() : DataOf(bytes);
}

inline std::string BytesOf(const PixoriaLib::Base::CQVImageFileData& data)
{
    return std::string(reinterpret_cast<const char*>(data.GetBuffer()), static_cast<size_t>(data.GetBufferSize()));
}

// The selected page's samples row by row without the row padding; rows of pages under 8 bits a sample
// end at their last whole byte.
inline std::string PageBytes(const PixoriaLib::Base::CQVImage& image)
{
    std::string bytes;
    const long long rowBytes = image.GetDepth() < 8
                                   ? (image.GetWidth() * image.GetChannels() * image.GetDepth() + 7) / 8
                                   : image.GetWidth() * image.GetPixelSizeByte();
    for(long long y = 0; y < image.GetHeight(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.GetBuffer() + y * image.GetWidthStepByte()),
                     static_cast<size_t>(rowBytes));
    return bytes;
}
} // namespace FileDataBytes
