// The transform families of the root: every form brings its arguments into the shape of the family's
// master, which a kind overrides.
#include <cmath>
#include <limits>

#include "CQVFigure.h"
#include "CQVLine.h"
#include "CQVRect.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
template<typename T>
double D(T value)
{
    return static_cast<double>(value);
}
} // namespace

// Inflate and Extend: rectangles give their edges, lines their ends, points (x, y, x, y).
#define PIXORIA_EDGE_FORMS(Name, Kind, A, B, C, Dv)                                                                    \
    CResult CQVFigure::Name(const Kind<double>* figure) const                                                          \
    {                                                                                                                  \
        return figure ? Name(*figure) : CResult(EResult_NullPointer);                                                  \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<float>* figure) const                                                           \
    {                                                                                                                  \
        return figure ? Name(*figure) : CResult(EResult_NullPointer);                                                  \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<long long>* figure) const                                                       \
    {                                                                                                                  \
        return figure ? Name(*figure) : CResult(EResult_NullPointer);                                                  \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<int>* figure) const                                                             \
    {                                                                                                                  \
        return figure ? Name(*figure) : CResult(EResult_NullPointer);                                                  \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<double>& f) const                                                               \
    {                                                                                                                  \
        return Name(D(A), D(B), D(C), D(Dv));                                                                          \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<float>& f) const                                                                \
    {                                                                                                                  \
        return Name(D(A), D(B), D(C), D(Dv));                                                                          \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<long long>& f) const                                                            \
    {                                                                                                                  \
        return Name(D(A), D(B), D(C), D(Dv));                                                                          \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<int>& f) const                                                                  \
    {                                                                                                                  \
        return Name(D(A), D(B), D(C), D(Dv));                                                                          \
    }

#define PIXORIA_VALUE_FORMS(Name, T)                                                                                   \
    CResult CQVFigure::Name(T a, T b, T c, T d) const                                                                  \
    {                                                                                                                  \
        return Name(D(a), D(b), D(c), D(d));                                                                           \
    }                                                                                                                  \
    CResult CQVFigure::Name(T a, T b) const                                                                            \
    {                                                                                                                  \
        return Name(D(a), D(b), D(a), D(b));                                                                           \
    }                                                                                                                  \
    CResult CQVFigure::Name(T a) const                                                                                 \
    {                                                                                                                  \
        return Name(D(a), D(a), D(a), D(a));                                                                           \
    }

#define PIXORIA_EDGE_FAMILY(Name)                                                                                      \
    PIXORIA_EDGE_FORMS(Name, CQVRect, f.left, f.top, f.right, f.bottom)                                                \
    PIXORIA_EDGE_FORMS(Name, CQVLine, f.start.x, f.start.y, f.end.x, f.end.y)                                          \
    PIXORIA_EDGE_FORMS(Name, CQVPoint, f.x, f.y, f.x, f.y)                                                             \
    PIXORIA_VALUE_FORMS(Name, float)                                                                                   \
    PIXORIA_VALUE_FORMS(Name, long long)                                                                               \
    PIXORIA_VALUE_FORMS(Name, int)                                                                                     \
    CResult CQVFigure::Name(double a, double b) const                                                                  \
    {                                                                                                                  \
        return Name(a, b, a, b);                                                                                       \
    }                                                                                                                  \
    CResult CQVFigure::Name(double a) const                                                                            \
    {                                                                                                                  \
        return Name(a, a, a, a);                                                                                       \
    }

PIXORIA_EDGE_FAMILY(Inflate)
PIXORIA_EDGE_FAMILY(Extend)
PIXORIA_EDGE_FORMS(Extend, Base::TRect, f.left, f.top, f.right, f.bottom)
PIXORIA_EDGE_FORMS(Extend, Base::TPoint, f.x, f.y, f.x, f.y)

CResult CQVFigure::Inflate(double, double, double, double) const
{
    return EResult_DidNotImplement;
}

// A kind that only inflates extends by inflating.
CResult CQVFigure::Extend(double left, double top, double right, double bottom) const
{
    return Inflate(left, top, right, bottom);
}

// Scale: a null pivot means the figure's centre.
#define PIXORIA_SCALE_PIVOT_FORMS(T)                                                                                   \
    CResult CQVFigure::Scale(const CQVPoint<T>* pivot, double ratio) const                                             \
    {                                                                                                                  \
        return Scale(pivot, ratio, ratio);                                                                             \
    }                                                                                                                  \
    CResult CQVFigure::Scale(const CQVPoint<T>& pivot, double ratio) const                                             \
    {                                                                                                                  \
        return Scale(pivot, ratio, ratio);                                                                             \
    }                                                                                                                  \
    CResult CQVFigure::Scale(const CQVPoint<T>* pivot, double ratioX, double ratioY) const                             \
    {                                                                                                                  \
        return pivot ? Scale(*pivot, ratioX, ratioY) : Scale(ratioX, ratioY);                                          \
    }                                                                                                                  \
    CResult CQVFigure::Scale(const CQVPoint<T>& pivot, double ratioX, double ratioY) const                             \
    {                                                                                                                  \
        return Scale(D(pivot.x), D(pivot.y), ratioX, ratioY);                                                          \
    }                                                                                                                  \
    CResult CQVFigure::Scale(T pivotX, T pivotY, double ratio) const                                                   \
    {                                                                                                                  \
        return Scale(D(pivotX), D(pivotY), ratio, ratio);                                                              \
    }

PIXORIA_SCALE_PIVOT_FORMS(double)
PIXORIA_SCALE_PIVOT_FORMS(float)
PIXORIA_SCALE_PIVOT_FORMS(long long)
PIXORIA_SCALE_PIVOT_FORMS(int)

