// One-channel and two-channel pages of 8 to 64 bits.
#include <atomic>
#include <cmath>
#include <memory>
#include <new>
#include <type_traits>

#include "DisplayBands.h"
#include "DisplayKernels.h"
#include "DisplayLevelRows.h"
#include "DisplayLevels.h"
#include "DisplayRowCopy.h"
#include "DisplaySampling.h"
#include "DisplayTables.h"
#include "NearestDrawing.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// The segmentation index of a floating sample: its magnitude rounded to single precision, truncated
// to a 64-bit integer, whose low 32 bits are read as unsigned, modulo 1001.
template<typename T>
unsigned int FloatingSegmentationIndex(T v)
{
    const float magnitude = std::fabs(static_cast<float>(v));
    return static_cast<unsigned int>(Base::ConvertToInteger<long long>(magnitude)) % 1001u;
}

template<typename T>
unsigned int IntegerSegmentationIndex(T v)
{
    if constexpr(std::is_signed_v<T>)
        return static_cast<unsigned int>(500 + static_cast<long long>(v) % 500);
    else
        return static_cast<unsigned int>(static_cast<unsigned long long>(v) % 1001ULL);
}

CResult NothingVisible(const sSamplingTables& tables)
{
    return tables.outOfMemory ? EResult_NotEnoughMemory : EResult_UnknownError;
}

// The parameters of the block functions that a floating page uses.
sBlockAverageParameters RangeParameters(const sDisplayView& view)
{
    sBlockAverageParameters p;
    p.rangeMin = view.rangeMin;
    p.rangeMax = view.rangeMax;
    p.step = (view.rangeMax - view.rangeMin) / 1000.0;
    p.bgrOrder = view.format.bBGROrder;
    return p;
}

// Zoomed in or at zoom 1, every source column of the visible span is shown: each source row is
// turned into levels once (levelRow(source, count, levels)), and the levels are spread into pixels.
// False when the page or the zoom does not suit, and nothing was drawn.
template<typename T, typename LevelRow>
bool DrawGrayLevelRows(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                       LevelRow&& levelRow)
{
    const long long pixelBytes = page.GetPixelSizeByte();
    if(!(view.scaleX >= 1.0) || pixelBytes != static_cast<long long>(sizeof(T)))
        return false;
    const long long count = tables.Columns();
    const long long* columns = tables.sourceColumn.get();
    long long first = columns[0], last = columns[0];
    for(long long i = 1; i < count; ++i)
    {
        first = columns[i] < first ? columns[i] : first;
        last = columns[i] > last ? columns[i] : last;
    }
    const long long span = (last - first) / pixelBytes + 1;
    const bool contiguous = view.scaleX == 1.0 && span == count;
    // Where each destination column's level lies among the span's levels.
    std::unique_ptr<long long[]> indices;
    if(!contiguous)
    {
        indices.reset(new (std::nothrow) long long[static_cast<size_t>(count)]);
        if(!indices)
            return false;
        for(long long i = 0; i < count; ++i)
            indices[i] = (columns[i] - first) / pixelBytes;
    }
    std::atomic<bool> drawn{true};
    DrawNearestRows(page, view, tables,
                    [&](const unsigned char* row, const long long*, long long n, unsigned char* destination) {
                        unsigned char* levels = DisplayThreadScratch(span);
                        if(!levels)
                        {
                            drawn = false;
                            return;
                        }
                        levelRow(row + first, span, levels);
                        if(contiguous)
                            ExpandGrayBytes(levels, n, 0, destination);
                        else
                            GatherGrayBytes(levels, indices.get(), n, 0, destination);
                    });
    return drawn;
}

