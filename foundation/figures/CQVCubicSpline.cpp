#include "CQVCubicSpline.h"

#include "internal/PointListKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
PIXORIA_DEFINE_POINT_LIST_KIND(CQVCubicSpline, EFigureDeclType_CubicSpline)
} // namespace Foundation
} // namespace PixoriaLib
