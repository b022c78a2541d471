// The eleven drawing attributes of a figure, each with a flag that tells whether it was set.
//
// An unset attribute reads as "no data" through its out-parameter getter while its value form gives
// the default, so drawing code can take the figure's own choice where there is one and a default of
// its own elsewhere. Setters refuse values outside the attribute's range and then change nothing.
#pragma once

#include <cstdint>

#include "CResult.h"
#include "FigureTypes.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CQVFigureAttributeBasic
{
public:
    // The attributes by their is-set index.
    enum EAttribute
    {
        EAttribute_RasterOperation = 0,
        EAttribute_OutlineMode = 1,
        EAttribute_OutlineThickness = 2,
        EAttribute_LineColor = 3,
        EAttribute_LineWidth = 4,
        EAttribute_FillColor = 5,
        EAttribute_PenStyle = 6,
        EAttribute_LineColorAlphaRatio = 7,
        EAttribute_FillColorAlphaRatio = 8,
        EAttribute_EdgeColor = 9,
        EAttribute_RealSizeLineWidth = 10,
        EAttribute_Count = 11
    };

    static constexpr float DefaultOutlineThickness = 1.0f;
    static constexpr std::uint32_t DefaultLineColor = 0x00FF00;
    static constexpr float DefaultLineWidth = 1.0f;
    // Outside the 0xRRGGBB range on purpose: the value that means "no colour chosen".
    static constexpr std::uint32_t DefaultFillColor = 0x7F7E7F7D;
    static constexpr std::uint32_t DefaultEdgeColor = 0x7F7E7F7D;
    static constexpr float DefaultAlphaRatio = 1.0f;

    CQVFigureAttributeBasic();
    CQVFigureAttributeBasic(const CQVFigureAttributeBasic* other);
    CQVFigureAttributeBasic(const CQVFigureAttributeBasic& other);
    CQVFigureAttributeBasic& operator=(const CQVFigureAttributeBasic& other);
    virtual ~CQVFigureAttributeBasic();

    // Any value.
    CResult SetRasterOperation(bool value);
    CResult GetRasterOperation(bool& value) const;
    bool IsRasterOperation() const;
    CResult ClearRasterOperation();

    // Any value.
    CResult SetOutlineMode(bool value);
    CResult GetOutlineMode(bool& value) const;
    bool IsOutlineMode() const;
    CResult ClearOutlineMode();

    // Negative: EResult_TooSmall (NaN is accepted).
    CResult SetOutlineThickness(float value);
    CResult GetOutlineThickness(float& value) const;
    float GetOutlineThickness() const;
    CResult ClearOutlineThickness();

    // The colours are 0xRRGGBB; the three-component forms take red, green and blue.
    CResult SetLineColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    CResult SetLineColor(std::uint32_t value);
    CResult GetLineColor(std::uint32_t& value) const;
    std::uint32_t GetLineColor() const;
    CResult ClearLineColor();

    // 0 or below: EResult_OutOfRange (NaN is accepted).
    CResult SetLineWidth(float value);
    CResult GetLineWidth(float& value) const;
    float GetLineWidth() const;
    CResult ClearLineWidth();

    CResult SetFillColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    CResult SetFillColor(std::uint32_t value);
    CResult GetFillColor(std::uint32_t& value) const;
    std::uint32_t GetFillColor() const;
    CResult ClearFillColor();

    // Outside 0 to 9: EResult_OutOfRange.
    CResult SetPenStyle(EAttributeDrawingPenStyle value);
    CResult GetPenStyle(EAttributeDrawingPenStyle& value) const;
    EAttributeDrawingPenStyle GetPenStyle() const;
    CResult ClearPenStyle();

    // Negative or NaN: EResult_OutOfRange.
    CResult SetLineColorAlphaRatio(float value);
    CResult GetLineColorAlphaRatio(float& value) const;
    float GetLineColorAlphaRatio() const;
    CResult ClearLineColorAlphaRatio();

    CResult SetFillColorAlphaRatio(float value);
    CResult GetFillColorAlphaRatio(float& value) const;
    float GetFillColorAlphaRatio() const;
    CResult ClearFillColorAlphaRatio();

    CResult SetEdgeColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    CResult SetEdgeColor(std::uint32_t value);
    CResult GetEdgeColor(std::uint32_t& value) const;
    std::uint32_t GetEdgeColor() const;
    CResult ClearEdgeColor();

    CResult SetRealSizeLineWidth(bool value);
    CResult GetRealSizeLineWidth(bool& value) const;
    bool IsRealSizeLineWidth() const;
    CResult ClearRealSizeLineWidth();

    // Every default back, nothing set.
    void Reset();
    // Values and is-set flags of other; null: EResult_NullPointer.
    CResult Assign(const CQVFigureAttributeBasic* other);
    // False for an index above 10.
    bool IsAttributeSet(int index) const;

private:
    bool m_rasterOperation = false;
    bool m_outlineMode = false;
    float m_outlineThickness = DefaultOutlineThickness;
    std::uint32_t m_lineColor = DefaultLineColor;
    float m_lineWidth = DefaultLineWidth;
    std::uint32_t m_fillColor = DefaultFillColor;
    EAttributeDrawingPenStyle m_penStyle = EAttributeDrawingPenStyle_Solid;
    float m_lineColorAlphaRatio = DefaultAlphaRatio;
    float m_fillColorAlphaRatio = DefaultAlphaRatio;
    std::uint32_t m_edgeColor = DefaultEdgeColor;
    bool m_realSizeLineWidth = false;
    bool m_isSet[EAttribute_Count] = {};
};
} // namespace Foundation
} // namespace PixoriaLib
