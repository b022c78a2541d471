// The line segment figure: a start and an end point in the coordinate type T (int, long long, float,
// double).
//
// Next to the point it is the figure the rest of the system uses most: it is built from every other
// figure, measured, intersected, rasterised and fitted to points. Values computed in double are stored
// in T by the geometry conversions (integer types truncate toward zero; NaN, infinities and values out
// of range become the type's minimum; long long enters float through double). Where a relation needs
// a kind that answers for itself (circles, regions, curves), the line asks that kind the mirrored
// question.
//
// The members are defined in internal/Line*Impl.h and instantiated once per coordinate type by the
// build (foundation/CMakeLists.txt).
#pragma once

#include "CQVPoint.h"
#include "FigureKindDeclarations.h"
#include "TLine.h"
#include "TLine3.h"
#include "TRect.h"

namespace PixoriaLib
{
namespace Foundation
{
// The 256 type mixes of four scalars, x1 first: each double, float, long long or int.
#define PIXORIA_LINE_SCALAR_MIXES(X)                                                                                   \
    PIXORIA_LINE_SCALAR_MIXES_1(X, double)                                                                             \
    PIXORIA_LINE_SCALAR_MIXES_1(X, float)                                                                              \
    PIXORIA_LINE_SCALAR_MIXES_1(X, long long)                                                                          \
    PIXORIA_LINE_SCALAR_MIXES_1(X, int)
#define PIXORIA_LINE_SCALAR_MIXES_1(X, A)                                                                              \
    PIXORIA_LINE_SCALAR_MIXES_2(X, A, double)                                                                          \
    PIXORIA_LINE_SCALAR_MIXES_2(X, A, float)                                                                           \
    PIXORIA_LINE_SCALAR_MIXES_2(X, A, long long)                                                                       \
    PIXORIA_LINE_SCALAR_MIXES_2(X, A, int)
#define PIXORIA_LINE_SCALAR_MIXES_2(X, A, B)                                                                           \
    PIXORIA_LINE_SCALAR_MIXES_3(X, A, B, double)                                                                       \
    PIXORIA_LINE_SCALAR_MIXES_3(X, A, B, float)                                                                        \
    PIXORIA_LINE_SCALAR_MIXES_3(X, A, B, long long)                                                                    \
    PIXORIA_LINE_SCALAR_MIXES_3(X, A, B, int)
#define PIXORIA_LINE_SCALAR_MIXES_3(X, A, B, C)                                                                        \
    X(A, B, C, double) X(A, B, C, float) X(A, B, C, long long) X(A, B, C, int)

#define PIXORIA_LINE_DECLARE_SCALAR_SET(A, B, C, D) virtual CResult Set(A x1, B y1, C x2, D y2) const;

// Forms over a pair of one argument kind: pointer then reference, for double, float, long long, int.
#define PIXORIA_LINE_PAIR_FORMS(Return, Name, Kind)                                                                    \
    virtual Return Name(const Kind<double>* first, const Kind<double>* second) const;                                  \
    virtual Return Name(const Kind<double>& first, const Kind<double>& second) const;                                  \
    virtual Return Name(const Kind<float>* first, const Kind<float>* second) const;                                    \
    virtual Return Name(const Kind<float>& first, const Kind<float>& second) const;                                    \
    virtual Return Name(const Kind<long long>* first, const Kind<long long>* second) const;                            \
    virtual Return Name(const Kind<long long>& first, const Kind<long long>& second) const;                            \
    virtual Return Name(const Kind<int>* first, const Kind<int>* second) const;                                        \
    virtual Return Name(const Kind<int>& first, const Kind<int>& second) const;

// The forms over a plain point list: pointers for int, long long, float, double, then references.
#define PIXORIA_LINE_POINT_LIST_FORMS(Return, Name, ...)                                                               \
    virtual Return Name(const Base::CQVArray<Base::TPoint<int>>* points __VA_ARGS__) const;                            \
    virtual Return Name(const Base::CQVArray<Base::TPoint<long long>>* points __VA_ARGS__) const;                      \
    virtual Return Name(const Base::CQVArray<Base::TPoint<float>>* points __VA_ARGS__) const;                          \
    virtual Return Name(const Base::CQVArray<Base::TPoint<double>>* points __VA_ARGS__) const;                         \
    virtual Return Name(const Base::CQVArray<Base::TPoint<int>>& points __VA_ARGS__) const;                            \
    virtual Return Name(const Base::CQVArray<Base::TPoint<long long>>& points __VA_ARGS__) const;                      \
    virtual Return Name(const Base::CQVArray<Base::TPoint<float>>& points __VA_ARGS__) const;                          \
    virtual Return Name(const Base::CQVArray<Base::TPoint<double>>& points __VA_ARGS__) const;

template<typename T>
class PIXORIALIB_API CQVLine : public CQVFigure
{
public:
    // From (0, 0) to (0, 0).
    CQVLine();
    PIXORIA_DECLARE_FIGURE_KIND(CQVLine)
    // The ends converted and the attributes copied.
    CQVLine& operator=(const CQVLine<double>& other) requires(!std::is_same_v<T, double>);

