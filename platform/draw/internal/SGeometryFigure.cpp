#include "SGeometryFigure.h"

#include <algorithm>
#include <cmath>

namespace PixoriaLib
{
namespace Draw
{
namespace
{
constexpr double Pi = 3.14159265358979323846;

double VectorAngle(double ux, double uy, double vx, double vy)
{
    const double dot = ux * vx + uy * vy;
    const double length = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
    double angle = std::acos(std::clamp(dot / length, -1.0, 1.0));
    if(ux * vy - uy * vx < 0)
    {
        angle = -angle;
    }
    return angle;
}
// Starts a new subpath of path with the figure's start and segments (left open).
void AddFigure(CVectorPath& path, const SGeometryFigure& figure)
{
    path.MoveTo(figure.start.x, figure.start.y);
    for(const SGeometrySegment& segment : figure.segments)
    {
        if(segment.cubic)
        {
            path.CubicTo(segment.control1.x, segment.control1.y, segment.control2.x, segment.control2.y, segment.end.x,
                         segment.end.y);
        }
        else
        {
            path.LineTo(segment.end.x, segment.end.y);
        }
    }
}
} // namespace

void TransformFigure(SGeometryFigure& figure, const SMatrix2D& matrix)
{
    figure.start = matrix.Apply(figure.start);
    for(SGeometrySegment& segment : figure.segments)
    {
        segment.control1 = matrix.Apply(segment.control1);
        segment.control2 = matrix.Apply(segment.control2);
        segment.end = matrix.Apply(segment.end);
    }
}

CVectorPath FiguresToPath(const std::vector<SGeometryFigure>& figures, bool filledOnly)
{
    CVectorPath path;
    for(const SGeometryFigure& figure : figures)
    {
        if(filledOnly && !figure.filled)
        {
            continue;
        }
        AddFigure(path, figure);
        if(figure.closed || filledOnly)
        {
            path.Close();
        }
    }
    return path;
}

std::vector<SPolyline> FlattenFigures(const std::vector<SGeometryFigure>& figures, double tolerance, bool filledOnly)
{
    std::vector<SPolyline> polylines;
    for(const SGeometryFigure& figure : figures)
    {
        if(filledOnly && !figure.filled)
        {
            continue;
        }
        CVectorPath path;
        AddFigure(path, figure);
        if(figure.closed)
        {
            path.Close();
        }
        path.Flatten(tolerance, polylines);
    }
    return polylines;
}

void AppendArc(SPointD start, const SArcSegment& arc, std::vector<SGeometrySegment>& segments)
{
    const SPointD end{arc.point.x, arc.point.y};
    double rx = std::fabs(static_cast<double>(arc.size.width));
    double ry = std::fabs(static_cast<double>(arc.size.height));
    if((start.x == end.x && start.y == end.y))
    {
        return;
    }
    if(rx == 0.0 || ry == 0.0)
    {
        segments.push_back(SGeometrySegment{false, {}, {}, end});
        return;
    }
    // Endpoint to centre parameterisation.
    const double phi = static_cast<double>(arc.rotationAngle) * Pi / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (start.x - end.x) / 2;
    const double dy = (start.y - end.y) / 2;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if(lambda > 1.0)
    {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const bool largeArc = arc.arcSize == EArcSize::Large;
    const bool sweep = arc.sweepDirection == ESweepDirection::Clockwise;
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double factor = denominator > 0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0.0;
    if(largeArc == sweep)
    {
        factor = -factor;
    }
    const double cx1 = factor * rx * y1 / ry;
    const double cy1 = -factor * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (start.x + end.x) / 2;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (start.y + end.y) / 2;
    const double theta = VectorAngle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    double delta = VectorAngle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if(!sweep && delta > 0)
    {
        delta -= 2 * Pi;
    }
    else if(sweep && delta < 0)
    {
        delta += 2 * Pi;
    }
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (Pi / 4) - 1e-9)));
    const double step = delta / pieces;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    auto point = [&](double angle, double along) {
        // A point on the rotated ellipse, or a tangent offset from it.
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const double px = rx * (c - along * s);
        const double py = ry * (s + along * c);
        return SPointD{cx + cosPhi * px - sinPhi * py, cy + sinPhi * px + cosPhi * py};
    };
    double angle = theta;
    for(int i = 0; i < pieces; ++i)
    {
        const double next = angle + step;
        SGeometrySegment segment;
        segment.cubic = true;
        segment.control1 = point(angle, k);
        segment.control2 = point(next, -k);
        segment.end = i + 1 == pieces ? end : point(next, 0.0);
        segments.push_back(segment);
        angle = next;
    }
}
} // namespace Draw
} // namespace PixoriaLib
