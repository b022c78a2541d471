#include "CQVFigureAttributeBasic.h"

#include <cmath>

#include "internal/AttributeSetting.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
constexpr std::uint32_t PackColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return ((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF);
}

template<typename T>
T ValueOrDefault(const T& field, bool isSet, T defaultValue)
{
    return isSet ? field : defaultValue;
}

template<typename T>
CResult Unset(T& field, bool& isSet, T defaultValue)
{
    field = defaultValue;
    isSet = false;
    return EResult_OK;
}
} // namespace

CQVFigureAttributeBasic::CQVFigureAttributeBasic() = default;

CQVFigureAttributeBasic::CQVFigureAttributeBasic(const CQVFigureAttributeBasic* other)
{
    Assign(other);
}

CQVFigureAttributeBasic::CQVFigureAttributeBasic(const CQVFigureAttributeBasic& other)
{
    Assign(&other);
}

CQVFigureAttributeBasic& CQVFigureAttributeBasic::operator=(const CQVFigureAttributeBasic& other)
{
    Assign(&other);
    return *this;
}

CQVFigureAttributeBasic::~CQVFigureAttributeBasic() = default;

#define PIXORIA_BASIC_ATTRIBUTE(Name, ValueForm, Type, Field, Index, Default)                                          \
    CResult CQVFigureAttributeBasic::Get##Name(Type& value) const                                                      \
    {                                                                                                                  \
        return ReadSetting(Field, m_isSet[Index], value);                                                              \
    }                                                                                                                  \
    Type CQVFigureAttributeBasic::ValueForm() const                                                                    \
    {                                                                                                                  \
        return ValueOrDefault<Type>(Field, m_isSet[Index], Default);                                                   \
    }                                                                                                                  \
    CResult CQVFigureAttributeBasic::Clear##Name()                                                                     \
    {                                                                                                                  \
        return Unset<Type>(Field, m_isSet[Index], Default);                                                            \
    }

PIXORIA_BASIC_ATTRIBUTE(RasterOperation, IsRasterOperation, bool, m_rasterOperation, EAttribute_RasterOperation, false)
PIXORIA_BASIC_ATTRIBUTE(OutlineMode, IsOutlineMode, bool, m_outlineMode, EAttribute_OutlineMode, false)
PIXORIA_BASIC_ATTRIBUTE(OutlineThickness, GetOutlineThickness, float, m_outlineThickness, EAttribute_OutlineThickness,
                        DefaultOutlineThickness)
PIXORIA_BASIC_ATTRIBUTE(LineColor, GetLineColor, std::uint32_t, m_lineColor, EAttribute_LineColor, DefaultLineColor)
PIXORIA_BASIC_ATTRIBUTE(LineWidth, GetLineWidth, float, m_lineWidth, EAttribute_LineWidth, DefaultLineWidth)
PIXORIA_BASIC_ATTRIBUTE(FillColor, GetFillColor, std::uint32_t, m_fillColor, EAttribute_FillColor, DefaultFillColor)
PIXORIA_BASIC_ATTRIBUTE(PenStyle, GetPenStyle, EAttributeDrawingPenStyle, m_penStyle, EAttribute_PenStyle,
                        EAttributeDrawingPenStyle_Solid)
PIXORIA_BASIC_ATTRIBUTE(LineColorAlphaRatio, GetLineColorAlphaRatio, float, m_lineColorAlphaRatio,
                        EAttribute_LineColorAlphaRatio, DefaultAlphaRatio)
PIXORIA_BASIC_ATTRIBUTE(FillColorAlphaRatio, GetFillColorAlphaRatio, float, m_fillColorAlphaRatio,
                        EAttribute_FillColorAlphaRatio, DefaultAlphaRatio)
PIXORIA_BASIC_ATTRIBUTE(EdgeColor, GetEdgeColor, std::uint32_t, m_edgeColor, EAttribute_EdgeColor, DefaultEdgeColor)
PIXORIA_BASIC_ATTRIBUTE(RealSizeLineWidth, IsRealSizeLineWidth, bool, m_realSizeLineWidth, EAttribute_RealSizeLineWidth,
                        false)
#undef PIXORIA_BASIC_ATTRIBUTE

