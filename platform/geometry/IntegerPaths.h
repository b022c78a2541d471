// Polygon operations on closed paths of 64-bit integer points: the union of overlapping outlines and
// the offsetting of outlines by a distance with round joins. Adapter: ClipperAdapter.cpp.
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

// The area the paths fill by the non-zero rule, as outer outlines and holes.
SIntegerPaths UnitePaths(const SIntegerPaths& paths);

enum class EPathOffsetEnds
{
    Polygon, // the paths are areas: they grow by delta (or shrink for a negative delta)
    Band     // each closed path is a line thickened by delta on both sides
};

// The paths offset by delta with round joins. Round parts are made of segments whose distance from the
// true arc stays below arcTolerance (in path units); a tolerance of 0 or less chooses 1e-4 of |delta|
// (at least a quarter unit): about 220 segments to a full circle, an area within 1e-4 of the true one.
SIntegerPaths OffsetPaths(const SIntegerPaths& paths, double delta, EPathOffsetEnds ends, double miterLimit,
                          double arcTolerance);

// Twice the signed area of a path (positive for a path that turns counter-clockwise in a y-up frame).
double TwiceSignedArea(const SIntegerPath& path);
} // namespace Geometry
} // namespace PixoriaLib
