// Pages of 1 and 4 bits: eight or two samples to a byte, the first sample in the lowest bits. These
// pages are always shown by their nearest pixel.
#include "ColorSequenceOrder.h"
#include "ColorSpaceConversions.h"
#include "DisplayKernels.h"
#include "DisplaySampling.h"
#include "DisplayTables.h"
#include "NearestDrawing.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
constexpr unsigned char BitMasks[8] = {1, 2, 4, 8, 16, 32, 64, 128};
constexpr unsigned char NibbleMasks[2] = {0x0F, 0xF0};

// Sample i of a row: a bit (0 or 1) or a nibble (0 to 15).
template<int Depth>
unsigned int Sample(const unsigned char* row, long long i)
{
    if constexpr(Depth == 1)
        return (row[i >> 3] & BitMasks[i & 7]) ? 1u : 0u;
    else
        return static_cast<unsigned int>(row[i >> 1] & NibbleMasks[i & 1]) >> (4 * (i & 1));
}

// The display level of a sample: 0 or 255, or the nibble in both halves of the byte.
template<int Depth>
unsigned char Level(unsigned int sample)
{
    return static_cast<unsigned char>(Depth == 1 ? sample * 255u : sample * 17u);
}

// The sample as a value in 0 to 1.
template<int Depth>
double Normalised(unsigned int sample)
{
    return Depth == 1 ? static_cast<double>(sample) : static_cast<double>(sample) / 15.0;
}

// Channel j of column s of a row.
struct sSubByteLayout
{
    int channels;
    bool separated;
    long long planeBytes;

    template<int Depth>
    unsigned int Channel(const unsigned char* row, long long s, int j) const
    {
        if(separated)
            return Sample<Depth>(row + j * planeBytes, s);
        return Sample<Depth>(row, channels * s + j);
    }
};

// Draws every visible pixel with pixel(row, column, destination).
template<typename PixelFunction>
CResult DrawSubByte(const Base::CQVImagePage& page, const sDisplayView& view, PixelFunction&& pixel)
{
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return tables.outOfMemory ? EResult_NotEnoughMemory : EResult_UnknownError;
    const sSubByteLayout layout{page.GetChannels(), page.IsChannelSeparated(), tables.imageBytes};
    DrawNearestRows(page, view, tables,
                    [&](const unsigned char* row, const long long* columns, long long count, unsigned char* out) {
                        for(long long i = 0; i < count; ++i)
                            pixel(layout, row, columns[i], out + 3 * i);
                    });
    return EResult_OK;
}

template<int Depth>
CResult ConvertGraySubByte(const Base::CQVImagePage& page, const sDisplayView& view)
{
    if(view.pixelSegmentationMode)
    {
        const unsigned int* colors = DisplaySegmentationColorTable();
        CResult result;
        WithByteOrder(view.format.bBGROrder, [&]<bool BGR>() {
            result = DrawSubByte(
                page, view,
                [colors](const sSubByteLayout& layout, const unsigned char* row, long long s, unsigned char* out) {
                    PutTableColor<BGR>(out, colors[layout.Channel<Depth>(row, s, 0)]);
                });
        });
        return result;
    }
    return DrawSubByte(page, view,
                       [](const sSubByteLayout& layout, const unsigned char* row, long long s, unsigned char* out) {
                           PutGray(out, Level<Depth>(layout.Channel<Depth>(row, s, 0)));
                       });
}

