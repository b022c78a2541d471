// The root of every figure: its kind and coordinate type, its attributes and the whole figure
// interface with a default for each operation.
//
// Operations on two figures have one member per argument kind and coordinate type. Within a family
// one member does the work (the master, taking the argument as a pointer with double coordinates);
// every other form only reshapes its arguments and calls it. A figure kind overrides the masters it
// can compute; the general form taking any CQVFigure reads the argument's GetDeclType and
// GetTemplateType and calls the member for exactly that kind and type. Defaults that have no
// geometry answer EResult_DidNotImplement; some compute through a more general figure (a region, a
// quadrilateral, a point list). docs/DEVELOPING.md tells how a kind plugs in.
//
// Operations that change a figure are const like the rest (the geometry members are mutable);
// only Clear is not.
#pragma once

#include <cstdint>

#include "CQVArray.h"
#include "CQVBase.h"
#include "CQVFigureAttribute.h"
#include "CQVString.h"
#include "CResult.h"
#include "FigureTypes.h"
#include "PixoriaLibExport.h"
#include "TPoint.h"
#include "TPoint3.h"
#include "TRect.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImage;
class CQVImagePage;
} // namespace Base

namespace Foundation
{
template<typename T>
class CQVPoint;
template<typename T>
class CQVLine;
template<typename T>
class CQVRect;
template<typename T>
class CQVRoundRect;
template<typename T>
class CQVQuad;
template<typename T>
class CQVCircle;
template<typename T>
class CQVDoughnut;
template<typename T>
class CQVEllipse;
template<typename T>
class CQVTriangle;
template<typename T>
class CQVScalar;
template<typename T>
class CQVFigureText;
class CQVPointArray;
class CQVRegion;
class CQVCubicSpline;
class CQVBezierQuadraticCurve;
class CQVBezierCubicCurve;
class CQVBezierQuarticCurve;
class CQVFigureArray;
class CQVComplexRegion;

// The eight forms of an argument kind with four coordinate types: pointer then reference, for double,
// float, long long and int. Extra parameters follow the argument (pass them with a leading comma).
#define PIXORIA_FIGURE_TYPED_FORMS(Return, Name, Kind, ...)                                                            \
    virtual Return Name(const Kind<double>* figure __VA_ARGS__) const;                                                 \
    virtual Return Name(const Kind<double>& figure __VA_ARGS__) const;                                                 \
    virtual Return Name(const Kind<float>* figure __VA_ARGS__) const;                                                  \
    virtual Return Name(const Kind<float>& figure __VA_ARGS__) const;                                                  \
    virtual Return Name(const Kind<long long>* figure __VA_ARGS__) const;                                              \
    virtual Return Name(const Kind<long long>& figure __VA_ARGS__) const;                                              \
    virtual Return Name(const Kind<int>* figure __VA_ARGS__) const;                                                    \
    virtual Return Name(const Kind<int>& figure __VA_ARGS__) const;

// The two forms of an argument kind without coordinate types.
#define PIXORIA_FIGURE_PLAIN_FORMS(Return, Name, Kind, ...)                                                            \
    virtual Return Name(const Kind* figure __VA_ARGS__) const;                                                         \
    virtual Return Name(const Kind& figure __VA_ARGS__) const;

// The four-value, two-value and one-value forms of a transform whose master takes four doubles.
#define PIXORIA_FIGURE_VALUE_FORMS(Name, T)                                                                            \
    virtual CResult Name(T a, T b, T c, T d) const;                                                                    \
    virtual CResult Name(T a, T b) const;                                                                              \
    virtual CResult Name(T a) const;

// The region operation families: 56 members each.
#define PIXORIA_FIGURE_REGION_OPERATION(Name)                                                                          \
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Name, CQVFigureArray, , CQVFigureArray* result)                                \
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Name, CQVComplexRegion, , CQVFigureArray* result)                              \
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Name, CQVRegion, , CQVFigureArray* result)                                     \
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Name, CQVDoughnut, , CQVFigureArray* result)                                   \
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Name, CQVEllipse, , CQVFigureArray* result)                                    \
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Name, CQVCircle, , CQVFigureArray* result)                                     \
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Name, CQVQuad, , CQVFigureArray* result)                                       \
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Name, CQVRoundRect, , CQVFigureArray* result)                                  \
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Name, CQVRect, , CQVFigureArray* result)                                       \
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, Name, CQVFigure, , CQVFigureArray* result)

