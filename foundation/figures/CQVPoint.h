// The point figure: one position (x, y) in the coordinate type T (int, long long, float, double).
//
// Other figures hold points by value as corners, centres and end points; operations that hand out
// points return CQVPoint<double>. Values computed in double are stored in T by truncation toward
// zero for the integer types (a value with no integer becomes T's invalid marker) and by rounding for
// float.
#pragma once

#include <type_traits>

#include "CQVFigure.h"
#include "TPoint.h"

namespace PixoriaLib
{
namespace Foundation
{
// The four coordinate types of the figure templates.
template<typename V>
concept FigureCoordinate =
    std::is_same_v<V, int> || std::is_same_v<V, long long> || std::is_same_v<V, float> || std::is_same_v<V, double>;

// The eight forms over one point argument: pointer then reference for double, float, long long, int.
#define PIXORIA_POINT_FORMS(Return, Name)                                                                              \
    virtual Return Name(const CQVPoint<double>* point) const;                                                          \
    virtual Return Name(const CQVPoint<double>& point) const;                                                          \
    virtual Return Name(const CQVPoint<float>* point) const;                                                           \
    virtual Return Name(const CQVPoint<float>& point) const;                                                           \
    virtual Return Name(const CQVPoint<long long>* point) const;                                                       \
    virtual Return Name(const CQVPoint<long long>& point) const;                                                       \
    virtual Return Name(const CQVPoint<int>* point) const;                                                             \
    virtual Return Name(const CQVPoint<int>& point) const;

#define PIXORIA_POINT_PAIR_FORMS(Return, Name)                                                                         \
    virtual Return Name(const CQVPoint<double>* first, const CQVPoint<double>* second) const;                          \
    virtual Return Name(const CQVPoint<double>& first, const CQVPoint<double>& second) const;                          \
    virtual Return Name(const CQVPoint<float>* first, const CQVPoint<float>* second) const;                            \
    virtual Return Name(const CQVPoint<float>& first, const CQVPoint<float>& second) const;                            \
    virtual Return Name(const CQVPoint<long long>* first, const CQVPoint<long long>* second) const;                    \
    virtual Return Name(const CQVPoint<long long>& first, const CQVPoint<long long>& second) const;                    \
    virtual Return Name(const CQVPoint<int>* first, const CQVPoint<int>* second) const;                                \
    virtual Return Name(const CQVPoint<int>& first, const CQVPoint<int>& second) const;

template<typename T>
class PIXORIALIB_API CQVPoint : public CQVFigure
{
public:
    // (0, 0).
    CQVPoint();
    template<typename X, typename Y>
    requires FigureCoordinate<X> && FigureCoordinate<Y> CQVPoint(X xValue, Y yValue) : CQVPoint()
    {
        Set(xValue, yValue);
    }
    template<typename U>
    explicit CQVPoint(const Base::TPoint<U>& point) : CQVPoint()
    {
        Set(point);
    }
    template<typename U>
    explicit CQVPoint(const Base::TPoint<U>* point) : CQVPoint()
    {
        Set(point);
    }
    // Coordinates and attribute object.
    CQVPoint(const CQVPoint& other);
    explicit CQVPoint(const CQVPoint* other);
    // Through Set from a figure: a point takes the other's coordinates, another figure its centre.
    CQVPoint(const CQVFigure& figure);
    explicit CQVPoint(const CQVFigure* figure);
    CQVPoint& operator=(const CQVPoint& other);
    CQVPoint& operator=(const Base::TPoint<double>& point);
    CQVPoint& operator=(const Base::TPoint<float>& point);
    CQVPoint& operator=(const Base::TPoint<long long>& point);
    CQVPoint& operator=(const Base::TPoint<int>& point);
    // Sets x and y to 0 before the attributes go.
    ~CQVPoint() override;

    PIXORIA_DECLARE_OBJECT()
    // Integer T: neither coordinate is the invalid marker; floating T: both are finite.
    bool IsValid() const override;

