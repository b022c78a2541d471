#include "CPathGeometry.h"

#include "SGeometryFigure.h"

namespace PixoriaLib
{
namespace Draw
{
// Writes figures into a path geometry; the geometry takes them when the sink is closed.
class CPathGeometrySink : public IGeometrySink
{
public:
    explicit CPathGeometrySink(std::shared_ptr<CPathGeometry> target) : m_target(std::move(target)) {}
    ~CPathGeometrySink() override
    {
        if(!m_closed)
        {
            Close();
        }
    }

    void SetFillMode(EFillMode fillMode) override { m_fillMode = fillMode; }
    void BeginFigure(SPointF start, EFigureBegin begin) override
    {
        if(m_inFigure || m_closed)
        {
            m_error = true;
            return;
        }
        m_figure = SGeometryFigure();
        m_figure.start = SPointD{start.x, start.y};
        m_figure.filled = begin == EFigureBegin::Filled;
        m_current = m_figure.start;
        m_inFigure = true;
    }
    void AddLine(SPointF point) override
    {
        if(!Check())
        {
            return;
        }
        m_current = SPointD{point.x, point.y};
        m_figure.segments.push_back(SGeometrySegment{false, {}, {}, m_current});
    }
    void AddBezier(const SBezierSegment& bezier) override
    {
        if(!Check())
        {
            return;
        }
        m_current = SPointD{bezier.point3.x, bezier.point3.y};
        m_figure.segments.push_back(SGeometrySegment{true, SPointD{bezier.point1.x, bezier.point1.y},
                                                     SPointD{bezier.point2.x, bezier.point2.y}, m_current});
    }
    void AddQuadraticBezier(const SQuadraticBezierSegment& bezier) override
    {
        if(!Check())
        {
            return;
        }
        const SPointD control{bezier.point1.x, bezier.point1.y};
        const SPointD end{bezier.point2.x, bezier.point2.y};
        m_figure.segments.push_back(SGeometrySegment{
            true,
            SPointD{m_current.x + 2.0 / 3.0 * (control.x - m_current.x),
                    m_current.y + 2.0 / 3.0 * (control.y - m_current.y)},
            SPointD{end.x + 2.0 / 3.0 * (control.x - end.x), end.y + 2.0 / 3.0 * (control.y - end.y)}, end});
        m_current = end;
    }
    void AddArc(const SArcSegment& arc) override
    {
        if(!Check())
        {
            return;
        }
        AppendArc(m_current, arc, m_figure.segments);
        m_current = SPointD{arc.point.x, arc.point.y};
    }
    void EndFigure(EFigureEnd end) override
    {
        if(!Check())
        {
            return;
        }
        m_figure.closed = end == EFigureEnd::Closed;
        m_figures.push_back(std::move(m_figure));
        m_inFigure = false;
    }
    bool Close() override
    {
        if(m_closed)
        {
            return false;
        }
        m_closed = true;
        if(m_inFigure)
        {
            m_error = true;
        }
        m_target->m_fillMode = m_fillMode;
        m_target->m_figures = std::make_unique<std::vector<SGeometryFigure>>(std::move(m_figures));
        m_target->m_closed = true;
        return !m_error;
    }

private:
    bool Check()
    {
        if(!m_inFigure || m_closed)
        {
            m_error = true;
            return false;
        }
        return true;
    }

    std::shared_ptr<CPathGeometry> m_target;
    std::vector<SGeometryFigure> m_figures;
    SGeometryFigure m_figure;
    SPointD m_current{};
    EFillMode m_fillMode = EFillMode::Alternate;
    bool m_inFigure = false;
    bool m_closed = false;
    bool m_error = false;
};

CPathGeometry::CPathGeometry() : m_figures(std::make_unique<std::vector<SGeometryFigure>>())
{
}

CPathGeometry::~CPathGeometry() = default;

std::shared_ptr<CPathGeometry> CPathGeometry::Create()
{
    return std::shared_ptr<CPathGeometry>(new CPathGeometry());
}

std::unique_ptr<IGeometrySink> CPathGeometry::Open()
{
    if(m_opened)
    {
        return nullptr;
    }
    m_opened = true;
    return std::make_unique<CPathGeometrySink>(shared_from_this());
}

unsigned CPathGeometry::GetFigureCount() const
{
    return static_cast<unsigned>(m_figures->size());
}

unsigned CPathGeometry::GetSegmentCount() const
{
    unsigned count = 0;
    for(const SGeometryFigure& figure : *m_figures)
    {
        count += static_cast<unsigned>(figure.segments.size());
    }
    return count;
}

void CPathGeometry::CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const
{
    for(SGeometryFigure figure : *m_figures)
    {
        TransformFigure(figure, transform);
        figures.push_back(std::move(figure));
    }
}

const std::vector<SGeometryFigure>& CPathGeometry::Figures() const
{
    return *m_figures;
}
} // namespace Draw
} // namespace PixoriaLib