// The morphology families: ten members each.
#define PIXORIA_FIGURE_MORPHOLOGY(Name)                                                                                \
    virtual CResult Name(const CQVFigure* element, CQVFigureArray* result) const;                                      \
    virtual CResult Name(const CQVFigure& element, CQVFigureArray* result) const;                                      \
    virtual CResult Name(const CQVFigure* element, CQVFigureArray& result) const;                                      \
    virtual CResult Name(const CQVFigure& element, CQVFigureArray& result) const;                                      \
    virtual CResult Name(double width, double height, CQVFigureArray* result, EMorphologyKernelShape shape) const;     \
    virtual CResult Name(double width, double height, CQVFigureArray& result, EMorphologyKernelShape shape) const;     \
    virtual CResult Name(double width, double height, CQVFigureArray* result) const;                                   \
    virtual CResult Name(double width, double height, CQVFigureArray& result) const;                                   \
    virtual CResult Name(double size, CQVFigureArray* result) const;                                                   \
    virtual CResult Name(double size, CQVFigureArray& result) const;

// The centre families (GetCenter, GetCenterOfGravity, GetMinimumEnclosingRectangleCenter).
#define PIXORIA_FIGURE_CENTER_FORMS(Name)                                                                              \
    virtual CResult Name(CQVPoint<double>* point) const;                                                               \
    virtual CResult Name(CQVPoint<double>& point) const;                                                               \
    virtual CResult Name(CQVPoint<float>* point) const;                                                                \
    virtual CResult Name(CQVPoint<float>& point) const;                                                                \
    virtual CResult Name(CQVPoint<long long>* point) const;                                                            \
    virtual CResult Name(CQVPoint<long long>& point) const;                                                            \
    virtual CResult Name(CQVPoint<int>* point) const;                                                                  \
    virtual CResult Name(CQVPoint<int>& point) const;                                                                  \
    virtual CResult Name(double* x, double* y) const;                                                                  \
    virtual CResult Name(double& x, double& y) const;                                                                  \
    virtual CResult Name(float* x, float* y) const;                                                                    \
    virtual CResult Name(float& x, float& y) const;                                                                    \
    virtual CResult Name(long long* x, long long* y) const;                                                            \
    virtual CResult Name(long long& x, long long& y) const;                                                            \
    virtual CResult Name(int* x, int* y) const;                                                                        \
    virtual CResult Name(int& x, int& y) const;

// The pivot forms of Rotate and Flip; First is the angle or the direction.
#define PIXORIA_FIGURE_PIVOT_FORMS(Name, First)                                                                        \
    virtual CResult Name(First first, const CQVPoint<double>* pivot) const;                                            \
    virtual CResult Name(First first, const CQVPoint<double>& pivot) const;                                            \
    virtual CResult Name(First first, const CQVPoint<float>* pivot) const;                                             \
    virtual CResult Name(First first, const CQVPoint<float>& pivot) const;                                             \
    virtual CResult Name(First first, const CQVPoint<long long>* pivot) const;                                         \
    virtual CResult Name(First first, const CQVPoint<long long>& pivot) const;                                         \
    virtual CResult Name(First first, const CQVPoint<int>* pivot) const;                                               \
    virtual CResult Name(First first, const CQVPoint<int>& pivot) const;                                               \
    virtual CResult Name(First first, double x, double y) const;                                                       \
    virtual CResult Name(First first, float x, float y) const;                                                         \
    virtual CResult Name(First first, long long x, long long y) const;                                                 \
    virtual CResult Name(First first, int x, int y) const;                                                             \
    virtual CResult Name(First first) const;

// The enclosing and inscribed shape families; Extra holds the tuning parameters with a leading comma.
#define PIXORIA_FIGURE_SHAPE_FORMS(Name, Shape, ...)                                                                   \
    virtual CResult Name(Shape<double>* shape __VA_ARGS__) const;                                                      \
    virtual CResult Name(Shape<double>& shape __VA_ARGS__) const;                                                      \
    virtual CResult Name(Shape<float>* shape __VA_ARGS__) const;                                                       \
    virtual CResult Name(Shape<float>& shape __VA_ARGS__) const;                                                       \
    virtual CResult Name(Shape<long long>* shape __VA_ARGS__) const;                                                   \
    virtual CResult Name(Shape<long long>& shape __VA_ARGS__) const;                                                   \
    virtual CResult Name(Shape<int>* shape __VA_ARGS__) const;                                                         \
    virtual CResult Name(Shape<int>& shape __VA_ARGS__) const;

class PIXORIALIB_API CQVFigure : public Base::CQVBase
{
public:
    CQVFigure();
    CQVFigure(const CQVFigure& other);
    // The receiving class decides what is copied (the virtual Set from a figure).
    CQVFigure& operator=(const CQVFigure& other);
    ~CQVFigure() override;

    // Null: the class is abstract; every kind makes its own.
    Base::CQVBase* DuplicateObject() const override;
    Base::CQVBase* CreateNewObject() const override;
    long long GetClassType() const override;
    // False: the kinds say when they are valid.
    bool IsValid() const override;

    // Deletes the attribute object; kinds reset their geometry as well.
    virtual void Clear();

