// The scalar figure: one number of type T, so that plain values travel where figures travel (in
// figure arrays, the figure text, results of figure operations). Used as geometry it stands for the
// point (value, 0); set from another figure it takes the distance of that figure's reference point
// from the origin.
#pragma once

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVScalar : public CQVFigure
{
public:
    // 0.
    CQVScalar();
    CQVScalar(T value);
    // The long long scalar also takes an int.
    template<typename U>
    requires(std::is_same_v<T, long long>&& std::is_same_v<U, int>) CQVScalar(U value)
        : CQVScalar(static_cast<long long>(value))
    {
    }
    CQVScalar(const CQVFigure& figure);
    PIXORIA_DECLARE_FIGURE_KIND(CQVScalar)

    using CQVFigure::GetCenter;
    using CQVFigure::GetCenterOfGravity;
    using CQVFigure::GetPointsOfMaximumDistance;
    using CQVFigure::GetPointsOfMinimumDistance;
    using CQVFigure::IsSpecEqual;
    using CQVFigure::Multiply;
    using CQVFigure::Offset;
    using CQVFigure::Swap;

    bool IsSpecEqual(const CQVFigure* other, int flags = EFigureSpecCompareType_All) const override;
    CResult MakeFigureInvalid() const override;
    // (value, 0).
    CResult GetCenter(double& x, double& y) const override;
    CResult GetCenterOfGravity(double& x, double& y) const override;
    // Only the first value is used. Integer T: the offset is truncated before it is added; the
    // product is formed in double, then truncated.
    CResult Offset(double x, double y) const override;
    CResult Multiply(double x, double y) const override;
    CResult Set(const CQVFigure& figure) const override;
    CResult Swap(CQVFigure* other) const override;
    // The points on the x axis: (value, 0) and the nearest or farthest x of the other's bounds.
    CResult GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const override;
    CResult GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const override;
    // EResult_UnsupportedType: a scalar has no elements.
    CResult GetIndexOfMinimumDistance(const CQVFigure* other, CQVFigureArray* indices, bool descendThis = false,
                                      bool descend = false, CQVFigureArray* subIndices = nullptr) const override;
    CResult GetIndexOfMaximumDistance(const CQVFigure* other, CQVFigureArray* indices, bool descendThis = false,
                                      bool descend = false, CQVFigureArray* subIndices = nullptr) const override;

    virtual T GetValue() const;

    // The distance of the source's reference point from the origin (its centre; a line's midpoint;
    // a text's position); another scalar's value; a plain value. Attributes are not copied.
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVPointArray)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVRegion)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVBezierQuarticCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVBezierCubicCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVBezierQuadraticCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVCubicSpline)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVComplexRegion)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVFigureArray)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVDoughnut)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVEllipse)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVCircle)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVQuad)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVRoundRect)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVRect)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVLine)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVFigureText)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVPoint)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVScalar)
    virtual CResult Set(double value) const;
    virtual CResult Set(float value) const;
    virtual CResult Set(long long value) const;
    virtual CResult Set(int value) const;

    // The two values equal when converted to double.
    bool operator==(const CQVScalar& other) const;

    mutable T value;

private:
    CResult SetNorm(double x, double y) const;
    CResult SetFromCenter(const CQVFigure* figure) const;
};

#define PIXORIA_EXTERN_SCALAR(T) extern template class CQVScalar<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_SCALAR)
#undef PIXORIA_EXTERN_SCALAR
} // namespace Foundation
} // namespace PixoriaLib
