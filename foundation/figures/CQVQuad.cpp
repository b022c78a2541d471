#include "CQVQuad.h"

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVQuad<T>::CQVQuad() = default;

PIXORIA_DEFINE_TYPED_FIGURE_KIND(CQVQuad, EFigureDeclType_Quad)

template<typename T>
bool CQVQuad<T>::IsValid() const
{
    for(const CQVPoint<T>& point : points)
    {
        if(!point.IsValid())
            return false;
    }
    return true;
}

template<typename T>
void CQVQuad<T>::Clear()
{
    for(const CQVPoint<T>& point : points)
        point.Set(0, 0);
    CQVFigure::Clear();
}

PIXORIA_INSTANTIATE_FIGURE_KIND(CQVQuad)
} // namespace Foundation
} // namespace PixoriaLib
