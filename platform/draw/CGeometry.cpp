#include "CGeometry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CStrokeStyle.h"
#include "PolygonClipping.h"
#include "SGeometryFigure.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
double EffectiveTolerance(float tolerance)
{
    return tolerance > 0.0f ? static_cast<double>(tolerance) : static_cast<double>(DefaultFlatteningTolerance);
}

std::vector<SGeometryFigure> Figures(const CGeometry& geometry, const SMatrix3x2F* transform)
{
    std::vector<SGeometryFigure> figures;
    geometry.CollectFigures(ToMatrix2D(transform), figures);
    return figures;
}

// Filled figures as closed polygons.
std::vector<SPolygon> FillPolygons(const std::vector<SGeometryFigure>& figures, double tolerance)
{
    std::vector<SPolygon> polygons;
    for(SPolyline& polyline : FlattenFigures(figures, tolerance, true))
    {
        polygons.push_back(std::move(polyline.points));
    }
    return polygons;
}

void WritePolygons(const std::vector<SPolygon>& polygons, const SMatrix2D& transform, IGeometrySink& sink)
{
    for(const SPolygon& polygon : polygons)
    {
        if(polygon.size() < 2)
        {
            continue;
        }
        const SPointD first = transform.Apply(polygon[0]);
        sink.BeginFigure(SPointF{static_cast<float>(first.x), static_cast<float>(first.y)}, EFigureBegin::Filled);
        for(size_t i = 1; i < polygon.size(); ++i)
        {
            const SPointD point = transform.Apply(polygon[i]);
            sink.AddLine(SPointF{static_cast<float>(point.x), static_cast<float>(point.y)});
        }
        sink.EndFigure(EFigureEnd::Closed);
    }
}

