// The line segment figure: a start and an end point in the coordinate type T.
//
// For now the class holds its ends, converts between coordinate types and gives its centre and
// bounds; the rest of the figure interface answers the root's defaults until the line's own
// operations join it.
#pragma once

#include "CQVPoint.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVLine : public CQVFigure
{
public:
    // From (0, 0) to (0, 0).
    CQVLine();
    template<FigureCoordinate A, FigureCoordinate B, FigureCoordinate C, FigureCoordinate D>
    CQVLine(A x1, B y1, C x2, D y2) : CQVLine()
    {
        start.Set(x1, y1);
        end.Set(x2, y2);
    }
    template<typename U>
    CQVLine(const CQVPoint<U>& first, const CQVPoint<U>& second) : CQVLine()
    {
        start.Set(first.x, first.y);
        end.Set(second.x, second.y);
    }
    // The ends converted and the attribute object copied; a null line leaves the default line.
    template<typename U>
    explicit CQVLine(const CQVLine<U>* other) : CQVLine()
    {
        if(other)
            Assign(*other);
    }
    template<typename U>
    explicit CQVLine(const CQVLine<U>& other) : CQVLine()
    {
        Assign(other);
    }
    CQVLine(const CQVLine& other);
    explicit CQVLine(const CQVFigure* figure);
    CQVLine& operator=(const CQVLine& other);
    ~CQVLine() override;

    PIXORIA_DECLARE_OBJECT()
    bool IsValid() const override;

    using CQVFigure::GetBoundaryRect;
    using CQVFigure::GetCenter;
    using CQVFigure::Set;

    void Clear() override;
    bool IsFigureValid() const override;
    EFigureDeclType GetDeclType() const override;
    EFigureTemplateType GetTemplateType() const override;
    // The midpoint.
    CResult GetCenter(double& x, double& y) const override;
    CResult GetBoundaryRect(double& left, double& top, double& right, double& bottom) const override;
    // From a line of any coordinate type; other kinds are not converted yet (EResult_DidNotImplement).
    CResult Set(const CQVFigure* figure) const override;

    template<typename U>
    void Assign(const CQVLine<U>& other) const
    {
        CQVFigure::Set(&other);
        start.Set(other.start.x, other.start.y);
        end.Set(other.end.x, other.end.y);
    }

    CQVPoint<T> start;
    CQVPoint<T> end;
};

#define PIXORIA_EXTERN_LINE(T) extern template class CQVLine<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_LINE)
#undef PIXORIA_EXTERN_LINE
} // namespace Foundation
} // namespace PixoriaLib
