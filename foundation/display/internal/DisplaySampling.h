// Sampling tables: which source pixel each visible destination pixel shows.
#pragma once

#include <memory>

#include "DisplayPage.h"

namespace PixoriaLib
{
namespace Foundation
{
struct sSamplingTables
{
    // The visible destination rectangle: columns x0 to x1 - 1, rows y0 to y1 - 1.
    long long x0 = 0;
    long long x1 = 0;
    long long y0 = 0;
    long long y1 = 0;
    // Source column of destination column x at sourceColumn[x - x0]: the byte offset of the pixel in
    // its row, or the sample index on pages below 8 bits. One more entry at x1 - x0 ends the block of
    // the last visible column (at most the page width).
    std::unique_ptr<long long[]> sourceColumn;
    // Byte offset of the source row of destination row y at sourceRow[y - y0], with one more entry
    // that ends the block of the last visible row (at most the page height).
    std::unique_ptr<long long[]> sourceRow;
    // Bytes between the channel planes of a channel-separated page: height x row stride.
    long long imageBytes = 0;
    // Depth - 8: the shift that keeps the eight highest bits of an integer sample.
    int depthShift = 0;
    // Set when the tables could not be allocated; nothing is visible then.
    bool outOfMemory = false;

    long long Columns() const { return x1 - x0; }
    long long Rows() const { return y1 - y0; }
};

// Fills tables for drawing page into view. False when nothing of the page falls inside the
// destination (or the tables could not be made: outOfMemory). Every limit is clamped in double before
// it becomes an integer, so offsets and zooms of any size are safe, and every source column and row
// lies inside the page.
bool CalculateSamplingTables(const Base::CQVImagePage& page, const sDisplayView& view, sSamplingTables& tables);

// Source pixels of the block of destination column x (or row y) when zoomed out: from its own entry
// up to the next one. May be 0 when the other axis zooms in.
inline long long BlockColumns(const sSamplingTables& t, long long x, int pixelSizeByte)
{
    const long long i = x - t.x0;
    return (t.sourceColumn[i + 1] - t.sourceColumn[i]) / pixelSizeByte;
}

inline long long BlockRows(const sSamplingTables& t, long long y, long long widthStepByte)
{
    const long long i = y - t.y0;
    return (t.sourceRow[i + 1] - t.sourceRow[i]) / widthStepByte;
}

// Block mode: reduction interpolation with a zoom below 1 in either axis (a NaN zoom is not below 1).
inline bool IsBlockMode(const sDisplayView& view)
{
    return view.reductionInterpolation && (view.scaleX < 1.0 || view.scaleY < 1.0);
}
} // namespace Foundation
} // namespace PixoriaLib