CResult CQVFigure::Scale(double ratio) const
{
    return Scale(ratio, ratio);
}

CResult CQVFigure::Scale(float pivotX, float pivotY, double ratioX, double ratioY) const
{
    return Scale(D(pivotX), D(pivotY), ratioX, ratioY);
}

CResult CQVFigure::Scale(long long pivotX, long long pivotY, double ratioX, double ratioY) const
{
    return Scale(D(pivotX), D(pivotY), ratioX, ratioY);
}

CResult CQVFigure::Scale(int pivotX, int pivotY, double ratioX, double ratioY) const
{
    return Scale(D(pivotX), D(pivotY), ratioX, ratioY);
}

CResult CQVFigure::Scale(double, double, double, double) const
{
    return EResult_DidNotImplement;
}

CResult CQVFigure::Scale(double ratioX, double ratioY) const
{
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    GetCenter(x, y);
    return Scale(x, y, ratioX, ratioY);
}

// Offset and Multiply: points and plain points give (x, y); single values apply to both axes.
#define PIXORIA_PAIR_FAMILY(Name)                                                                                      \
    PIXORIA_PAIR_POINT_FORMS(Name, CQVPoint)                                                                           \
    PIXORIA_PAIR_POINT_FORMS(Name, Base::TPoint)                                                                       \
    PIXORIA_PAIR_VALUE_FORMS(Name, float)                                                                              \
    PIXORIA_PAIR_VALUE_FORMS(Name, long long)                                                                          \
    PIXORIA_PAIR_VALUE_FORMS(Name, int)                                                                                \
    CResult CQVFigure::Name(double value) const                                                                        \
    {                                                                                                                  \
        return Name(value, value);                                                                                     \
    }                                                                                                                  \
    CResult CQVFigure::Name(double, double) const                                                                      \
    {                                                                                                                  \
        return EResult_DidNotImplement;                                                                                \
    }

#define PIXORIA_PAIR_VALUE_FORMS(Name, T)                                                                              \
    CResult CQVFigure::Name(T x, T y) const                                                                            \
    {                                                                                                                  \
        return Name(D(x), D(y));                                                                                       \
    }                                                                                                                  \
    CResult CQVFigure::Name(T value) const                                                                             \
    {                                                                                                                  \
        return Name(D(value), D(value));                                                                               \
    }

#define PIXORIA_PAIR_POINT_TYPE(Name, Kind, T)                                                                         \
    CResult CQVFigure::Name(const Kind<T>* point) const                                                                \
    {                                                                                                                  \
        return point ? Name(D(point->x), D(point->y)) : CResult(EResult_NullPointer);                                  \
    }                                                                                                                  \
    CResult CQVFigure::Name(const Kind<T>& point) const                                                                \
    {                                                                                                                  \
        return Name(D(point.x), D(point.y));                                                                           \
    }

#define PIXORIA_PAIR_POINT_FORMS(Name, Kind)                                                                           \
    PIXORIA_PAIR_POINT_TYPE(Name, Kind, double)                                                                        \
    PIXORIA_PAIR_POINT_TYPE(Name, Kind, float)                                                                         \
    PIXORIA_PAIR_POINT_TYPE(Name, Kind, long long)                                                                     \
    PIXORIA_PAIR_POINT_TYPE(Name, Kind, int)

PIXORIA_PAIR_FAMILY(Offset)
PIXORIA_PAIR_FAMILY(Multiply)

// Rotate and Flip about a pivot point, two values or the centre.
#define PIXORIA_PIVOT_TYPE(Name, First, T)                                                                             \
    CResult CQVFigure::Name(First first, const CQVPoint<T>* pivot) const                                               \
    {                                                                                                                  \
        return pivot ? Name(first, *pivot) : Name(first);                                                              \
    }                                                                                                                  \
    CResult CQVFigure::Name(First first, const CQVPoint<T>& pivot) const                                               \
    {                                                                                                                  \
        return Name(first, D(pivot.x), D(pivot.y));                                                                    \
    }

#define PIXORIA_PIVOT_FAMILY(Name, First)                                                                              \
    PIXORIA_PIVOT_TYPE(Name, First, double)                                                                            \
    PIXORIA_PIVOT_TYPE(Name, First, float)                                                                             \
    PIXORIA_PIVOT_TYPE(Name, First, long long)                                                                         \
    PIXORIA_PIVOT_TYPE(Name, First, int)                                                                               \
    CResult CQVFigure::Name(First first, float x, float y) const                                                       \
    {                                                                                                                  \
        return Name(first, D(x), D(y));                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::Name(First first, long long x, long long y) const                                               \
    {                                                                                                                  \
        return Name(first, D(x), D(y));                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::Name(First first, int x, int y) const                                                           \
    {                                                                                                                  \
        return Name(first, D(x), D(y));                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::Name(First, double, double) const                                                               \
    {                                                                                                                  \
        return EResult_DidNotImplement;                                                                                \
    }                                                                                                                  \
    CResult CQVFigure::Name(First first) const                                                                         \
    {                                                                                                                  \
        double x = std::numeric_limits<double>::quiet_NaN();                                                           \
        double y = std::numeric_limits<double>::quiet_NaN();                                                           \
        GetCenter(x, y);                                                                                               \
        return Name(first, x, y);                                                                                      \
    }

PIXORIA_PIVOT_FAMILY(Rotate, double)
PIXORIA_PIVOT_FAMILY(Flip, EFigureFlipDirection)
} // namespace Foundation
} // namespace PixoriaLib
