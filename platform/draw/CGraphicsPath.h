// A path for the anti-aliased 2D graphics: figures of lines, Bézier curves, arcs and shapes, filled
// by the alternate or winding rule. Angles are degrees, clockwise on the screen from the x axis.
#pragma once

#include <memory>

#include "DrawTypes.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CVectorPath;

class CGraphicsPath
{
public:
    explicit CGraphicsPath(EFillMode fillMode = EFillMode::Alternate);
    ~CGraphicsPath();
    CGraphicsPath(const CGraphicsPath& other);
    CGraphicsPath& operator=(const CGraphicsPath& other);

    void SetFillMode(EFillMode fillMode) { m_fillMode = fillMode; }
    EFillMode GetFillMode() const { return m_fillMode; }
    void StartFigure();
    void CloseFigure();
    void AddLine(float x1, float y1, float x2, float y2);
    void AddLines(const SPointF* points, int count);
    void AddBezier(SPointF p1, SPointF p2, SPointF p3, SPointF p4);
    void AddArc(const SRectF& box, float startAngle, float sweepAngle);
    void AddRectangle(const SRectF& rect);
    void AddRoundedRectangle(const SRectF& rect, float radiusX, float radiusY);
    void AddEllipse(const SRectF& box);
    void AddPie(const SRectF& box, float startAngle, float sweepAngle);
    void AddPolygon(const SPointF* points, int count);
    void Reset();
    SRectF GetBounds() const;
    bool IsEmpty() const;

    const CVectorPath& Path() const { return *m_path; }

private:
    void LineToFigure(double x, double y);

    EFillMode m_fillMode;
    std::unique_ptr<CVectorPath> m_path;
    bool m_figureOpen = false;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
