#include "CQVBezierQuarticCurve.h"

#include "internal/PointListKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
PIXORIA_DEFINE_POINT_LIST_KIND(CQVBezierQuarticCurve, EFigureDeclType_BezierQuarticCurve)
} // namespace Foundation
} // namespace PixoriaLib
