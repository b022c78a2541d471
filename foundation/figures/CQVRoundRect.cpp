#include "CQVRoundRect.h"

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVRoundRect<T>::CQVRoundRect() : left(0), top(0), right(0), bottom(0), angle(0.0), radius(0.0)
{
}

PIXORIA_DEFINE_TYPED_FIGURE_KIND(CQVRoundRect, EFigureDeclType_RoundRect)

template<typename T>
bool CQVRoundRect<T>::IsValid() const
{
    return AreCoordinatesValid(left, top, right, bottom, angle, radius);
}

template<typename T>
void CQVRoundRect<T>::Clear()
{
    left = top = right = bottom = T(0);
    angle = radius = 0.0;
    CQVFigure::Clear();
}

PIXORIA_INSTANTIATE_FIGURE_KIND(CQVRoundRect)
} // namespace Foundation
} // namespace PixoriaLib