    using CQVFigure::Extend;
    using CQVFigure::Flip;
    using CQVFigure::GetAngle;
    using CQVFigure::GetBoundaryRect;
    using CQVFigure::GetCenter;
    using CQVFigure::GetCenterOfGravity;
    using CQVFigure::GetDiameter;
    using CQVFigure::GetIntersection;
    using CQVFigure::GetMinimumEnclosingRectangle;
    using CQVFigure::GetPointsOfMaximumDistance;
    using CQVFigure::GetPointsOfMinimumDistance;
    using CQVFigure::GetRasterContour;
    using CQVFigure::GetRasterRegion;
    using CQVFigure::GetSamplingPointsOnSegment;
    using CQVFigure::GetSamplingVectorOnSegment;
    using CQVFigure::GetVertexCount;
    using CQVFigure::Inflate;
    using CQVFigure::IsCollision;
    using CQVFigure::IsSpecEqual;
    using CQVFigure::Multiply;
    using CQVFigure::Offset;
    using CQVFigure::Rotate;
    using CQVFigure::Scale;
    using CQVFigure::Swap;
    using CQVFigure::Warp;

    // The base comparison, then for the geometry flag start against start and end against end.
    bool IsSpecEqual(const CQVFigure* other, int flags = EFigureSpecCompareType_All) const override;

    // Width is the length, height and area 0, the perimeter the path there and back.
    double GetWidth() const override;
    double GetHeight() const override;
    // The direction from start to end in degrees, in (-180, 180]; +inf for an invalid line.
    double GetAngle() const override;
    double GetArea() const override;
    double GetPerimeter() const override;
    double GetLength() const override;
    // -1 for a line pointing right, or straight down; +1 otherwise.
    int GetWindingDirection() const override;
    CResult ReverseSequence() const override;
    // 2 vertices, none for EIncludingRegionType_Exclude.
    long long GetVertexCountRecursive(EIncludingRegionType type = EIncludingRegionType_All) const override;
    CResult GetVertexCount(CQVFigureArray* result, EIncludingRegionType type = EIncludingRegionType_All,
                           bool recursive = true) const override;
    CResult GetDiameter(double* diameter, int option = 0, int reserved = 0) const override;
    CResult MakeFigureInvalid() const override;

    // The smaller x moves by -left and the larger by +right, the smaller y by -top and the larger by
    // +bottom; integer lines truncate the amounts first. EResult_InvalidObject for an invalid line.
    CResult Inflate(double left, double top, double right, double bottom) const override;
    CResult Scale(double pivotX, double pivotY, double ratioX, double ratioY) const override;
    // The start moves back along the segment by first, the end forward by third; a line that would
    // get no positive length is left alone with EResult_InvalidParameter.
    CResult Extend(double first, double second, double third, double fourth) const override;

    // Another line and a point are tested here; every other kind is asked with this line.
    bool IsCollision(const CQVPointArray* figure) const override;
    bool IsCollision(const CQVFigureArray* figure) const override;
    bool IsCollision(const CQVComplexRegion* figure) const override;
    bool IsCollision(const CQVRegion* figure) const override;
    bool IsCollision(const CQVBezierQuarticCurve* figure) const override;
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