    // .fig files: the figure text as UTF-16LE. ".fig" is appended to a path that does not end in it.
    virtual CResult Load(const wchar_t* path) const;
    virtual CResult Save(const wchar_t* path) const;

    // Attributes (CQVFigureAttribute); the attribute object is created on the first value stored.
    virtual CResult SetName(wchar_t c) const;
    virtual CResult SetName(const wchar_t* name) const;
    virtual const wchar_t* GetName() const;
    virtual CResult ClearName() const;
    virtual CResult SetRasterOperation(bool value) const;
    virtual bool IsRasterOperation() const;
    virtual CResult SetOutlineMode(bool value) const;
    virtual bool IsOutlineMode() const;
    virtual CResult SetOutlineThickness(float value) const;
    virtual float GetOutlineThickness() const;
    virtual CResult SetLineColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const;
    virtual CResult SetLineColor(std::uint32_t value) const;
    virtual CResult GetLineColor(std::uint32_t& value) const;
    virtual CResult ClearLineColor() const;
    virtual CResult SetLineWidth(float value) const;
    virtual CResult GetLineWidth(float& value) const;
    virtual CResult ClearLineWidth() const;
    virtual CResult SetFillColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const;
    virtual CResult SetFillColor(std::uint32_t value) const;
    virtual CResult GetFillColor(std::uint32_t& value) const;
    virtual CResult ClearFillColor() const;
    virtual CResult SetPenStyle(EAttributeDrawingPenStyle value) const;
    virtual CResult GetPenStyle(EAttributeDrawingPenStyle& value) const;
    virtual CResult ClearPenStyle() const;
    virtual CResult SetLineColorAlphaRatio(float value) const;
    virtual CResult GetLineColorAlphaRatio(float& value) const;
    virtual CResult ClearLineColorAlphaRatio() const;
    virtual CResult SetFillColorAlphaRatio(float value) const;
    virtual CResult GetFillColorAlphaRatio(float& value) const;
    virtual CResult ClearFillColorAlphaRatio() const;
    virtual CResult SetEdgeColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const;
    virtual CResult SetEdgeColor(std::uint32_t value) const;
    virtual CResult GetEdgeColor(std::uint32_t& value) const;
    virtual CResult ClearEdgeColor() const;
    virtual CResult SetRealSizeLineWidth(bool value) const;
    virtual CResult GetRealSizeLineWidth(bool& value) const;
    virtual CResult ClearRealSizeLineWidth() const;

    virtual bool IsFigureValid() const;
    // The kind (abstract here) and the coordinate type (EFigureTemplateType_None here).
    virtual EFigureDeclType GetDeclType() const = 0;
    virtual EFigureTemplateType GetTemplateType() const;
    // The base comparison of names, drawing attributes and user values by the flags; kinds compare
    // their geometry for EFigureSpecCompareType_Geometry after it.
    virtual bool IsSpecEqual(const CQVFigure* other, int flags = EFigureSpecCompareType_All) const;
    virtual bool IsSpecEqual(const CQVFigure& other, int flags = EFigureSpecCompareType_All) const;

    // Measures.
    virtual double GetWidth() const;
    virtual double GetHeight() const;
    virtual double GetAngle() const;
    virtual double GetArea() const;
    virtual double GetPerimeter() const;
    virtual double GetLength() const;
    // 4 pi A / P^2 in [0, 1], from the convex hull when the figure has no area; NaN when unknown.
    virtual double GetCircularity() const;
    virtual double GetMinimumEnclosingRectangleWidth() const;
    virtual double GetMinimumEnclosingRectangleHeight() const;
    virtual double GetMinimumEnclosingRectangleAngle() const;
    virtual double GetMinimumEnclosingRectangleArea() const;
    virtual double GetMinimumEnclosingRectanglePerimeter() const;
    virtual double GetMinimumEnclosingRectangleLongSideLength() const;
    virtual double GetMinimumEnclosingRectangleShortSideLength() const;
    virtual double GetMinimumEnclosingRectangleShortLongRatio() const;
    virtual int GetWindingDirection() const;
    virtual CResult ReverseSequence() const;
    virtual long long GetVertexCountRecursive(EIncludingRegionType type = EIncludingRegionType_All) const;
    virtual CResult GetVertexCount(CQVFigureArray* result, EIncludingRegionType type = EIncludingRegionType_All,
                                   bool recursive = true) const;
    virtual CResult GetVertexCount(CQVFigureArray& result, EIncludingRegionType type = EIncludingRegionType_All,
                                   bool recursive = true) const;
    virtual CResult GetDiameter(double* diameter, int option = 0, int reserved = 0) const;
    virtual CResult GetDiameter(double& diameter, int option = 0, int reserved = 0) const;
    virtual CResult MakeFigureValid() const;
    virtual CResult MakeFigureInvalid() const;