template<typename T>
void DrawGrayNearest(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables)
{
    const int shift = tables.depthShift;
    if constexpr(std::is_floating_point_v<T>)
    {
        if(view.pixelSegmentationMode)
        {
            const unsigned int* colors = DisplaySegmentationColorTable();
            WithByteOrder(view.format.bBGROrder, [&]<bool BGR>() {
                DrawNearestPixels(page, view, tables, [colors](const unsigned char* source, unsigned char* out) {
                    PutTableColor<BGR>(out, colors[FloatingSegmentationIndex(LoadSample<T>(source))]);
                });
            });
            return;
        }
        const unsigned char* table = DisplayFloatTable();
        if(IsUnitRange(view.rangeMin, view.rangeMax))
        {
            if(DrawGrayLevelRows<T>(page, view, tables,
                                    [](const unsigned char* source, long long n, unsigned char* levels) {
                                        UnitRangeLevelRow<T>(source, n, levels);
                                    }))
                return;
            DrawNearestPixels(page, view, tables, [table](const unsigned char* source, unsigned char* out) {
                PutGray(out, UnitRangeLevel(table, static_cast<double>(LoadSample<T>(source))));
            });
            return;
        }
        const double minimum = view.rangeMin, maximum = view.rangeMax;
        const double step = (maximum - minimum) / 1000.0;
        if(DrawGrayLevelRows<T>(page, view, tables,
                                [=](const unsigned char* source, long long n, unsigned char* levels) {
                                    RangeLevelRow<T>(source, n, minimum, maximum, step, levels);
                                }))
            return;
        DrawNearestPixels(page, view, tables, [=](const unsigned char* source, unsigned char* out) {
            PutGray(out, RangeLevel(table, static_cast<double>(LoadSample<T>(source)), minimum, maximum, step));
        });
    }
    else
    {
        if(view.pixelSegmentationMode)
        {
            const unsigned int* colors = DisplaySegmentationColorTable();
            WithByteOrder(view.format.bBGROrder, [&]<bool BGR>() {
                DrawNearestPixels(page, view, tables, [colors](const unsigned char* source, unsigned char* out) {
                    PutTableColor<BGR>(out, colors[IntegerSegmentationIndex(LoadSample<T>(source))]);
                });
            });
            return;
        }
        if constexpr(sizeof(T) == 1)
        {
            // 8-bit samples are their own levels (signed ones with the top bit flipped).
            const unsigned char flip = std::is_signed_v<T> ? 0x80 : 0x00;
            const bool contiguous = view.scaleX == 1.0 && page.GetPixelSizeByte() == 1;
            DrawNearestRows(
                page, view, tables,
                [=](const unsigned char* row, const long long* columns, long long count, unsigned char* destination) {
                    if(contiguous)
                        ExpandGrayBytes(row + columns[0], count, flip, destination);
                    else
                        GatherGrayBytes(row, columns, count, flip, destination);
                });
            return;
        }
        else
        {
            if(DrawGrayLevelRows<T>(page, view, tables,
                                    [shift](const unsigned char* source, long long n, unsigned char* levels) {
                                        IntegerLevelRow<T>(source, n, shift, levels);
                                    }))
                return;
        }
        DrawNearestPixels(page, view, tables, [shift](const unsigned char* source, unsigned char* out) {
            const T v = LoadSample<T>(source);
            if constexpr(std::is_signed_v<T>)
                PutGray(out, SignedLevel(v, shift));
            else
                PutGray(out, UnsignedLevel(v, shift));
        });
    }
}
} // namespace

template<typename T>
CResult ConvertGrayToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    if(!page.GetBuffer())
        return EResult_BufferDoesNotExist;
    if(view.width == 0 || view.height == 0)
        return EResult_ZeroSize;
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return NothingVisible(tables);

    const bool floatingSegmentation = std::is_floating_point_v<T> && view.pixelSegmentationMode;
    if(IsBlockMode(view) && !floatingSegmentation)
    {
        sBlockAverageParameters p = RangeParameters(view);
        p.shift = tables.depthShift;
        EBlockAverage kind;
        if constexpr(std::is_floating_point_v<T>)
            kind = IsUnitRange(view.rangeMin, view.rangeMax) ? EBlockAverage::UnitRange : EBlockAverage::Range;
        else if(view.pixelSegmentationMode)
            kind = EBlockAverage::SegmentationColorMean;
        else
            kind = std::is_signed_v<T> ? EBlockAverage::Signed : EBlockAverage::Unsigned;
        DrawBlockAverages<T>(page, view, tables, kind, p);
        return EResult_OK;
    }
    DrawGrayNearest<T>(page, view, tables);
    return EResult_OK;
}