    // The crossing with another line; every other kind is asked with this line.
    CResult GetIntersection(const CQVFigureArray* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVComplexRegion* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVBezierQuarticCurve* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVBezierCubicCurve* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVBezierQuadraticCurve* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVCubicSpline* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVRegion* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVDoughnut<double>* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVEllipse<double>* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVCircle<double>* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVQuad<double>* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVRoundRect<double>* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVRect<double>* figure, CQVFigureArray* result) const override;
    CResult GetIntersection(const CQVLine<double>* figure, CQVFigureArray* result) const override;

    // The midpoint per axis (the start's coordinate when the two differ by less than 2^-23).
    CResult GetCenter(double& x, double& y) const override;
    CResult GetCenterOfGravity(double& x, double& y) const override;
    // Grown by half the outline thickness in outline mode.
    CResult GetBoundaryRect(double& left, double& top, double& right, double& bottom) const override;
    // The start moves; the end keeps its old vector from the start.
    CResult Offset(double x, double y) const override;
    CResult Multiply(double x, double y) const override;

    // Row runs of the segment's pixels: the raster contour merged per row, or with flag set every
    // pixel whose inside the segment crosses; through a region of the band in outline mode. A line
    // whose pixels are not all on the int32 grid gives EResult_InvalidObject, one of more than 2^24
    // rows or steps (within the clip) EResult_NotEnoughMemory.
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

    // Set from an image page or an image: (0, 0) to (width, height).
    CResult Set(const Base::CQVImagePage* page) const override;
    CResult Set(const Base::CQVImage* image) const override;

    CResult Rotate(double angle, double x, double y) const override;
    CResult Flip(EFigureFlipDirection direction, double x, double y) const override;
    // The two ends mapped; the result is one line of this line's type.
    CResult Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result,
                 EWarpingType type = EWarpingType_Perspective, int value = 0) const override;
    CResult Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result,
                 EWarpingType type = EWarpingType_Perspective) const override;
    CResult Swap(CQVFigure* other) const override;
    // The rectangle along the segment: corners start, end, end, start (grown by half the outline
    // thickness on every side in outline mode).
    CResult GetMinimumEnclosingRectangle(CQVQuad<double>* quad) const override;
    // The pixels of a walk along the major axis from start to end; with reduce only the corners.
    // EResult_InvalidObject and EResult_NotEnoughMemory as for the row runs.
    CResult GetRasterContour(Base::CQVArray<Base::TPoint<int>>* contour, bool reduce = false) const override;
    // Points from the start, step apart along the segment; a step that is not positive gives
    // EResult_InvalidParameter, one that would give more than 2^24 points EResult_NotEnoughMemory.
    CResult GetSamplingPointsOnSegment(double step, CQVPointArray* points) const override;
    CResult GetSamplingPointsOnSegment(double step, CQVFigureArray* points) const override;
    CResult GetSamplingVectorOnSegment(double step, CQVPointArray* points) const override;
    CResult GetSamplingVectorOnSegment(double step, CQVFigureArray* points) const override;
    // [point on this line, point on the other figure].
    CResult GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const override;
    CResult GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const override;

    // The segment, then two barbs of |headLength| at the end and two at the start as asked, each
    // headAngle degrees off the segment; the array takes the line's attributes.
    virtual CResult GetArrow(double headLength, CQVFigureArray* arrow, bool headAtEnd = true, double headAngle = 30.0,
                             bool headAtStart = false) const;
    virtual CResult GetArrow(double headLength, CQVFigureArray& arrow, bool headAtEnd = true, double headAngle = 30.0,
                             bool headAtStart = false) const;
    virtual CQVFigureArray GetArrow(double headLength, bool headAtEnd = true, double headAngle = 30.0,
                                    bool headAtStart = false) const;
    // The head length as a ratio of the segment's length, with its sign.
    virtual CResult GetArrowByRatio(double ratio, CQVFigureArray* arrow, bool headAtEnd = true, double headAngle = 30.0,
                                    bool headAtStart = false) const;
    virtual CResult GetArrowByRatio(double ratio, CQVFigureArray& arrow, bool headAtEnd = true, double headAngle = 30.0,
                                    bool headAtStart = false) const;
    virtual CQVFigureArray GetArrowByRatio(double ratio, bool headAtEnd = true, double headAngle = 30.0,
                                           bool headAtStart = false) const;

