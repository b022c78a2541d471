// The doughnut figure: a circle with an inner radius.
//
// For now the class holds its fields and converts between coordinate types; the rest of the figure
// interface answers the circle's and the root's defaults until the doughnut's own operations join it.
#pragma once

#include "CQVCircle.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVDoughnut : public CQVCircle<T>
{
public:
    using CQVFigure::Set;

    // The default circle with inner radius 0.
    CQVDoughnut();
    // Fields converted and the attribute object copied; a null pointer leaves the default doughnut.
    template<typename U>
    explicit CQVDoughnut(const CQVDoughnut<U>* other) : CQVDoughnut()
    {
        if(other)
            Assign(*other);
    }
    template<typename U>
    explicit CQVDoughnut(const CQVDoughnut<U>& other) : CQVDoughnut()
    {
        Assign(other);
    }
    CQVDoughnut(const CQVDoughnut& other);
    explicit CQVDoughnut(const CQVFigure* figure);
    CQVDoughnut& operator=(const CQVDoughnut& other);
    ~CQVDoughnut() override;
    PIXORIA_DECLARE_OBJECT()
    void Clear() override;
    EFigureDeclType GetDeclType() const override;
    CResult Set(const CQVFigure* figure) const override;

    template<typename U>
    void Assign(const CQVDoughnut<U>& other) const
    {
        CQVCircle<T>::Assign(other);
        innerRadius = CQVPoint<T>::StoreCoordinate(other.innerRadius);
    }

    mutable T innerRadius;
};

#define PIXORIA_EXTERN_DOUGHNUT(T) extern template class CQVDoughnut<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_DOUGHNUT)
#undef PIXORIA_EXTERN_DOUGHNUT
} // namespace Foundation
} // namespace PixoriaLib
