// Polygon clipping and stroking of the drawing engines, on the integer paths of the geometry layer in
// units of 1/1024 pixel.
#include "PolygonClipping.h"

#include <algorithm>
#include <cmath>

#include "IntegerPaths.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
constexpr double Scale = 1024.0;

Geometry::SIntegerPath ToPath(const SPolygon& polygon)
{
    Geometry::SIntegerPath path;
    path.reserve(polygon.size());
    for(const SPointD& point : polygon)
        path.push_back(Geometry::SIntegerPoint{std::llround(point.x * Scale), std::llround(point.y * Scale)});
    return path;
}

// Only polygons of three points or more enclose an area.
Geometry::SIntegerPaths ToPaths(const std::vector<SPolygon>& polygons)
{
    Geometry::SIntegerPaths paths;
    paths.reserve(polygons.size());
    for(const SPolygon& polygon : polygons)
    {
        if(polygon.size() >= 3)
            paths.push_back(ToPath(polygon));
    }
    return paths;
}

std::vector<SPolygon> FromPaths(const Geometry::SIntegerPaths& paths)
{
    std::vector<SPolygon> polygons;
    polygons.reserve(paths.size());
    for(const Geometry::SIntegerPath& path : paths)
    {
        SPolygon polygon;
        polygon.reserve(path.size());
        for(const Geometry::SIntegerPoint& point : path)
            polygon.push_back(SPointD{static_cast<double>(point.x) / Scale, static_cast<double>(point.y) / Scale});
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

Geometry::EPathFill Fill(EFillRule rule)
{
    return rule == EFillRule::Winding ? Geometry::EPathFill::NonZero : Geometry::EPathFill::EvenOdd;
}

Geometry::EPathOperation Operation(EClipOperation operation)
{
    switch(operation)
    {
    case EClipOperation::Intersection:
        return Geometry::EPathOperation::Intersection;
    case EClipOperation::Xor:
        return Geometry::EPathOperation::Xor;
    case EClipOperation::Difference:
        return Geometry::EPathOperation::Difference;
    default:
        return Geometry::EPathOperation::Union;
    }
}
} // namespace

std::vector<SPolygon> CombinePolygons(const std::vector<SPolygon>& subject, EFillRule subjectRule,
                                      const std::vector<SPolygon>& clip, EFillRule clipRule, EClipOperation operation)
{
    return FromPaths(Geometry::CombinePaths(ToPaths(subject), Fill(subjectRule), ToPaths(clip), Fill(clipRule),
                                            Operation(operation)));
}

std::vector<SPolygon> UnionPolygons(const std::vector<SPolygon>& polygons, EFillRule rule)
{
    return FromPaths(Geometry::UnitePaths(ToPaths(polygons), Fill(rule)));
}

std::vector<SPolygon> StrokePolylines(const std::vector<SOffsetInput>& polylines, double halfWidth, ELineJoin join,
                                      ELineCap cap, double miterLimit, double arcTolerance)
{
    Geometry::EPathJoin pathJoin = Geometry::EPathJoin::Miter;
    if(join == ELineJoin::Round)
        pathJoin = Geometry::EPathJoin::Round;
    else if(join == ELineJoin::Bevel)
        pathJoin = Geometry::EPathJoin::Square;
    Geometry::EPathOffsetEnds openEnds = Geometry::EPathOffsetEnds::OpenButt;
    if(cap == ELineCap::Square)
        openEnds = Geometry::EPathOffsetEnds::OpenSquare;
    else if(cap == ELineCap::Round || cap == ELineCap::Triangle)
        openEnds = Geometry::EPathOffsetEnds::OpenRound;
    std::vector<Geometry::SOffsetPath> paths;
    for(const SOffsetInput& input : polylines)
    {
        if(input.points.empty())
            continue;
        const bool closed = input.closed && input.points.size() >= 3;
        paths.push_back(
            Geometry::SOffsetPath{ToPath(input.points), closed ? Geometry::EPathOffsetEnds::Band : openEnds});
    }
    // The miter limit is measured in multiples of the offset, as the stroke's limit is measured in half
    // stroke widths; the arc tolerance is absolute, in path units.
    return FromPaths(Geometry::OffsetPaths(paths, halfWidth * Scale, pathJoin, std::max(2.0, miterLimit),
                                           std::max(arcTolerance, 0.01) * Scale));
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
