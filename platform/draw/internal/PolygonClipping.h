// Boolean operations on polygons and offsetting of polylines (PolygonClipping.cpp, on the integer
// paths of the geometry layer).
#pragma once

#include <vector>

#include "CVectorCanvas.h"
#include "CVectorPath.h"

namespace PixoriaLib
{
namespace Draw
{
using SPolygon = std::vector<SPointD>;

enum class EClipOperation
{
    Union,
    Intersection,
    Xor,
    Difference
};

// The polygons of subject op clip; outer polygons run one way and holes the other, so the result
// fills correctly with either rule.
std::vector<SPolygon> CombinePolygons(const std::vector<SPolygon>& subject, EFillRule subjectRule,
                                      const std::vector<SPolygon>& clip, EFillRule clipRule, EClipOperation operation);
// The area the polygons fill by the rule, as non-overlapping polygons.
std::vector<SPolygon> UnionPolygons(const std::vector<SPolygon>& polygons, EFillRule rule);

struct SOffsetInput
{
    SPolygon points;
    bool closed = false;
};

// The outline of the polylines stroked with width 2 * halfWidth; curves of joins and caps are made
// of segments within arcTolerance of the true curve.
std::vector<SPolygon> StrokePolylines(const std::vector<SOffsetInput>& polylines, double halfWidth, ELineJoin join,
                                      ELineCap cap, double miterLimit, double arcTolerance);

// Signed area (positive for polygons running clockwise on the screen).
double PolygonArea(const SPolygon& polygon);
} // namespace Draw
} // namespace PixoriaLib
