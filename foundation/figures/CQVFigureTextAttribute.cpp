#include "CQVFigureTextAttribute.h"

#include <string>

#include "internal/AttributeSetting.h"

#include "internal/AttributeText.h"

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVString;

namespace
{
std::wstring Element(const wchar_t* format, double value)
{
    CQVString<wchar_t> text;
    text.Format(format, value);
    return text.GetString();
}

std::wstring Element(const wchar_t* format, int value)
{
    CQVString<wchar_t> text;
    text.Format(format, value);
    return text.GetString();
}
} // namespace

CQVFigureTextAttribute::CQVFigureTextAttribute() = default;

CQVFigureTextAttribute::CQVFigureTextAttribute(const CQVFigureTextAttribute* other)
{
    Assign(other);
}

CQVFigureTextAttribute::CQVFigureTextAttribute(const CQVFigureTextAttribute& other)
{
    Assign(&other);
}

CQVFigureTextAttribute& CQVFigureTextAttribute::operator=(const CQVFigureTextAttribute& other)
{
    Assign(&other);
    return *this;
}

CQVFigureTextAttribute::~CQVFigureTextAttribute() = default;

CResult CQVFigureTextAttribute::SetFontSize(float value)
{
    return StoreSetting(m_fontSize, m_isSet[EFigureTextAttributeParameters_FontSize], value);
}

CResult CQVFigureTextAttribute::GetFontSize(float& value) const
{
    return ReadSetting(m_fontSize, m_isSet[EFigureTextAttributeParameters_FontSize], value);
}

float CQVFigureTextAttribute::GetFontSize() const
{
    return m_isSet[EFigureTextAttributeParameters_FontSize] ? m_fontSize : DefaultFontSize;
}

CResult CQVFigureTextAttribute::ClearFontSize()
{
    m_fontSize = DefaultFontSize;
    m_isSet[EFigureTextAttributeParameters_FontSize] = false;
    return EResult_OK;
}

CResult CQVFigureTextAttribute::SetRealSize(bool value)
{
    return StoreSetting(m_realSize, m_isSet[EFigureTextAttributeParameters_RealSize], value);
}

CResult CQVFigureTextAttribute::GetRealSize(bool& value) const
{
    return ReadSetting(m_realSize, m_isSet[EFigureTextAttributeParameters_RealSize], value);
}

bool CQVFigureTextAttribute::IsRealSize() const
{
    return m_isSet[EFigureTextAttributeParameters_RealSize] && m_realSize;
}

CResult CQVFigureTextAttribute::ClearRealSize()
{
    m_realSize = false;
    m_isSet[EFigureTextAttributeParameters_RealSize] = false;
    return EResult_OK;
}

CResult CQVFigureTextAttribute::SetAngle(double value)
{
    return StoreSetting(m_angle, m_isSet[EFigureTextAttributeParameters_Angle], static_cast<float>(value));
}

CResult CQVFigureTextAttribute::GetAngle(double& value) const
{
    if(!m_isSet[EFigureTextAttributeParameters_Angle])
        return EResult_NoData;
    value = m_angle;
    return EResult_OK;
}

double CQVFigureTextAttribute::GetAngle() const
{
    return m_isSet[EFigureTextAttributeParameters_Angle] ? m_angle : 0.0;
}

CResult CQVFigureTextAttribute::ClearAngle()
{
    m_angle = 0.0f;
    m_isSet[EFigureTextAttributeParameters_Angle] = false;
    return EResult_OK;
}

CResult CQVFigureTextAttribute::SetAlignment(int value)
{
    return StoreSetting(m_alignment, m_isSet[EFigureTextAttributeParameters_Alignment], value);
}

CResult CQVFigureTextAttribute::GetAlignment(int& value) const
{
    return ReadSetting(m_alignment, m_isSet[EFigureTextAttributeParameters_Alignment], value);
}

int CQVFigureTextAttribute::GetAlignment() const
{
    return m_isSet[EFigureTextAttributeParameters_Alignment] ? m_alignment : 0;
}

CResult CQVFigureTextAttribute::ClearAlignment()
{
    m_alignment = 0;
    m_isSet[EFigureTextAttributeParameters_Alignment] = false;
    return EResult_OK;
}

CResult CQVFigureTextAttribute::SetFontName(const CQVString<wchar_t>* value)
{
    return StoreSetting(m_fontName, m_isSet[EFigureTextAttributeParameters_FontName],
                        value ? *value : CQVString<wchar_t>());
}

CResult CQVFigureTextAttribute::SetFontName(const CQVString<wchar_t>& value)
{
    return SetFontName(&value);
}

CResult CQVFigureTextAttribute::GetFontName(CQVString<wchar_t>& value) const
{
    return ReadSetting(m_fontName, m_isSet[EFigureTextAttributeParameters_FontName], value);
}

CQVString<wchar_t> CQVFigureTextAttribute::GetFontName() const
{
    return m_isSet[EFigureTextAttributeParameters_FontName] ? m_fontName : CQVString<wchar_t>();
}

CResult CQVFigureTextAttribute::ClearFontName()
{
    m_fontName.Clear();
    m_isSet[EFigureTextAttributeParameters_FontName] = false;
    return EResult_OK;
}

CResult CQVFigureTextAttribute::SetFontWeight(int value)
{
    return StoreSetting(m_fontWeight, m_isSet[EFigureTextAttributeParameters_FontWeight], value);
}

