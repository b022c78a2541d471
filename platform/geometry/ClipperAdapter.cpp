// The adapter to Clipper 6: boolean operations and offsetting of integer paths.
#include <clipper.hpp>

#include <algorithm>
#include <cmath>

#include "IntegerPaths.h"

namespace PixoriaLib
{
namespace Geometry
{
namespace
{
ClipperLib::Path ToClipper(const SIntegerPath& path)
{
    ClipperLib::Path points;
    points.reserve(path.size());
    for(const SIntegerPoint& point : path)
        points.emplace_back(point.x, point.y);
    return points;
}

ClipperLib::Paths ToClipper(const SIntegerPaths& paths)
{
    ClipperLib::Paths converted;
    converted.reserve(paths.size());
    for(const SIntegerPath& path : paths)
        converted.push_back(ToClipper(path));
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

ClipperLib::PolyFillType FillType(EPathFill fill)
{
    return fill == EPathFill::NonZero ? ClipperLib::pftNonZero : ClipperLib::pftEvenOdd;
}

ClipperLib::ClipType ClipType(EPathOperation operation)
{
    switch(operation)
    {
    case EPathOperation::Intersection:
        return ClipperLib::ctIntersection;
    case EPathOperation::Xor:
        return ClipperLib::ctXor;
    case EPathOperation::Difference:
        return ClipperLib::ctDifference;
    default:
        return ClipperLib::ctUnion;
    }
}

ClipperLib::JoinType JoinType(EPathJoin join)
{
    switch(join)
    {
    case EPathJoin::Round:
        return ClipperLib::jtRound;
    case EPathJoin::Square:
        return ClipperLib::jtSquare;
    default:
        return ClipperLib::jtMiter;
    }
}

ClipperLib::EndType EndType(EPathOffsetEnds ends)
{
    switch(ends)
    {
    case EPathOffsetEnds::Polygon:
        return ClipperLib::etClosedPolygon;
    case EPathOffsetEnds::Band:
        return ClipperLib::etClosedLine;
    case EPathOffsetEnds::OpenSquare:
        return ClipperLib::etOpenSquare;
    case EPathOffsetEnds::OpenRound:
        return ClipperLib::etOpenRound;
    default:
        return ClipperLib::etOpenButt;
    }
}
} // namespace

SIntegerPaths CombinePaths(const SIntegerPaths& subject, EPathFill subjectFill, const SIntegerPaths& clip,
                           EPathFill clipFill, EPathOperation operation)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToClipper(subject), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToClipper(clip), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipType(operation), solution, FillType(subjectFill), FillType(clipFill));
    return FromClipper(solution);
}

SIntegerPaths UnitePaths(const SIntegerPaths& paths, EPathFill fill)
{
    return CombinePaths(paths, fill, SIntegerPaths(), fill, EPathOperation::Union);
}

SIntegerPaths OffsetPaths(const std::vector<SOffsetPath>& paths, double delta, EPathJoin join, double miterLimit,
                          double arcTolerance)
{
    // Clipper 6 reads a tolerance of 0 as a quarter unit, which on paths scaled for precision makes
    // thousands of segments per arc, and offsets of such arcs take Clipper 6 minutes; the tolerance is
    // therefore always given, relative to the offset.
    const double tolerance = arcTolerance > 0.0 ? arcTolerance : std::max(0.25, std::fabs(delta) * 1e-4);
    ClipperLib::ClipperOffset offset(miterLimit, tolerance);
    for(const SOffsetPath& path : paths)
        offset.AddPath(ToClipper(path.path), JoinType(join), EndType(path.ends));
    ClipperLib::Paths solution;
    offset.Execute(solution, delta);
    return FromClipper(solution);
}

SIntegerPaths OffsetPaths(const SIntegerPaths& paths, double delta, EPathOffsetEnds ends, double miterLimit,
                          double arcTolerance)
{
    std::vector<SOffsetPath> offsetPaths;
    offsetPaths.reserve(paths.size());
    for(const SIntegerPath& path : paths)
        offsetPaths.push_back(SOffsetPath{path, ends});
    return OffsetPaths(offsetPaths, delta, EPathJoin::Round, miterLimit, arcTolerance);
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
