// Figures as closed integer paths for the polygon operations, and back: coordinates are multiplied by
// 1,000,000 and rounded, which keeps six decimals of the double coordinates.
#pragma once

#include "CQVFigure.h"
#include "IntegerPaths.h"

namespace PixoriaLib
{
namespace Foundation
{
inline constexpr double PathScale = 1000000.0;

// A region or point list gives its outline and its holes (holes run the other way round); a figure
// array gives each element; any other figure the region made from it.
CResult FigureToPaths(const CQVFigure* figure, Geometry::SIntegerPaths& paths);
// Clears result, then one region per outer path of at least three points, with the holes it encloses.
CResult PathsToRegions(const Geometry::SIntegerPaths& paths, CQVFigureArray* result);
// True when the bounding rectangles of any two paths overlap.
bool HasOverlappingPathBounds(const Geometry::SIntegerPaths& paths);
} // namespace Foundation
} // namespace PixoriaLib
