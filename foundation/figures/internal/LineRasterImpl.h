// The line's pixels: the contour walk, the row runs of its raster region, and points sampled along
// the segment.
//
// Pixel (x, y) covers [x, x + 1) x [y, y + 1). A line whose ends are not finite, or whose pixels leave
// the int32 grid, has no raster (EResult_InvalidObject); a walk, sampling or raster of more than
// LineDetail::MaximumPointCount points is refused (EResult_NotEnoughMemory) instead of running over
// the 31-bit range of a line that stands for an infinite one.
#pragma once

#include <algorithm>
#include <vector>

#include "CQVFigureArray.h"
#include "CQVPointArray.h"
#include "CQVRegion.h"
#include "LineSupport.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace LineDetail
{
// The pixel tolerance of the partial-pixel raster: a segment along a pixel border, or ending on a
// pixel corner, does not take the pixel on the other side.
constexpr double PixelEpsilon = 2.220446049250313e-10;

inline bool OnPixelGrid(double value)
{
    return std::isfinite(value) && std::floor(value) >= -2147483648.0 && std::floor(value) <= 2147483647.0;
}

inline bool HasPixels(const SEnds& e)
{
    return OnPixelGrid(e.x1) && OnPixelGrid(e.y1) && OnPixelGrid(e.x2) && OnPixelGrid(e.y2);
}

inline int Pixel(double value)
{
    return Base::ConvertToInteger<int>(std::floor(value));
}

// The floor and ceiling of a value known to lie on the pixel grid, without a call into the maths
// library (the walks take one per step).
inline long long FloorOnGrid(double value)
{
    const long long truncated = static_cast<long long>(value);
    return truncated - (value < static_cast<double>(truncated) ? 1 : 0);
}

inline long long CeilOnGrid(double value)
{
    return -FloorOnGrid(-value);
}

inline bool SamePixel(const Base::TPoint<int>& a, const Base::TPoint<int>& b)
{
    return a.x == b.x && a.y == b.y;
}

// Drops every point that sits in the middle of a straight horizontal or vertical run, then closing
// repeats of the first point and a first point that lies on the run closing the chain.
inline void ReduceToCorners(std::vector<Base::TPoint<int>>& points)
{
    const size_t count = points.size();
    std::vector<bool> inside(count, false);
    for(size_t i = 1; i < count; ++i)
    {
        const Base::TPoint<int>& previous = points[i - 1];
        const Base::TPoint<int>& current = points[i];
        const Base::TPoint<int>& next = points[(i + 1) % count];
        const long long d1x = static_cast<long long>(current.x) - previous.x;
        const long long d1y = static_cast<long long>(current.y) - previous.y;
        const long long d2x = static_cast<long long>(next.x) - current.x;
        const long long d2y = static_cast<long long>(next.y) - current.y;
        inside[i] = d1x == d2x && d1y == d2y && d1x * d1y == 0;
    }
    size_t kept = 0;
    for(size_t i = 0; i < count; ++i)
    {
        if(!inside[i])
            points[kept++] = points[i];
    }
    points.resize(kept);
    points.erase(std::unique(points.begin(), points.end(), SamePixel), points.end());
    if(points.size() > 1 && SamePixel(points.front(), points.back()))
        points.pop_back();
    if(points.size() > 2)
    {
        const Base::TPoint<int>& first = points[0];
        const Base::TPoint<int>& second = points[1];
        const Base::TPoint<int>& last = points.back();
        if((first.x == second.x && second.x == last.x) || (first.y == second.y && second.y == last.y))
            points.erase(points.begin());
    }
}

// A run of row row from column first up to, not including, column end.
struct SRun
{
    long long row;
    long long first;
    long long end;
};

// The clip window of the rasters: the clip's edges floored to int32, or the whole int32 grid.
struct SWindow
{
    long long left = -2147483647;
    long long top = -2147483647;
    long long right = 2147483647;
    long long bottom = 2147483647;
};

inline SWindow WindowOf(const CQVRect<long long>* clip)
{
    SWindow window;
    if(clip)
    {
        window.left = Pixel(static_cast<double>(clip->left));
        window.top = Pixel(static_cast<double>(clip->top));
        window.right = Pixel(static_cast<double>(clip->right));
        window.bottom = Pixel(static_cast<double>(clip->bottom));
    }
    return window;
}

// The contour merged into one run per row stretch; the runs sorted top to bottom.
template<typename T>
CResult GridRuns(const CQVLine<T>& line, const SWindow& window, std::vector<SRun>& runs)
{
    Base::CQVArray<Base::TPoint<int>> contour;
    const CResult walked = line.GetRasterContour(&contour, false);
    if(walked.IsFail())
        return walked;
    const std::vector<Base::TPoint<int>>& pixels = *contour.GetContainer();
    if(pixels.empty())
        return EResult_NoResult;
    runs.reserve(pixels.size());
    const auto close = [&](const SRun& run) {
        if(window.top <= run.row && window.bottom >= run.row + 1 && run.first < window.right && window.left < run.end)
            runs.push_back(SRun{run.row, std::max(run.first, window.left), std::min(run.end, window.right)});
    };
    SRun current{pixels[0].y, pixels[0].x, static_cast<long long>(pixels[0].x) + 1};
    for(size_t i = 1; i < pixels.size(); ++i)
    {
        const Base::TPoint<int>& pixel = pixels[i];
        if(pixel.y == current.row)
        {
            if(static_cast<long long>(pixel.x) - pixels[i - 1].x < 1)
                --current.first;
            else
                ++current.end;
        }
        else
        {
            close(current);
            current = SRun{pixel.y, pixel.x, static_cast<long long>(pixel.x) + 1};
        }
    }
    close(current);
    if(runs.empty())
        return EResult_NoResult;
    // A walk upwards gives its rows from the bottom up.
    const auto before = [](const SRun& a, const SRun& b) { return a.row != b.row ? a.row < b.row : a.first < b.first; };
    if(runs.front().row > runs.back().row)
        std::reverse(runs.begin(), runs.end());
    if(!std::is_sorted(runs.begin(), runs.end(), before))
        std::sort(runs.begin(), runs.end(), before);
    return EResult_OK;
}

// Every pixel through whose inside the segment passes, row by row from its equation; only the rows of
// the window are visited.
template<typename T>
CResult PartialPixelRuns(const CQVLine<T>& line, const SWindow& window, std::vector<SRun>& runs)
{
    const SEnds e = EndsOf(line);
    if(!line.IsValid() || !HasPixels(e))
        return EResult_InvalidObject;
    const auto emit = [&](long long row, long long first, long long last) {
        if(row < window.top || row >= window.bottom)
            return;
        first = std::max(first, window.left);
        last = std::min(window.right - 1, last);
        if(last >= first)
            runs.push_back(SRun{row, first, last + 1});
    };
    const auto floorOf = FloorOnGrid;
    const auto ceilOf = CeilOnGrid;
    const double dx = e.x2 - e.x1;
    const double dy = e.y2 - e.y1;
    if(std::fabs(dy) < PixelEpsilon)
    {
        const long long first = floorOf(std::min(e.x1, e.x2) + PixelEpsilon);
        const long long last = ceilOf(std::max(e.x1, e.x2) - PixelEpsilon) - 1;
        if(last >= first)
            emit(floorOf(e.y1), first, last);
        return EResult_OK;
    }
    const double low = std::min(e.y1, e.y2);
    const double high = std::max(e.y1, e.y2);
    const long long firstRow = std::max(floorOf(low + PixelEpsilon), window.top);
    const long long lastRow = std::min(ceilOf(high - PixelEpsilon) - 1, window.bottom - 1);
    if(lastRow - firstRow >= MaximumPointCount)
        return EResult_NotEnoughMemory;
    if(std::fabs(dx) < PixelEpsilon)
    {
        const long long column = floorOf(e.x1);
        for(long long row = firstRow; row <= lastRow; ++row)
            emit(row, column, column);
        return EResult_OK;
    }
    const double k = 1.0 / dy;
    for(long long row = firstRow; row <= lastRow; ++row)
    {
        const double from = std::max(low, static_cast<double>(row));
        const double to = std::min(high, static_cast<double>(row) + 1.0);
        if(from > to)
            continue;
        const double xTo = (to - e.y1) * dx * k + e.x1;
        const double xFrom = (from - e.y1) * dx * k + e.x1;
        const long long first = floorOf(std::min(xTo, xFrom) + PixelEpsilon);
        const long long last = ceilOf(std::max(xTo, xFrom) - PixelEpsilon) - 1;
        if(last >= first)
            emit(row, first, last);
    }
    return EResult_OK;
}

template<typename Run>
Run MakeRun(const SRun& run)
{
    const int row = static_cast<int>(run.row);
    const int first = static_cast<int>(run.first);
    const int end = static_cast<int>(run.end);
    if constexpr(std::is_same_v<Run, Base::TPoint3<int>>)
    {
        return Run(first, row, end);
    }
    else
    {
        using U = decltype(Run::left);
        Run rect;
        rect.left = static_cast<U>(first);
        rect.top = static_cast<U>(row);
        rect.right = static_cast<U>(end);
        rect.bottom = static_cast<U>(row + 1);
        return rect;
    }
}

// Both routes into one container: in outline mode through the region of the line's band.
template<typename T, typename Run>
CResult RasterRegion(const CQVLine<T>& line, Base::CQVArray<Run>* runs, const CQVRect<long long>* clip,
                     bool partialPixels)
{
    if(line.IsOutlineMode())
    {
        const SEnds e = EndsOf(line);
        CQVRegion band;
        band.PushBack(CQVPoint<double>(e.x1, e.y1));
        band.PushBack(CQVPoint<double>(e.x2, e.y2));
        band.SetOpenContour(1);
        band.CQVFigure::Set(&line);
        return band.GetRasterRegion(runs, clip, partialPixels);
    }
    if(!runs)
        return EResult_NullPointer;
    std::vector<Run>& out = *runs->GetContainer();
    out.clear();
    std::vector<SRun> found;
    const SWindow window = WindowOf(clip);
    const CResult result = partialPixels ? PartialPixelRuns(line, window, found) : GridRuns(line, window, found);
    out.reserve(found.size());
    for(const SRun& run : found)
        out.push_back(MakeRun<Run>(run));
    runs->UpdateContainerInfo();
    return result;
}

// Points from the start, step apart along the segment, delivered by add.
template<typename T, typename Add>
CResult Sample(const CQVLine<T>& line, double step, Add add)
{
    if(std::fabs(step) < Epsilon52 || step < 0.0)
        return EResult_InvalidParameter;
    const double length = line.GetLength();
    long long count = 0;
    if(step > length)
    {
        count = 1;
    }
    else
    {
        const double steps = length / step;
        if(!(steps >= 0.0 && steps < static_cast<double>(MaximumPointCount)))
            return std::isfinite(steps) ? CResult(EResult_NotEnoughMemory) : CResult(EResult_NoResult);
        count = static_cast<long long>(steps) + 1;
    }
    const SEnds e = EndsOf(line);
    const CQVPoint<double> unit = line.GetUnitDirection();
    for(long long i = 0; i < count; ++i)
    {
        const double k = static_cast<double>(i);
        add((step * unit.x) * k + e.x1, (step * unit.y) * k + e.y1);
    }
    return count > 0 ? CResult(EResult_OK) : CResult(EResult_NoResult);
}
} // namespace LineDetail

