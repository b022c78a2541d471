// A path of straight and cubic segments in double precision, with the flattening and affine
// transforms the drawing code needs. Angles are radians; y grows downwards.
#pragma once

#include <cstdint>
#include <vector>

namespace PixoriaLib
{
namespace Draw
{
struct SPointD
{
    double x = 0.0;
    double y = 0.0;
};

struct SRectD
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    bool IsEmpty() const { return !(right > left) || !(bottom > top); }
};

// Affine transform in row-vector form: x' = x * m11 + y * m21 + dx, y' = x * m12 + y * m22 + dy.
struct SMatrix2D
{
    double m11 = 1.0;
    double m12 = 0.0;
    double m21 = 0.0;
    double m22 = 1.0;
    double dx = 0.0;
    double dy = 0.0;

    SPointD Apply(SPointD point) const
    {
        return SPointD{point.x * m11 + point.y * m21 + dx, point.x * m12 + point.y * m22 + dy};
    }
    // This transform followed by next.
    SMatrix2D Then(const SMatrix2D& next) const;
    bool IsIdentity() const { return m11 == 1.0 && m12 == 0.0 && m21 == 0.0 && m22 == 1.0 && dx == 0.0 && dy == 0.0; }
    bool Invert(SMatrix2D& inverse) const;
    // The largest factor by which the transform stretches a length.
    double MaxScale() const;
};

struct SPolyline
{
    std::vector<SPointD> points;
    bool closed = false;
};

class CVectorPath
{
public:
    enum class EVerb : std::uint8_t
    {
        Move,
        Line,
        Cubic,
        Close
    };

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CubicTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void QuadraticTo(double x1, double y1, double x2, double y2);
    void Close();
    // An elliptic arc around a centre from startAngle over sweep (positive: clockwise on screen);
    // connects to the current point with a line, or starts a figure when there is none.
    void ArcTo(double cx, double cy, double rx, double ry, double startAngle, double sweep);
    void AddRect(double left, double top, double right, double bottom);
    void AddEllipse(double cx, double cy, double rx, double ry);
    void AddRoundedRect(double left, double top, double right, double bottom, double rx, double ry);
    void Append(const CVectorPath& other);

    bool IsEmpty() const { return m_verbs.empty(); }
    bool HasCurrentPoint() const { return m_hasCurrent; }
    SPointD CurrentPoint() const { return m_current; }
    const std::vector<EVerb>& Verbs() const { return m_verbs; }
    const std::vector<SPointD>& Points() const { return m_points; }

    CVectorPath Transformed(const SMatrix2D& matrix) const;
    // Bounds of all points including control points (conservative for curves).
    SRectD ControlBounds() const;
    // Straight segments within tolerance of the curves, one polyline per figure.
    void Flatten(double tolerance, std::vector<SPolyline>& polylines) const;

private:
    void EnsureFigure();

    std::vector<EVerb> m_verbs;
    std::vector<SPointD> m_points;
    SPointD m_current{};
    SPointD m_start{};
    bool m_hasCurrent = false;
};
} // namespace Draw
} // namespace PixoriaLib
