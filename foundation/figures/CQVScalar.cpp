#include "CQVScalar.h"

#include <cmath>

#include "CQVBezierCubicCurve.h"
#include "CQVBezierQuadraticCurve.h"
#include "CQVBezierQuarticCurve.h"
#include "CQVComplexRegion.h"
#include "CQVCubicSpline.h"
#include "CQVDoughnut.h"
#include "CQVEllipse.h"
#include "CQVFigureArray.h"
#include "CQVFigureText.h"
#include "CQVLine.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "CQVRect.h"
#include "CQVRegion.h"
#include "CQVRoundRect.h"
#include "internal/FigureCoordinate.h"
#include "internal/FigureDispatch.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
double ToleranceOf(EFigureTemplateType type)
{
    return type == EFigureTemplateType_Double ? 2.220446049250313e-16 : 1.1920928955078125e-7;
}

// The x of the bounds' nearest (minimum) or farthest end from v, on the x axis.
double NearestOnAxis(double v, double a, double b)
{
    if(a <= v && v <= b)
        return v;
    return std::fabs(b - v) > std::fabs(a - v) ? a : b;
}

double FarthestOnAxis(double v, double a, double b)
{
    return std::fabs(b - v) > std::fabs(a - v) ? b : a;
}
} // namespace

template<typename T>
CQVScalar<T>::CQVScalar() : value(T(0))
{
}

template<typename T>
CQVScalar<T>::CQVScalar(T initial) : value(initial)
{
}

template<typename T>
CQVScalar<T>::CQVScalar(const CQVFigure& figure) : CQVScalar()
{
    Set(&figure);
}

template<typename T>
CQVScalar<T>::CQVScalar(const CQVFigure* figure) : CQVScalar()
{
    Set(figure);
}

// The value only: a copy has no attribute object.
template<typename T>
CQVScalar<T>::CQVScalar(const CQVScalar& other) : CQVScalar(other.value)
{
}

template<typename T>
CQVScalar<T>& CQVScalar<T>::operator=(const CQVScalar& other)
{
    value = other.value;
    return *this;
}

template<typename T>
CQVScalar<T>::~CQVScalar()
{
    value = T(0);
}

PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, CQVScalar<T>)

template<typename T>
bool CQVScalar<T>::IsValid() const
{
    if constexpr(std::is_floating_point_v<T>)
        return std::isfinite(value);
    else
        return Base::CQVBase::IsValid(value);
}

template<typename T>
void CQVScalar<T>::Clear()
{
    value = T(0);
    CQVFigure::Clear();
}

template<typename T>
bool CQVScalar<T>::IsFigureValid() const
{
    return IsValid();
}

template<typename T>
EFigureDeclType CQVScalar<T>::GetDeclType() const
{
    return EFigureDeclType_Scalar;
}

template<typename T>
EFigureTemplateType CQVScalar<T>::GetTemplateType() const
{
    return static_cast<EFigureTemplateType>(TemplateTypeOf<T>());
}

template<typename T>
bool CQVScalar<T>::IsSpecEqual(const CQVFigure* other, int flags) const
{
    if(!other || !CQVFigure::IsSpecEqual(other, flags))
        return false;
    if(!(flags & EFigureSpecCompareType_Geometry))
        return true;
    if(other->GetDeclType() != EFigureDeclType_Scalar)
        return false;
    const double tolerance = std::min(ToleranceOf(GetTemplateType()), ToleranceOf(other->GetTemplateType()));
    bool equal = true;
    VisitFigure(*other, [&](const auto* typed) {
        using K = std::remove_cv_t<std::remove_pointer_t<decltype(typed)>>;
        if constexpr(IsKindOf<K, CQVScalar>)
            equal = IsWithin(value, typed->value, tolerance);
        else
            equal = false;
    });
    return equal;
}

template<typename T>
CResult CQVScalar<T>::MakeFigureInvalid() const
{
    value = InvalidCoordinate<T>();
    return EResult_OK;
}

template<typename T>
CResult CQVScalar<T>::GetCenter(double& x, double& y) const
{
    x = static_cast<double>(value);
    y = 0.0;
    return EResult_OK;
}

template<typename T>
CResult CQVScalar<T>::GetCenterOfGravity(double& x, double& y) const
{
    return GetCenter(x, y);
}

template<typename T>
CResult CQVScalar<T>::Offset(double x, double) const
{
    const CQVPoint<T> moved(value, T(0));
    moved.Offset(x, 0.0);
    value = moved.x;
    return EResult_OK;
}

