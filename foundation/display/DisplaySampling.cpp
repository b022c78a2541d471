#include "DisplaySampling.h"

#include <cmath>
#include <new>

#include "NumericConversion.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
// A destination limit: truncated toward zero and clamped to 0 .. size, both in double, so that no
// conversion sees a value outside the integer range (NaN counts as 0).
long long ClampLimit(double value, long long size)
{
    if(!(value > 0.0) || size <= 0)
        return 0;
    if(value >= static_cast<double>(size))
        return size;
    return Base::ConvertToInteger<long long>(value);
}

// trunc(distance x reciprocal) clamped to 0 .. last.
long long SourceIndex(double distance, double reciprocal, long long last)
{
    const double index = distance * reciprocal;
    if(!(index > 0.0))
        return 0;
    if(index >= static_cast<double>(last))
        return last;
    return Base::ConvertToInteger<long long>(index);
}
} // namespace

bool CalculateSamplingTables(const Base::CQVImagePage& page, const sDisplayView& view, sSamplingTables& tables)
{
    tables.outOfMemory = false;
    const double ox = view.hasOffset ? std::floor(view.offsetX) : 0.0;
    const double oy = view.hasOffset ? std::floor(view.offsetY) : 0.0;

    // Even a page that shrinks below one destination pixel covers one.
    double xEnd = static_cast<double>(page.GetWidth()) * view.scaleX + ox;
    double yEnd = static_cast<double>(page.GetHeight()) * view.scaleY + oy;
    if(xEnd - ox < 1.0)
        xEnd = ox + 1.0;
    if(yEnd - oy < 1.0)
        yEnd = oy + 1.0;

    tables.x0 = ClampLimit(ox, view.width);
    tables.x1 = ClampLimit(xEnd, view.width);
    tables.y0 = ClampLimit(oy, view.height);
    tables.y1 = ClampLimit(yEnd, view.height);
    if(tables.x1 <= tables.x0 || tables.y1 <= tables.y0 || page.GetWidth() <= 0 || page.GetHeight() <= 0)
        return false;

    const long long columns = tables.x1 - tables.x0;
    const long long rows = tables.y1 - tables.y0;
    tables.sourceColumn.reset(new (std::nothrow) long long[static_cast<size_t>(columns) + 1]);
    tables.sourceRow.reset(new (std::nothrow) long long[static_cast<size_t>(rows) + 1]);
    if(!tables.sourceColumn || !tables.sourceRow)
    {
        tables.sourceColumn.reset();
        tables.sourceRow.reset();
        tables.outOfMemory = true;
        return false;
    }

    // Pages below 8 bits keep the column index itself; the others its byte offset in the row.
    const long long columnStep = page.GetDepth() < 8 ? 1 : page.GetPixelSizeByte();
    const double reciprocalX = 1.0 / view.scaleX;
    const double reciprocalY = 1.0 / view.scaleY;
    for(long long i = 0; i < columns; ++i)
    {
        const double distance = static_cast<double>(tables.x0 + i) - ox;
        tables.sourceColumn[i] = SourceIndex(distance, reciprocalX, page.GetWidth() - 1) * columnStep;
    }
    tables.sourceColumn[columns] =
        SourceIndex(static_cast<double>(tables.x1) - ox, reciprocalX, page.GetWidth()) * columnStep;
    for(long long i = 0; i < rows; ++i)
    {
        const double distance = static_cast<double>(tables.y0 + i) - oy;
        tables.sourceRow[i] = SourceIndex(distance, reciprocalY, page.GetHeight() - 1) * page.GetWidthStepByte();
    }
    tables.sourceRow[rows] =
        SourceIndex(static_cast<double>(tables.y1) - oy, reciprocalY, page.GetHeight()) * page.GetWidthStepByte();

    tables.imageBytes = page.GetHeight() * page.GetWidthStepByte();
    tables.depthShift = page.GetDepth() - 8;
    return true;
}
} // namespace Foundation
} // namespace PixoriaLib
