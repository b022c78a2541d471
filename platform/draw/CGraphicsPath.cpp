#include "CGraphicsPath.h"

#include <cmath>

#include "CVectorPath.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
constexpr double Degrees = 3.14159265358979323846 / 180.0;
}

CGraphicsPath::CGraphicsPath(EFillMode fillMode) : m_fillMode(fillMode), m_path(std::make_unique<CVectorPath>())
{
}

CGraphicsPath::~CGraphicsPath() = default;

CGraphicsPath::CGraphicsPath(const CGraphicsPath& other)
    : m_fillMode(other.m_fillMode), m_path(std::make_unique<CVectorPath>(*other.m_path)),
      m_figureOpen(other.m_figureOpen)
{
}

CGraphicsPath& CGraphicsPath::operator=(const CGraphicsPath& other)
{
    if(this != &other)
    {
        m_fillMode = other.m_fillMode;
        m_path = std::make_unique<CVectorPath>(*other.m_path);
        m_figureOpen = other.m_figureOpen;
    }
    return *this;
}

void CGraphicsPath::LineToFigure(double x, double y)
{
    if(m_figureOpen)
    {
        m_path->LineTo(x, y);
    }
    else
    {
        m_path->MoveTo(x, y);
        m_figureOpen = true;
    }
}

void CGraphicsPath::StartFigure()
{
    m_figureOpen = false;
}

void CGraphicsPath::CloseFigure()
{
    if(m_figureOpen)
    {
        m_path->Close();
    }
    m_figureOpen = false;
}

void CGraphicsPath::AddLine(float x1, float y1, float x2, float y2)
{
    LineToFigure(x1, y1);
    m_path->LineTo(x2, y2);
}

void CGraphicsPath::AddLines(const SPointF* points, int count)
{
    for(int i = 0; points != nullptr && i < count; ++i)
    {
        LineToFigure(points[i].x, points[i].y);
    }
}

void CGraphicsPath::AddBezier(SPointF p1, SPointF p2, SPointF p3, SPointF p4)
{
    LineToFigure(p1.x, p1.y);
    m_path->CubicTo(p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
}

void CGraphicsPath::AddArc(const SRectF& box, float startAngle, float sweepAngle)
{
    const double cx = (static_cast<double>(box.left) + box.right) / 2;
    const double cy = (static_cast<double>(box.top) + box.bottom) / 2;
    const double rx = (static_cast<double>(box.right) - box.left) / 2;
    const double ry = (static_cast<double>(box.bottom) - box.top) / 2;
    // Angles of the box's ellipse as seen from its centre, turned into the ellipse's parameter.
    auto parameter = [rx, ry](double degrees) {
        const double angle = degrees * Degrees;
        return std::atan2(std::sin(angle) * rx, std::cos(angle) * ry);
    };
    const double start = parameter(startAngle);
    double end = parameter(static_cast<double>(startAngle) + sweepAngle);
    const double sweep = static_cast<double>(sweepAngle) * Degrees;
    double delta = end - start;
    if(std::fabs(sweep) >= 2 * 3.14159265358979323846)
    {
        delta = sweep;
    }
    else if(sweep > 0 && delta < 0)
    {
        delta += 2 * 3.14159265358979323846;
    }
    else if(sweep < 0 && delta > 0)
    {
        delta -= 2 * 3.14159265358979323846;
    }
    if(!m_figureOpen)
    {
        m_path->ArcTo(cx, cy, rx, ry, start, delta);
        m_figureOpen = true;
    }
    else
    {
        m_path->ArcTo(cx, cy, rx, ry, start, delta);
    }
}

void CGraphicsPath::AddRectangle(const SRectF& rect)
{
    m_figureOpen = false;
    m_path->AddRect(rect.left, rect.top, rect.right, rect.bottom);
}

void CGraphicsPath::AddRoundedRectangle(const SRectF& rect, float radiusX, float radiusY)
{
    m_figureOpen = false;
    m_path->AddRoundedRect(rect.left, rect.top, rect.right, rect.bottom, radiusX, radiusY);
}

void CGraphicsPath::AddEllipse(const SRectF& box)
{
    m_figureOpen = false;
    m_path->AddEllipse((static_cast<double>(box.left) + box.right) / 2, (static_cast<double>(box.top) + box.bottom) / 2,
                       (static_cast<double>(box.right) - box.left) / 2,
                       (static_cast<double>(box.bottom) - box.top) / 2);
}

void CGraphicsPath::AddPie(const SRectF& box, float startAngle, float sweepAngle)
{
    m_figureOpen = false;
    m_path->MoveTo((static_cast<double>(box.left) + box.right) / 2, (static_cast<double>(box.top) + box.bottom) / 2);
    m_figureOpen = true;
    AddArc(box, startAngle, sweepAngle);
    CloseFigure();
}

void CGraphicsPath::AddPolygon(const SPointF* points, int count)
{
    if(points == nullptr || count < 2)
    {
        return;
    }
    m_figureOpen = false;
    AddLines(points, count);
    CloseFigure();
}

void CGraphicsPath::Reset()
{
    m_path = std::make_unique<CVectorPath>();
    m_figureOpen = false;
}

SRectF CGraphicsPath::GetBounds() const
{
    const SRectD bounds = m_path->ControlBounds();
    return SRectF{static_cast<float>(bounds.left), static_cast<float>(bounds.top), static_cast<float>(bounds.right),
                  static_cast<float>(bounds.bottom)};
}

bool CGraphicsPath::IsEmpty() const
{
    return m_path->IsEmpty();
}
} // namespace Draw
} // namespace PixoriaLib
