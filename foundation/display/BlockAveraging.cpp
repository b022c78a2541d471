#include "BlockAveraging.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "DisplayBands.h"
#include "DisplayLevelRows.h"
#include "DisplayLevels.h"
#include "DisplayTables.h"
#include "DisplayTarget.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
using Base::ConvertToInteger;

// ---- how a block's sums become a pixel (shared by the block functions and the row sums) ----------

// One colour component: the mean truncated to an unsigned 64-bit integer, shifted right (64 or more
// gives 0), its low eight bits.
unsigned char ColorComponent(double sum, double count, int shift)
{
    const unsigned long long mean = ConvertToInteger<unsigned long long>(sum / count);
    return shift >= 64 ? 0 : static_cast<unsigned char>(mean >> shift);
}

void FinishColorSequence(const double sums[3], long long columns, long long rows, int shift, unsigned char* destination,
                         bool bgrOrder)
{
    if(columns <= 0 || rows <= 0)
    {
        PutGray(destination, 0);
        return;
    }
    const double count = static_cast<double>(columns * rows);
    const unsigned char c0 = ColorComponent(sums[0], count, shift);
    const unsigned char c1 = ColorComponent(sums[1], count, shift);
    const unsigned char c2 = ColorComponent(sums[2], count, shift);
    if(bgrOrder)
        PutColor<true>(destination, c0, c1, c2);
    else
        PutColor<false>(destination, c0, c1, c2);
}

// The mean of the gray levels of a block's pixels.
unsigned char FinishLevelMean(long long sumOfLevels, long long columns, long long rows)
{
    if(columns <= 0 || rows <= 0)
        return 0;
    const long long mean =
        ConvertToInteger<long long>(static_cast<double>(sumOfLevels) / static_cast<double>(columns * rows));
    return mean > 255 ? 255 : static_cast<unsigned char>(mean);
}

// The 8-bit value of an integer mean: signed means are limited to 127 and moved up by 128, unsigned
// ones limited to 255; both tests look at the low 16 bits.
unsigned char SignedMeanLevel(long long mean)
{
    const short low = static_cast<short>(static_cast<unsigned short>(mean));
    return static_cast<unsigned char>((low >= 127 ? 127 : low) + 128);
}

unsigned char UnsignedMeanLevel(unsigned long long mean)
{
    const unsigned short low = static_cast<unsigned short>(mean);
    return low >= 255 ? 255 : static_cast<unsigned char>(low);
}

// Interleaved integer blocks: the raw samples' sum over 2^shift x samples, truncated.
unsigned char FinishIntegerMean(double sum, int shift, long long columns, int channels, long long rows, bool isSigned)
{
    if(columns <= 0 || rows <= 0)
        return isSigned ? 128 : 0;
    const double denominator =
        std::pow(2.0, shift) * static_cast<double>(columns) * static_cast<double>(channels) * static_cast<double>(rows);
    const long long mean = ConvertToInteger<long long>(sum / denominator);
    return isSigned ? SignedMeanLevel(mean) : UnsignedMeanLevel(static_cast<unsigned long long>(mean));
}

// Channel-separated integer blocks: the total of the shifted samples over the sample count.
unsigned char FinishSeparatedSignedMean(long long total, long long columns, int channels, long long rows)
{
    long long divisor = columns * channels * rows;
    if(divisor == 0)
        divisor = 1;
    return SignedMeanLevel(total / divisor);
}

unsigned char FinishSeparatedUnsignedMean(unsigned long long total, long long columns, int channels, long long rows)
{
    long long divisor = columns * channels * rows;
    if(divisor == 0)
        divisor = 1;
    return UnsignedMeanLevel(total / static_cast<unsigned long long>(divisor));
}

// Label colours: each component's sum over the pixel count, truncated.
void FinishSegmentationMean(const long long sums[3], long long columns, long long rows, unsigned char* destination,
                            bool bgrOrder)
{
    long long count = columns * rows;
    if(count == 0)
        count = 1;
    const unsigned char blue = static_cast<unsigned char>(sums[0] / count);
    const unsigned char green = static_cast<unsigned char>(sums[1] / count);
    const unsigned char red = static_cast<unsigned char>(sums[2] / count);
    if(bgrOrder)
        PutColor<true>(destination, blue, green, red);
    else
        PutColor<false>(destination, blue, green, red);
}

// ---- per-pixel quantities ----------------------------------------------------------------------

// Segmentation colour index of an integer sample: signed 500 + (v remainder 500), unsigned v mod 1001.
template<typename T>
int SegmentationIndex(T v)
{
    if constexpr(std::is_signed_v<T>)
        return static_cast<int>(500 + static_cast<long long>(v) % 500);
    else
        return static_cast<int>(static_cast<unsigned long long>(v) % 1001ULL);
}

// The mean of a pixel's channels in double, channel by channel from channel 0.
template<typename T>
double PixelMean(const unsigned char* pixel, int channels, long long channelBytes)
{
    double sum = 0.0;
    for(int k = 0; k < channels; ++k)
        sum += static_cast<double>(LoadSample<T>(pixel + k * channelBytes));
    return sum / channels;
}

// Sum of a pixel's channels, each shifted right first, in 16 bits (signed or unsigned by the function).
template<typename T>
long long SeparatedSignedPixelSum(const unsigned char* pixel, int channels, long long channelBytes, int shift)
{
    short sum = 0;
    for(int k = 0; k < channels; ++k)
        sum = static_cast<short>(sum + (WidenSigned(LoadSample<T>(pixel + k * channelBytes)) >> shift));
    return sum;
}

