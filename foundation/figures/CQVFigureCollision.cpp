// Collision of the root: every form reaches the double master of its kind, which answers false
// until a kind overrides it; the general form routes by the argument's kind and type.
#include "CQVFigure.h"
#include "internal/FigureDispatch.h"

namespace PixoriaLib
{
namespace Foundation
{
// The master answers false; the other seven forms convert the argument to double coordinates.
#define PIXORIA_COLLISION_TYPED(Kind)                                                                                  \
    bool CQVFigure::IsCollision(const Kind<double>*) const                                                             \
    {                                                                                                                  \
        return false;                                                                                                  \
    }                                                                                                                  \
    bool CQVFigure::IsCollision(const Kind<double>& figure) const                                                      \
    {                                                                                                                  \
        return IsCollision(&figure);                                                                                   \
    }                                                                                                                  \
    PIXORIA_COLLISION_CONVERTED(Kind, float)                                                                           \
    PIXORIA_COLLISION_CONVERTED(Kind, long long)                                                                       \
    PIXORIA_COLLISION_CONVERTED(Kind, int)

#define PIXORIA_COLLISION_CONVERTED(Kind, T)                                                                           \
    bool CQVFigure::IsCollision(const Kind<T>* figure) const                                                           \
    {                                                                                                                  \
        const Kind<double> converted(figure);                                                                          \
        return IsCollision(&converted);                                                                                \
    }                                                                                                                  \
    bool CQVFigure::IsCollision(const Kind<T>& figure) const                                                           \
    {                                                                                                                  \
        const Kind<double> converted(figure);                                                                          \
        return IsCollision(&converted);                                                                                \
    }

#define PIXORIA_COLLISION_PLAIN(Kind)                                                                                  \
    bool CQVFigure::IsCollision(const Kind*) const                                                                     \
    {                                                                                                                  \
        return false;                                                                                                  \
    }                                                                                                                  \
    bool CQVFigure::IsCollision(const Kind& figure) const                                                              \
    {                                                                                                                  \
        return IsCollision(&figure);                                                                                   \
    }

PIXORIA_COLLISION_PLAIN(CQVPointArray)
PIXORIA_COLLISION_PLAIN(CQVFigureArray)
PIXORIA_COLLISION_PLAIN(CQVComplexRegion)
PIXORIA_COLLISION_PLAIN(CQVRegion)
PIXORIA_COLLISION_PLAIN(CQVBezierQuarticCurve)
PIXORIA_COLLISION_PLAIN(CQVBezierCubicCurve)
PIXORIA_COLLISION_PLAIN(CQVBezierQuadraticCurve)
PIXORIA_COLLISION_PLAIN(CQVCubicSpline)
PIXORIA_COLLISION_TYPED(CQVDoughnut)
PIXORIA_COLLISION_TYPED(CQVEllipse)
PIXORIA_COLLISION_TYPED(CQVCircle)
PIXORIA_COLLISION_TYPED(CQVQuad)
PIXORIA_COLLISION_TYPED(CQVRoundRect)
PIXORIA_COLLISION_TYPED(CQVRect)
PIXORIA_COLLISION_TYPED(CQVLine)
PIXORIA_COLLISION_TYPED(CQVPoint)

// Plain rectangles and points are asked as a CQVRect<double> (angle 0) and a CQVPoint<double>.
#define PIXORIA_COLLISION_PLAIN_VALUE(T)                                                                               \
    bool CQVFigure::IsCollision(const Base::TRect<T>* rect) const                                                      \
    {                                                                                                                  \
        const CQVRect<double> converted(rect);                                                                         \
        return IsCollision(&converted);                                                                                \
    }                                                                                                                  \
    bool CQVFigure::IsCollision(const Base::TRect<T>& rect) const                                                      \
    {                                                                                                                  \
        const CQVRect<double> converted(rect);                                                                         \
        return IsCollision(&converted);                                                                                \
    }                                                                                                                  \
    bool CQVFigure::IsCollision(const Base::TPoint<T>* point) const                                                    \
    {                                                                                                                  \
        const CQVPoint<double> converted(point);                                                                       \
        return IsCollision(&converted);                                                                                \
    }                                                                                                                  \
    bool CQVFigure::IsCollision(const Base::TPoint<T>& point) const                                                    \
    {                                                                                                                  \
        const CQVPoint<double> converted(point);                                                                       \
        return IsCollision(&converted);                                                                                \
    }

PIXORIA_COLLISION_PLAIN_VALUE(double)
PIXORIA_COLLISION_PLAIN_VALUE(float)
PIXORIA_COLLISION_PLAIN_VALUE(long long)
PIXORIA_COLLISION_PLAIN_VALUE(int)

bool CQVFigure::IsCollision(const CQVFigure* figure) const
{
    if(!figure)
        return false;
    bool collides = false;
    VisitFigure(*figure, [&](const auto* typed) {
        using K = std::remove_cv_t<std::remove_pointer_t<decltype(typed)>>;
        if constexpr(IsKindOf<K, CQVFigureText>)
            collides = IsCollision(typed->GetPosition());
        else if constexpr(IsKindOf<K, CQVTriangle>)
        {
            const CQVRegion region(typed);
            collides = IsCollision(&region);
        }
        else if constexpr(IsKindOf<K, CQVScalar> || std::is_same_v<K, CQVFigure>)
            collides = false;
        else
            collides = IsCollision(typed);
    });
    return collides;
}

bool CQVFigure::IsCollision(const CQVFigure& figure) const
{
    return IsCollision(&figure);
}
} // namespace Foundation
} // namespace PixoriaLib