CResult CQVFigureAttributeBasic::SetRasterOperation(bool value)
{
    return StoreSetting(m_rasterOperation, m_isSet[EAttribute_RasterOperation], value);
}

CResult CQVFigureAttributeBasic::SetOutlineMode(bool value)
{
    return StoreSetting(m_outlineMode, m_isSet[EAttribute_OutlineMode], value);
}

CResult CQVFigureAttributeBasic::SetOutlineThickness(float value)
{
    if(value < 0.0f)
        return EResult_TooSmall;
    return StoreSetting(m_outlineThickness, m_isSet[EAttribute_OutlineThickness], value);
}

CResult CQVFigureAttributeBasic::SetLineColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return SetLineColor(PackColor(red, green, blue));
}

CResult CQVFigureAttributeBasic::SetLineColor(std::uint32_t value)
{
    return StoreSetting(m_lineColor, m_isSet[EAttribute_LineColor], value);
}

CResult CQVFigureAttributeBasic::SetLineWidth(float value)
{
    // NaN passes: only a width known to be 0 or below is refused.
    if(value <= 0.0f)
        return EResult_OutOfRange;
    return StoreSetting(m_lineWidth, m_isSet[EAttribute_LineWidth], value);
}

CResult CQVFigureAttributeBasic::SetFillColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return SetFillColor(PackColor(red, green, blue));
}

CResult CQVFigureAttributeBasic::SetFillColor(std::uint32_t value)
{
    return StoreSetting(m_fillColor, m_isSet[EAttribute_FillColor], value);
}

CResult CQVFigureAttributeBasic::SetPenStyle(EAttributeDrawingPenStyle value)
{
    if(value < EAttributeDrawingPenStyle_Solid || value > EAttributeDrawingPenStyle_Last)
        return EResult_OutOfRange;
    return StoreSetting(m_penStyle, m_isSet[EAttribute_PenStyle], value);
}

CResult CQVFigureAttributeBasic::SetLineColorAlphaRatio(float value)
{
    if(!(value >= 0.0f))
        return EResult_OutOfRange;
    return StoreSetting(m_lineColorAlphaRatio, m_isSet[EAttribute_LineColorAlphaRatio], value);
}

CResult CQVFigureAttributeBasic::SetFillColorAlphaRatio(float value)
{
    if(!(value >= 0.0f))
        return EResult_OutOfRange;
    return StoreSetting(m_fillColorAlphaRatio, m_isSet[EAttribute_FillColorAlphaRatio], value);
}

CResult CQVFigureAttributeBasic::SetEdgeColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return SetEdgeColor(PackColor(red, green, blue));
}

CResult CQVFigureAttributeBasic::SetEdgeColor(std::uint32_t value)
{
    return StoreSetting(m_edgeColor, m_isSet[EAttribute_EdgeColor], value);
}

CResult CQVFigureAttributeBasic::SetRealSizeLineWidth(bool value)
{
    return StoreSetting(m_realSizeLineWidth, m_isSet[EAttribute_RealSizeLineWidth], value);
}

void CQVFigureAttributeBasic::Reset()
{
    *this = CQVFigureAttributeBasic();
}

CResult CQVFigureAttributeBasic::Assign(const CQVFigureAttributeBasic* other)
{
    if(!other)
        return EResult_NullPointer;
    if(other == this)
        return EResult_OK;
    m_rasterOperation = other->m_rasterOperation;
    m_outlineMode = other->m_outlineMode;
    m_outlineThickness = other->m_outlineThickness;
    m_lineColor = other->m_lineColor;
    m_lineWidth = other->m_lineWidth;
    m_fillColor = other->m_fillColor;
    m_penStyle = other->m_penStyle;
    m_lineColorAlphaRatio = other->m_lineColorAlphaRatio;
    m_fillColorAlphaRatio = other->m_fillColorAlphaRatio;
    m_edgeColor = other->m_edgeColor;
    m_realSizeLineWidth = other->m_realSizeLineWidth;
    for(int i = 0; i < EAttribute_Count; ++i)
        m_isSet[i] = other->m_isSet[i];
    return EResult_OK;
}

bool CQVFigureAttributeBasic::IsAttributeSet(int index) const
{
    return static_cast<unsigned int>(index) < EAttribute_Count && m_isSet[index];
}
} // namespace Foundation
} // namespace PixoriaLib