template<typename T>
unsigned long long SeparatedUnsignedPixelSum(const unsigned char* pixel, int channels, long long channelBytes,
                                             int shift)
{
    unsigned short sum = 0;
    for(int k = 0; k < channels; ++k)
        sum = static_cast<unsigned short>(sum + (WidenUnsigned(LoadSample<T>(pixel + k * channelBytes)) >> shift));
    return sum;
}

template<typename T>
double SampleAsDouble(T v)
{
    return static_cast<double>(v);
}
} // namespace

// ---- the block functions ------------------------------------------------------------------------

template<typename T>
void AverageColorSequenceBlock(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                               long long columns, long long rows, const int* channelOrder, int shift,
                               unsigned char* destination, bool bgrOrder)
{
    double sums[3] = {0.0, 0.0, 0.0};
    for(long long i = 0; i < rows; ++i)
    {
        const unsigned char* pixel = row + columnOffset + i * page.GetWidthStepByte();
        for(long long j = 0; j < columns; ++j, pixel += page.GetPixelSizeByte())
            for(int k = 0; k < 3; ++k)
                sums[k] += SampleAsDouble(LoadSample<T>(pixel + channelOrder[k] * static_cast<long long>(sizeof(T))));
    }
    FinishColorSequence(sums, columns, rows, shift, destination, bgrOrder);
}

template<typename T>
void AverageBlockUnitRange(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                           long long columns, long long rows, unsigned char* destination)
{
    const unsigned char* table = DisplayFloatTable();
    long long sum = 0;
    for(long long i = 0; i < rows; ++i)
    {
        const unsigned char* pixel = row + columnOffset + i * page.GetWidthStepByte();
        for(long long j = 0; j < columns; ++j, pixel += page.GetPixelSizeByte())
            sum += UnitRangeLevel(table, PixelMean<T>(pixel, page.GetChannels(), sizeof(T)));
    }
    PutGray(destination, FinishLevelMean(sum, columns, rows));
}

template<typename T>
void AverageBlockRange(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                       long long columns, long long rows, double rangeMin, double rangeMax, double step,
                       unsigned char* destination)
{
    const unsigned char* table = DisplayFloatTable();
    long long sum = 0;
    for(long long i = 0; i < rows; ++i)
    {
        const unsigned char* pixel = row + columnOffset + i * page.GetWidthStepByte();
        for(long long j = 0; j < columns; ++j, pixel += page.GetPixelSizeByte())
            sum += RangeLevel(table, PixelMean<T>(pixel, page.GetChannels(), sizeof(T)), rangeMin, rangeMax, step);
    }
    PutGray(destination, FinishLevelMean(sum, columns, rows));
}

namespace
{
template<typename T>
double SeparatedSampleSum(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                          long long columns, long long rows, long long channelStride)
{
    const long long channelBytes = channelStride * static_cast<long long>(sizeof(T));
    double sum = 0.0;
    for(long long i = 0; i < rows; ++i)
    {
        const unsigned char* pixel = row + columnOffset + i * page.GetWidthStepByte();
        for(long long j = 0; j < columns; ++j, pixel += page.GetPixelSizeByte())
            for(int k = 0; k < page.GetChannels(); ++k)
                sum += SampleAsDouble(LoadSample<T>(pixel + k * channelBytes));
    }
    return sum;
}
} // namespace

template<typename T>
void AverageSeparatedBlockRange(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                                long long columns, long long rows, double rangeMin, double rangeMax, double step,
                                long long channelStride, unsigned char* destination)
{
    if(columns <= 0 || rows <= 0)
    {
        PutGray(destination, 0);
        return;
    }
    const double sum = SeparatedSampleSum<T>(page, row, columnOffset, columns, rows, channelStride);
    const double mean = sum / static_cast<double>(columns * page.GetChannels() * rows);
    PutGray(destination, RangeLevel(DisplayFloatTable(), mean, rangeMin, rangeMax, step));
}

template<typename T>
void AverageSeparatedBlockUnitRange(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                                    long long columns, long long rows, long long channelStride,
                                    unsigned char* destination)
{
    if(columns <= 0 || rows <= 0)
    {
        PutGray(destination, 0);
        return;
    }
    const double sum = SeparatedSampleSum<T>(page, row, columnOffset, columns, rows, channelStride);
    const double mean = sum / static_cast<double>(columns * page.GetChannels() * rows);
    PutGray(destination, UnitRangeLevel(DisplayFloatTable(), mean));
}

namespace
{
template<typename T>
double InterleavedSampleSum(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                            long long columns, long long rows)
{
    double sum = 0.0;
    for(long long i = 0; i < rows; ++i)
    {
        const unsigned char* pixel = row + columnOffset + i * page.GetWidthStepByte();
        for(long long j = 0; j < columns; ++j, pixel += page.GetPixelSizeByte())
            for(int k = 0; k < page.GetChannels(); ++k)
                sum += SampleAsDouble(LoadSample<T>(pixel + k * static_cast<long long>(sizeof(T))));
    }
    return sum;
}
} // namespace

template<typename T>
void AverageBlockSigned(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                        long long columns, long long rows, int shift, unsigned char* destination)
{
    const double sum = InterleavedSampleSum<T>(page, row, columnOffset, columns, rows);
    PutGray(destination, FinishIntegerMean(sum, shift, columns, page.GetChannels(), rows, true));
}

