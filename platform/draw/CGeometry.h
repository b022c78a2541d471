// Geometries of the vector drawing interface: an abstract geometry with the operations every kind
// shares (bounds, hit tests, area and length, combining, widening, outlining, simplifying), and the
// simple kinds (rectangle, rounded rectangle, ellipse, group, transformed). Operations that write
// figures send them to a sink; they report false for bad input. Tolerances are the largest
// distance allowed between a curve and the segments that stand in for it.
#pragma once

#include <memory>
#include <vector>

#include "DrawTypes.h"
#include "IGeometrySink.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CStrokeStyle;
struct SGeometryFigure;
struct SMatrix2D;

class CGeometry
{
public:
    virtual ~CGeometry() = default;

    virtual EFillMode GetFillMode() const = 0;
    // The figures, mapped by transform (internal use of the drawing code).
    virtual void CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const = 0;

    bool GetBounds(const SMatrix3x2F* transform, SRectF& bounds) const;
    bool GetWidenedBounds(float strokeWidth, const CStrokeStyle* style, const SMatrix3x2F* transform, float tolerance,
                          SRectF& bounds) const;
    bool FillContainsPoint(SPointF point, const SMatrix3x2F* transform, float tolerance, bool& contains) const;
    bool StrokeContainsPoint(SPointF point, float strokeWidth, const CStrokeStyle* style, const SMatrix3x2F* transform,
                             float tolerance, bool& contains) const;
    bool ComputeArea(const SMatrix3x2F* transform, float tolerance, float& area) const;
    bool ComputeLength(const SMatrix3x2F* transform, float tolerance, float& length) const;
    // This geometry combined with input (mapped by inputTransform); the result is closed filled figures.
    bool CombineWithGeometry(const CGeometry& input, ECombineMode mode, const SMatrix3x2F* inputTransform,
                             float tolerance, IGeometrySink& sink) const;
    bool CompareWithGeometry(const CGeometry& input, const SMatrix3x2F* inputTransform, float tolerance,
                             EGeometryRelation& relation) const;
    // The area the stroke of the geometry covers, as closed filled figures.
    bool Widen(float strokeWidth, const CStrokeStyle* style, const SMatrix3x2F* transform, float tolerance,
               IGeometrySink& sink) const;
    // The filled area without overlaps, as closed filled figures.
    bool Outline(const SMatrix3x2F* transform, float tolerance, IGeometrySink& sink) const;
    bool Simplify(EGeometrySimplification option, const SMatrix3x2F* transform, float tolerance,
                  IGeometrySink& sink) const;
};

class CRectangleGeometry : public CGeometry
{
public:
    explicit CRectangleGeometry(const SRectF& rect) : m_rect(rect) {}
    const SRectF& GetRect() const { return m_rect; }
    EFillMode GetFillMode() const override { return EFillMode::Alternate; }
    void CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const override;

private:
    SRectF m_rect;
};

class CRoundedRectangleGeometry : public CGeometry
{
public:
    explicit CRoundedRectangleGeometry(const SRoundedRectF& rect) : m_rect(rect) {}
    const SRoundedRectF& GetRoundedRect() const { return m_rect; }
    EFillMode GetFillMode() const override { return EFillMode::Alternate; }
    void CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const override;

private:
    SRoundedRectF m_rect;
};

class CEllipseGeometry : public CGeometry
{
public:
    explicit CEllipseGeometry(const SEllipseF& ellipse) : m_ellipse(ellipse) {}
    const SEllipseF& GetEllipse() const { return m_ellipse; }
    EFillMode GetFillMode() const override { return EFillMode::Alternate; }
    void CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const override;

private:
    SEllipseF m_ellipse;
};

// Several geometries filled together by one fill mode.
class CGeometryGroup : public CGeometry
{
public:
    CGeometryGroup(EFillMode fillMode, std::vector<std::shared_ptr<const CGeometry>> geometries)
        : m_fillMode(fillMode), m_geometries(std::move(geometries))
    {
    }
    EFillMode GetFillMode() const override { return m_fillMode; }
    const std::vector<std::shared_ptr<const CGeometry>>& GetSourceGeometries() const { return m_geometries; }
    void CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const override;

private:
    EFillMode m_fillMode;
    std::vector<std::shared_ptr<const CGeometry>> m_geometries;
};

class CTransformedGeometry : public CGeometry
{
public:
    CTransformedGeometry(std::shared_ptr<const CGeometry> source, const SMatrix3x2F& transform)
        : m_source(std::move(source)), m_transform(transform)
    {
    }
    EFillMode GetFillMode() const override;
    const SMatrix3x2F& GetTransform() const { return m_transform; }
    void CollectFigures(const SMatrix2D& transform, std::vector<SGeometryFigure>& figures) const override;

private:
    std::shared_ptr<const CGeometry> m_source;
    SMatrix3x2F m_transform;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
