#include "CQVDoughnut.h"

#include "internal/FigureKindDefinitions.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
CQVDoughnut<T>::CQVDoughnut() : innerRadius(0)
{
}

template<typename T>
CQVDoughnut<T>::CQVDoughnut(const CQVDoughnut& other) : CQVDoughnut()
{
    Assign(other);
}

template<typename T>
CQVDoughnut<T>::CQVDoughnut(const CQVFigure* figure) : CQVDoughnut()
{
    Set(figure);
}

template<typename T>
CQVDoughnut<T>& CQVDoughnut<T>::operator=(const CQVDoughnut& other)
{
    Assign(other);
    return *this;
}

template<typename T>
CQVDoughnut<T>::~CQVDoughnut() = default;

PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, CQVDoughnut<T>)

template<typename T>
void CQVDoughnut<T>::Clear()
{
    innerRadius = T(0);
    CQVCircle<T>::Clear();
}

template<typename T>
EFigureDeclType CQVDoughnut<T>::GetDeclType() const
{
    return EFigureDeclType_Doughnut;
}

template<typename T>
CResult CQVDoughnut<T>::Set(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(figure == this)
        return EResult_OK;
    return AssignSameKind<CQVDoughnut>(*this, figure) ? CResult(EResult_OK) : CResult(EResult_DidNotImplement);
}

PIXORIA_INSTANTIATE_FIGURE_KIND(CQVDoughnut)
} // namespace Foundation
} // namespace PixoriaLib