template<typename T>
void AverageBlockUnsigned(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                          long long columns, long long rows, int shift, unsigned char* destination)
{
    const double sum = InterleavedSampleSum<T>(page, row, columnOffset, columns, rows);
    PutGray(destination, FinishIntegerMean(sum, shift, columns, page.GetChannels(), rows, false));
}

template<typename T>
void AverageSeparatedBlockSigned(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                                 long long columns, long long rows, int shift, long long channelStride,
                                 unsigned char* destination)
{
    const long long channelBytes = channelStride * static_cast<long long>(sizeof(T));
    long long total = 0;
    for(long long i = 0; i < rows; ++i)
    {
        const unsigned char* pixel = row + columnOffset + i * page.GetWidthStepByte();
        for(long long j = 0; j < columns; ++j, pixel += page.GetPixelSizeByte())
            total += SeparatedSignedPixelSum<T>(pixel, page.GetChannels(), channelBytes, shift);
    }
    PutGray(destination, FinishSeparatedSignedMean(total, columns, page.GetChannels(), rows));
}

template<typename T>
void AverageSeparatedBlockUnsigned(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                                   long long columns, long long rows, int shift, long long channelStride,
                                   unsigned char* destination)
{
    const long long channelBytes = channelStride * static_cast<long long>(sizeof(T));
    unsigned long long total = 0;
    for(long long i = 0; i < rows; ++i)
    {
        const unsigned char* pixel = row + columnOffset + i * page.GetWidthStepByte();
        for(long long j = 0; j < columns; ++j, pixel += page.GetPixelSizeByte())
            total += SeparatedUnsignedPixelSum<T>(pixel, page.GetChannels(), channelBytes, shift);
    }
    PutGray(destination, FinishSeparatedUnsignedMean(total, columns, page.GetChannels(), rows));
}

namespace
{
// The label colour mean of a one-channel integer block.
template<typename T>
void AverageSegmentationBlock(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                              long long columns, long long rows, unsigned char* destination, bool bgrOrder)
{
    const unsigned int* colors = DisplaySegmentationColorTable();
    long long sums[3] = {0, 0, 0};
    for(long long i = 0; i < rows; ++i)
    {
        const unsigned char* pixel = row + columnOffset + i * page.GetWidthStepByte();
        for(long long j = 0; j < columns; ++j, pixel += page.GetPixelSizeByte())
        {
            const unsigned int color = colors[SegmentationIndex(LoadSample<T>(pixel))];
            sums[0] += (color >> 16) & 0xFF;
            sums[1] += (color >> 8) & 0xFF;
            sums[2] += color & 0xFF;
        }
    }
    FinishSegmentationMean(sums, columns, rows, destination, bgrOrder);
}

// One block through the block function of its kind.
template<typename T>
void AverageOneBlock(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                     long long columns, long long rows, EBlockAverage kind, const sBlockAverageParameters& p,
                     unsigned char* destination)
{
    if constexpr(std::is_floating_point_v<T>)
    {
        switch(kind)
        {
        case EBlockAverage::UnitRange:
            AverageBlockUnitRange<T>(page, row, columnOffset, columns, rows, destination);
            break;
        case EBlockAverage::Range:
            AverageBlockRange<T>(page, row, columnOffset, columns, rows, p.rangeMin, p.rangeMax, p.step, destination);
            break;
        case EBlockAverage::SeparatedUnitRange:
            AverageSeparatedBlockUnitRange<T>(page, row, columnOffset, columns, rows, p.channelStride, destination);
            break;
        case EBlockAverage::SeparatedRange:
            AverageSeparatedBlockRange<T>(page, row, columnOffset, columns, rows, p.rangeMin, p.rangeMax, p.step,
                                          p.channelStride, destination);
            break;
        default:
            break;
        }
    }
    else
    {
        switch(kind)
        {
        case EBlockAverage::ColorSequence:
            AverageColorSequenceBlock<T>(page, row, columnOffset, columns, rows, p.channelOrder, p.shift, destination,
                                         p.bgrOrder);
            break;
        case EBlockAverage::Signed:
            AverageBlockSigned<T>(page, row, columnOffset, columns, rows, p.shift, destination);
            break;
        case EBlockAverage::Unsigned:
            AverageBlockUnsigned<T>(page, row, columnOffset, columns, rows, p.shift, destination);
            break;
        case EBlockAverage::SeparatedSigned:
            AverageSeparatedBlockSigned<T>(page, row, columnOffset, columns, rows, p.shift, p.channelStride,
                                           destination);
            break;
        case EBlockAverage::SeparatedUnsigned:
            AverageSeparatedBlockUnsigned<T>(page, row, columnOffset, columns, rows, p.shift, p.channelStride,
                                             destination);
            break;
        case EBlockAverage::SegmentationColorMean:
            AverageSegmentationBlock<T>(page, row, columnOffset, columns, rows, destination, p.bgrOrder);
            break;
        default:
            break;
        }
    }
}

// ---- row sums -----------------------------------------------------------------------------------
//
// Blocks of one destination row lie side by side over the same source rows. Where every block sum is
// an exact integer (raw integer samples whose double sums stay below 2^53, gray levels, 16-bit pixel
// sums, colour components), the source rows are summed column by column once for the whole row, and
// each block adds up its columns: the same sums as the block functions, so the same bytes.

// Raw sums of integer samples are exact in double when the largest block times the sample range
// stays within 2^53.
template<typename T>
bool RawSumsAreExact(long long maxColumns, long long maxRows, int channels)
{
    if constexpr(!std::is_integral_v<T> || sizeof(T) > 4)
        return false;
    else
    {
        const double largest = static_cast<double>(maxColumns) * static_cast<double>(maxRows) * channels *
                               std::ldexp(1.0, 8 * static_cast<int>(sizeof(T)));
        return largest <= 9007199254740992.0;
    }
}

template<typename T>
void AddRawSamples(const unsigned char* source, long long count, long long* sums)
{
    if constexpr(std::is_same_v<T, unsigned char>)
    {
        for(long long i = 0; i < count; ++i)
            sums[i] += source[i];
    }
    else
    {
        for(long long i = 0; i < count; ++i)
            sums[i] += static_cast<long long>(LoadSample<T>(source + i * static_cast<long long>(sizeof(T))));
    }
}

// Exact floor(n / d) for 0 <= n < 2^53 through a reciprocal, corrected by at most a few steps.
class CExactDivider
{
public:
    __attribute__((always_inline)) unsigned long long Divide(unsigned long long n, unsigned long long d)
    {
        if(d != m_divisor)
        {
            m_divisor = d;
            m_reciprocal = 1.0 / static_cast<double>(d);
            m_shift = (d & (d - 1)) == 0 ? __builtin_ctzll(d) : -1;
        }
        if(m_shift >= 0)
            return n >> m_shift;
        unsigned long long q = static_cast<unsigned long long>(static_cast<double>(n) * m_reciprocal);
        while(q * d > n)
            --q;
        while((q + 1) * d <= n)
            ++q;
        return q;
    }

private:
    unsigned long long m_divisor = 0;
    double m_reciprocal = 0.0;
    int m_shift = -1;
};

// Draws the pixels of one destination row in block mode.
class CBlockRowDrawer
{
public:
    virtual ~CBlockRowDrawer() = default;
    virtual bool IsReady() const = 0;
    virtual void DrawRow(const unsigned char* row, long long rows, unsigned char* destinationRow) = 0;
};

template<typename T>
class CRowSums final : public CBlockRowDrawer
{
public:
    CRowSums(const Base::CQVImagePage& page, const sSamplingTables& tables, EBlockAverage kind,
             const sBlockAverageParameters& parameters)
        : m_page(page), m_tables(tables), m_kind(kind), m_parameters(parameters)
    {
        m_firstColumn = tables.sourceColumn[0] / page.GetPixelSizeByte();
        m_span = tables.sourceColumn[tables.Columns()] / page.GetPixelSizeByte() - m_firstColumn;
        m_perColumn = PerColumn();
        if(m_perColumn > 0 && m_span >= 0)
            m_sums.reset(new (std::nothrow) long long[static_cast<size_t>(m_span * m_perColumn) + 1]);
    }

