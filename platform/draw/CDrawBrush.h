// Brushes of the vector drawing interface: a solid colour or a linear gradient, each with an
// opacity and a transform.
#pragma once

#include <vector>

#include "DrawTypes.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
struct SPaint;

class CBrush
{
public:
    virtual ~CBrush() = default;
    void SetOpacity(float opacity) { m_opacity = opacity; }
    float GetOpacity() const { return m_opacity; }
    void SetTransform(const SMatrix3x2F& transform) { m_transform = transform; }
    const SMatrix3x2F& GetTransform() const { return m_transform; }
    // What the brush paints with, for the rasteriser.
    virtual SPaint ToPaint() const = 0;

protected:
    float m_opacity = 1.0f;
    SMatrix3x2F m_transform;
};

class CSolidColorBrush : public CBrush
{
public:
    explicit CSolidColorBrush(const SColorF& color) : m_color(color) {}
    void SetColor(const SColorF& color) { m_color = color; }
    const SColorF& GetColor() const { return m_color; }
    SPaint ToPaint() const override;

private:
    SColorF m_color;
};

struct SGradientStopF
{
    float position = 0.0f;
    SColorF color;
};

class CLinearGradientBrush : public CBrush
{
public:
    CLinearGradientBrush(SPointF start, SPointF end, const std::vector<SGradientStopF>& stops);
    void SetStartPoint(SPointF start) { m_start = start; }
    void SetEndPoint(SPointF end) { m_end = end; }
    SPointF GetStartPoint() const { return m_start; }
    SPointF GetEndPoint() const { return m_end; }
    const std::vector<SGradientStopF>& GetStops() const { return m_stops; }
    SPaint ToPaint() const override;

private:
    SPointF m_start;
    SPointF m_end;
    std::vector<SGradientStopF> m_stops;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
