// The row loop of nearest sampling: every visible destination pixel shows the source pixel of its
// column and row. A destination row whose source row equals the one before is a copy of that row.
// Large views are drawn in bands of rows on several threads.
#pragma once

#include <cstring>

#include "DisplayBands.h"
#include "DisplayRowCopy.h"
#include "DisplaySampling.h"
#include "DisplayTarget.h"

namespace PixoriaLib
{
namespace Foundation
{
// drawRow(sourceRow, sourceColumns, count, destination) writes count pixels: pixel i shows the
// source at sourceRow + sourceColumns[i] (a sample index on pages below 8 bits) and goes to
// destination + 3 i.
template<typename RowFunction>
void DrawNearestRows(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                     RowFunction&& drawRow)
{
    const sDisplayRows rows(view);
    const long long count = tables.Columns();
    // Rows of 8-bit pages at zoom 1 and above are copies and byte spreads that run at the speed of
    // memory on one thread; waking other threads only adds to them.
    const bool memoryBound = page.GetDepth() == 8 && view.scaleX >= 1.0 && view.scaleY >= 1.0;
    const long long work = memoryBound ? 0 : tables.Rows() * count * (3 + page.GetPixelSizeByte());
    ForEachRowBand(tables, work, [&](long long yBegin, long long yEnd) {
        const unsigned char* previous = nullptr;
        long long previousOffset = 0;
        for(long long y = yBegin; y < yEnd; ++y)
        {
            unsigned char* destination = rows.Row(y) + 3 * tables.x0;
            const long long offset = tables.sourceRow[y - tables.y0];
            if(previous && offset == previousOffset)
            {
                CopyBytes(destination, previous, 3 * count);
                continue;
            }
            drawRow(page.GetBuffer() + offset, tables.sourceColumn.get(), count, destination);
            previous = destination;
            previousOffset = offset;
        }
    });
}

// pixel(source, destination) converts one source pixel into the three bytes at destination.
template<typename PixelFunction>
void DrawNearestPixels(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                       PixelFunction&& pixel)
{
    DrawNearestRows(
        page, view, tables,
        [&pixel](const unsigned char* row, const long long* columns, long long count, unsigned char* destination) {
            for(long long i = 0; i < count; ++i)
                pixel(row + columns[i], destination + 3 * i);
        });
}

// Runs body.template operator()<true or false>() by the buffer's byte order.
template<typename Body>
void WithByteOrder(bool bgrOrder, Body&& body)
{
    if(bgrOrder)
        body.template operator()<true>();
    else
        body.template operator()<false>();
}
} // namespace Foundation
} // namespace PixoriaLib
