// The adapter to Clipper 6: polygon boolean operations and offsetting, in integer coordinates of
// 1/1024 pixel.
#include <clipper.hpp>

#include <cmath>

#include "PolygonClipping.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
constexpr double Scale = 1024.0;

ClipperLib::Path ToPath(const SPolygon& polygon)
{
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for(const SPointD& point : polygon)
    {
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(point.x * Scale)),
                          static_cast<ClipperLib::cInt>(std::llround(point.y * Scale)));
    }
    return path;
}

ClipperLib::Paths ToPaths(const std::vector<SPolygon>& polygons)
{
    ClipperLib::Paths paths;
    paths.reserve(polygons.size());
    for(const SPolygon& polygon : polygons)
    {
        if(polygon.size() >= 3)
        {
            paths.push_back(ToPath(polygon));
        }
    }
    return paths;
}

std::vector<SPolygon> FromPaths(const ClipperLib::Paths& paths)
{
    std::vector<SPolygon> polygons;
    polygons.reserve(paths.size());
    for(const ClipperLib::Path& path : paths)
    {
        SPolygon polygon;
        polygon.reserve(path.size());
        for(const ClipperLib::IntPoint& point : path)
        {
            polygon.push_back(SPointD{static_cast<double>(point.X) / Scale, static_cast<double>(point.Y) / Scale});
        }
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

ClipperLib::PolyFillType FillType(EFillRule rule)
{
    return rule == EFillRule::Winding ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
}
} // namespace

std::vector<SPolygon> CombinePolygons(const std::vector<SPolygon>& subject, EFillRule subjectRule,
                                      const std::vector<SPolygon>& clip, EFillRule clipRule, EClipOperation operation)
{
    ClipperLib::Clipper clipper;
    const ClipperLib::Paths subjectPaths = ToPaths(subject);
    const ClipperLib::Paths clipPaths = ToPaths(clip);
    clipper.AddPaths(subjectPaths, ClipperLib::ptSubject, true);
    clipper.AddPaths(clipPaths, ClipperLib::ptClip, true);
    ClipperLib::ClipType type = ClipperLib::ctUnion;
    switch(operation)
    {
    case EClipOperation::Intersection:
        type = ClipperLib::ctIntersection;
        break;
    case EClipOperation::Xor:
        type = ClipperLib::ctXor;
        break;
    case EClipOperation::Difference:
        type = ClipperLib::ctDifference;
        break;
    default:
        break;
    }
    ClipperLib::Paths solution;
    clipper.Execute(type, solution, FillType(subjectRule), FillType(clipRule));
    return FromPaths(solution);
}

std::vector<SPolygon> UnionPolygons(const std::vector<SPolygon>& polygons, EFillRule rule)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToPaths(polygons), ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, FillType(rule), FillType(rule));
    return FromPaths(solution);
}

std::vector<SPolygon> StrokePolylines(const std::vector<SOffsetInput>& polylines, double halfWidth, ELineJoin join,
                                      ELineCap cap, double miterLimit, double arcTolerance)
{
    ClipperLib::JoinType joinType = ClipperLib::jtMiter;
    if(join == ELineJoin::Round)
    {
        joinType = ClipperLib::jtRound;
    }
    else if(join == ELineJoin::Bevel)
    {
        joinType = ClipperLib::jtSquare;
    }
    ClipperLib::EndType openEnd = ClipperLib::etOpenButt;
    if(cap == ELineCap::Square)
    {
        openEnd = ClipperLib::etOpenSquare;
    }
    else if(cap == ELineCap::Round || cap == ELineCap::Triangle)
    {
        openEnd = ClipperLib::etOpenRound;
    }
    // Clipper measures the miter limit in multiples of the offset, as the stroke's limit is
    // measured in half stroke widths; its arc tolerance is absolute, in its own units.
    ClipperLib::ClipperOffset offset(std::max(2.0, miterLimit), std::max(arcTolerance, 0.01) * Scale);
    offset.ArcTolerance = std::max(arcTolerance, 0.01) * Scale;
    for(const SOffsetInput& input : polylines)
    {
        if(input.points.empty())
        {
            continue;
        }
        ClipperLib::Path path = ToPath(input.points);
        if(input.closed && path.size() >= 3)
        {
            offset.AddPath(path, joinType, ClipperLib::etClosedLine);
        }
        else
        {
            offset.AddPath(path, joinType, openEnd);
        }
    }
    ClipperLib::Paths solution;
    offset.Execute(solution, halfWidth * Scale);
    return FromPaths(solution);
}

double PolygonArea(const SPolygon& polygon)
{
    double twice = 0.0;
    for(size_t i = 0; i < polygon.size(); ++i)
    {
        const SPointD& a = polygon[i];
        const SPointD& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}
} // namespace Draw
} // namespace PixoriaLib