    using CQVFigure::Flip;
    using CQVFigure::GetAngle;
    using CQVFigure::GetBoundaryRect;
    using CQVFigure::GetCenter;
    using CQVFigure::GetCenterOfGravity;
    using CQVFigure::GetDiameter;
    using CQVFigure::GetMinimumEnclosingRectangle;
    using CQVFigure::GetPointsOfMaximumDistance;
    using CQVFigure::GetPointsOfMinimumDistance;
    using CQVFigure::GetRasterContour;
    using CQVFigure::GetRasterRegion;
    using CQVFigure::GetSamplingPointsOnSegment;
    using CQVFigure::GetVertexCount;
    using CQVFigure::IsCollision;
    using CQVFigure::IsSpecEqual;
    using CQVFigure::Multiply;
    using CQVFigure::Offset;
    using CQVFigure::Rotate;
    using CQVFigure::Scale;
    using CQVFigure::Set;
    using CQVFigure::Swap;
    using CQVFigure::Warp;

    void Clear() override;
    bool IsFigureValid() const override;
    EFigureDeclType GetDeclType() const override;
    EFigureTemplateType GetTemplateType() const override;
    // The base comparison, then for the geometry flag a point within 2^-52 (either point double) or
    // 2^-23 per coordinate.
    bool IsSpecEqual(const CQVFigure* other, int flags = EFigureSpecCompareType_All) const override;

    double GetWidth() const override;
    double GetHeight() const override;
    double GetAngle() const override;
    double GetArea() const override;
    double GetPerimeter() const override;
    double GetLength() const override;
    // 1, or 0 for EIncludingRegionType_Exclude.
    long long GetVertexCountRecursive(EIncludingRegionType type = EIncludingRegionType_All) const override;
    CResult GetVertexCount(CQVFigureArray* result, EIncludingRegionType type = EIncludingRegionType_All,
                           bool recursive = true) const override;
    CResult GetDiameter(double* diameter, int option = 0, int reserved = 0) const override;
    CResult MakeFigureInvalid() const override;

    CResult Scale(double pivotX, double pivotY, double ratioX, double ratioY) const override;

    // Collision: a point equal after conversion to this point's type; other kinds are asked.
    bool IsCollision(const CQVPointArray* figure) const override;
    bool IsCollision(const CQVFigureArray* figure) const override;
    bool IsCollision(const CQVComplexRegion* figure) const override;
    bool IsCollision(const CQVRegion* figure) const override;
    bool IsCollision(const CQVBezierCubicCurve* figure) const override;
    bool IsCollision(const CQVBezierQuadraticCurve* figure) const override;
    bool IsCollision(const CQVCubicSpline* figure) const override;
    bool IsCollision(const CQVDoughnut<double>* figure) const override;
    bool IsCollision(const CQVEllipse<double>* figure) const override;
    bool IsCollision(const CQVCircle<double>* figure) const override;
    bool IsCollision(const CQVQuad<double>* figure) const override;
    bool IsCollision(const CQVRoundRect<double>* figure) const override;
    bool IsCollision(const CQVRect<double>* figure) const override;
    bool IsCollision(const CQVLine<double>* figure) const override;
    bool IsCollision(const CQVPoint<double>* figure) const override;

    CResult GetCenter(double& x, double& y) const override;
    CResult GetCenterOfGravity(double& x, double& y) const override;
    // The point itself, grown by half the outline thickness in outline mode.
    CResult GetBoundaryRect(double& left, double& top, double& right, double& bottom) const override;
    CResult Offset(double x, double y) const override;
    CResult Multiply(double x, double y) const override;
    // The pixel cell of the point as one run (a disc of the outline thickness in outline mode);
    // EResult_NoResult outside the clip rectangle.
    CResult GetRasterRegion(Base::CQVArray<Base::TPoint3<int>>* runs, const CQVRect<long long>* clip = nullptr,
                            bool flag = false) const override;
    CResult GetRasterRegion(Base::CQVArray<Base::TRect<double>>* runs, const CQVRect<long long>* clip = nullptr,
                            bool flag = false) const override;
    CResult GetRasterRegion(Base::CQVArray<Base::TRect<float>>* runs, const CQVRect<long long>* clip = nullptr,
                            bool flag = false) const override;
    CResult GetRasterRegion(Base::CQVArray<Base::TRect<long long>>* runs, const CQVRect<long long>* clip = nullptr,
                            bool flag = false) const override;
    CResult GetRasterRegion(Base::CQVArray<Base::TRect<int>>* runs, const CQVRect<long long>* clip = nullptr,
                            bool flag = false) const override;

