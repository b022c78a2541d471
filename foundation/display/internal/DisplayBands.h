// Large views are drawn in bands of rows on several threads: the calling thread and up to fifteen
// workers of the display's own, within the library's thread limit (the processing-unit manager's).
// Every destination row is written by exactly one band with the same bytes as on one thread; small
// views stay on the calling thread.
#pragma once

#include "DisplaySampling.h"

namespace PixoriaLib
{
namespace Foundation
{
// How many bands the visible rows of tables are drawn in: 1 below about a quarter million bytes of
// source and destination work or with one thread allowed, else four per thread (at most sixteen
// threads), and never more than one per 16 rows.
long long DisplayBandCount(const sSamplingTables& tables, long long workBytes);

// Calls body(context, band) for band = 0 .. bands - 1, on the calling thread and the workers; returns
// when all are done.
void RunDisplayBands(long long bands, void (*body)(void*, long long), void* context);

// The calling thread's scratch row, kept for its next call (every band needs its own): a buffer of
// at least bytes bytes, null when it cannot be allocated.
unsigned char* DisplayThreadScratch(long long bytes);

// draw(y0, y1) for consecutive bands of the rows tables.y0 .. tables.y1 - 1.
template<typename Draw>
void ForEachRowBand(const sSamplingTables& tables, long long workBytes, Draw&& draw)
{
    const long long bands = DisplayBandCount(tables, workBytes);
    if(bands <= 1)
    {
        draw(tables.y0, tables.y1);
        return;
    }
    struct SContext
    {
        const sSamplingTables* tables;
        long long bands;
        Draw* draw;
    } context{&tables, bands, &draw};
    RunDisplayBands(
        bands,
        [](void* opaque, long long band) {
            const SContext& c = *static_cast<const SContext*>(opaque);
            const long long rows = c.tables->Rows();
            (*c.draw)(c.tables->y0 + rows * band / c.bands, c.tables->y0 + rows * (band + 1) / c.bands);
        },
        &context);
}
} // namespace Foundation
} // namespace PixoriaLib
