// The adapter to Clipper 6: polygon boolean operations and offsetting, for drawing in integer
// coordinates of 1/1024 pixel, and for figures on integer paths of their own scale.
#include <clipper.hpp>

#include <algorithm>
#include <cmath>

#include "IntegerPaths.h"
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

namespace Geometry
{
namespace
{
ClipperLib::Paths ToClipper(const SIntegerPaths& paths)
{
    ClipperLib::Paths converted;
    converted.reserve(paths.size());
    for(const SIntegerPath& path : paths)
    {
        ClipperLib::Path points;
        points.reserve(path.size());
        for(const SIntegerPoint& point : path)
            points.emplace_back(point.x, point.y);
        converted.push_back(std::move(points));
    }
    return converted;
}

SIntegerPaths FromClipper(const ClipperLib::Paths& paths)
{
    SIntegerPaths converted;
    converted.reserve(paths.size());
    for(const ClipperLib::Path& path : paths)
    {
        SIntegerPath points;
        points.reserve(path.size());
        for(const ClipperLib::IntPoint& point : path)
            points.push_back(SIntegerPoint{point.X, point.Y});
        converted.push_back(std::move(points));
    }
    return converted;
}
} // namespace

SIntegerPaths UnitePaths(const SIntegerPaths& paths)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToClipper(paths), ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return FromClipper(solution);
}

SIntegerPaths OffsetPaths(const SIntegerPaths& paths, double delta, EPathOffsetEnds ends, double miterLimit,
                          double arcTolerance)
{
    // Clipper 6 reads a tolerance of 0 as a quarter unit, which on paths scaled for precision makes
    // thousands of segments per arc, and offsets of such arcs take Clipper 6 minutes; the tolerance is
    // therefore always given, relative to the offset.
    const double tolerance = arcTolerance > 0.0 ? arcTolerance : std::max(0.25, std::fabs(delta) * 1e-4);
    ClipperLib::ClipperOffset offset(miterLimit, tolerance);
    offset.AddPaths(ToClipper(paths), ClipperLib::jtRound,
                    ends == EPathOffsetEnds::Polygon ? ClipperLib::etClosedPolygon : ClipperLib::etClosedLine);
    ClipperLib::Paths solution;
    offset.Execute(solution, delta);
    return FromClipper(solution);
}

double TwiceSignedArea(const SIntegerPath& path)
{
    double twice = 0.0;
    for(size_t i = 0; i < path.size(); ++i)
    {
        const SIntegerPoint& a = path[i];
        const SIntegerPoint& b = path[(i + 1) % path.size()];
        twice +=
            static_cast<double>(a.x) * static_cast<double>(b.y) - static_cast<double>(b.x) * static_cast<double>(a.y);
    }
    return twice;
}
} // namespace Geometry
} // namespace PixoriaLib
