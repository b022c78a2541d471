// The font settings of a text figure: size, real-size flag, angle, alignment, font name, weight and
// italic flag, each with a flag that tells whether it was set. The label's text and colours are the
// figure's name and colour attributes, not part of this object.
#pragma once

#include "CQVString.h"
#include "CResult.h"
#include "FigureTypes.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
class PIXORIALIB_API CQVFigureTextAttribute
{
public:
    static constexpr float DefaultFontSize = 12.0f;
    static constexpr int DefaultFontWeight = 700;
    static constexpr int SettingCount = 7;

    CQVFigureTextAttribute();
    CQVFigureTextAttribute(const CQVFigureTextAttribute* other);
    CQVFigureTextAttribute(const CQVFigureTextAttribute& other);
    CQVFigureTextAttribute& operator=(const CQVFigureTextAttribute& other);
    virtual ~CQVFigureTextAttribute();

    // Setters store any value; out-parameter getters give EResult_NoData for an unset setting and
    // leave the output; value forms give the default then.
    virtual CResult SetFontSize(float value);
    virtual CResult GetFontSize(float& value) const;
    virtual float GetFontSize() const;
    virtual CResult ClearFontSize();
    virtual CResult SetRealSize(bool value);
    virtual CResult GetRealSize(bool& value) const;
    virtual bool IsRealSize() const;
    virtual CResult ClearRealSize();
    // Degrees, kept in single precision.
    virtual CResult SetAngle(double value);
    virtual CResult GetAngle(double& value) const;
    virtual double GetAngle() const;
    virtual CResult ClearAngle();
    // Low four bits: 0 left, 1 right, 2 centre; bits 4 and 5: 0 top, 1 bottom, 2 centre.
    virtual CResult SetAlignment(int value);
    virtual CResult GetAlignment(int& value) const;
    virtual int GetAlignment() const;
    virtual CResult ClearAlignment();
    virtual CResult SetFontName(const Base::CQVString<wchar_t>* value);
    virtual CResult SetFontName(const Base::CQVString<wchar_t>& value);
    virtual CResult GetFontName(Base::CQVString<wchar_t>& value) const;
    virtual Base::CQVString<wchar_t> GetFontName() const;
    virtual CResult ClearFontName();
    // 100 (thin) to 900 (heavy), 700 bold; 0 leaves the choice to the drawing side.
    virtual CResult SetFontWeight(int value);
    virtual CResult GetFontWeight(int& value) const;
    virtual int GetFontWeight() const;
    virtual CResult ClearFontWeight();
    virtual CResult SetItalic(bool value);
    virtual CResult GetItalic(bool& value) const;
    virtual bool IsItalic() const;
    virtual CResult ClearItalic();

    void Reset();
    // Null: EResult_NullPointer.
    CResult Assign(const CQVFigureTextAttribute* other);
    CResult Assign(const CQVFigureTextAttribute& other);

    // The elements FXFS, FXRS, FXAG, FXAL, FXFN, FXFW, FXIT of the settings that differ from their
    // defaults, without the INFO frame; each begins with ','.
    Base::CQVString<wchar_t> GetAttributeElements() const;
    // INFO[...] of the settings that differ from their defaults; empty when none does.
    CResult GetAttributeString(Base::CQVString<wchar_t>& text) const;
    // Resets, then sets what the text holds; other keys are skipped. EResult_SyntaxError (nothing
    // changed) for a text without the INFO frame.
    CResult SetAttributeString(const Base::CQVString<wchar_t>& text);

    // False for an index outside 0 to 6.
    bool IsAttributeSet(EFigureTextAttributeParameters parameter) const;

private:
    float m_fontSize = DefaultFontSize;
    bool m_realSize = false;
    float m_angle = 0.0f;
    int m_alignment = 0;
    Base::CQVString<wchar_t> m_fontName;
    int m_fontWeight = DefaultFontWeight;
    bool m_italic = false;
    bool m_isSet[SettingCount] = {};
};
} // namespace Foundation
} // namespace PixoriaLib
