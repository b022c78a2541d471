// A geometry built from figures of lines, Bézier curves and arcs. It is written once through the
// sink that Open gives and can be used after the sink is closed.
#pragma once

#include <memory>
#include <vector>

#include "CGeometry.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CPathGeometry : public CGeometry, public std::enable_shared_from_this<CPathGeometry>
{
public:
    static std::shared_ptr<CPathGeometry> Create();
    ~CPathGeometry() override;

    // The sink that writes the figures; null when the geometry was opened before.
    std::unique_ptr<IGeometrySink> Open();
    bool IsClosed() const { return m_closed; }
    unsigned GetFigureCount() const;
    unsigned GetSegmentCount() const;

    EFillMode GetFillMode() const override { return m_fillMode; }
    void CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const override;

    // A copy of the figures (for the drawing code).
    const std::vector<SGeometryFigure>& Figures() const;

private:
    friend class CPathGeometrySink;
    CPathGeometry();

    EFillMode m_fillMode = EFillMode::Alternate;
    std::unique_ptr<std::vector<SGeometryFigure>> m_figures;
    bool m_opened = false;
    bool m_closed = false;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