    bool IsReady() const override { return m_sums != nullptr; }

    // Pixels x0 .. x1 - 1 of one destination row, whose blocks start at source row `row` and span
    // `rows` rows.
    void DrawRow(const unsigned char* row, long long rows, unsigned char* destinationRow) override
    {
        const long long n = m_span * m_perColumn;
        std::memset(m_sums.get(), 0, static_cast<size_t>(n + 1) * sizeof(long long));
        const unsigned char* first = row + m_firstColumn * m_page.GetPixelSizeByte();
        for(long long i = 0; i < rows; ++i)
            AddRow(first + i * m_page.GetWidthStepByte());

        const long long columns = m_tables.Columns();
        const long long* column = m_tables.sourceColumn.get();
        long long c = 0;
        for(long long x = 0; x < columns; ++x)
        {
            const long long end = column[x + 1] / m_page.GetPixelSizeByte() - m_firstColumn;
            const long long blockColumns = end - c;
            unsigned char* destination = destinationRow + 3 * (m_tables.x0 + x);
            Finish(c, end, blockColumns, rows, destination);
            c = end;
        }
    }

private:
    long long PerColumn() const
    {
        switch(m_kind)
        {
        case EBlockAverage::ColorSequence:
        case EBlockAverage::Signed:
        case EBlockAverage::Unsigned:
            return m_page.GetChannels();
        case EBlockAverage::SegmentationColorMean:
            return 3;
        case EBlockAverage::UnitRange:
        case EBlockAverage::Range:
        case EBlockAverage::SeparatedSigned:
        case EBlockAverage::SeparatedUnsigned:
            return 1;
        default:
            return 0;
        }
    }

