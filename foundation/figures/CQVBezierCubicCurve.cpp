#include "CQVBezierCubicCurve.h"

#include "internal/PointListKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
PIXORIA_DEFINE_POINT_LIST_KIND(CQVBezierCubicCurve, EFigureDeclType_BezierCubicCurve)
} // namespace Foundation
} // namespace PixoriaLib
