#include "CStrokeStyle.h"

#include "CVectorCanvas.h"
#include "LineCapConversion.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
ELineJoin ToJoin(ELineJoinStyle join)
{
    switch(join)
    {
    case ELineJoinStyle::Bevel:
        return ELineJoin::Bevel;
    case ELineJoinStyle::Round:
        return ELineJoin::Round;
    case ELineJoinStyle::MiterOrBevel:
        return ELineJoin::MiterOrBevel;
    default:
        return ELineJoin::Miter;
    }
}
} // namespace

CStrokeStyle::CStrokeStyle(const SStrokeStyleProperties& properties, const std::vector<float>& dashes)
    : m_properties(properties), m_customDashes(dashes)
{
}

std::vector<float> CStrokeStyle::GetDashes() const
{
    switch(m_properties.dashStyle)
    {
    case EDashStyle::Dash:
        return {2.0f, 2.0f};
    case EDashStyle::Dot:
        return {0.0f, 2.0f};
    case EDashStyle::DashDot:
        return {2.0f, 2.0f, 0.0f, 2.0f};
    case EDashStyle::DashDotDot:
        return {2.0f, 2.0f, 0.0f, 2.0f, 0.0f, 2.0f};
    case EDashStyle::Custom:
    {
        bool visible = false;
        for(float dash : m_customDashes)
        {
            visible |= dash > 0.0f;
        }
        if(!visible)
        {
            return {};
        }
        std::vector<float> dashes = m_customDashes;
        if(dashes.size() % 2 == 1)
        {
            dashes.insert(dashes.end(), m_customDashes.begin(), m_customDashes.end());
        }
        return dashes;
    }
    default:
        return {};
    }
}

SStrokeParameters CStrokeStyle::ForWidth(double width) const
{
    SStrokeParameters stroke;
    stroke.width = width;
    stroke.join = ToJoin(m_properties.lineJoin);
    stroke.miterLimit = m_properties.miterLimit;
    const std::vector<float> dashes = GetDashes();
    for(float dash : dashes)
    {
        stroke.dashes.push_back(static_cast<double>(dash) * width);
    }
    stroke.dashOffset = static_cast<double>(m_properties.dashOffset) * width;
    stroke.cap = LineCapOf(dashes.empty() ? m_properties.startCap : m_properties.dashCap);
    return stroke;
}
} // namespace Draw
} // namespace PixoriaLib