    void AddRow(const unsigned char* source)
    {
        long long* sums = m_sums.get();
        const long long ps = m_page.GetPixelSizeByte();
        const sBlockAverageParameters& p = m_parameters;
        if constexpr(std::is_integral_v<T>)
        {
            const long long channelBytes = p.channelStride * static_cast<long long>(sizeof(T));
            switch(m_kind)
            {
            case EBlockAverage::ColorSequence:
            case EBlockAverage::Signed:
            case EBlockAverage::Unsigned:
                AddRawSamples<T>(source, m_span * m_page.GetChannels(), sums);
                break;
            case EBlockAverage::SeparatedSigned:
                for(long long c = 0; c < m_span; ++c)
                    sums[c] += SeparatedSignedPixelSum<T>(source + c * ps, m_page.GetChannels(), channelBytes, p.shift);
                break;
            case EBlockAverage::SeparatedUnsigned:
                for(long long c = 0; c < m_span; ++c)
                    sums[c] += static_cast<long long>(
                        SeparatedUnsignedPixelSum<T>(source + c * ps, m_page.GetChannels(), channelBytes, p.shift));
                break;
            case EBlockAverage::SegmentationColorMean:
            {
                const unsigned int* colors = DisplaySegmentationColorTable();
                for(long long c = 0; c < m_span; ++c)
                {
                    const unsigned int color = colors[SegmentationIndex(LoadSample<T>(source + c * ps))];
                    sums[3 * c] += (color >> 16) & 0xFF;
                    sums[3 * c + 1] += (color >> 8) & 0xFF;
                    sums[3 * c + 2] += color & 0xFF;
                }
                break;
            }
            default:
                break;
            }
        }
        else
        {
            const unsigned char* table = DisplayFloatTable();
            if(m_kind == EBlockAverage::UnitRange)
            {
                for(long long c = 0; c < m_span; ++c)
                    sums[c] += UnitRangeLevel(table, PixelMean<T>(source + c * ps, m_page.GetChannels(), sizeof(T)));
            }
            else if(m_kind == EBlockAverage::Range)
            {
                for(long long c = 0; c < m_span; ++c)
                    sums[c] += RangeLevel(table, PixelMean<T>(source + c * ps, m_page.GetChannels(), sizeof(T)),
                                          p.rangeMin, p.rangeMax, p.step);
            }
        }
    }

    void Finish(long long from, long long to, long long columns, long long rows, unsigned char* destination)
    {
        const long long* sums = m_sums.get();
        const int channels = m_page.GetChannels();
        switch(m_kind)
        {
        case EBlockAverage::ColorSequence:
        {
            long long totals[3] = {0, 0, 0};
            for(long long c = from; c < to; ++c)
                for(int k = 0; k < 3; ++k)
                    totals[k] += sums[c * channels + m_parameters.channelOrder[k]];
            const double asDouble[3] = {static_cast<double>(totals[0]), static_cast<double>(totals[1]),
                                        static_cast<double>(totals[2])};
            FinishColorSequence(asDouble, columns, rows, m_parameters.shift, destination, m_parameters.bgrOrder);
            break;
        }
        case EBlockAverage::Signed:
        case EBlockAverage::Unsigned:
        {
            long long total = 0;
            for(long long i = from * channels; i < to * channels; ++i)
                total += sums[i];
            PutGray(destination, FinishIntegerMean(static_cast<double>(total), m_parameters.shift, columns, channels,
                                                   rows, m_kind == EBlockAverage::Signed));
            break;
        }
        case EBlockAverage::UnitRange:
        case EBlockAverage::Range:
        {
            long long total = 0;
            for(long long c = from; c < to; ++c)
                total += sums[c];
            // Level sums stay far below 2^53, so truncating their double quotient is the exact integer
            // division.
            unsigned char level = 0;
            if(columns > 0 && rows > 0)
            {
                const unsigned long long mean = m_divider.Divide(static_cast<unsigned long long>(total),
                                                                 static_cast<unsigned long long>(columns * rows));
                level = mean > 255 ? 255 : static_cast<unsigned char>(mean);
            }
            PutGray(destination, level);
            break;
        }
        case EBlockAverage::SeparatedSigned:
        {
            long long total = 0;
            for(long long c = from; c < to; ++c)
                total += sums[c];
            PutGray(destination, FinishSeparatedSignedMean(total, columns, channels, rows));
            break;
        }
        case EBlockAverage::SeparatedUnsigned:
        {
            unsigned long long total = 0;
            for(long long c = from; c < to; ++c)
                total += static_cast<unsigned long long>(sums[c]);
            PutGray(destination, FinishSeparatedUnsignedMean(total, columns, channels, rows));
            break;
        }
        case EBlockAverage::SegmentationColorMean:
        {
            long long totals[3] = {0, 0, 0};
            for(long long c = from; c < to; ++c)
                for(int k = 0; k < 3; ++k)
                    totals[k] += sums[3 * c + k];
            FinishSegmentationMean(totals, columns, rows, destination, m_parameters.bgrOrder);
            break;
        }
        default:
            break;
        }
    }

    const Base::CQVImagePage& m_page;
    const sSamplingTables& m_tables;
    EBlockAverage m_kind;
    const sBlockAverageParameters& m_parameters;
    long long m_firstColumn = 0;
    long long m_span = 0;
    long long m_perColumn = 0;
    std::unique_ptr<long long[]> m_sums;
    CExactDivider m_divider;
};

// One-channel floating pages, whose pixel mean is the sample itself: each source row becomes a row of
// levels (the vector level rows), the levels are added into 32-bit column sums, and each block's
// mean level is their exact integer quotient, as in the block functions.
template<typename T>
class CLevelRowSums final : public CBlockRowDrawer
{
public:
    CLevelRowSums(const Base::CQVImagePage& page, const sSamplingTables& tables, EBlockAverage kind,
                  const sBlockAverageParameters& parameters)
        : m_page(page), m_tables(tables), m_unitRange(kind == EBlockAverage::UnitRange), m_parameters(parameters)
    {
        m_firstColumn = tables.sourceColumn[0] / page.GetPixelSizeByte();
        m_span = tables.sourceColumn[tables.Columns()] / page.GetPixelSizeByte() - m_firstColumn;
        if(m_span < 0)
            return;
        m_sums.reset(new (std::nothrow) std::uint32_t[static_cast<size_t>(m_span) + 1]);
        m_levels.reset(new (std::nothrow) unsigned char[static_cast<size_t>(m_span) + 1]);
        m_blockEnds.reset(new (std::nothrow) long long[static_cast<size_t>(tables.Columns())]);
        if(m_blockEnds)
            for(long long x = 0; x < tables.Columns(); ++x)
                m_blockEnds[x] = tables.sourceColumn[x + 1] / page.GetPixelSizeByte() - m_firstColumn;
    }

