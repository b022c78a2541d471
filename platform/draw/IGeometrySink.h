// What receives the figures of a geometry: a path geometry being built, or the result of an
// operation on geometries.
#pragma once

#include "DrawTypes.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class IGeometrySink
{
public:
    virtual ~IGeometrySink() = default;

    virtual void SetFillMode(EFillMode fillMode) = 0;
    virtual void BeginFigure(SPointF start, EFigureBegin begin) = 0;
    virtual void AddLine(SPointF point) = 0;
    virtual void AddBezier(const SBezierSegment& bezier) = 0;
    virtual void AddQuadraticBezier(const SQuadraticBezierSegment& bezier) = 0;
    virtual void AddArc(const SArcSegment& arc) = 0;
    virtual void EndFigure(EFigureEnd end) = 0;
    // Finishes the sink; false when the figures were not well formed (a segment outside a figure, a
    // figure left open, or the sink closed already).
    virtual bool Close() = 0;

    void AddLines(const SPointF* points, unsigned count)
    {
        for(unsigned i = 0; i < count; ++i)
        {
            AddLine(points[i]);
        }
    }
    void AddBeziers(const SBezierSegment* beziers, unsigned count)
    {
        for(unsigned i = 0; i < count; ++i)
        {
            AddBezier(beziers[i]);
        }
    }
    void AddQuadraticBeziers(const SQuadraticBezierSegment* beziers, unsigned count)
    {
        for(unsigned i = 0; i < count; ++i)
        {
            AddQuadraticBezier(beziers[i]);
        }
    }
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
