#include "CQVEllipse.h"

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVEllipse<T>::CQVEllipse()
    : radius1(0), radius2(0), angle(0.0), startDegree(0.0), deltaDegree(360.0),
      radialShapeType(ERadialShapeType_Segment)
{
}

PIXORIA_DEFINE_TYPED_FIGURE_KIND(CQVEllipse, EFigureDeclType_Ellipse)

template<typename T>
bool CQVEllipse<T>::IsValid() const
{
    return center.IsValid() && AreCoordinatesValid(radius1, radius2, angle, startDegree, deltaDegree);
}

template<typename T>
void CQVEllipse<T>::Clear()
{
    center.Set(0, 0);
    radius1 = radius2 = T(0);
    angle = startDegree = 0.0;
    deltaDegree = 360.0;
    radialShapeType = ERadialShapeType_Segment;
    CQVFigure::Clear();
}

template<typename T>
CResult CQVEllipse<T>::Set(const CQVEllipse<double>& other) const
{
    Assign(other);
    return EResult_OK;
}

PIXORIA_INSTANTIATE_FIGURE_KIND(CQVEllipse)
} // namespace Foundation
} // namespace PixoriaLib