    // Level sums of a block stay below 2^32 for blocks of fewer than 2^24 pixels.
    static bool Suits(EBlockAverage kind, const Base::CQVImagePage& page, long long maxColumns, long long maxRows)
    {
        return std::is_floating_point_v<T> && (kind == EBlockAverage::UnitRange || kind == EBlockAverage::Range) &&
               page.GetChannels() == 1 && page.GetPixelSizeByte() == static_cast<long long>(sizeof(T)) &&
               maxRows < (1LL << 24) && maxColumns * maxRows < (1LL << 24);
    }

    bool IsReady() const override { return m_sums && m_levels && m_blockEnds; }

    void DrawRow(const unsigned char* row, long long rows, unsigned char* destinationRow) override
    {
        std::uint32_t* sums = m_sums.get();
        unsigned char* levels = m_levels.get();
        const long long span = m_span;
        const unsigned char* first = row + m_firstColumn * m_page.GetPixelSizeByte();
        for(long long i = 0; i < rows; ++i)
        {
            const unsigned char* source = first + i * m_page.GetWidthStepByte();
            if(m_unitRange)
                UnitRangeLevelRow<T>(source, span, levels);
            else
                RangeLevelRow<T>(source, span, m_parameters.rangeMin, m_parameters.rangeMax, m_parameters.step, levels);
            if(i == 0)
                for(long long c = 0; c < span; ++c)
                    sums[c] = levels[c];
            else
                for(long long c = 0; c < span; ++c)
                    sums[c] += levels[c];
        }
        const long long* ends = m_blockEnds.get();
        const long long count = m_tables.Columns();
        CExactDivider divider = m_divider;
        unsigned char* destination = destinationRow + 3 * m_tables.x0;
        long long c = 0;
        for(long long x = 0; x < count; ++x, destination += 3)
        {
            const long long end = ends[x];
            const long long columns = end - c;
            unsigned char level = 0;
            if(columns > 0 && rows > 0)
            {
                unsigned long long total = 0;
                for(long long k = c; k < end; ++k)
                    total += sums[k];
                // The mean of levels is at most 255.
                level = static_cast<unsigned char>(divider.Divide(total, static_cast<unsigned long long>(columns) *
                                                                             static_cast<unsigned long long>(rows)));
            }
            PutGray(destination, level);
            c = end;
        }
        m_divider = divider;
    }

private:
    const Base::CQVImagePage& m_page;
    const sSamplingTables& m_tables;
    bool m_unitRange;
    const sBlockAverageParameters& m_parameters;
    long long m_firstColumn = 0;
    long long m_span = 0;
    std::unique_ptr<std::uint32_t[]> m_sums;
    std::unique_ptr<unsigned char[]> m_levels;
    std::unique_ptr<long long[]> m_blockEnds;
    CExactDivider m_divider;
};

// Interleaved 8-bit and 16-bit integer pages (colour components, or the gray of all channels): the
// source rows of a destination row are added into 32-bit column sums, and each block divides its
// integer total exactly. The block functions' double sums are exact for these samples (below 2^53),
// so truncating their quotient is the integer division done here.
template<typename T>
class CSmallIntegerRowSums final : public CBlockRowDrawer
{
    using Sum = std::conditional_t<std::is_signed_v<T>, std::int32_t, std::uint32_t>;

public:
    CSmallIntegerRowSums(const Base::CQVImagePage& page, const sSamplingTables& tables, EBlockAverage kind,
                         const sBlockAverageParameters& parameters)
        : m_page(page), m_tables(tables), m_kind(kind), m_parameters(parameters)
    {
        m_firstColumn = tables.sourceColumn[0] / page.GetPixelSizeByte();
        m_span = tables.sourceColumn[tables.Columns()] / page.GetPixelSizeByte() - m_firstColumn;
        m_samples = m_span * page.GetChannels();
        if(m_span < 0)
            return;
        m_sums.reset(new (std::nothrow) Sum[static_cast<size_t>(m_samples) + 1]);
        // Where each destination column's block ends, in source columns from the first one.
        m_blockEnds.reset(new (std::nothrow) long long[static_cast<size_t>(tables.Columns())]);
        if(m_blockEnds)
            for(long long x = 0; x < tables.Columns(); ++x)
                m_blockEnds[x] = tables.sourceColumn[x + 1] / page.GetPixelSizeByte() - m_firstColumn;
    }

    bool IsReady() const override { return m_sums != nullptr && m_blockEnds != nullptr; }

