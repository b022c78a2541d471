// How lines are stroked: caps at the ends and of every dash, joins, miter limit and a dash pattern
// whose lengths are multiples of the stroke width.
#pragma once

#include <vector>

#include "DrawTypes.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
struct SStrokeStyleProperties
{
    ECapStyle startCap = ECapStyle::Flat;
    ECapStyle endCap = ECapStyle::Flat;
    ECapStyle dashCap = ECapStyle::Flat;
    ELineJoinStyle lineJoin = ELineJoinStyle::Miter;
    float miterLimit = 10.0f;
    EDashStyle dashStyle = EDashStyle::Solid;
    float dashOffset = 0.0f;
};

struct SStrokeParameters;

class CStrokeStyle
{
public:
    // dashes are used for EDashStyle::Custom; an empty custom pattern strokes solid.
    explicit CStrokeStyle(const SStrokeStyleProperties& properties = SStrokeStyleProperties(),
                          const std::vector<float>& dashes = {});

    const SStrokeStyleProperties& GetProperties() const { return m_properties; }
    ECapStyle GetStartCap() const { return m_properties.startCap; }
    ECapStyle GetEndCap() const { return m_properties.endCap; }
    ECapStyle GetDashCap() const { return m_properties.dashCap; }
    ELineJoinStyle GetLineJoin() const { return m_properties.lineJoin; }
    float GetMiterLimit() const { return m_properties.miterLimit; }
    EDashStyle GetDashStyle() const { return m_properties.dashStyle; }
    float GetDashOffset() const { return m_properties.dashOffset; }
    // The pattern in multiples of the stroke width (empty when solid).
    std::vector<float> GetDashes() const;

    // The stroke in absolute units for a width. A dashed stroke uses the dash cap at every end.
    SStrokeParameters ForWidth(double width) const;

private:
    SStrokeStyleProperties m_properties;
    std::vector<float> m_customDashes;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
