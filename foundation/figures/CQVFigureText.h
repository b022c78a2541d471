// The text label figure: a text anchored at one point, with the settings that tell how to draw it.
//
// The text is the figure's name and its colours are the figure's line and fill colour attributes;
// the font settings live in an owned CQVFigureTextAttribute created on first use. As geometry a text
// figure is its anchor point: measures, relations and transforms work on the anchor, never on the
// extent of the drawn text.
#pragma once

#include <cstdint>

#include "CQVFigureTextAttribute.h"
#include "CQVPoint.h"
#include "FigureKindDeclarations.h"

namespace PixoriaLib
{
namespace Foundation
{
template<typename T>
class PIXORIALIB_API CQVFigureText : public CQVFigure
{
public:
    // Anchor (0, 0), no attributes.
    CQVFigureText();
    CQVFigureText(const CQVFigure& figure);
    PIXORIA_DECLARE_FIGURE_KIND(CQVFigureText)

    using CQVFigure::Flip;
    using CQVFigure::GetAngle;
    using CQVFigure::GetBoundaryRect;
    using CQVFigure::GetCenter;
    using CQVFigure::GetCenterOfGravity;
    using CQVFigure::GetMaximumDistance;
    using CQVFigure::GetMinimumDistance;
    using CQVFigure::GetMinimumEnclosingRectangle;
    using CQVFigure::GetPointsOfMaximumDistance;
    using CQVFigure::GetPointsOfMinimumDistance;
    using CQVFigure::IsCollision;
    using CQVFigure::IsSpecEqual;
    using CQVFigure::Multiply;
    using CQVFigure::Offset;
    using CQVFigure::Rotate;
    using CQVFigure::Scale;
    using CQVFigure::Swap;
    using CQVFigure::Warp;

    // The base comparison; the anchors within the smaller tolerance of the two types; the font
    // settings when a name or attribute flag is given.
    bool IsSpecEqual(const CQVFigure* other, int flags = EFigureSpecCompareType_All) const override;
    double GetWidth() const override;
    double GetHeight() const override;
    // The text angle.
    double GetAngle() const override;
    double GetArea() const override;
    double GetPerimeter() const override;
    double GetLength() const override;
    CResult MakeFigureInvalid() const override;
    CResult Scale(double pivotX, double pivotY, double ratioX, double ratioY) const override;
    bool IsCollision(const CQVFigure* figure) const override;
    CResult GetCenter(double& x, double& y) const override;
    CResult GetCenterOfGravity(double& x, double& y) const override;
    // The anchor, grown by half the outline thickness in outline mode.
    CResult GetBoundaryRect(double& left, double& top, double& right, double& bottom) const override;
    CResult Offset(double x, double y) const override;
    CResult Multiply(double x, double y) const override;
    // The anchor at the centre of the page or image; text and attributes stay.
    CResult Set(const Base::CQVImagePage* page) const override;
    CResult Set(const Base::CQVImagePage& page) const override;
    CResult Set(const Base::CQVImage* image) const override;
    CResult Set(const Base::CQVImage& image) const override;
    // The anchor turns about the pivot and the text angle grows by the angle.
    CResult Rotate(double angle, double x, double y) const override;
    CResult Flip(EFigureFlipDirection direction, double x, double y) const override;
    // A copy of this text figure with the warped anchor.
    CResult Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result,
                 EWarpingType type = EWarpingType_Perspective, int value = 0) const override;
    CResult Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result,
                 EWarpingType type = EWarpingType_Perspective) const override;
    CResult Swap(CQVFigure* other) const override;
    CResult GetMinimumEnclosingRectangle(CQVQuad<double>* quad) const override;
    CResult GetMinimumDistance(const CQVFigure* other, double* distance) const override;
    double GetMinimumDistance(const CQVFigure* other) const override;
    CResult GetMaximumDistance(const CQVFigure* other, double* distance) const override;
    double GetMaximumDistance(const CQVFigure* other) const override;
    CResult GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const override;
    CResult GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const override;
    // EResult_UnsupportedType: a text label has no elements.
    CResult GetIndexOfMinimumDistance(const CQVFigure* other, CQVFigureArray* indices, bool descendThis = false,
                                      bool descend = false, CQVFigureArray* subIndices = nullptr) const override;
    CResult GetIndexOfMaximumDistance(const CQVFigure* other, CQVFigureArray* indices, bool descendThis = false,
                                      bool descend = false, CQVFigureArray* subIndices = nullptr) const override;