    void DrawRow(const unsigned char* row, long long rows, unsigned char* destinationRow) override
    {
        Sum* sums = m_sums.get();
        const unsigned char* first = row + m_firstColumn * m_page.GetPixelSizeByte();
        const long long step = m_page.GetWidthStepByte();
        if(rows > 0)
        {
            // 8-bit rows are added two at a time, in 16 bits, before they reach the sums.
            long long i = 1;
            if constexpr(sizeof(T) == 1)
            {
                if(rows >= 2)
                {
                    AssignSamplePairs(first, first + step, sums);
                    i = 2;
                }
                else
                    AssignSamples(first, sums);
                for(; i + 2 <= rows; i += 2)
                    AddSamplePairs(first + i * step, first + (i + 1) * step, sums);
            }
            else
                AssignSamples(first, sums);
            for(; i < rows; ++i)
                AddSamples(first + i * step, sums);
        }
        unsigned char* destination = destinationRow + 3 * m_tables.x0;
        if(m_kind == EBlockAverage::ColorSequence)
            DrawColorRow(rows, destination);
        else
            DrawGrayRow(rows, destination, m_kind == EBlockAverage::Signed);
    }

private:
    // Sum of n consecutive column sums; blocks are a few columns wide.
    static long long SumColumns(const Sum* sums, long long n)
    {
        switch(n)
        {
        case 1:
            return sums[0];
        case 2:
            return static_cast<long long>(sums[0]) + sums[1];
        case 3:
            return static_cast<long long>(sums[0]) + sums[1] + sums[2];
        case 4:
            return static_cast<long long>(sums[0]) + sums[1] + sums[2] + sums[3];
        default:
            break;
        }
        long long total = 0;
        long long i = 0;
        for(; i + 4 <= n; i += 4)
            total += static_cast<long long>(sums[i]) + sums[i + 1] + sums[i + 2] + sums[i + 3];
        for(; i < n; ++i)
            total += sums[i];
        return total;
    }

    void DrawColorRow(long long rows, unsigned char* destination)
    {
        const Sum* sums = m_sums.get();
        const int channels = m_page.GetChannels();
        const int shift = m_parameters.shift;
        const int* order = m_parameters.channelOrder;
        const int o0 = order[0], o1 = order[1], o2 = order[2];
        const bool bgr = m_parameters.bgrOrder;
        // Locals: the byte stores below may alias any member.
        const long long* ends = m_blockEnds.get();
        const long long count = m_tables.Columns();
        CExactDivider divider = m_divider;
        long long c = 0;
        for(long long x = 0; x < count; ++x, destination += 3)
        {
            const long long end = ends[x];
            const long long columns = end - c;
            if(columns <= 0 || rows <= 0)
                PutGray(destination, 0);
            else
            {
                long long t0 = 0, t1 = 0, t2 = 0;
                for(const Sum* pixel = sums + c * channels; pixel < sums + end * channels; pixel += channels)
                {
                    t0 += pixel[o0];
                    t1 += pixel[o1];
                    t2 += pixel[o2];
                }
                const unsigned long long pixels = static_cast<unsigned long long>(columns * rows);
                const unsigned char c0 =
                    static_cast<unsigned char>(divider.Divide(static_cast<unsigned long long>(t0), pixels) >> shift);
                const unsigned char c1 =
                    static_cast<unsigned char>(divider.Divide(static_cast<unsigned long long>(t1), pixels) >> shift);
                const unsigned char c2 =
                    static_cast<unsigned char>(divider.Divide(static_cast<unsigned long long>(t2), pixels) >> shift);
                if(bgr)
                    PutColor<true>(destination, c0, c1, c2);
                else
                    PutColor<false>(destination, c0, c1, c2);
            }
            c = end;
        }
        m_divider = divider;
    }

    void DrawGrayRow(long long rows, unsigned char* destination, bool isSigned)
    {
        const Sum* sums = m_sums.get();
        const long long channels = m_page.GetChannels();
        const int shift = m_parameters.shift;
        const long long* ends = m_blockEnds.get();
        const long long count = m_tables.Columns();
        CExactDivider divider = m_divider;
        long long c = 0;
        for(long long x = 0; x < count; ++x, destination += 3)
        {
            const long long end = ends[x];
            const long long columns = end - c;
            unsigned char level;
            if(columns <= 0 || rows <= 0)
                level = isSigned ? 128 : 0;
            else
            {
                const long long total = SumColumns(sums + c * channels, columns * channels);
                const unsigned long long denominator = static_cast<unsigned long long>(columns * channels * rows)
                                                       << shift;
                if(isSigned)
                {
                    const long long magnitude = static_cast<long long>(
                        divider.Divide(static_cast<unsigned long long>(total < 0 ? -total : total), denominator));
                    level = SignedMeanLevel(total < 0 ? -magnitude : magnitude);
                }
                else
                    level = UnsignedMeanLevel(divider.Divide(static_cast<unsigned long long>(total), denominator));
            }
            PutGray(destination, level);
            c = end;
        }
        m_divider = divider;
    }

    void AssignSamples(const unsigned char* source, Sum* sums) const
    {
        const long long samples = m_samples;
        for(long long i = 0; i < samples; ++i)
            sums[i] = static_cast<Sum>(LoadSample<T>(source + i * static_cast<long long>(sizeof(T))));
    }

    void AssignSamplePairs(const unsigned char* a, const unsigned char* b, Sum* sums) const
    {
        using Pair = std::conditional_t<std::is_signed_v<T>, std::int16_t, std::uint16_t>;
        const long long samples = m_samples;
        for(long long i = 0; i < samples; ++i)
            sums[i] =
                static_cast<Pair>(static_cast<Pair>(static_cast<T>(a[i])) + static_cast<Pair>(static_cast<T>(b[i])));
    }