template<typename T>
CResult ConvertTwoChannelToBuffer(const Base::CQVImagePage& page, const sDisplayView& view)
{
    if(!page.GetBuffer())
        return EResult_BufferDoesNotExist;
    sSamplingTables tables;
    if(!CalculateSamplingTables(page, view, tables))
        return NothingVisible(tables);

    const bool separated = page.IsChannelSeparated();
    if(IsBlockMode(view))
    {
        sBlockAverageParameters p = RangeParameters(view);
        p.shift = tables.depthShift;
        p.channelStride = tables.imageBytes / page.GetPixelSizeByte();
        EBlockAverage kind;
        if constexpr(std::is_floating_point_v<T>)
        {
            const bool unit = IsUnitRange(view.rangeMin, view.rangeMax);
            kind = separated ? (unit ? EBlockAverage::SeparatedUnitRange : EBlockAverage::SeparatedRange)
                             : (unit ? EBlockAverage::UnitRange : EBlockAverage::Range);
        }
        else if constexpr(std::is_signed_v<T>)
            kind = separated ? EBlockAverage::SeparatedSigned : EBlockAverage::Signed;
        else
            kind = separated ? EBlockAverage::SeparatedUnsigned : EBlockAverage::Unsigned;
        DrawBlockAverages<T>(page, view, tables, kind, p);
        return EResult_OK;
    }

    const long long second = separated ? tables.imageBytes : static_cast<long long>(sizeof(T));
    const int shift = tables.depthShift;
    if constexpr(std::is_floating_point_v<T>)
    {
        // The sum in T, the halving in double.
        const unsigned char* table = DisplayFloatTable();
        auto mean = [second](const unsigned char* source) {
            const T sum = LoadSample<T>(source) + LoadSample<T>(source + second);
            return static_cast<double>(sum) * 0.5;
        };
        if(IsUnitRange(view.rangeMin, view.rangeMax))
        {
            DrawNearestPixels(page, view, tables, [=](const unsigned char* source, unsigned char* out) {
                PutGray(out, UnitRangeLevel(table, mean(source)));
            });
        }
        else
        {
            const double minimum = view.rangeMin, maximum = view.rangeMax;
            const double step = (maximum - minimum) / 1000.0;
            DrawNearestPixels(page, view, tables, [=](const unsigned char* source, unsigned char* out) {
                PutGray(out, RangeLevel(table, mean(source), minimum, maximum, step));
            });
        }
    }
    else if constexpr(std::is_signed_v<T>)
    {
        DrawNearestPixels(page, view, tables, [=](const unsigned char* source, unsigned char* out) {
            const long long g = ((WidenSigned(LoadSample<T>(source)) >> shift) +
                                 (WidenSigned(LoadSample<T>(source + second)) >> shift)) /
                                2;
            PutGray(out, static_cast<unsigned char>(g + 128));
        });
    }
    else
    {
        DrawNearestPixels(page, view, tables, [=](const unsigned char* source, unsigned char* out) {
            const unsigned long long g = ((WidenUnsigned(LoadSample<T>(source)) >> shift) +
                                          (WidenUnsigned(LoadSample<T>(source + second)) >> shift)) >>
                                         1;
            PutGray(out, static_cast<unsigned char>(g));
        });
    }
    return EResult_OK;
}

#define PIXORIA_INSTANTIATE_GRAY_KERNELS(T)                                                                            \
    template CResult ConvertGrayToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);                           \
    template CResult ConvertTwoChannelToBuffer<T>(const Base::CQVImagePage&, const sDisplayView&);
PIXORIA_DISPLAY_SAMPLE_TYPES(PIXORIA_INSTANTIATE_GRAY_KERNELS)
#undef PIXORIA_INSTANTIATE_GRAY_KERNELS
} // namespace Foundation
} // namespace PixoriaLib