// The product is formed in double and then stored: an integer 10 times 0.5 is 5.
template<typename T>
CResult CQVScalar<T>::Multiply(double x, double) const
{
    const CQVPoint<T> scaled(value, T(0));
    scaled.Multiply(x, 1.0);
    value = scaled.x;
    return EResult_OK;
}

template<typename T>
CResult CQVScalar<T>::SetNorm(double x, double y) const
{
    value = ToCoordinate<T>(std::sqrt(x * x + y * y));
    return EResult_OK;
}

template<typename T>
CResult CQVScalar<T>::SetFromCenter(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    CQVPoint<double> center;
    figure->GetCenter(center);
    return SetNorm(center.x, center.y);
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(figure == this)
        return EResult_OK;
    if(figure->GetDeclType() == EFigureDeclType_Unknown)
        return EResult_UnsupportedFigure;
    CResult result = EResult_UnknownError;
    VisitFigure(*figure, [&](const auto* typed) {
        using K = std::remove_cv_t<std::remove_pointer_t<decltype(typed)>>;
        if constexpr(IsKindOf<K, CQVTriangle> || std::is_same_v<K, CQVFigure>)
        {
            const CQVPoint<double> center = typed->GetCenter();
            if(std::isfinite(center.x) && std::isfinite(center.y))
            {
                SetNorm(center.x, center.y);
                result = CQVFigure::Set(typed);
            }
            else
            {
                result = EResult_UnsupportedFigure;
            }
        }
        else
        {
            result = Set(typed);
        }
    });
    return result;
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVFigure& figure) const
{
    return Set(&figure);
}