    void AddSamplePairs(const unsigned char* a, const unsigned char* b, Sum* sums) const
    {
        using Pair = std::conditional_t<std::is_signed_v<T>, std::int16_t, std::uint16_t>;
        const long long samples = m_samples;
        for(long long i = 0; i < samples; ++i)
            sums[i] +=
                static_cast<Pair>(static_cast<Pair>(static_cast<T>(a[i])) + static_cast<Pair>(static_cast<T>(b[i])));
    }

    void AddSamples(const unsigned char* source, Sum* sums) const
    {
        const long long samples = m_samples;
        for(long long i = 0; i < samples; ++i)
            sums[i] += static_cast<Sum>(LoadSample<T>(source + i * static_cast<long long>(sizeof(T))));
    }

    const Base::CQVImagePage& m_page;
    const sSamplingTables& m_tables;
    EBlockAverage m_kind;
    const sBlockAverageParameters& m_parameters;
    long long m_firstColumn = 0;
    long long m_span = 0;
    long long m_samples = 0;
    std::unique_ptr<Sum[]> m_sums;
    std::unique_ptr<long long[]> m_blockEnds;
    CExactDivider m_divider;
};

template<typename T>
bool UsesRowSums(EBlockAverage kind, const Base::CQVImagePage& page, long long maxColumns, long long maxRows)
{
    switch(kind)
    {
    case EBlockAverage::ColorSequence:
    case EBlockAverage::Signed:
    case EBlockAverage::Unsigned:
        return !page.IsChannelSeparated() && RawSumsAreExact<T>(maxColumns, maxRows, page.GetChannels());
    case EBlockAverage::UnitRange:
    case EBlockAverage::Range:
        return std::is_floating_point_v<T>;
    case EBlockAverage::SeparatedSigned:
    case EBlockAverage::SeparatedUnsigned:
    case EBlockAverage::SegmentationColorMean:
        return std::is_integral_v<T>;
    default:
        return false;
    }
}
} // namespace

template<typename T>
void DrawBlockAverages(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                       EBlockAverage kind, const sBlockAverageParameters& parameters)
{
    const sDisplayRows rows(view);
    const long long columns = tables.Columns();
    long long maxColumns = 0, maxRows = 0;
    for(long long x = tables.x0; x < tables.x1; ++x)
        maxColumns = std::max(maxColumns, BlockColumns(tables, x, page.GetPixelSizeByte()));
    for(long long y = tables.y0; y < tables.y1; ++y)
        maxRows = std::max(maxRows, BlockRows(tables, y, page.GetWidthStepByte()));

    const bool useRowSums = UsesRowSums<T>(kind, page, maxColumns, maxRows);
    const long long work = tables.Rows() * (3 * columns + maxRows * maxColumns * columns * page.GetPixelSizeByte());
    ForEachRowBand(tables, work, [&](long long yBegin, long long yEnd) {
        // Each band has its own row sums.
        std::unique_ptr<CBlockRowDrawer> rowSums;
        if(useRowSums)
        {
            const bool smallIntegers = std::is_integral_v<T> && sizeof(T) <= 2 && maxRows <= 65536 &&
                                       (kind == EBlockAverage::ColorSequence || kind == EBlockAverage::Signed ||
                                        kind == EBlockAverage::Unsigned);
            if(smallIntegers)
                rowSums.reset(new (std::nothrow) CSmallIntegerRowSums<T>(page, tables, kind, parameters));
            else if(CLevelRowSums<T>::Suits(kind, page, maxColumns, maxRows))
                rowSums.reset(new (std::nothrow) CLevelRowSums<T>(page, tables, kind, parameters));
            else
                rowSums.reset(new (std::nothrow) CRowSums<T>(page, tables, kind, parameters));
            if(rowSums && !rowSums->IsReady())
                rowSums.reset();
        }

        const unsigned char* previous = nullptr;
        long long previousRow = -1, previousRows = -1;
        for(long long y = yBegin; y < yEnd; ++y)
        {
            const long long rowOffset = tables.sourceRow[y - tables.y0];
            const long long blockRows = BlockRows(tables, y, page.GetWidthStepByte());
            unsigned char* destinationRow = rows.Row(y);
            if(previous && rowOffset == previousRow && blockRows == previousRows)
            {
                std::memcpy(destinationRow + 3 * tables.x0, previous + 3 * tables.x0, static_cast<size_t>(3 * columns));
                continue;
            }
            const unsigned char* row = page.GetBuffer() + rowOffset;
            if(rowSums)
                rowSums->DrawRow(row, blockRows, destinationRow);
            else
            {
                for(long long x = tables.x0; x < tables.x1; ++x)
                    AverageOneBlock<T>(page, row, tables.sourceColumn[x - tables.x0],
                                       BlockColumns(tables, x, page.GetPixelSizeByte()), blockRows, kind, parameters,
                                       destinationRow + 3 * x);
            }
            previous = destinationRow;
            previousRow = rowOffset;
            previousRows = blockRows;
        }
    });
}

#define PIXORIA_INSTANTIATE_BLOCK_AVERAGING(T)                                                                         \
    template void DrawBlockAverages<T>(const Base::CQVImagePage&, const sDisplayView&, const sSamplingTables&,         \
                                       EBlockAverage, const sBlockAverageParameters&);
PIXORIA_DISPLAY_SAMPLE_TYPES(PIXORIA_INSTANTIATE_BLOCK_AVERAGING)
#undef PIXORIA_INSTANTIATE_BLOCK_AVERAGING
} // namespace Foundation
} // namespace PixoriaLib
