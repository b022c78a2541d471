#include "CQVLine.h"

#include <algorithm>

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVLine<T>::CQVLine() = default;

PIXORIA_DEFINE_TYPED_FIGURE_KIND(CQVLine, EFigureDeclType_Line)

template<typename T>
bool CQVLine<T>::IsValid() const
{
    return start.IsValid() && end.IsValid();
}

template<typename T>
void CQVLine<T>::Clear()
{
    start.Set(0, 0);
    end.Set(0, 0);
    CQVFigure::Clear();
}

template<typename T>
CResult CQVLine<T>::GetCenter(double& x, double& y) const
{
    x = (static_cast<double>(start.x) + static_cast<double>(end.x)) * 0.5;
    y = (static_cast<double>(start.y) + static_cast<double>(end.y)) * 0.5;
    return EResult_OK;
}

template<typename T>
CResult CQVLine<T>::GetBoundaryRect(double& left, double& top, double& right, double& bottom) const
{
    left = std::min<double>(start.x, end.x);
    top = std::min<double>(start.y, end.y);
    right = std::max<double>(start.x, end.x);
    bottom = std::max<double>(start.y, end.y);
    return EResult_OK;
}

PIXORIA_INSTANTIATE_FIGURE_KIND(CQVLine)
} // namespace Foundation
} // namespace PixoriaLib