// The pixels of a walk one step along the major axis at a time from the start, each floored, then the
// end's pixel; repeats removed.
template<typename T>
CResult CQVLine<T>::GetRasterContour(Base::CQVArray<Base::TPoint<int>>* contour, bool reduce) const
{
    using namespace LineDetail;
    if(!contour)
        return EResult_NullPointer;
    std::vector<Base::TPoint<int>>& points = *contour->GetContainer();
    points.clear();
    const SEnds e = EndsOf(*this);
    const double length = GetLength();
    CResult result = EResult_OK;
    if(!IsValid() || !HasPixels(e) || !std::isfinite(length))
        result = EResult_InvalidObject;
    else if(length > static_cast<double>(MaximumPointCount))
        result = EResult_NotEnoughMemory;
    if(result.IsFail())
    {
        contour->UpdateContainerInfo();
        return result;
    }
    CQVPoint<double> unit = GetUnitDirection();
    const double major = std::max(std::fabs(unit.x), std::fabs(unit.y));
    const double sx = major > 0.0 ? unit.x / major : 0.0;
    const double sy = major > 0.0 ? unit.y / major : 0.0;
    const long long steps = major > 0.0 ? static_cast<long long>(std::ceil(length / std::hypot(sx, sy))) : 0;
    points.reserve(static_cast<size_t>(length * 1.25) + 2);
    double x = e.x1;
    double y = e.y1;
    const auto pixel = [](double value) { return static_cast<int>(FloorOnGrid(value)); };
    points.emplace_back(pixel(x), pixel(y));
    for(long long i = 1; i < steps; ++i)
    {
        y += sy;
        x += sx;
        points.emplace_back(pixel(x), pixel(y));
    }
    points.emplace_back(pixel(e.x2), pixel(e.y2));
    points.erase(std::unique(points.begin(), points.end(), SamePixel), points.end());
    if(reduce && points.size() >= 3)
        ReduceToCorners(points);
    if(points.size() > 1 && SamePixel(points.front(), points.back()))
        points.pop_back();
    contour->UpdateContainerInfo();
    return EResult_OK;
}

