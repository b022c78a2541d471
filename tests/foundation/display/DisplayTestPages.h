// Raw pages and destinations for the display conversion tests.
#pragma once

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "CQVImage.h"
#include "CQVImageDisplayUtilities.h"
#include "CQVImageExtraDataCT.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageExtraDataFT.h"
#include "CQVImageExtraDataRFT.h"
#include "CQVImageExtraDataST.h"
#include "CQVImageExtraDataXYZ.h"
#include "DisplayKernels.h"
#include "DisplayPage.h"

namespace DisplayTest
{
// Result codes by name in every display test.
using namespace PixoriaLib;
using PixoriaLib::Foundation::sBufferFormat;
using PixoriaLib::Foundation::sDisplayView;

// An image whose one page shows bytes that the test owns. Rows are padded to 4 bytes; channel-separated
// pages store their planes one after another. Three- and four-channel pages start without a colour
// block. extra names the transform and point-image blocks of the page: AttachBlocks (called by
// Convert) gives the page exactly those blocks.
struct CTestPage
{
    std::vector<unsigned char> bytes;
    std::unique_ptr<PixoriaLib::Base::CQVImage> image;
    PixoriaLib::Foundation::sDisplayExtraData extra;

    CTestPage(long long width, long long height, int channels, int depth, bool isSigned = false, bool floating = false,
              bool separated = false)
        : image(std::make_unique<PixoriaLib::Base::CQVImage>())
    {
        using namespace PixoriaLib::Base;
        const EValueType valueType =
            floating ? EValueType_FloatingPoint : (isSigned ? EValueType_Signed : EValueType_Unsigned);
        const EPixelFormat format = CQVImage::MakePixelFormat(channels, depth, valueType, separated);
        const long long sampleBytes = (depth + 7) / 8;
        // Samples of 9 to 16 bits take two bytes; pages below 8 bits pack their samples.
        const long long sampleBits = depth < 8 ? depth : 8 * sampleBytes;
        const long long bitsPerRow = separated ? width * sampleBits : width * sampleBits * channels;
        const long long widthStep = ((bitsPerRow + 7) / 8 + 3) / 4 * 4;
        bytes.assign(static_cast<size_t>(widthStep * height * (separated ? channels : 1)), 0);
        const PixoriaLib::CResult result =
            image->SetBuffer(bytes.data(), width, height, format, 4, false, true, widthStep);
        if(result.IsFail() || Page().GetWidthStepByte() != widthStep)
            throw std::invalid_argument("test page");
        image->ClearExtraData();
    }

    const PixoriaLib::Base::CQVImagePage& Page() const { return *image->GetSelectedPage(); }

    // Sample k of pixel (x, y), for pages of 8 bits and more.
    template<typename T>
    void Set(long long x, long long y, int k, T value)
    {
        const PixoriaLib::Base::CQVImagePage& page = Page();
        const long long sampleBytes = sizeof(T);
        long long offset = y * page.GetWidthStepByte();
        if(page.IsChannelSeparated())
            offset += k * page.GetHeight() * page.GetWidthStepByte() + x * sampleBytes;
        else
            offset += x * page.GetPixelSizeByte() + k * sampleBytes;
        std::memcpy(bytes.data() + offset, &value, sizeof(T));
    }

    template<typename T>
    void SetPixel(long long x, long long y, std::initializer_list<T> values)
    {
        int k = 0;
        for(T v : values)
            Set<T>(x, y, k++, v);
    }

    // A colour block with the sequence (replacing any other).
    void SetColorSequence(int sequence)
    {
        PixoriaLib::Base::CQVImageExtraDataColor color;
        color.SetColorSequence(static_cast<PixoriaLib::Base::EColorSequence>(sequence));
        image->AddExtraData(&color);
    }

    // Marks a floating page as one of unlimited range.
    void SetUnlimited()
    {
        const int format = static_cast<int>(Page().GetPixelFormat()) | PixoriaLib::Base::PixelFormatUnlimitedFlag;
        if(image->SetPixelFormat(static_cast<PixoriaLib::Base::EPixelFormat>(format)).IsFail())
            throw std::invalid_argument("unlimited format");
    }