    // From a point: its coordinates; a scalar: (value, 0); any other figure: its centre.
    CResult Set(const CQVFigure* figure) const override;
    CResult Set(const CQVFigure& figure) const override;
    // The centre of the page or image.
    CResult Set(const Base::CQVImagePage* page) const override;
    CResult Set(const Base::CQVImagePage& page) const override;
    CResult Set(const Base::CQVImage* image) const override;
    CResult Set(const Base::CQVImage& image) const override;

    CResult Rotate(double angle, double x, double y) const override;
    CResult Flip(EFigureFlipDirection direction, double x, double y) const override;
    CResult Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result,
                 EWarpingType type = EWarpingType_Perspective, int value = 0) const override;
    CResult Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result,
                 EWarpingType type = EWarpingType_Perspective) const override;
    CResult Swap(CQVFigure* other) const override;
    CResult GetMinimumEnclosingRectangle(CQVQuad<double>* quad) const override;
    // The pixel cell of the point, appended to what the container holds. An array that does not own its
    // elements receives a new point of its own, which outlives the call; whoever empties that array
    // deletes it.
    CResult GetRasterContour(CQVPointArray* contour, bool reduce = false) const override;
    CResult GetRasterContour(CQVFigureArray* contour, bool reduce = false) const override;
    CResult GetRasterContour(Base::CQVArray<Base::TPoint<int>>* contour, bool reduce = false) const override;
    // The point itself, for any step that is positive and above 2^-52.
    CResult GetSamplingPointsOnSegment(double step, CQVPointArray* points) const override;
    CResult GetSamplingPointsOnSegment(double step, CQVFigureArray* points) const override;
    CResult GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const override;
    CResult GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const override;

    // Direction angle towards a point in degrees, in (-180, 180]; +inf for a null point.
    PIXORIA_POINT_FORMS(double, GetAngle)
    // -1 left of the line (cross product above 2^-52), +1 right, 0 on it.
    PIXORIA_FIGURE_TYPED_FORMS(int, GetSideOfLine, CQVLine)
    PIXORIA_POINT_PAIR_FORMS(int, GetSideOfLine)
    virtual int GetSideOfLine(double x1, double y1, double x2, double y2) const;
    // Distance to a point (+inf for null) and to the infinite line through a segment (-1 for null).
    PIXORIA_POINT_FORMS(double, GetDistance)
    PIXORIA_FIGURE_TYPED_FORMS(double, GetDistance, CQVLine)
    // Signed angle at this point that turns the direction to first onto the direction to second.
    PIXORIA_POINT_PAIR_FORMS(double, GetAngle)
    // Centre of the circle through this point and two others; the invalid point when collinear.
    PIXORIA_POINT_PAIR_FORMS(CQVPoint<double>, GetCircumcenter)
    // Unit vector towards a point; the invalid point for coincident points.
    PIXORIA_POINT_FORMS(CQVPoint<double>, GetUnitDirection)
    // The unit direction turned a quarter; (0, 0) for coincident points.
    PIXORIA_POINT_FORMS(CQVPoint<double>, GetUnitNormal)
    // Two segments that mark the point as a cross (upright, or diagonal), each size long.
    virtual CResult GetCrossLines(CQVFigureArray* lines, double size, bool diagonal = false) const;
    virtual CResult GetCrossLines(CQVFigureArray& lines, double size, bool diagonal = false) const;
    virtual CQVFigureArray GetCrossLines(double size, bool diagonal = false) const;

