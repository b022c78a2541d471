// Polygon operations on closed and open paths of 64-bit integer points: boolean operations of areas
// and the offsetting of outlines and lines by a distance. Adapter: ClipperAdapter.cpp. Callers scale
// their coordinates into integers of the precision they need.
#pragma once

#include <vector>

namespace PixoriaLib
{
namespace Geometry
{
struct SIntegerPoint
{
    long long x;
    long long y;
};

using SIntegerPath = std::vector<SIntegerPoint>;
using SIntegerPaths = std::vector<SIntegerPath>;

// Which points a set of paths fills: those with an odd number of crossings, or a non-zero winding.
enum class EPathFill
{
    EvenOdd,
    NonZero
};

enum class EPathOperation
{
    Union,
    Intersection,
    Xor,
    Difference
};

// The area subject op clip, each filled by its rule, as outer outlines and holes.
SIntegerPaths CombinePaths(const SIntegerPaths& subject, EPathFill subjectFill, const SIntegerPaths& clip,
                           EPathFill clipFill, EPathOperation operation);
// The area the paths fill by the rule.
SIntegerPaths UnitePaths(const SIntegerPaths& paths, EPathFill fill = EPathFill::NonZero);

enum class EPathJoin
{
    Miter,
    Round,
    Square
};

enum class EPathOffsetEnds
{
    Polygon,    // the path is an area: it grows by delta (or shrinks for a negative delta)
    Band,       // the closed path is a line thickened by delta on both sides
    OpenButt,   // the open path is a line thickened by delta, its ends cut square at the end points
    OpenSquare, // the same, its ends extended by delta
    OpenRound   // the same, its ends rounded
};

struct SOffsetPath
{
    SIntegerPath path;
    EPathOffsetEnds ends;
};

// The paths offset by delta. Round parts are made of segments whose distance from the true arc stays
// below arcTolerance (in path units); a tolerance of 0 or less chooses 1e-4 of |delta| (at least a
// quarter unit): about 220 segments to a full circle, an area within 1e-4 of the true one. Miter
// joins are cut at miterLimit times delta.
SIntegerPaths OffsetPaths(const std::vector<SOffsetPath>& paths, double delta, EPathJoin join, double miterLimit,
                          double arcTolerance);
// Every path offset with the same ends and round joins.
SIntegerPaths OffsetPaths(const SIntegerPaths& paths, double delta, EPathOffsetEnds ends, double miterLimit,
                          double arcTolerance);

// Twice the signed area of a path (positive for a path that turns counter-clockwise in a y-up frame).
double TwiceSignedArea(const SIntegerPath& path);
} // namespace Geometry
} // namespace PixoriaLib
