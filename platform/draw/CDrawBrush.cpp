#include "CDrawBrush.h"

#include <algorithm>

#include "CVectorCanvas.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
SMatrix2D ToMatrix(const SMatrix3x2F& matrix)
{
    return SMatrix2D{matrix.m11, matrix.m12, matrix.m21, matrix.m22, matrix.dx, matrix.dy};
}
} // namespace

SPaint CSolidColorBrush::ToPaint() const
{
    SPaint paint;
    paint.red = m_color.r;
    paint.green = m_color.g;
    paint.blue = m_color.b;
    paint.alpha = std::clamp(m_color.a * m_opacity, 0.0f, 1.0f);
    return paint;
}

CLinearGradientBrush::CLinearGradientBrush(SPointF start, SPointF end, const std::vector<SGradientStopF>& stops)
    : m_start(start), m_end(end), m_stops(stops)
{
    std::stable_sort(m_stops.begin(), m_stops.end(),
                     [](const SGradientStopF& a, const SGradientStopF& b) { return a.position < b.position; });
}

SPaint CLinearGradientBrush::ToPaint() const
{
    SPaint paint;
    paint.kind = SPaint::EKind::LinearGradient;
    paint.alpha = std::clamp(m_opacity, 0.0f, 1.0f);
    paint.start = SPointD{m_start.x, m_start.y};
    paint.end = SPointD{m_end.x, m_end.y};
    paint.transform = ToMatrix(m_transform);
    for(const SGradientStopF& stop : m_stops)
    {
        paint.stops.push_back(SGradientStop{stop.position, stop.color.r, stop.color.g, stop.color.b, stop.color.a});
    }
    return paint;
}
} // namespace Draw
} // namespace PixoriaLib
