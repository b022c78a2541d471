// Values of the vector drawing interface: points, sizes, rectangles, colours, transforms, curve
// segments and the enumerations of figures, fills, strokes and anti-aliasing. Coordinates are
// device-independent pixels (one pixel at 96 DPI).
#pragma once

#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
struct SPointF
{
    float x = 0.0f;
    float y = 0.0f;
};

struct SSizeF
{
    float width = 0.0f;
    float height = 0.0f;
};

struct SRectF
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

struct SRoundedRectF
{
    SRectF rect;
    float radiusX = 0.0f;
    float radiusY = 0.0f;
};

struct SEllipseF
{
    SPointF point;
    float radiusX = 0.0f;
    float radiusY = 0.0f;
};

// Colour channels from 0 to 1, alpha not premultiplied.
struct SColorF
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

// Affine transform in row-vector form: x' = x * m11 + y * m21 + dx, y' = x * m12 + y * m22 + dy.
struct SMatrix3x2F
{
    float m11 = 1.0f;
    float m12 = 0.0f;
    float m21 = 0.0f;
    float m22 = 1.0f;
    float dx = 0.0f;
    float dy = 0.0f;

    static SMatrix3x2F Identity() { return SMatrix3x2F(); }
    static SMatrix3x2F Translation(float x, float y);
    static SMatrix3x2F Scale(float x, float y, SPointF center = SPointF());
    // Clockwise on the screen (y down) for positive angles, around the centre.
    static SMatrix3x2F Rotation(float degrees, SPointF center = SPointF());
    static SMatrix3x2F Skew(float degreesX, float degreesY, SPointF center = SPointF());

    bool IsIdentity() const;
    bool Invert();
    SPointF TransformPoint(SPointF point) const;
    // This transform followed by other.
    SMatrix3x2F operator*(const SMatrix3x2F& other) const;
};

struct SBezierSegment
{
    SPointF point1;
    SPointF point2;
    SPointF point3;
};

struct SQuadraticBezierSegment
{
    SPointF point1;
    SPointF point2;
};

enum class ESweepDirection
{
    CounterClockwise,
    Clockwise
};

enum class EArcSize
{
    Small,
    Large
};

// An elliptic arc from the current point to point, on an ellipse of the given radii turned by
// rotationAngle degrees.
struct SArcSegment
{
    SPointF point;
    SSizeF size;
    float rotationAngle = 0.0f;
    ESweepDirection sweepDirection = ESweepDirection::Clockwise;
    EArcSize arcSize = EArcSize::Small;
};

enum class EFigureBegin
{
    Filled,
    Hollow
};

enum class EFigureEnd
{
    Open,
    Closed
};

enum class EFillMode
{
    Alternate,
    Winding
};

enum class ECombineMode
{
    Union,
    Intersect,
    Xor,
    Exclude
};

enum class EGeometryRelation
{
    Unknown,
    Disjoint,
    IsContained,
    Contains,
    Overlap
};

enum class EGeometrySimplification
{
    CubicsAndLines,
    Lines
};

enum class ECapStyle
{
    Flat,
    Square,
    Round,
    Triangle
};

enum class ELineJoinStyle
{
    Miter,
    Bevel,
    Round,
    MiterOrBevel
};

// Dash patterns in multiples of the stroke width: Dash 2 on 2 off, Dot 0 on 2 off, DashDot and
// DashDotDot combine them; Custom uses the lengths given.
enum class EDashStyle
{
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
    Custom
};

enum class EAntialiasMode
{
    PerPrimitive,
    Aliased
};

enum class ETextAntialiasMode
{
    Default,
    Grayscale,
    Aliased
};

enum class EBitmapInterpolation
{
    NearestNeighbor,
    Linear
};

// The tolerance curves are flattened with when none is given.
constexpr float DefaultFlatteningTolerance = 0.25f;
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