#define PIXORIA_LINE_RASTER_REGION(Run)                                                                                \
    template<typename T>                                                                                               \
    CResult CQVLine<T>::GetRasterRegion(Base::CQVArray<Run>* runs, const CQVRect<long long>* clip, bool flag) const    \
    {                                                                                                                  \
        return LineDetail::RasterRegion(*this, runs, clip, flag);                                                      \
    }

PIXORIA_LINE_RASTER_REGION(Base::TPoint3<int>)
PIXORIA_LINE_RASTER_REGION(Base::TRect<double>)
PIXORIA_LINE_RASTER_REGION(Base::TRect<float>)
PIXORIA_LINE_RASTER_REGION(Base::TRect<long long>)
PIXORIA_LINE_RASTER_REGION(Base::TRect<int>)
#undef PIXORIA_LINE_RASTER_REGION

template<typename T>
CResult CQVLine<T>::GetSamplingPointsOnSegment(double step, CQVPointArray* points) const
{
    if(!points)
        return EResult_NullPointer;
    points->Clear();
    const CResult result =
        LineDetail::Sample(*this, step, [&](double x, double y) { points->GetContainer()->emplace_back(x, y); });
    points->UpdateContainerInfo();
    return result;
}

template<typename T>
CResult CQVLine<T>::GetSamplingPointsOnSegment(double step, CQVFigureArray* points) const
{
    if(!points)
        return EResult_NullPointer;
    points->Clear();
    const CResult result = LineDetail::Sample(
        *this, step, [&](double x, double y) { points->GetContainer()->push_back(new CQVPoint<double>(x, y)); });
    points->UpdateContainerInfo();
    return result;
}

// A line samples the same points as vectors.
template<typename T>
CResult CQVLine<T>::GetSamplingVectorOnSegment(double step, CQVPointArray* points) const
{
    return GetSamplingPointsOnSegment(step, points);
}

template<typename T>
CResult CQVLine<T>::GetSamplingVectorOnSegment(double step, CQVFigureArray* points) const
{
    return GetSamplingPointsOnSegment(step, points);
}
} // namespace Foundation
} // namespace PixoriaLib
