#include "CQVBezierQuadraticCurve.h"

#include "internal/PointListKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
PIXORIA_DEFINE_POINT_LIST_KIND(CQVBezierQuadraticCurve, EFigureDeclType_BezierQuadraticCurve)
} // namespace Foundation
} // namespace PixoriaLib