    // Copies of a text figure of any coordinate type: anchor, attributes and font settings.
    PIXORIA_FIGURE_TYPED_FORMS(CResult, Set, CQVFigureText)
    // The anchor at the position figure's centre, then the given settings; a setting left out keeps
    // its value.
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName, float textColorAlphaRatio, float fillColorAlphaRatio, int fontWeight,
                        bool italic) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName, float textColorAlphaRatio, float fillColorAlphaRatio, int fontWeight,
                        bool italic) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName, float textColorAlphaRatio, float fillColorAlphaRatio,
                        int fontWeight) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName, float textColorAlphaRatio, float fillColorAlphaRatio,
                        int fontWeight) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName, float textColorAlphaRatio, float fillColorAlphaRatio) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName, float textColorAlphaRatio, float fillColorAlphaRatio) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName, float textColorAlphaRatio) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName, float textColorAlphaRatio) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment,
                        const wchar_t* fontName) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle, int alignment) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize, double angle) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize, bool realSize) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor, float fontSize) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor,
                        std::uint32_t fillColor) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text, std::uint32_t textColor) const;
    virtual CResult Set(const CQVFigure* position, const Base::CQVString<wchar_t>& text) const;
    virtual CResult Set(const CQVFigure& position, const Base::CQVString<wchar_t>& text) const;

    virtual CResult SetPosition(T x, T y) const;
    // The figure's centre; null: EResult_NullPointer.
    virtual CResult SetPosition(const CQVFigure* figure) const;
    virtual CResult SetPosition(const CQVFigure& figure) const;
    virtual CResult GetPosition(T& x, T& y) const;
    virtual CResult GetPosition(CQVPoint<T>* point) const;
    virtual CResult GetPosition(CQVPoint<T>& point) const;
    virtual CQVPoint<T> GetPosition() const;
    virtual CResult SetText(const Base::CQVString<wchar_t>* text) const;
    virtual CResult SetText(const Base::CQVString<wchar_t>& text) const;
    virtual Base::CQVString<wchar_t> GetText() const;
    virtual CResult SetTextColor(std::uint32_t color) const;
    // 0 when not set.
    virtual std::uint32_t GetTextColor() const;
    virtual CResult SetTextFillColor(std::uint32_t color) const;
    // CQVFigureAttributeBasic::DefaultFillColor (no fill) when not set.
    virtual std::uint32_t GetTextFillColor() const;
    virtual CResult SetFontSize(float size) const;
    virtual float GetFontSize() const;
    virtual CResult SetRealSize(bool realSize) const;
    virtual bool IsRealSize() const;
    virtual CResult SetAngle(double angle) const;
    virtual CResult SetAlignment(int alignment) const;
    virtual int GetAlignment() const;
    virtual CResult SetFontName(const Base::CQVString<wchar_t>* name) const;
    virtual CResult SetFontName(const Base::CQVString<wchar_t>& name) const;
    virtual Base::CQVString<wchar_t> GetFontName() const;
    virtual CResult SetTextColorAlphaRatio(float ratio) const;
    virtual float GetTextColorAlphaRatio() const;
    virtual CResult SetTextFillColorAlphaRatio(float ratio) const;
    virtual float GetTextFillColorAlphaRatio() const;
    virtual CResult SetFontWeight(int weight) const;
    virtual int GetFontWeight() const;
    virtual CResult SetItalic(bool italic) const;
    virtual bool IsItalic() const;
    virtual const CQVFigureTextAttribute* GetFigureTextAttribute() const;
    virtual CResult SetFigureTextAttribute(const CQVFigureTextAttribute* attribute) const;
    virtual CResult SetFigureTextAttribute(const CQVFigureTextAttribute& attribute) const;
    virtual CResult ClearFigureTextAttribute() const;
    virtual bool AllocateFigureTextAttribute() const;
    virtual bool FreeFigureTextAttribute() const;

protected:
    Base::CQVString<wchar_t> GetKindAttributeElements() const override;
    void TakeKindAttributeValues() const override;

private:
    CQVFigureTextAttribute* TextAttribute() const;
    CResult SetAnchorFromCenter(const CQVFigure& figure) const;

    CQVPoint<T> m_anchor;
    mutable CQVFigureTextAttribute* m_textAttribute = nullptr;
};

#define PIXORIA_EXTERN_FIGURE_TEXT(T) extern template class CQVFigureText<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_EXTERN_FIGURE_TEXT)
#undef PIXORIA_EXTERN_FIGURE_TEXT
} // namespace Foundation
} // namespace PixoriaLib
