#include "CVectorPath.h"

#include <algorithm>
#include <cmath>

namespace PixoriaLib
{
namespace Draw
{
namespace
{
constexpr double Pi = 3.14159265358979323846;

void FlattenCubic(SPointD p0, SPointD p1, SPointD p2, SPointD p3, double tolerance, std::vector<SPointD>& out)
{
    // Enough segments that the deviation stays below the tolerance (second-difference bound).
    const double ddx = std::max(std::fabs(p0.x - 2 * p1.x + p2.x), std::fabs(p1.x - 2 * p2.x + p3.x));
    const double ddy = std::max(std::fabs(p0.y - 2 * p1.y + p2.y), std::fabs(p1.y - 2 * p2.y + p3.y));
    const double dd = std::sqrt(ddx * ddx + ddy * ddy);
    int segments = static_cast<int>(std::ceil(std::sqrt(0.75 * dd / std::max(tolerance, 1e-6))));
    segments = std::clamp(segments, 1, 1000);
    for(int i = 1; i <= segments; ++i)
    {
        const double t = static_cast<double>(i) / segments;
        const double u = 1.0 - t;
        const double a = u * u * u;
        const double b = 3 * u * u * t;
        const double c = 3 * u * t * t;
        const double d = t * t * t;
        out.push_back(SPointD{a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
}
} // namespace

SMatrix2D SMatrix2D::Then(const SMatrix2D& next) const
{
    SMatrix2D result;
    result.m11 = m11 * next.m11 + m12 * next.m21;
    result.m12 = m11 * next.m12 + m12 * next.m22;
    result.m21 = m21 * next.m11 + m22 * next.m21;
    result.m22 = m21 * next.m12 + m22 * next.m22;
    result.dx = dx * next.m11 + dy * next.m21 + next.dx;
    result.dy = dx * next.m12 + dy * next.m22 + next.dy;
    return result;
}

bool SMatrix2D::Invert(SMatrix2D& inverse) const
{
    const double determinant = m11 * m22 - m12 * m21;
    if(determinant == 0.0 || !std::isfinite(determinant))
    {
        return false;
    }
    inverse.m11 = m22 / determinant;
    inverse.m12 = -m12 / determinant;
    inverse.m21 = -m21 / determinant;
    inverse.m22 = m11 / determinant;
    inverse.dx = -(dx * inverse.m11 + dy * inverse.m21);
    inverse.dy = -(dx * inverse.m12 + dy * inverse.m22);
    return true;
}

double SMatrix2D::MaxScale() const
{
    const double a = m11 * m11 + m12 * m12;
    const double b = m21 * m21 + m22 * m22;
    const double c = m11 * m21 + m12 * m22;
    const double root = std::sqrt((a - b) * (a - b) / 4 + c * c);
    return std::sqrt((a + b) / 2 + root);
}

void CVectorPath::EnsureFigure()
{
    if(!m_hasCurrent)
    {
        MoveTo(0, 0);
    }
}

void CVectorPath::MoveTo(double x, double y)
{
    m_verbs.push_back(EVerb::Move);
    m_points.push_back(SPointD{x, y});
    m_current = m_start = SPointD{x, y};
    m_hasCurrent = true;
}

void CVectorPath::LineTo(double x, double y)
{
    if(!m_hasCurrent)
    {
        MoveTo(x, y);
        return;
    }
    m_verbs.push_back(EVerb::Line);
    m_points.push_back(SPointD{x, y});
    m_current = SPointD{x, y};
}

void CVectorPath::CubicTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    EnsureFigure();
    m_verbs.push_back(EVerb::Cubic);
    m_points.push_back(SPointD{x1, y1});
    m_points.push_back(SPointD{x2, y2});
    m_points.push_back(SPointD{x3, y3});
    m_current = SPointD{x3, y3};
}

void CVectorPath::QuadraticTo(double x1, double y1, double x2, double y2)
{
    EnsureFigure();
    const SPointD p0 = m_current;
    CubicTo(p0.x + 2.0 / 3.0 * (x1 - p0.x), p0.y + 2.0 / 3.0 * (y1 - p0.y), x2 + 2.0 / 3.0 * (x1 - x2),
            y2 + 2.0 / 3.0 * (y1 - y2), x2, y2);
}

void CVectorPath::Close()
{
    if(!m_hasCurrent)
    {
        return;
    }
    m_verbs.push_back(EVerb::Close);
    m_current = m_start;
    m_hasCurrent = false;
}

void CVectorPath::ArcTo(double cx, double cy, double rx, double ry, double startAngle, double sweep)
{
    const SPointD start{cx + rx * std::cos(startAngle), cy + ry * std::sin(startAngle)};
    if(m_hasCurrent)
    {
        LineTo(start.x, start.y);
    }
    else
    {
        MoveTo(start.x, start.y);
    }
    if(sweep == 0.0)
    {
        return;
    }
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (Pi / 4) - 1e-9)));
    const double step = sweep / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double angle = startAngle;
    for(int i = 0; i < pieces; ++i)
    {
        const double a0 = angle;
        const double a1 = angle + step;
        const double c0 = std::cos(a0);
        const double s0 = std::sin(a0);
        const double c1 = std::cos(a1);
        const double s1 = std::sin(a1);
        CubicTo(cx + rx * (c0 - k * s0), cy + ry * (s0 + k * c0), cx + rx * (c1 + k * s1), cy + ry * (s1 - k * c1),
                cx + rx * c1, cy + ry * s1);
        angle = a1;
    }
}

void CVectorPath::AddRect(double left, double top, double right, double bottom)
{
    MoveTo(left, top);
    LineTo(right, top);
    LineTo(right, bottom);
    LineTo(left, bottom);
    Close();
}

void CVectorPath::AddEllipse(double cx, double cy, double rx, double ry)
{
    m_hasCurrent = false;
    ArcTo(cx, cy, rx, ry, 0.0, 2 * Pi);
    Close();
}

void CVectorPath::AddRoundedRect(double left, double top, double right, double bottom, double rx, double ry)
{
    rx = std::clamp(rx, 0.0, (right - left) / 2);
    ry = std::clamp(ry, 0.0, (bottom - top) / 2);
    if(rx <= 0.0 || ry <= 0.0)
    {
        AddRect(left, top, right, bottom);
        return;
    }
    m_hasCurrent = false;
    MoveTo(left + rx, top);
    LineTo(right - rx, top);
    ArcTo(right - rx, top + ry, rx, ry, -Pi / 2, Pi / 2);
    LineTo(right, bottom - ry);
    ArcTo(right - rx, bottom - ry, rx, ry, 0.0, Pi / 2);
    LineTo(left + rx, bottom);
    ArcTo(left + rx, bottom - ry, rx, ry, Pi / 2, Pi / 2);
    LineTo(left, top + ry);
    ArcTo(left + rx, top + ry, rx, ry, Pi, Pi / 2);
    Close();
}

void CVectorPath::Append(const CVectorPath& other)
{
    m_verbs.insert(m_verbs.end(), other.m_verbs.begin(), other.m_verbs.end());
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    m_current = other.m_current;
    m_start = other.m_start;
    m_hasCurrent = other.m_hasCurrent;
}

CVectorPath CVectorPath::Transformed(const SMatrix2D& matrix) const
{
    CVectorPath result = *this;
    for(SPointD& point : result.m_points)
    {
        point = matrix.Apply(point);
    }
    result.m_current = matrix.Apply(m_current);
    result.m_start = matrix.Apply(m_start);
    return result;
}

SRectD CVectorPath::ControlBounds() const
{
    if(m_points.empty())
    {
        return SRectD{};
    }
    SRectD bounds{m_points[0].x, m_points[0].y, m_points[0].x, m_points[0].y};
    for(const SPointD& point : m_points)
    {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    return bounds;
}

void CVectorPath::Flatten(double tolerance, std::vector<SPolyline>& polylines) const
{
    size_t index = 0;
    SPolyline* current = nullptr;
    for(EVerb verb : m_verbs)
    {
        switch(verb)
        {
        case EVerb::Move:
            polylines.emplace_back();
            current = &polylines.back();
            current->points.push_back(m_points[index++]);
            break;
        case EVerb::Line:
            if(current != nullptr)
            {
                current->points.push_back(m_points[index]);
            }
            ++index;
            break;
        case EVerb::Cubic:
            if(current != nullptr)
            {
                FlattenCubic(current->points.back(), m_points[index], m_points[index + 1], m_points[index + 2],
                             tolerance, current->points);
            }
            index += 3;
            break;
        case EVerb::Close:
            if(current != nullptr)
            {
                current->closed = true;
            }
            current = nullptr;
            break;
        }
    }
}
} // namespace Draw
} // namespace PixoriaLib
