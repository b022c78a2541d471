// Block averaging for zoomed-out display: each destination pixel shows the mean of the block of
// source pixels that it covers.
//
// The nine Average...Block functions compute one destination pixel from one block. DrawBlockAverages
// draws a whole visible rectangle; where the block sums are exact integers it sums each source row
// once for a whole destination row instead of calling a function per pixel, with the same bytes.
#pragma once

#include "DisplayPage.h"
#include "DisplaySampling.h"

namespace PixoriaLib
{
namespace Foundation
{
// What a block-mode kernel averages.
enum class EBlockAverage
{
    ColorSequence,         // three colour components of an unsigned interleaved page, each on its own
    UnitRange,             // floating interleaved: every pixel mapped in the unit range, the levels averaged
    Range,                 // floating interleaved: every pixel mapped in the range, the levels averaged
    SeparatedUnitRange,    // floating channel-separated: the samples averaged, the mean mapped once
    SeparatedRange,        // the same against the range
    Signed,                // signed interleaved: the samples averaged, then scaled down
    SeparatedSigned,       // signed channel-separated: every sample scaled down first
    Unsigned,              // unsigned interleaved
    SeparatedUnsigned,     // unsigned channel-separated
    SegmentationColorMean, // one-channel integer page: the mean of the label colours of the block
};

struct sBlockAverageParameters
{
    // Source channel of canonical colour component k (ColorSequence).
    const int* channelOrder = nullptr;
    // Depth - 8.
    int shift = 0;
    double rangeMin = 0.0;
    double rangeMax = 1.0;
    // (rangeMax - rangeMin) / 1000.
    double step = 0.001;
    // Distance between channel planes in samples (channel-separated kinds).
    long long channelStride = 0;
    bool bgrOrder = true;
};

// One block: rows x columns source pixels starting at row + columnOffset; the result goes to the
// three bytes at destination. A block without pixels shows 0, or 128 in the two signed functions.
template<typename T>
void AverageColorSequenceBlock(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                               long long columns, long long rows, const int* channelOrder, int shift,
                               unsigned char* destination, bool bgrOrder);
template<typename T>
void AverageBlockUnitRange(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                           long long columns, long long rows, unsigned char* destination);
template<typename T>
void AverageBlockRange(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                       long long columns, long long rows, double rangeMin, double rangeMax, double step,
                       unsigned char* destination);
template<typename T>
void AverageSeparatedBlockRange(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                                long long columns, long long rows, double rangeMin, double rangeMax, double step,
                                long long channelStride, unsigned char* destination);
template<typename T>
void AverageSeparatedBlockUnitRange(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                                    long long columns, long long rows, long long channelStride,
                                    unsigned char* destination);
template<typename T>
void AverageBlockSigned(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                        long long columns, long long rows, int shift, unsigned char* destination);
template<typename T>
void AverageSeparatedBlockSigned(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                                 long long columns, long long rows, int shift, long long channelStride,
                                 unsigned char* destination);
template<typename T>
void AverageBlockUnsigned(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                          long long columns, long long rows, int shift, unsigned char* destination);
template<typename T>
void AverageSeparatedBlockUnsigned(const Base::CQVImagePage& page, const unsigned char* row, long long columnOffset,
                                   long long columns, long long rows, int shift, long long channelStride,
                                   unsigned char* destination);

// Draws every pixel of the visible rectangle of tables (the last row and column included) as the
// average of its block.
template<typename T>
void DrawBlockAverages(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                       EBlockAverage kind, const sBlockAverageParameters& parameters);

#define PIXORIA_DISPLAY_SAMPLE_TYPES(X)                                                                                \
    X(signed char)                                                                                                     \
    X(unsigned char) X(short) X(unsigned short) X(int) X(unsigned int) X(float) X(double) X(long long)                 \
        X(unsigned long long)

#define PIXORIA_DECLARE_BLOCK_AVERAGING(T)                                                                             \
    extern template void DrawBlockAverages<T>(const Base::CQVImagePage&, const sDisplayView&, const sSamplingTables&,  \
                                              EBlockAverage, const sBlockAverageParameters&);
PIXORIA_DISPLAY_SAMPLE_TYPES(PIXORIA_DECLARE_BLOCK_AVERAGING)
#undef PIXORIA_DECLARE_BLOCK_AVERAGING
} // namespace Foundation
} // namespace PixoriaLib