CResult CQVFigureTextAttribute::GetFontWeight(int& value) const
{
    return ReadSetting(m_fontWeight, m_isSet[EFigureTextAttributeParameters_FontWeight], value);
}

int CQVFigureTextAttribute::GetFontWeight() const
{
    return m_isSet[EFigureTextAttributeParameters_FontWeight] ? m_fontWeight : DefaultFontWeight;
}

CResult CQVFigureTextAttribute::ClearFontWeight()
{
    m_fontWeight = DefaultFontWeight;
    m_isSet[EFigureTextAttributeParameters_FontWeight] = false;
    return EResult_OK;
}

CResult CQVFigureTextAttribute::SetItalic(bool value)
{
    return StoreSetting(m_italic, m_isSet[EFigureTextAttributeParameters_Italic], value);
}

CResult CQVFigureTextAttribute::GetItalic(bool& value) const
{
    return ReadSetting(m_italic, m_isSet[EFigureTextAttributeParameters_Italic], value);
}

bool CQVFigureTextAttribute::IsItalic() const
{
    return m_isSet[EFigureTextAttributeParameters_Italic] && m_italic;
}

CResult CQVFigureTextAttribute::ClearItalic()
{
    m_italic = false;
    m_isSet[EFigureTextAttributeParameters_Italic] = false;
    return EResult_OK;
}

void CQVFigureTextAttribute::Reset()
{
    ClearFontSize();
    ClearRealSize();
    ClearAngle();
    ClearAlignment();
    ClearFontName();
    ClearFontWeight();
    ClearItalic();
}

CResult CQVFigureTextAttribute::Assign(const CQVFigureTextAttribute* other)
{
    if(other == this)
        return EResult_OK;
    if(!other)
        return EResult_NullPointer;
    m_fontSize = other->m_fontSize;
    m_realSize = other->m_realSize;
    m_angle = other->m_angle;
    m_alignment = other->m_alignment;
    m_fontName = other->m_fontName;
    m_fontWeight = other->m_fontWeight;
    m_italic = other->m_italic;
    for(int i = 0; i < SettingCount; ++i)
        m_isSet[i] = other->m_isSet[i];
    return EResult_OK;
}

CResult CQVFigureTextAttribute::Assign(const CQVFigureTextAttribute& other)
{
    return Assign(&other);
}

CQVString<wchar_t> CQVFigureTextAttribute::GetAttributeElements() const
{
    std::wstring elements;
    if(GetFontSize() != DefaultFontSize)
        elements += Element(L",FXFS(%f)", GetFontSize());
    if(IsRealSize())
        elements += L",FXRS(1)";
    if(GetAngle() != 0.0)
        elements += Element(L",FXAG(%lf)", GetAngle());
    if(GetAlignment() != 0)
        elements += Element(L",FXAL(%d)", GetAlignment());
    const CQVString<wchar_t> fontName = GetFontName();
    if(!fontName.IsEmpty())
    {
        // Escaped like a name: a bracket in the font name would otherwise end the element early and
        // leave the whole text unreadable.
        elements +=
            L",FXFN(" +
            AttributeText::Escape(std::wstring(fontName.GetString(), static_cast<size_t>(fontName.GetLength()))) + L")";
    }
    if(GetFontWeight() != DefaultFontWeight)
        elements += Element(L",FXFW(%d)", GetFontWeight());
    if(IsItalic())
        elements += L",FXIT(1)";
    return CQVString<wchar_t>(elements.c_str(), static_cast<long long>(elements.size()));
}

CResult CQVFigureTextAttribute::GetAttributeString(CQVString<wchar_t>& text) const
{
    const CQVString<wchar_t> elements = GetAttributeElements();
    text.Clear();
    if(!elements.IsEmpty())
    {
        const std::wstring framed = AttributeText::Frame(elements.GetString() + 1);
        text = CQVString<wchar_t>(framed.c_str(), static_cast<long long>(framed.size()));
    }
    return EResult_OK;
}

CResult CQVFigureTextAttribute::SetAttributeString(const CQVString<wchar_t>& text)
{
    const std::wstring whole(text.GetString(), static_cast<size_t>(text.GetLength()));
    if(whole.empty())
    {
        Reset();
        return EResult_OK;
    }
    if(!AttributeText::IsFramed(whole))
        return EResult_SyntaxError;
    Reset();
    const auto read = [this](const std::wstring& key, const std::wstring& value) {
        const CQVString<wchar_t> number(AttributeText::Unbracket(value).c_str());
        if(key == L"FXFS")
            SetFontSize(number.ToFloat());
        else if(key == L"FXRS")
            SetRealSize(number.ToInt32(10) != 0);
        else if(key == L"FXAG")
            SetAngle(number.ToDouble());
        else if(key == L"FXAL")
            SetAlignment(number.ToInt32(10));
        else if(key == L"FXFN")
            SetFontName(CQVString<wchar_t>(AttributeText::RemoveEscapes(AttributeText::Unbracket(value)).c_str()));
        else if(key == L"FXFW")
            SetFontWeight(number.ToInt32(10));
        else if(key == L"FXIT")
            SetItalic(number.ToInt32(10) != 0);
    };
    return AttributeText::ForEachElement(AttributeText::Inner(whole), read);
}

bool CQVFigureTextAttribute::IsAttributeSet(EFigureTextAttributeParameters parameter) const
{
    return static_cast<unsigned int>(parameter) < static_cast<unsigned int>(SettingCount) && m_isSet[parameter];
}
} // namespace Foundation
} // namespace PixoriaLib