    // Set from a text figure's position (with its attributes), a point (with its attributes), a
    // plain point or two coordinates. Null points and plain points: EResult_UnknownError.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVFigureText)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVPoint)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, Base::TPoint)
    template<typename X, typename Y>
    requires FigureCoordinate<X> && FigureCoordinate<Y> CResult Set(X xValue, Y yValue)
    const
    {
        x = StoreCoordinate(xValue);
        y = StoreCoordinate(yValue);
        return EResult_OK;
    }

    // Equal within 2^-23 per coordinate, compared in double.
    template<typename U>
    bool operator==(const CQVPoint<U>& other) const
    {
        return IsNear(static_cast<double>(x), static_cast<double>(y), static_cast<double>(other.x),
                      static_cast<double>(other.y));
    }
    template<typename U>
    bool operator!=(const CQVPoint<U>& other) const
    {
        return !(*this == other);
    }
    Base::TPoint<double> GetPointDouble() const;

    // Arithmetic always gives a CQVPoint<double> carrying this point's attributes; the compound forms
    // work in T through Offset and Multiply.
    template<typename U>
    CQVPoint<double> operator+(const CQVPoint<U>& other) const
    {
        return Shifted(static_cast<double>(other.x), static_cast<double>(other.y));
    }
    template<typename U>
    CQVPoint<double> operator-(const CQVPoint<U>& other) const
    {
        return Shifted(-static_cast<double>(other.x), -static_cast<double>(other.y));
    }
    template<typename U>
    CQVPoint<double> operator*(const CQVPoint<U>& other) const
    {
        return Scaled(static_cast<double>(other.x), static_cast<double>(other.y));
    }
    CQVPoint<double> operator+(double value) const { return Shifted(value, value); }
    CQVPoint<double> operator+(int value) const { return Shifted(value, value); }
    CQVPoint<double> operator-(double value) const { return Shifted(-value, -value); }
    CQVPoint<double> operator-(int value) const
    {
        return Shifted(-static_cast<double>(value), -static_cast<double>(value));
    }
    CQVPoint<double> operator*(double value) const { return Scaled(value, value); }
    CQVPoint<double> operator*(int value) const { return Scaled(value, value); }
    // Multiplies by the reciprocal. A division by zero has no point for an answer: it gives the
    // invalid point, as every point operation that cannot compute does.
    CQVPoint<double> operator/(double value) const { return Divided(value); }
    CQVPoint<double> operator/(int value) const { return Divided(value); }
    template<typename U>
    CQVPoint& operator+=(const CQVPoint<U>& other)
    {
        Offset(static_cast<double>(other.x), static_cast<double>(other.y));
        return *this;
    }
    template<typename U>
    CQVPoint& operator-=(const CQVPoint<U>& other)
    {
        Offset(-static_cast<double>(other.x), -static_cast<double>(other.y));
        return *this;
    }
    CQVPoint& operator*=(double value)
    {
        Multiply(value, value);
        return *this;
    }
    // A division by zero makes the point invalid.
    CQVPoint& operator/=(double value)
    {
        if(value == 0.0)
            MakeFigureInvalid();
        else
            Multiply(1.0 / value, 1.0 / value);
        return *this;
    }

    // The value stored for a coordinate given in any arithmetic type.
    template<FigureCoordinate V>
    static T StoreCoordinate(V value);

    mutable T x;
    mutable T y;

private:
    static bool IsNear(double x1, double y1, double x2, double y2);
    CQVPoint<double> Divided(double value) const;
    double DistanceToLine(double x1, double y1, double x2, double y2) const;
    CQVPoint<double> Shifted(double dx, double dy) const;
    CQVPoint<double> Scaled(double fx, double fy) const;
};

#define PIXORIA_FIGURE_COORDINATE_TYPES(X) X(int) X(long long) X(float) X(double)

#define PIXORIA_EXTERN_POINT(T) extern template class CQVPoint<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_POINT)
#undef PIXORIA_EXTERN_POINT
} // namespace Foundation
} // namespace PixoriaLib
