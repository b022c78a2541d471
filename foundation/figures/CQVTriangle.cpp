#include "CQVTriangle.h"

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVTriangle<T>::CQVTriangle() = default;

PIXORIA_DEFINE_TYPED_FIGURE_KIND(CQVTriangle, EFigureDeclType_Triangle)

template<typename T>
bool CQVTriangle<T>::IsValid() const
{
    for(const CQVPoint<T>& point : points)
    {
        if(!point.IsValid())
            return false;
    }
    return true;
}

template<typename T>
void CQVTriangle<T>::Clear()
{
    for(const CQVPoint<T>& point : points)
        point.Set(0, 0);
    CQVFigure::Clear();
}

PIXORIA_INSTANTIATE_FIGURE_KIND(CQVTriangle)
} // namespace Foundation
} // namespace PixoriaLib
