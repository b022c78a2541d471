#include "CQVRect.h"

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVRect<T>::CQVRect() : left(0), top(0), right(0), bottom(0), angle(0.0)
{
}

PIXORIA_DEFINE_TYPED_FIGURE_KIND(CQVRect, EFigureDeclType_Rect)

template<typename T>
bool CQVRect<T>::IsValid() const
{
    return AreCoordinatesValid(left, top, right, bottom, angle);
}

template<typename T>
void CQVRect<T>::Clear()
{
    left = top = right = bottom = T(0);
    angle = 0.0;
    CQVFigure::Clear();
}

PIXORIA_INSTANTIATE_FIGURE_KIND(CQVRect)
} // namespace Foundation
} // namespace PixoriaLib