    // The crossing of the two segments strictly inside both: EResult_OK, or EResult_UnknownError and
    // the invalid point when they do not cross.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, GetIntersectionPoint, CQVLine, , CQVPoint<double>* point)
    PIXORIA_FIGURE_TYPED_FORMS(CQVPoint<double>, GetIntersectionPoint, CQVLine)
    // Distance of a point from the infinite line through the segment; +inf for a null point of the
    // double type (a null point of another type is the origin).
    PIXORIA_FIGURE_TYPED_FORMS(double, GetDistance, CQVPoint)
    PIXORIA_FIGURE_TYPED_FORMS(double, GetDistance, Base::TPoint)
    // The foot of the perpendicular when it falls on the segment, else the invalid point.
    PIXORIA_FIGURE_TYPED_FORMS(CQVPoint<double>, GetProjection, Base::TPoint)
    PIXORIA_FIGURE_TYPED_FORMS(CQVPoint<double>, GetProjection, CQVPoint)
    // Signed angle at this line's end from the ray back to the start to the other line's direction
    // (or to the point), in degrees.
    PIXORIA_FIGURE_TYPED_FORMS(double, GetAngle, CQVLine)
    PIXORIA_FIGURE_TYPED_FORMS(double, GetAngle, CQVPoint)
    // Centre of the circle through the point and both ends; the invalid point when collinear.
    PIXORIA_FIGURE_TYPED_FORMS(CQVPoint<double>, GetCircumcenter, CQVPoint)
    // The point at a position in [0, 1] from start to end, else the invalid point.
    virtual CQVPoint<double> GetPointAtPosition(double position) const;
    // The position of a point on the segment, clamped to [0, 1]: NaN (or EResult_DoesNotIntersect off
    // the line, EResult_OutOfRange beyond an end) when it is not on it.
    virtual double GetPositionOfPoint(const CQVPoint<double>* point) const;
    virtual double GetPositionOfPoint(const CQVPoint<double>& point) const;
    virtual CResult GetPositionOfPoint(const CQVPoint<double>* point, double* position) const;
    virtual CResult GetPositionOfPoint(const CQVPoint<double>& point, double* position) const;
    virtual double GetPositionOfPoint(double x, double y) const;
    virtual CResult GetPositionOfPoint(double x, double y, double* position) const;

    // The least-squares line through the points, refitted count times without the points farther
    // from the previous line than factor times the mean distance; outliers receives the indices that
    // the last round rejected. The line changes only on success.
    virtual CResult Fit(const CQVFigureArray* figures, long long count = 0, double factor = 3.0,
                        ECenterType center = ECenterType_RectangleBoundaryCenter,
                        Base::CQVArray<long long>* outliers = nullptr) const;
    virtual CResult Fit(const CQVFigureArray& figures, long long count = 0, double factor = 3.0,
                        ECenterType center = ECenterType_RectangleBoundaryCenter,
                        Base::CQVArray<long long>* outliers = nullptr) const;
    virtual CResult Fit(const CQVPointArray* points, long long count = 0, double factor = 3.0,
                        Base::CQVArray<long long>* outliers = nullptr) const;
    virtual CResult Fit(const CQVPointArray& points, long long count = 0, double factor = 3.0,
                        Base::CQVArray<long long>* outliers = nullptr) const;
    PIXORIA_LINE_POINT_LIST_FORMS(CResult, Fit, , long long count = 0, double factor = 3.0,
                                  Base::CQVArray<long long>* outliers = nullptr)

