// The intersection kernels behind the relations of lines, regions and curves: primitives passed as
// plain numbers, a line as a x + b y + c = 0 (not normalised).
#pragma once

namespace PixoriaLib
{
namespace Foundation
{
// The common point of a1 x + b1 y + c1 = 0 and a2 x + b2 y + c2 = 0. False, and x and y untouched, when
// the lines are parallel (a determinant below 10^6 * 2^-52 in magnitude) or an equation has no line.
bool GetIntersectionOfLines(double a1, double b1, double c1, double a2, double b2, double c2, double* x, double* y);
} // namespace Foundation
} // namespace PixoriaLib