    // Inflate: master Inflate(double left, double top, double right, double bottom).
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Inflate, CQVRect)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Inflate, CQVLine)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Inflate, CQVPoint)
    virtual CResult Inflate(double a, double b) const;
    virtual CResult Inflate(float a, float b) const;
    virtual CResult Inflate(long long a, long long b) const;
    virtual CResult Inflate(int a, int b) const;
    virtual CResult Inflate(double left, double top, double right, double bottom) const;
    virtual CResult Inflate(float a, float b, float c, float d) const;
    virtual CResult Inflate(long long a, long long b, long long c, long long d) const;
    virtual CResult Inflate(int a, int b, int c, int d) const;
    virtual CResult Inflate(double a) const;
    virtual CResult Inflate(float a) const;
    virtual CResult Inflate(long long a) const;
    virtual CResult Inflate(int a) const;

    // Scale: master Scale(pivot x, pivot y, ratio x, ratio y); a null pivot means the figure's centre.
    virtual CResult Scale(const CQVPoint<double>* pivot, double ratio) const;
    virtual CResult Scale(const CQVPoint<double>& pivot, double ratio) const;
    virtual CResult Scale(const CQVPoint<float>* pivot, double ratio) const;
    virtual CResult Scale(const CQVPoint<float>& pivot, double ratio) const;
    virtual CResult Scale(const CQVPoint<long long>* pivot, double ratio) const;
    virtual CResult Scale(const CQVPoint<long long>& pivot, double ratio) const;
    virtual CResult Scale(const CQVPoint<int>* pivot, double ratio) const;
    virtual CResult Scale(const CQVPoint<int>& pivot, double ratio) const;
    virtual CResult Scale(double pivotX, double pivotY, double ratio) const;
    virtual CResult Scale(float pivotX, float pivotY, double ratio) const;
    virtual CResult Scale(long long pivotX, long long pivotY, double ratio) const;
    virtual CResult Scale(int pivotX, int pivotY, double ratio) const;
    virtual CResult Scale(double ratio) const;
    virtual CResult Scale(const CQVPoint<double>* pivot, double ratioX, double ratioY) const;
    virtual CResult Scale(const CQVPoint<double>& pivot, double ratioX, double ratioY) const;
    virtual CResult Scale(const CQVPoint<float>* pivot, double ratioX, double ratioY) const;
    virtual CResult Scale(const CQVPoint<float>& pivot, double ratioX, double ratioY) const;
    virtual CResult Scale(const CQVPoint<long long>* pivot, double ratioX, double ratioY) const;
    virtual CResult Scale(const CQVPoint<long long>& pivot, double ratioX, double ratioY) const;
    virtual CResult Scale(const CQVPoint<int>* pivot, double ratioX, double ratioY) const;
    virtual CResult Scale(const CQVPoint<int>& pivot, double ratioX, double ratioY) const;
    virtual CResult Scale(double pivotX, double pivotY, double ratioX, double ratioY) const;
    virtual CResult Scale(float pivotX, float pivotY, double ratioX, double ratioY) const;
    virtual CResult Scale(long long pivotX, long long pivotY, double ratioX, double ratioY) const;
    virtual CResult Scale(int pivotX, int pivotY, double ratioX, double ratioY) const;
    virtual CResult Scale(double ratioX, double ratioY) const;

    // Extend: master Extend(double left, double top, double right, double bottom), which inflates.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Extend, CQVRect)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Extend, CQVLine)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Extend, CQVPoint)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Extend, Base::TRect)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Extend, Base::TPoint)
    virtual CResult Extend(double left, double top, double right, double bottom) const;
    virtual CResult Extend(float a, float b, float c, float d) const;
    virtual CResult Extend(long long a, long long b, long long c, long long d) const;
    virtual CResult Extend(int a, int b, int c, int d) const;
    virtual CResult Extend(double a, double b) const;
    virtual CResult Extend(float a, float b) const;
    virtual CResult Extend(long long a, long long b) const;
    virtual CResult Extend(int a, int b) const;
    virtual CResult Extend(double a) const;
    virtual CResult Extend(float a) const;
    virtual CResult Extend(long long a) const;
    virtual CResult Extend(int a) const;

    // Collision: false by default; the general form dispatches by the argument's kind and type.
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVPointArray)
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVFigureArray)
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVComplexRegion)
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVRegion)
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVBezierQuarticCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVBezierCubicCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVBezierQuadraticCurve)
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVCubicSpline)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, CQVDoughnut)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, CQVEllipse)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, CQVCircle)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, CQVQuad)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, CQVRoundRect)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, CQVRect)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, CQVLine)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, CQVPoint)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, Base::TRect)
    PIXORIA_FIGURE_TYPED_FORMS(bool, IsCollision, Base::TPoint)
    PIXORIA_FIGURE_PLAIN_FORMS(bool, IsCollision, CQVFigure)

    // Intersection figures into a figure array: EResult_DidNotImplement by default.
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, GetIntersection, CQVFigureArray, , CQVFigureArray* result)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, GetIntersection, CQVComplexRegion, , CQVFigureArray* result)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, GetIntersection, CQVBezierQuarticCurve, , CQVFigureArray* result)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, GetIntersection, CQVBezierCubicCurve, , CQVFigureArray* result)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, GetIntersection, CQVBezierQuadraticCurve, , CQVFigureArray* result)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, GetIntersection, CQVCubicSpline, , CQVFigureArray* result)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, GetIntersection, CQVRegion, , CQVFigureArray* result)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, GetIntersection, CQVDoughnut, , CQVFigureArray* result)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, GetIntersection, CQVEllipse, , CQVFigureArray* result)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, GetIntersection, CQVCircle, , CQVFigureArray* result)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, GetIntersection, CQVQuad, , CQVFigureArray* result)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, GetIntersection, CQVRoundRect, , CQVFigureArray* result)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, GetIntersection, CQVRect, , CQVFigureArray* result)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, GetIntersection, CQVLine, , CQVFigureArray* result)
    PIXORIA_FIGURE_PLAIN_FORMS(CResult, GetIntersection, CQVFigure, , CQVFigureArray* result)

    // Centres and bounds; masters GetCenter(double&, double&), GetCenterOfGravity(double&, double&),
    // GetMinimumEnclosingRectangleCenter(double*, double*) and GetBoundaryRect(double& x4).
    PIXORIA_FIGURE_CENTER_FORMS(GetCenter)
    virtual CQVPoint<double> GetCenter() const;
    PIXORIA_FIGURE_CENTER_FORMS(GetCenterOfGravity)
    virtual CQVPoint<double> GetCenterOfGravity() const;
    PIXORIA_FIGURE_CENTER_FORMS(GetMinimumEnclosingRectangleCenter)
    virtual CQVPoint<double> GetMinimumEnclosingRectangleCenter() const;
    virtual CResult GetBoundaryRect(CQVRect<double>* rect) const;
    virtual CResult GetBoundaryRect(CQVRect<double>& rect) const;
    virtual CResult GetBoundaryRect(CQVRect<float>* rect) const;
    virtual CResult GetBoundaryRect(CQVRect<float>& rect) const;
    virtual CResult GetBoundaryRect(CQVRect<long long>* rect) const;
    virtual CResult GetBoundaryRect(CQVRect<long long>& rect) const;
    virtual CResult GetBoundaryRect(CQVRect<int>* rect) const;
    virtual CResult GetBoundaryRect(CQVRect<int>& rect) const;
    virtual CResult GetBoundaryRect(double* left, double* top, double* right, double* bottom) const;
    virtual CResult GetBoundaryRect(double& left, double& top, double& right, double& bottom) const;
    virtual CResult GetBoundaryRect(float* left, float* top, float* right, float* bottom) const;
    virtual CResult GetBoundaryRect(float& left, float& top, float& right, float& bottom) const;
    virtual CResult GetBoundaryRect(long long* left, long long* top, long long* right, long long* bottom) const;
    virtual CResult GetBoundaryRect(long long& left, long long& top, long long& right, long long& bottom) const;
    virtual CResult GetBoundaryRect(int* left, int* top, int* right, int* bottom) const;
    virtual CResult GetBoundaryRect(int& left, int& top, int& right, int& bottom) const;
    virtual CQVRect<double> GetBoundaryRect() const;

    // Offset and Multiply: masters with two doubles.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Offset, CQVPoint)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Offset, Base::TPoint)
    virtual CResult Offset(double x, double y) const;
    virtual CResult Offset(float x, float y) const;
    virtual CResult Offset(long long x, long long y) const;
    virtual CResult Offset(int x, int y) const;
    virtual CResult Offset(double value) const;
    virtual CResult Offset(float value) const;
    virtual CResult Offset(long long value) const;
    virtual CResult Offset(int value) const;
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Multiply, CQVPoint)
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Multiply, Base::TPoint)
    virtual CResult Multiply(double x, double y) const;
    virtual CResult Multiply(float x, float y) const;
    virtual CResult Multiply(long long x, long long y) const;
    virtual CResult Multiply(int x, int y) const;
    virtual CResult Multiply(double value) const;
    virtual CResult Multiply(float value) const;
    virtual CResult Multiply(long long value) const;
    virtual CResult Multiply(int value) const;

    // Raster runs: masters per container with a clip rectangle (null: none); each has a twin that
    // takes the clip by reference. The size forms clip to (0, 0, size.x, size.y).
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TPoint3<int>>* runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TPoint3<int>>& runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<double>>* runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<double>>& runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<float>>* runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<float>>& runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<long long>>* runs,
                                    const CQVRect<long long>* clip = nullptr, bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<long long>>& runs,
                                    const CQVRect<long long>* clip = nullptr, bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<int>>* runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<int>>& runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<double>>* runs, const CQVPoint<long long>* size,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<double>>& runs, const CQVPoint<long long>* size,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<float>>* runs, const CQVPoint<long long>* size,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<float>>& runs, const CQVPoint<long long>* size,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<long long>>* runs, const CQVPoint<long long>* size,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<long long>>& runs, const CQVPoint<long long>* size,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<int>>* runs, const CQVPoint<long long>* size,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(Base::CQVArray<Base::TRect<int>>& runs, const CQVPoint<long long>* size,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(CQVFigureArray* runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(CQVFigureArray& runs, const CQVRect<long long>* clip = nullptr,
                                    bool flag = false) const;
    virtual CResult GetRasterRegion(CQVFigureArray* runs, const CQVPoint<long long>* size, bool flag = false) const;
    virtual CResult GetRasterRegion(CQVFigureArray& runs, const CQVPoint<long long>* size, bool flag = false) const;

    // Set from another figure (the root copies the attribute object), an image page or an image (the
    // rectangle covering it, through the kind's own Set from a figure).
    virtual CResult Set(const CQVFigure* figure) const;
    virtual CResult Set(const CQVFigure& figure) const;
    virtual CResult Set(const Base::CQVImagePage* page) const;
    virtual CResult Set(const Base::CQVImagePage& page) const;
    virtual CResult Set(const Base::CQVImage* image) const;
    virtual CResult Set(const Base::CQVImage& image) const;

    // Region operations: the results are regions; by default both figures become regions.
    PIXORIA_FIGURE_REGION_OPERATION(GetRegionOfIntersection)
    PIXORIA_FIGURE_REGION_OPERATION(GetRegionOfUnion)
    PIXORIA_FIGURE_REGION_OPERATION(GetRegionOfSubtraction)
    PIXORIA_FIGURE_REGION_OPERATION(GetRegionOfExclusiveOr)

    // Rotate (degrees) and Flip about a pivot (by default the centre); masters with two doubles.
    PIXORIA_FIGURE_PIVOT_FORMS(Rotate, double)
    PIXORIA_FIGURE_PIVOT_FORMS(Flip, EFigureFlipDirection)
    // Warp: the figure mapped by the correspondence of the source and target points into result.
    virtual CResult Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result,
                         EWarpingType type = EWarpingType_Perspective, int value = 0) const;
    virtual CResult Warp(const CQVPointArray& source, const CQVPointArray& target, CQVFigureArray* result,
                         EWarpingType type = EWarpingType_Perspective, int value = 0) const;
    virtual CResult Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray& result,
                         EWarpingType type = EWarpingType_Perspective, int value = 0) const;
    virtual CResult Warp(const CQVPointArray& source, const CQVPointArray& target, CQVFigureArray& result,
                         EWarpingType type = EWarpingType_Perspective, int value = 0) const;
    virtual CResult Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result,
                         EWarpingType type = EWarpingType_Perspective) const;
    virtual CResult Warp(const CQVQuad<double>& source, const CQVQuad<double>& target, CQVFigureArray* result,
                         EWarpingType type = EWarpingType_Perspective) const;
    virtual CResult Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray& result,
                         EWarpingType type = EWarpingType_Perspective) const;
    virtual CResult Warp(const CQVQuad<double>& source, const CQVQuad<double>& target, CQVFigureArray& result,
                         EWarpingType type = EWarpingType_Perspective) const;

    // Morphology: an elliptic element computed here; other elements by registered functions.
    PIXORIA_FIGURE_MORPHOLOGY(Dilate)
    PIXORIA_FIGURE_MORPHOLOGY(Erode)
    PIXORIA_FIGURE_MORPHOLOGY(Open)
    PIXORIA_FIGURE_MORPHOLOGY(Close)

    // A band of the given width centred on every outline.
    virtual CResult GetOutlinedFigure(double width, CQVFigureArray* result) const;
    virtual CResult GetOutlinedFigure(double width, CQVFigureArray& result) const;
    // Exchanges the attribute objects; kinds exchange their geometry as well.
    virtual CResult Swap(CQVFigure* other) const;
    virtual CResult Swap(CQVFigure& other) const;
    // Minimum enclosing rectangle as a quadrilateral: master with CQVQuad<double>*.
    PIXORIA_FIGURE_SHAPE_FORMS(GetMinimumEnclosingRectangle, CQVQuad)
    virtual CQVQuad<double> GetMinimumEnclosingRectangle() const;
    PIXORIA_FIGURE_SHAPE_FORMS(GetMinimumEnclosingCircle, CQVCircle, , long long count = 0, double factor = 3.0)
    virtual CQVCircle<double> GetMinimumEnclosingCircle(long long count = 0, double factor = 3.0) const;
    PIXORIA_FIGURE_SHAPE_FORMS(GetMinimumEnclosingEllipse, CQVEllipse, , long long count = 0, double factor = 3.0)
    virtual CQVEllipse<double> GetMinimumEnclosingEllipse(long long count = 0, double factor = 3.0) const;
    PIXORIA_FIGURE_SHAPE_FORMS(GetMaximumInscribedCircle, CQVCircle)
    virtual CQVCircle<double> GetMaximumInscribedCircle() const;

    // Contour pixels and sampling along the figure's segments.
    virtual CResult GetRasterContour(CQVPointArray* contour, bool reduce = false) const;
    virtual CResult GetRasterContour(CQVFigureArray* contour, bool reduce = false) const;
    virtual CResult GetRasterContour(Base::CQVArray<Base::TPoint<int>>* contour, bool reduce = false) const;
    virtual CResult GetSamplingPointsOnSegment(double step, CQVPointArray* points) const;
    virtual CResult GetSamplingPointsOnSegment(double step, CQVPointArray& points) const;
    virtual CResult GetSamplingPointsOnSegment(double step, CQVFigureArray* points) const;
    virtual CResult GetSamplingPointsOnSegment(double step, CQVFigureArray& points) const;
    virtual CResult GetSamplingVectorOnSegment(double step, CQVPointArray* points) const;
    virtual CResult GetSamplingVectorOnSegment(double step, CQVPointArray& points) const;
    virtual CResult GetSamplingVectorOnSegment(double step, CQVFigureArray* points) const;
    virtual CResult GetSamplingVectorOnSegment(double step, CQVFigureArray& points) const;
    virtual CResult GetConvexHull(CQVComplexRegion* hull) const;
    virtual CResult GetConvexHull(CQVRegion* hull) const;
    virtual CResult GetEstimatedLine(CQVFigureArray* result) const;
    virtual CResult GetEstimatedLine(CQVFigureArray& result) const;
    virtual CResult GetSkeleton(CQVFigureArray* paths, double factor = 1.0, CQVPointArray* junctions = nullptr) const;
    virtual CResult GetSkeleton(CQVFigureArray& paths, double factor, CQVPointArray& junctions) const;
    virtual double GetMinimumThickness(double ratio = 0.0) const;
    virtual double GetMaximumThickness(double ratio = 0.0) const;
    virtual CResult GetPointsOfMinimumThickness(CQVPointArray* points, double ratio = 0.0) const;
    virtual CResult GetPointsOfMinimumThickness(CQVPointArray& points, double ratio = 0.0) const;
    virtual CResult GetPointsOfMaximumThickness(CQVPointArray* points, double ratio = 0.0) const;
    virtual CResult GetPointsOfMaximumThickness(CQVPointArray& points, double ratio = 0.0) const;

    // Distances: built on the points of minimum and maximum distance, which the kinds provide.
    virtual CResult GetMinimumDistance(const CQVFigure* other, double* distance) const;
    virtual CResult GetMinimumDistance(const CQVFigure& other, double& distance) const;
    virtual double GetMinimumDistance(const CQVFigure* other) const;
    virtual double GetMinimumDistance(const CQVFigure& other) const;
    virtual CResult GetMaximumDistance(const CQVFigure* other, double* distance) const;
    virtual CResult GetMaximumDistance(const CQVFigure& other, double& distance) const;
    virtual double GetMaximumDistance(const CQVFigure* other) const;
    virtual double GetMaximumDistance(const CQVFigure& other) const;
    virtual CResult GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const;
    virtual CResult GetPointsOfMinimumDistance(const CQVFigure& other, CQVPointArray* points) const;
    virtual CResult GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const;
    virtual CResult GetPointsOfMaximumDistance(const CQVFigure& other, CQVPointArray* points) const;
    // The index path of the nearest (farthest) element: this figure is the only candidate (index 0);
    // with subIndices, the winning element of other follows.
    virtual CResult GetIndexOfMinimumDistance(const CQVFigure* other, CQVFigureArray* indices, bool descendThis = false,
                                              bool descend = false, CQVFigureArray* subIndices = nullptr) const;
    virtual CResult GetIndexOfMinimumDistance(const CQVFigure& other, CQVFigureArray& indices, bool descendThis = false,
                                              bool descend = false, CQVFigureArray* subIndices = nullptr) const;
    virtual CResult GetIndexOfMaximumDistance(const CQVFigure* other, CQVFigureArray* indices, bool descendThis = false,
                                              bool descend = false, CQVFigureArray* subIndices = nullptr) const;
    virtual CResult GetIndexOfMaximumDistance(const CQVFigure& other, CQVFigureArray& indices, bool descendThis = false,
                                              bool descend = false, CQVFigureArray* subIndices = nullptr) const;

    // Holes of region-like figures; the root has none.
    virtual CQVFigureArray* GetHoles() const;
    virtual CResult SetHoles(const CQVFigure& holes) const;
    virtual CResult SetHoles(const CQVFigure* holes) const;
    virtual CResult AddHole(const CQVFigure& hole) const;
    virtual CResult AddHole(const CQVFigure* hole) const;
    virtual CResult RemoveHole(long long index) const;
    virtual void ClearHoles() const;
    virtual bool HasHoles() const;

    // Selection and removal of figures by a query expression (figure arrays and point lists).
    virtual CResult GetFigure(const Base::CQVString<wchar_t>* expression, CQVFigureArray* selected,
                              Base::CQVString<wchar_t>* message, CQVFigureArray* rest, bool recursive) const;
    virtual CResult GetFigure(const Base::CQVString<wchar_t>& expression, CQVFigureArray* selected,
                              Base::CQVString<wchar_t>* message, CQVFigureArray* rest, bool recursive) const;
    virtual CResult GetFigure(const Base::CQVString<wchar_t>* expression, CQVFigureArray& selected,
                              Base::CQVString<wchar_t>* message, CQVFigureArray* rest, bool recursive) const;
    virtual CResult GetFigure(const Base::CQVString<wchar_t>& expression, CQVFigureArray& selected,
                              Base::CQVString<wchar_t>* message, CQVFigureArray* rest, bool recursive) const;
    virtual CResult GetFigure(const Base::CQVString<wchar_t>* expression, CQVFigureArray* selected,
                              Base::CQVString<wchar_t>* message = nullptr, bool recursive = false) const;
    virtual CResult GetFigure(const Base::CQVString<wchar_t>& expression, CQVFigureArray* selected,
                              Base::CQVString<wchar_t>* message = nullptr, bool recursive = false) const;
    virtual CResult GetFigure(const Base::CQVString<wchar_t>* expression, CQVFigureArray& selected,
                              Base::CQVString<wchar_t>* message = nullptr, bool recursive = false) const;
    virtual CResult GetFigure(const Base::CQVString<wchar_t>& expression, CQVFigureArray& selected,
                              Base::CQVString<wchar_t>* message = nullptr, bool recursive = false) const;
    virtual CResult RemoveFigure(const Base::CQVString<wchar_t>* expression, Base::CQVString<wchar_t>* message,
                                 bool recursive) const;
    virtual CResult RemoveFigure(const Base::CQVString<wchar_t>& expression, Base::CQVString<wchar_t>* message,
                                 bool recursive) const;
    virtual CResult RemoveFigure(const Base::CQVString<wchar_t>* expression,
                                 Base::CQVString<wchar_t>* message = nullptr) const;
    virtual CResult RemoveFigure(const Base::CQVString<wchar_t>& expression,
                                 Base::CQVString<wchar_t>* message = nullptr) const;

    // The attribute object itself.
    virtual const CQVFigureAttribute* GetFigureAttribute() const;
    virtual CResult SetFigureAttribute(const CQVFigureAttribute* attribute) const;
    virtual CResult SetFigureAttribute(const CQVFigureAttribute& attribute) const;
    virtual CResult ClearFigureAttribute() const;
    virtual bool AllocateFigureAttribute() const;
    virtual bool FreeFigureAttribute() const;

    // User key/value pairs and the attribute text INFO[...] with the elements of the figure's kind.
    CResult SetAttributeValue(const Base::CQVString<wchar_t>& key, const Base::CQVString<wchar_t>& value) const;
    CResult GetAttributeValue(const Base::CQVString<wchar_t>& key, Base::CQVString<wchar_t>& value) const;
    CResult GetAttributeKeys(Base::CQVArray<Base::CQVString<wchar_t>>* keys) const;
    CResult GetAttributeKeys(Base::CQVArray<Base::CQVString<wchar_t>>& keys) const;
    CResult RemoveAttributeValue(const Base::CQVString<wchar_t>& key) const;
    CResult ClearAttributeValues() const;
    CResult GetAttributeString(Base::CQVString<wchar_t>& text) const;
    CResult SetAttributeString(const Base::CQVString<wchar_t>& text) const;

protected:
    // The attribute elements of the figure's kind, each with a leading ',' (regions: RT; text
    // figures: the font settings); empty by default.
    virtual Base::CQVString<wchar_t> GetKindAttributeElements() const;
    // Takes the kind's elements out of the user values just read into the attribute object.
    virtual void TakeKindAttributeValues() const;
    // The attribute object, created when missing; null when it cannot be allocated.
    CQVFigureAttribute* Attribute() const;
    // The attribute object without creating it.
    CQVFigureAttribute* AttributeOrNull() const { return m_attribute; }
    // Exchanges the attribute objects of two figures.
    void SwapAttribute(const CQVFigure& other) const;

private:
    mutable CQVFigureAttribute* m_attribute = nullptr;
};
} // namespace Foundation
} // namespace PixoriaLib