    // A point list: two points the segment between them, more the least-squares line cut to the
    // points' projections; the line is cleared first.
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVFigureArray)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVPointArray)
    // The diagonal of the bounding rectangle.
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVComplexRegion)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVRegion)
    // First and last anchor.
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVBezierQuadraticCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVBezierCubicCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVBezierQuarticCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Set, CQVCubicSpline)
    // The major axis of a full ellipse; the bounding diagonal of a partial one's enclosing rectangle.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVEllipse)
    // The diagonal of the bounding rectangle.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVCircle)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVQuad)
    // (left, top) to (right, bottom), turned by the angle about its midpoint.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVRoundRect)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVRect)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, Base::TRect)
    // The z coordinates dropped.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, Base::TLine3)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, Base::TLine)
    // The ends converted and the attributes copied.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVLine)
    // The segment of that length centred on the point, in the direction of the angle (degrees).
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVPoint, , double angle, double length)
    // The long line through the point in the direction of the angle, across the 31-bit range.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVPoint, , double angle)
    PIXORIA_LINE_PAIR_FORMS(CResult, Set, CQVPoint)
    PIXORIA_LINE_PAIR_FORMS(CResult, Set, Base::TPoint)
    // From the origin to the point, with the point's attributes.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVPoint)
    // The line a x + b y + c = 0 laid across the 31-bit range; EResult_UnknownError when a = b = 0.
    virtual CResult Set(double a, double b, double c) const;
    PIXORIA_LINE_SCALAR_MIXES(PIXORIA_LINE_DECLARE_SCALAR_SET)
    PIXORIA_LINE_POINT_LIST_FORMS(CResult, Set)

    // y = slope x + intercept (x = slope y + intercept) across the 31-bit range, cut to its square.
    CResult SetFromSlopeOnX(double slope, double intercept) const;
    CResult SetFromSlopeOnY(double slope, double intercept) const;
    // a = y2 - y1, b = x1 - x2, c = -(a x1 + b y1); EResult_UnknownError for a null pointer.
    CResult GetLineEquation(double* a, double* b, double* c) const;
    // The segment's own line laid across the 31-bit range, each end 2 units inside it.
    CQVLine<double> GetInfiniteLine() const;
    // (dy, -dx) of unit length; (0, 0) for a zero-length segment.
    CQVPoint<double> GetUnitNormal() const;
    // (dx, dy) of unit length; (0, 0) for a zero-length segment.
    CQVPoint<double> GetUnitDirection() const;
    // -1 when the point lies clockwise of the direction from start to end (cross product above
    // 2^-52), +1 counter-clockwise, 0 on the line or for an invalid line or point.
    int GetPointSide(double x, double y) const;
    int GetPointSide(const CQVPoint<double>& point) const;
    int GetPointSide(const CQVPoint<double>* point) const;

    // Start against start and end against end, within 2^-23 per coordinate.
    bool operator==(const CQVLine& other) const;
    bool operator!=(const CQVLine& other) const { return !(*this == other); }
    // A copy moved by the point.
    CQVLine operator+(const CQVPoint<double>& point) const;

    // Every other constructor (declared after the Set overloads it looks for) builds the default line and applies the Set of the same arguments,
    // dropping its result: a null or unusable source leaves the default line.
    template<typename... Arguments>
    requires(sizeof...(Arguments) > 0) && requires(const CQVLine& line, const Arguments&... arguments)
    {
        line.Set(arguments...);
    }
    explicit CQVLine(const Arguments&... arguments) : CQVLine() { Set(arguments...); }

    // The ends of a line of any coordinate type, converted, with its attributes.
    template<typename U>
    void Assign(const CQVLine<U>& other) const
    {
        CQVFigure::Set(&other);
        SetEnds(other.start.x, other.start.y, other.end.x, other.end.y);
    }
    // The four coordinates, each converted to T.
    template<FigureCoordinate A, FigureCoordinate B, FigureCoordinate C, FigureCoordinate D>
    void SetEnds(A x1, B y1, C x2, D y2) const
    {
        start.x = Base::ConvertCoordinate<T>(x1);
        start.y = Base::ConvertCoordinate<T>(y1);
        end.x = Base::ConvertCoordinate<T>(x2);
        end.y = Base::ConvertCoordinate<T>(y2);
    }

    CQVPoint<T> start;
    CQVPoint<T> end;
};

// The columns (x) and rows (y) of a grid of control points listed row by row: the first point that lies
// across the perpendicular through the middle of the step before it starts the second row. Both
// arguments must be objects. EResult_UnknownError for fewer than four points, EResult_InvalidData when
// the points form no grid of at least 2 x 2; size is written only on success.
PIXORIALIB_API CResult GetControlPointGridSize(const CQVPointArray* points, CQVPoint<int>* size);

#define PIXORIA_EXTERN_LINE(T) extern template class CQVLine<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_LINE)
#undef PIXORIA_EXTERN_LINE
} // namespace Foundation
} // namespace PixoriaLib