bool Inside(const std::vector<SPolygon>& polygons, SPointD point, EFillRule rule)
{
    int winding = 0;
    int crossings = 0;
    for(const SPolygon& polygon : polygons)
    {
        for(size_t i = 0; i < polygon.size(); ++i)
        {
            const SPointD& a = polygon[i];
            const SPointD& b = polygon[(i + 1) % polygon.size()];
            if((a.y <= point.y) != (b.y <= point.y))
            {
                const double x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if(x > point.x)
                {
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    return rule == EFillRule::Winding ? winding != 0 : (crossings % 2) == 1;
}

double TotalArea(const std::vector<SPolygon>& polygons)
{
    double area = 0.0;
    for(const SPolygon& polygon : polygons)
    {
        area += PolygonArea(polygon);
    }
    return std::fabs(area);
}

// The dashes of polylines as open pieces (a zero-length dash becomes a single point).
std::vector<SOffsetInput> Dash(const std::vector<SPolyline>& polylines, const std::vector<double>& dashes,
                               double offset)
{
    std::vector<SOffsetInput> pieces;
    double period = 0.0;
    for(double dash : dashes)
    {
        period += dash;
    }
    for(const SPolyline& polyline : polylines)
    {
        std::vector<SPointD> points = polyline.points;
        if(polyline.closed && !points.empty())
        {
            points.push_back(points.front());
        }
        if(points.empty())
        {
            continue;
        }
        if(period <= 0.0)
        {
            pieces.push_back(SOffsetInput{points, polyline.closed});
            continue;
        }
        // Where in the pattern the figure starts.
        size_t index = 0;
        double left = std::fmod(offset, period);
        if(left < 0)
        {
            left += period;
        }
        while(left >= dashes[index])
        {
            left -= dashes[index];
            index = (index + 1) % dashes.size();
        }
        double remaining = dashes[index] - left;
        bool on = index % 2 == 0;
        SOffsetInput current;
        if(on)
        {
            current.points.push_back(points[0]);
        }
        for(size_t i = 0; i + 1 < points.size(); ++i)
        {
            SPointD a = points[i];
            const SPointD b = points[i + 1];
            double length = std::hypot(b.x - a.x, b.y - a.y);
            while(length > 0.0)
            {
                if(remaining >= length)
                {
                    remaining -= length;
                    if(on)
                    {
                        current.points.push_back(b);
                    }
                    break;
                }
                const double t = remaining / length;
                const SPointD split{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                if(on)
                {
                    current.points.push_back(split);
                    pieces.push_back(current);
                    current = SOffsetInput();
                }
                else
                {
                    current.points.push_back(split);
                }
                on = !on;
                index = (index + 1) % dashes.size();
                remaining = dashes[index];
                length -= std::hypot(split.x - a.x, split.y - a.y);
                a = split;
                // Zero-length dashes are dots.
                while(remaining == 0.0)
                {
                    if(on)
                    {
                        pieces.push_back(SOffsetInput{{a}, false});
                        current = SOffsetInput();
                    }
                    on = !on;
                    index = (index + 1) % dashes.size();
                    remaining = dashes[index];
                    if(on)
                    {
                        current.points = {a};
                    }
                }
            }
        }
        if(on && !current.points.empty())
        {
            pieces.push_back(current);
        }
    }
    return pieces;
}

std::vector<SPolygon> StrokeArea(const CGeometry& geometry, float strokeWidth, const CStrokeStyle* style,
                                 double tolerance)
{
    const CStrokeStyle solid;
    const CStrokeStyle& stroke = style != nullptr ? *style : solid;
    const SStrokeParameters parameters = stroke.ForWidth(strokeWidth);
    std::vector<SPolyline> polylines = FlattenFigures(Figures(geometry, nullptr), tolerance, false);
    std::vector<SOffsetInput> pieces = Dash(polylines, parameters.dashes, parameters.dashOffset);
    return StrokePolylines(pieces, strokeWidth / 2.0, parameters.join, parameters.cap, parameters.miterLimit,
                           tolerance);
}

SRectF BoundsOf(const std::vector<SPolygon>& polygons)
{
    SRectF bounds{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    for(const SPolygon& polygon : polygons)
    {
        for(const SPointD& point : polygon)
        {
            bounds.left = std::min(bounds.left, static_cast<float>(point.x));
            bounds.top = std::min(bounds.top, static_cast<float>(point.y));
            bounds.right = std::max(bounds.right, static_cast<float>(point.x));
            bounds.bottom = std::max(bounds.bottom, static_cast<float>(point.y));
        }
    }
    return bounds;
}

SGeometryFigure LineFigure(const std::vector<SPointD>& points, const SMatrix2D& transform)
{
    SGeometryFigure figure;
    figure.start = transform.Apply(points[0]);
    for(size_t i = 1; i < points.size(); ++i)
    {
        figure.segments.push_back(SGeometrySegment{false, {}, {}, transform.Apply(points[i])});
    }
    figure.filled = true;
    figure.closed = true;
    return figure;
}
} // namespace

bool CGeometry::GetBounds(const SMatrix3x2F* transform, SRectF& bounds) const
{
    std::vector<SPolygon> polygons;
    for(SPolyline& polyline : FlattenFigures(Figures(*this, transform), 0.01, false))
    {
        polygons.push_back(std::move(polyline.points));
    }
    bounds = BoundsOf(polygons);
    return true;
}

bool CGeometry::GetWidenedBounds(float strokeWidth, const CStrokeStyle* style, const SMatrix3x2F* transform,
                                 float tolerance, SRectF& bounds) const
{
    if(strokeWidth < 0.0f)
    {
        return false;
    }
    std::vector<SPolygon> area = StrokeArea(*this, strokeWidth, style, EffectiveTolerance(tolerance));
    const SMatrix2D matrix = ToMatrix2D(transform);
    for(SPolygon& polygon : area)
    {
        for(SPointD& point : polygon)
        {
            point = matrix.Apply(point);
        }
    }
    bounds = BoundsOf(area);
    return true;
}

bool CGeometry::FillContainsPoint(SPointF point, const SMatrix3x2F* transform, float tolerance, bool& contains) const
{
    const std::vector<SPolygon> polygons = FillPolygons(Figures(*this, transform), EffectiveTolerance(tolerance));
    contains = Inside(polygons, SPointD{point.x, point.y}, ToFillRule(GetFillMode()));
    return true;
}

bool CGeometry::StrokeContainsPoint(SPointF point, float strokeWidth, const CStrokeStyle* style,
                                    const SMatrix3x2F* transform, float tolerance, bool& contains) const
{
    if(strokeWidth < 0.0f)
    {
        return false;
    }
    std::vector<SPolygon> area = StrokeArea(*this, strokeWidth, style, EffectiveTolerance(tolerance));
    const SMatrix2D matrix = ToMatrix2D(transform);
    for(SPolygon& polygon : area)
    {
        for(SPointD& vertex : polygon)
        {
            vertex = matrix.Apply(vertex);
        }
    }
    contains = Inside(area, SPointD{point.x, point.y}, EFillRule::Winding);
    return true;
}

bool CGeometry::ComputeArea(const SMatrix3x2F* transform, float tolerance, float& area) const
{
    const std::vector<SPolygon> polygons = FillPolygons(Figures(*this, transform), EffectiveTolerance(tolerance) / 4);
    area = static_cast<float>(TotalArea(UnionPolygons(polygons, ToFillRule(GetFillMode()))));
    return true;
}

bool CGeometry::ComputeLength(const SMatrix3x2F* transform, float tolerance, float& length) const
{
    double total = 0.0;
    for(const SPolyline& polyline : FlattenFigures(Figures(*this, transform), EffectiveTolerance(tolerance) / 4, false))
    {
        for(size_t i = 0; i + 1 < polyline.points.size(); ++i)
        {
            total += std::hypot(polyline.points[i + 1].x - polyline.points[i].x,
                                polyline.points[i + 1].y - polyline.points[i].y);
        }
        if(polyline.closed && polyline.points.size() > 1)
        {
            total += std::hypot(polyline.points.front().x - polyline.points.back().x,
                                polyline.points.front().y - polyline.points.back().y);
        }
    }
    length = static_cast<float>(total);
    return true;
}

bool CGeometry::CombineWithGeometry(const CGeometry& input, ECombineMode mode, const SMatrix3x2F* inputTransform,
                                    float tolerance, IGeometrySink& sink) const
{
    const double flatness = EffectiveTolerance(tolerance);
    const std::vector<SPolygon> subject = FillPolygons(Figures(*this, nullptr), flatness);
    const std::vector<SPolygon> clip = FillPolygons(Figures(input, inputTransform), flatness);
    EClipOperation operation = EClipOperation::Union;
    switch(mode)
    {
    case ECombineMode::Intersect:
        operation = EClipOperation::Intersection;
        break;
    case ECombineMode::Xor:
        operation = EClipOperation::Xor;
        break;
    case ECombineMode::Exclude:
        operation = EClipOperation::Difference;
        break;
    default:
        break;
    }
    WritePolygons(CombinePolygons(subject, ToFillRule(GetFillMode()), clip, ToFillRule(input.GetFillMode()), operation),
                  SMatrix2D(), sink);
    return true;
}

bool CGeometry::CompareWithGeometry(const CGeometry& input, const SMatrix3x2F* inputTransform, float tolerance,
                                    EGeometryRelation& relation) const
{
    const double flatness = EffectiveTolerance(tolerance);
    const std::vector<SPolygon> own = FillPolygons(Figures(*this, nullptr), flatness);
    const std::vector<SPolygon> other = FillPolygons(Figures(input, inputTransform), flatness);
    const double ownArea = TotalArea(UnionPolygons(own, ToFillRule(GetFillMode())));
    const double otherArea = TotalArea(UnionPolygons(other, ToFillRule(input.GetFillMode())));
    const double shared = TotalArea(CombinePolygons(own, ToFillRule(GetFillMode()), other,
                                                    ToFillRule(input.GetFillMode()), EClipOperation::Intersection));
    const double epsilon = std::max(1e-6, flatness * flatness);
    if(shared <= epsilon)
    {
        relation = EGeometryRelation::Disjoint;
    }
    else if(std::fabs(shared - otherArea) <= epsilon + otherArea * 1e-6)
    {
        relation = EGeometryRelation::Contains;
    }
    else if(std::fabs(shared - ownArea) <= epsilon + ownArea * 1e-6)
    {
        relation = EGeometryRelation::IsContained;
    }
    else
    {
        relation = EGeometryRelation::Overlap;
    }
    return true;
}

bool CGeometry::Widen(float strokeWidth, const CStrokeStyle* style, const SMatrix3x2F* transform, float tolerance,
                      IGeometrySink& sink) const
{
    if(strokeWidth < 0.0f)
    {
        return false;
    }
    WritePolygons(StrokeArea(*this, strokeWidth, style, EffectiveTolerance(tolerance)), ToMatrix2D(transform), sink);
    return true;
}

bool CGeometry::Outline(const SMatrix3x2F* transform, float tolerance, IGeometrySink& sink) const
{
    const std::vector<SPolygon> polygons = FillPolygons(Figures(*this, transform), EffectiveTolerance(tolerance));
    WritePolygons(UnionPolygons(polygons, ToFillRule(GetFillMode())), SMatrix2D(), sink);
    return true;
}

bool CGeometry::Simplify(EGeometrySimplification option, const SMatrix3x2F* transform, float tolerance,
                         IGeometrySink& sink) const
{
    const std::vector<SGeometryFigure> figures = Figures(*this, transform);
    sink.SetFillMode(GetFillMode());
    if(option == EGeometrySimplification::Lines)
    {
        for(const SGeometryFigure& figure : figures)
        {
            std::vector<SPolyline> lines = FlattenFigures({figure}, EffectiveTolerance(tolerance), false);
            for(const SPolyline& line : lines)
            {
                sink.BeginFigure(SPointF{static_cast<float>(line.points[0].x), static_cast<float>(line.points[0].y)},
                                 figure.filled ? EFigureBegin::Filled : EFigureBegin::Hollow);
                for(size_t i = 1; i < line.points.size(); ++i)
                {
                    sink.AddLine(SPointF{static_cast<float>(line.points[i].x), static_cast<float>(line.points[i].y)});
                }
                sink.EndFigure(figure.closed ? EFigureEnd::Closed : EFigureEnd::Open);
            }
        }
        return true;
    }
    auto point = [](const SPointD& value) { return SPointF{static_cast<float>(value.x), static_cast<float>(value.y)}; };
    for(const SGeometryFigure& figure : figures)
    {
        sink.BeginFigure(point(figure.start), figure.filled ? EFigureBegin::Filled : EFigureBegin::Hollow);
        for(const SGeometrySegment& segment : figure.segments)
        {
            if(segment.cubic)
            {
                sink.AddBezier(SBezierSegment{point(segment.control1), point(segment.control2), point(segment.end)});
            }
            else
            {
                sink.AddLine(point(segment.end));
            }
        }
        sink.EndFigure(figure.closed ? EFigureEnd::Closed : EFigureEnd::Open);
    }
    return true;
}

void CRectangleGeometry::CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const
{
    figures.push_back(LineFigure({SPointD{m_rect.left, m_rect.top}, SPointD{m_rect.right, m_rect.top},
                                  SPointD{m_rect.right, m_rect.bottom}, SPointD{m_rect.left, m_rect.bottom}},
                                 transform));
}

void CRoundedRectangleGeometry::CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const
{
    CVectorPath path;
    path.AddRoundedRect(m_rect.rect.left, m_rect.rect.top, m_rect.rect.right, m_rect.rect.bottom, m_rect.radiusX,
                        m_rect.radiusY);
    SGeometryFigure figure;
    const auto& points = path.Points();
    size_t index = 0;
    for(CVectorPath::EVerb verb : path.Verbs())
    {
        switch(verb)
        {
        case CVectorPath::EVerb::Move:
            figure.start = points[index++];
            break;
        case CVectorPath::EVerb::Line:
            figure.segments.push_back(SGeometrySegment{false, {}, {}, points[index++]});
            break;
        case CVectorPath::EVerb::Cubic:
            figure.segments.push_back(SGeometrySegment{true, points[index], points[index + 1], points[index + 2]});
            index += 3;
            break;
        case CVectorPath::EVerb::Close:
            break;
        }
    }
    figure.closed = true;
    TransformFigure(figure, transform);
    figures.push_back(figure);
}

void CEllipseGeometry::CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const
{
    const double cx = m_ellipse.point.x;
    const double cy = m_ellipse.point.y;
    const double rx = m_ellipse.radiusX;
    const double ry = m_ellipse.radiusY;
    const double k = 0.5522847498307936;
    SGeometryFigure figure;
    figure.start = SPointD{cx + rx, cy};
    figure.segments.push_back(SGeometrySegment{true, {cx + rx, cy + k * ry}, {cx + k * rx, cy + ry}, {cx, cy + ry}});
    figure.segments.push_back(SGeometrySegment{true, {cx - k * rx, cy + ry}, {cx - rx, cy + k * ry}, {cx - rx, cy}});
    figure.segments.push_back(SGeometrySegment{true, {cx - rx, cy - k * ry}, {cx - k * rx, cy - ry}, {cx, cy - ry}});
    figure.segments.push_back(SGeometrySegment{true, {cx + k * rx, cy - ry}, {cx + rx, cy - k * ry}, {cx + rx, cy}});
    figure.closed = true;
    TransformFigure(figure, transform);
    figures.push_back(figure);
}

void CGeometryGroup::CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const
{
    for(const std::shared_ptr<const CGeometry>& geometry : m_geometries)
    {
        if(geometry)
        {
            geometry->CollectFigures(transform, figures);
        }
    }
}

EFillMode CTransformedGeometry::GetFillMode() const
{
    return m_source ? m_source->GetFillMode() : EFillMode::Alternate;
}

void CTransformedGeometry::CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const
{
    if(m_source)
    {
        m_source->CollectFigures(ToMatrix2D(&m_transform).Then(transform), figures);
    }
}
} // namespace Draw
} // namespace PixoriaLib
