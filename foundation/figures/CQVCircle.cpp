#include "CQVCircle.h"

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVCircle<T>::CQVCircle()
    : radius(0), angle(0.0), startDegree(0.0), deltaDegree(360.0), radialShapeType(ERadialShapeType_Segment)
{
}

PIXORIA_DEFINE_TYPED_FIGURE_KIND(CQVCircle, EFigureDeclType_Circle)

template<typename T>
bool CQVCircle<T>::IsValid() const
{
    return center.IsValid() && AreCoordinatesValid(radius, angle, startDegree, deltaDegree);
}

template<typename T>
void CQVCircle<T>::Clear()
{
    center.Set(0, 0);
    radius = T(0);
    angle = startDegree = 0.0;
    deltaDegree = 360.0;
    radialShapeType = ERadialShapeType_Segment;
    CQVFigure::Clear();
}

template<typename T>
CResult CQVCircle<T>::Set(const CQVCircle<double>& other) const
{
    Assign(other);
    return EResult_OK;
}

PIXORIA_INSTANTIATE_FIGURE_KIND(CQVCircle)
} // namespace Foundation
} // namespace PixoriaLib