template<int Depth>
CResult ConvertColorSequence3SubByte(const Base::CQVImagePage& page, const sDisplayView& view)
{
    const sDisplayColorOrder colorOrder = GetDisplayColorOrder(page);
    const int c0 = colorOrder.order[0], c1 = colorOrder.order[1], c2 = colorOrder.order[2];
    const int sequence = colorOrder.sequence;
    CResult result;
    WithByteOrder(view.format.bBGROrder, [&]<bool BGR>() {
        result = DrawSubByte(
            page, view, [=](const sSubByteLayout& layout, const unsigned char* row, long long s, unsigned char* out) {
                const unsigned int v0 = layout.Channel<Depth>(row, s, c0);
                const unsigned int v1 = layout.Channel<Depth>(row, s, c1);
                const unsigned int v2 = layout.Channel<Depth>(row, s, c2);
                if(sequence == ColorSequenceValue::HSV || sequence == ColorSequenceValue::VSH)
                    PutDisplayColor<BGR>(
                        out, HSVToColor(Normalised<Depth>(v0) * 360.0, Normalised<Depth>(v1), Normalised<Depth>(v2)));
                else if(sequence == ColorSequenceValue::YCbCr444)
                    PutDisplayColor<BGR>(out, YCbCrToColor(Normalised<Depth>(v0), Normalised<Depth>(v1) - 0.5,
                                                           Normalised<Depth>(v2) - 0.5));
                else
                    PutColor<BGR>(out, Level<Depth>(v0), Level<Depth>(v1), Level<Depth>(v2));
            });
    });
    return result;
}

template<int Depth>
CResult ConvertColorSequence4SubByte(const Base::CQVImagePage& page, const sDisplayView& view)
{
    const sDisplayColorOrder colorOrder = GetDisplayColorOrder(page);
    const int c0 = colorOrder.order[0], c1 = colorOrder.order[1], c2 = colorOrder.order[2];
    const int c3 = colorOrder.order[3];
    const bool subtractive =
        colorOrder.sequence == ColorSequenceValue::CMYK || colorOrder.sequence == ColorSequenceValue::KYMC;
    CResult result;
    WithByteOrder(view.format.bBGROrder, [&]<bool BGR>() {
        result = DrawSubByte(
            page, view, [=](const sSubByteLayout& layout, const unsigned char* row, long long s, unsigned char* out) {
                const unsigned int v0 = layout.Channel<Depth>(row, s, c0);
                const unsigned int v1 = layout.Channel<Depth>(row, s, c1);
                const unsigned int v2 = layout.Channel<Depth>(row, s, c2);
                if(subtractive)
                    PutDisplayColor<BGR>(out, CMYKToColor(Normalised<Depth>(v0), Normalised<Depth>(v1),
                                                          Normalised<Depth>(v2),
                                                          Normalised<Depth>(layout.Channel<Depth>(row, s, c3))));
                else
                    PutColor<BGR>(out, Level<Depth>(v0), Level<Depth>(v1), Level<Depth>(v2));
            });
    });
    return result;
}

template<int Depth>
CResult ConvertMultiChannelSubByte(const Base::CQVImagePage& page, const sDisplayView& view)
{
    const int channels = page.GetChannels();
    return DrawSubByte(
        page, view,
        [channels](const sSubByteLayout& layout, const unsigned char* row, long long s, unsigned char* out) {
            // The sum of the levels: 16 bits for 1-bit pages, 32 bits for 4-bit pages.
            unsigned int sum = 0;
            for(int j = 0; j < channels; ++j)
                sum += Level<Depth>(layout.Channel<Depth>(row, s, j));
            if constexpr(Depth == 1)
                sum = static_cast<unsigned short>(sum);
            PutGray(out, static_cast<unsigned char>(sum / static_cast<unsigned int>(channels)));
        });
}
} // namespace

CResult ConvertGray1BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    return ConvertGraySubByte<1>(page, view);
}

CResult ConvertGray4BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    return ConvertGraySubByte<4>(page, view);
}

CResult ConvertColorSequence3_1BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    return ConvertColorSequence3SubByte<1>(page, view);
}

CResult ConvertColorSequence3_4BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    return ConvertColorSequence3SubByte<4>(page, view);
}

CResult ConvertColorSequence4_1BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    return ConvertColorSequence4SubByte<1>(page, view);
}

CResult ConvertColorSequence4_4BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    return ConvertColorSequence4SubByte<4>(page, view);
}

CResult ConvertMultiChannel1BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    return ConvertMultiChannelSubByte<1>(page, view);
}

CResult ConvertMultiChannel4BitToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    return ConvertMultiChannelSubByte<4>(page, view);
}
} // namespace Foundation
} // namespace PixoriaLib