// Figures whose reference point is their centre.
#define PIXORIA_SCALAR_FROM_CENTER(Kind)                                                                               \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(const Kind* figure) const                                                                \
    {                                                                                                                  \
        return SetFromCenter(figure);                                                                                  \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(const Kind& figure) const                                                                \
    {                                                                                                                  \
        return Set(&figure);                                                                                           \
    }

PIXORIA_SCALAR_FROM_CENTER(CQVPointArray)
PIXORIA_SCALAR_FROM_CENTER(CQVRegion)
PIXORIA_SCALAR_FROM_CENTER(CQVBezierQuarticCurve)
PIXORIA_SCALAR_FROM_CENTER(CQVBezierCubicCurve)
PIXORIA_SCALAR_FROM_CENTER(CQVBezierQuadraticCurve)
PIXORIA_SCALAR_FROM_CENTER(CQVCubicSpline)
PIXORIA_SCALAR_FROM_CENTER(CQVComplexRegion)
PIXORIA_SCALAR_FROM_CENTER(CQVFigureArray)
PIXORIA_SCALAR_FROM_CENTER(CQVDoughnut<double>)
PIXORIA_SCALAR_FROM_CENTER(CQVEllipse<double>)
PIXORIA_SCALAR_FROM_CENTER(CQVCircle<double>)
PIXORIA_SCALAR_FROM_CENTER(CQVQuad<double>)

// The forms of other coordinate types convert to the double figure first; a null figure is refused.
#define PIXORIA_SCALAR_CONVERTED(Kind, U)                                                                              \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(const Kind<U>* figure) const                                                             \
    {                                                                                                                  \
        if(!figure)                                                                                                    \
            return EResult_NullPointer;                                                                                \
        return Set(*figure);                                                                                           \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(const Kind<U>& figure) const                                                             \
    {                                                                                                                  \
        const Kind<double> converted(figure);                                                                          \
        return Set(&converted);                                                                                        \
    }

#define PIXORIA_SCALAR_CONVERTED_KIND(Kind)                                                                            \
    PIXORIA_SCALAR_CONVERTED(Kind, float)                                                                              \
    PIXORIA_SCALAR_CONVERTED(Kind, long long)                                                                          \
    PIXORIA_SCALAR_CONVERTED(Kind, int)

PIXORIA_SCALAR_CONVERTED_KIND(CQVDoughnut)
PIXORIA_SCALAR_CONVERTED_KIND(CQVEllipse)
PIXORIA_SCALAR_CONVERTED_KIND(CQVCircle)
PIXORIA_SCALAR_CONVERTED_KIND(CQVQuad)
PIXORIA_SCALAR_CONVERTED_KIND(CQVRoundRect)
PIXORIA_SCALAR_CONVERTED_KIND(CQVRect)
PIXORIA_SCALAR_CONVERTED_KIND(CQVLine)
PIXORIA_SCALAR_CONVERTED_KIND(CQVPoint)

template<typename T>
CResult CQVScalar<T>::Set(const CQVRoundRect<double>* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    return SetNorm((figure->left + figure->right) / 2.0, (figure->top + figure->bottom) / 2.0);
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVRoundRect<double>& figure) const
{
    return Set(&figure);
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVRect<double>* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    return SetNorm((figure->left + figure->right) / 2.0, (figure->top + figure->bottom) / 2.0);
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVRect<double>& figure) const
{
    return Set(&figure);
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVLine<double>* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    return SetNorm((figure->start.x + figure->end.x) / 2.0, (figure->start.y + figure->end.y) / 2.0);
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVLine<double>& figure) const
{
    return Set(&figure);
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVPoint<double>* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    return SetNorm(figure->x, figure->y);
}

template<typename T>
CResult CQVScalar<T>::Set(const CQVPoint<double>& figure) const
{
    return Set(&figure);
}

// The sum of squares is formed in double, so that large integer positions cannot overflow.
#define PIXORIA_SCALAR_FROM_TEXT(U)                                                                                    \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(const CQVFigureText<U>* figure) const                                                    \
    {                                                                                                                  \
        if(!figure)                                                                                                    \
            return EResult_NullPointer;                                                                                \
        const CQVPoint<U> position = figure->GetPosition();                                                            \
        return SetNorm(static_cast<double>(position.x), static_cast<double>(position.y));                              \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(const CQVFigureText<U>& figure) const                                                    \
    {                                                                                                                  \
        return Set(&figure);                                                                                           \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(const CQVScalar<U>* figure) const                                                        \
    {                                                                                                                  \
        if(!figure)                                                                                                    \
            return EResult_NullPointer;                                                                                \
        value = ToCoordinate<T>(figure->value);                                                                        \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(const CQVScalar<U>& figure) const                                                        \
    {                                                                                                                  \
        return Set(&figure);                                                                                           \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVScalar<T>::Set(U newValue) const                                                                        \
    {                                                                                                                  \
        value = ToCoordinate<T>(newValue);                                                                             \
        return EResult_OK;                                                                                             \
    }

PIXORIA_SCALAR_FROM_TEXT(double)
PIXORIA_SCALAR_FROM_TEXT(float)
PIXORIA_SCALAR_FROM_TEXT(long long)
PIXORIA_SCALAR_FROM_TEXT(int)

template<typename T>
CResult CQVScalar<T>::Swap(CQVFigure* other) const
{
    if(!other)
        return EResult_NullPointer;
    if(other->GetDeclType() != EFigureDeclType_Scalar || other->GetTemplateType() != GetTemplateType())
        return EResult_DifferentType;
    auto* scalar = dynamic_cast<CQVScalar<T>*>(other);
    if(!scalar)
        return EResult_UnsupportedType;
    std::swap(value, scalar->value);
    return CQVFigure::Swap(other);
}

namespace
{
template<typename T, typename OnAxis>
CResult ScalarPointsOfDistance(const CQVScalar<T>& self, const CQVFigure* other, CQVPointArray* points, OnAxis&& onAxis)
{
    if(!other || !points)
        return EResult_NullPointer;
    const double v = static_cast<double>(self.value);
    points->Clear();
    points->PushBack(CQVPoint<double>(v, 0.0));
    if(other->GetDeclType() == EFigureDeclType_Scalar)
    {
        double x = 0.0;
        double y = 0.0;
        if(other->GetCenter(x, y).IsOK())
            points->PushBack(CQVPoint<double>(x, 0.0));
        return EResult_OK;
    }
    const CQVRect<double> bounds = other->GetBoundaryRect();
    points->PushBack(CQVPoint<double>(onAxis(v, bounds.left, bounds.right), 0.0));
    return EResult_OK;
}
} // namespace

template<typename T>
CResult CQVScalar<T>::GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const
{
    return ScalarPointsOfDistance(*this, other, points, NearestOnAxis);
}

template<typename T>
CResult CQVScalar<T>::GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const
{
    return ScalarPointsOfDistance(*this, other, points, FarthestOnAxis);
}

template<typename T>
CResult CQVScalar<T>::GetIndexOfMinimumDistance(const CQVFigure*, CQVFigureArray*, bool, bool, CQVFigureArray*) const
{
    return EResult_UnsupportedType;
}

template<typename T>
CResult CQVScalar<T>::GetIndexOfMaximumDistance(const CQVFigure*, CQVFigureArray*, bool, bool, CQVFigureArray*) const
{
    return EResult_UnsupportedType;
}

template<typename T>
T CQVScalar<T>::GetValue() const
{
    return value;
}

template<typename T>
bool CQVScalar<T>::operator==(const CQVScalar& other) const
{
    return static_cast<double>(value) == static_cast<double>(other.value);
}

#define PIXORIA_INSTANTIATE_SCALAR(T) template class CQVScalar<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_INSTANTIATE_SCALAR)
} // namespace Foundation
} // namespace PixoriaLib