    // Replaces the page's transform and point-image blocks by those that extra names.
    void AttachBlocks() const
    {
        using namespace PixoriaLib::Base;
        for(int i = image->GetExtraDataCount() - 1; i >= 0; --i)
            if(image->GetExtraData(i)->GetTypeNumber() != EImageExtraDataType_Color)
                image->DeleteExtraData(i);
        if(extra.hasCT)
        {
            CQVImageExtraDataCT block;
            block.SetMaxValue(extra.ctMaxValue);
            image->AddExtraData(&block);
        }
        if(extra.hasST)
        {
            CQVImageExtraDataST block;
            block.SetMaxValue(extra.stMaxValue);
            image->AddExtraData(&block);
        }
        if(extra.hasFT)
        {
            CQVImageExtraDataFT block;
            block.SetMaxValue(extra.ftMaxValue);
            image->AddExtraData(&block);
        }
        if(extra.hasRFT)
        {
            CQVImageExtraDataRFT block;
            block.SetMaxValue(extra.rftMaxValue);
            image->AddExtraData(&block);
        }
        if(extra.hasXYZ)
        {
            CQVImageExtraDataXYZ block;
            block.SetXYZSequence(static_cast<EXYZSequence>(extra.xyzSequence));
            image->AddExtraData(&block);
        }
    }
};

// A destination buffer filled with a marker byte.
struct CTestView
{
    std::vector<unsigned char> bytes;
    sDisplayView view;

    CTestView(long long width, long long height, sBufferFormat format = sBufferFormat(), unsigned char marker = 0xCD)
    {
        view.width = width;
        view.height = height;
        view.format = format;
        const long long rowBytes = format.bAlignedRowStride ? (3 * width + 3) / 4 * 4 : 3 * width;
        // At least one byte, so that a destination of no pixels still has an address.
        bytes.assign(static_cast<size_t>(rowBytes * height > 0 ? rowBytes * height : 1), marker);
        view.buffer = bytes.data();
    }

    CTestView& Zoom(double scaleX, double scaleY)
    {
        view.scaleX = scaleX;
        view.scaleY = scaleY;
        return *this;
    }

    CTestView& Offset(double x, double y)
    {
        view.hasOffset = true;
        view.offsetX = x;
        view.offsetY = y;
        return *this;
    }

    CTestView& Range(double minimum, double maximum)
    {
        view.rangeMin = minimum;
        view.rangeMax = maximum;
        return *this;
    }

    long long RowBytes() const { return view.format.bAlignedRowStride ? (3 * view.width + 3) / 4 * 4 : 3 * view.width; }

    // The three bytes of picture pixel (x, y) as stored.
    const unsigned char* Pixel(long long x, long long y) const
    {
        const long long row = view.format.bBottomUp ? view.height - 1 - y : y;
        return bytes.data() + row * RowBytes() + 3 * x;
    }

    // Blue, green, red of pixel (x, y), whatever the byte order.
    std::vector<int> BGR(long long x, long long y) const
    {
        const unsigned char* p = Pixel(x, y);
        if(view.format.bBGROrder)
            return {p[0], p[1], p[2]};
        return {p[2], p[1], p[0]};
    }

    int Gray(long long x, long long y) const { return Pixel(x, y)[0]; }
};

// Draws the page through the library's entry.
inline int Convert(const CTestPage& page, CTestView& view)
{
    using PixoriaLib::Foundation::CQVImageDisplayUtilities;
    const sDisplayView& v = view.view;
    page.AttachBlocks();
    const PixoriaLib::Foundation::CQVPoint<double> offset(v.offsetX, v.offsetY);
    return CQVImageDisplayUtilities::ConvertQVImageToBuffer(
               page.image.get(), v.buffer, v.width, v.height, v.hasOffset ? &offset : nullptr, v.scaleX, v.scaleY,
               v.rangeMin, v.rangeMax, v.pixelSegmentationMode, v.reductionInterpolation, v.format)
        .GetResultCode();
}
} // namespace DisplayTest
