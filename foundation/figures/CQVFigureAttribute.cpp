#include "CQVFigureAttribute.h"

#include <new>

#include "internal/AttributeText.h"

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVArray;
using Base::CQVString;

namespace
{
// A code point as the UTF-16 code units it becomes: one unit, or a surrogate pair.
int Utf16Units(wchar_t c, char16_t units[2])
{
    const auto value = static_cast<std::uint32_t>(c);
    if(value < 0x10000 || value > 0x10FFFF)
    {
        units[0] = static_cast<char16_t>(value);
        return 1;
    }
    const std::uint32_t offset = value - 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (offset >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    return 2;
}

std::wstring CleanKey(const CQVString<wchar_t>& key)
{
    return AttributeText::CleanKey(std::wstring(key.GetString(), static_cast<size_t>(key.GetLength())));
}

std::wstring Formatted(const wchar_t* format, double value)
{
    CQVString<wchar_t> text;
    text.Format(format, value);
    return text.GetString();
}

std::wstring Formatted(const wchar_t* format, unsigned int value)
{
    CQVString<wchar_t> text;
    text.Format(format, value);
    return text.GetString();
}

void AddElement(std::wstring& elements, const std::wstring& element)
{
    if(!elements.empty())
        elements.push_back(L',');
    elements += element;
}
} // namespace

bool SUtf16KeyOrder::operator()(const std::wstring& left, const std::wstring& right) const
{
    size_t i = 0;
    for(; i < left.size() && i < right.size(); ++i)
    {
        if(left[i] == right[i])
            continue;
        char16_t a[2];
        char16_t b[2];
        Utf16Units(left[i], a);
        Utf16Units(right[i], b);
        if(a[0] != b[0])
            return a[0] < b[0];
        // Same leading surrogate: the trailing ones, which keep the code points' order.
        return left[i] < right[i];
    }
    return left.size() < right.size();
}

CQVFigureAttribute::CQVFigureAttribute() = default;

CQVFigureAttribute::CQVFigureAttribute(const CQVFigureAttribute* other)
{
    Assign(other);
}

CQVFigureAttribute::CQVFigureAttribute(const CQVFigureAttribute& other)
{
    Assign(&other);
}

CQVFigureAttribute& CQVFigureAttribute::operator=(const CQVFigureAttribute& other)
{
    Assign(&other);
    return *this;
}

CQVFigureAttribute::~CQVFigureAttribute() = default;

void CQVFigureAttribute::ReleaseAll()
{
    m_name.reset();
    m_userValues.reset();
    m_basic.reset();
}

CQVFigureAttributeBasic* CQVFigureAttribute::Basic()
{
    if(!m_basic)
        m_basic.reset(new (std::nothrow) CQVFigureAttributeBasic());
    return m_basic.get();
}

const CQVFigureAttributeBasic* CQVFigureAttribute::GetAttributeBasic() const
{
    return m_basic.get();
}

CResult CQVFigureAttribute::SetAttributeBasic(const CQVFigureAttributeBasic* basic)
{
    if(!basic)
        return EResult_NullPointer;
    CQVFigureAttributeBasic* own = Basic();
    if(!own)
        return EResult_NotEnoughMemory;
    return own->Assign(basic);
}

CResult CQVFigureAttribute::SetAttributeBasic(const CQVFigureAttributeBasic& basic)
{
    return SetAttributeBasic(&basic);
}

CResult CQVFigureAttribute::ClearAttributeBasic()
{
    m_basic.reset();
    return EResult_OK;
}

bool CQVFigureAttribute::AllocateAttributeBasic()
{
    return Basic() != nullptr;
}

bool CQVFigureAttribute::FreeAttributeBasic()
{
    m_basic.reset();
    return true;
}

CResult CQVFigureAttribute::Assign(const CQVFigureAttribute* other)
{
    if(other == this)
        return EResult_OK;
    ReleaseAll();
    if(!other)
        return EResult_NullPointer;
    if(other->m_name)
    {
        m_name.reset(new (std::nothrow) std::wstring(*other->m_name));
        if(!m_name)
            return EResult_NotEnoughMemory;
    }
    if(other->m_userValues)
    {
        m_userValues.reset(new (std::nothrow) UserMap(*other->m_userValues));
        if(!m_userValues)
            return EResult_NotEnoughMemory;
    }
    if(other->m_basic)
    {
        if(!Basic())
            return EResult_NotEnoughMemory;
        return m_basic->Assign(other->m_basic.get());
    }
    return EResult_OK;
}

CResult CQVFigureAttribute::SetName(const wchar_t* name)
{
    if(m_name && name == m_name->c_str())
        return EResult_OK;
    m_name.reset();
    if(!name)
        return EResult_OK;
    m_name.reset(new (std::nothrow) std::wstring(name));
    return m_name ? EResult_OK : EResult_NotEnoughMemory;
}

CResult CQVFigureAttribute::SetName(wchar_t c)
{
    const wchar_t text[2] = {c, 0};
    return SetName(text);
}

const wchar_t* CQVFigureAttribute::GetName() const
{
    return m_name ? m_name->c_str() : nullptr;
}

CResult CQVFigureAttribute::ClearName()
{
    m_name.reset();
    return EResult_OK;
}

// Setters create the block; getters read it or answer as if every attribute were unset.
#define PIXORIA_FORWARD_ATTRIBUTE(Name, ValueForm, Type, Default)                                                      \
    CResult CQVFigureAttribute::Get##Name(Type& value) const                                                           \
    {                                                                                                                  \
        return m_basic ? m_basic->Get##Name(value) : CResult(EResult_NoData);                                          \
    }                                                                                                                  \
    Type CQVFigureAttribute::ValueForm() const                                                                         \
    {                                                                                                                  \
        return m_basic ? m_basic->ValueForm() : Default;                                                               \
    }                                                                                                                  \
    CResult CQVFigureAttribute::Clear##Name()                                                                          \
    {                                                                                                                  \
        if(m_basic)                                                                                                    \
            m_basic->Clear##Name();                                                                                    \
        return EResult_OK;                                                                                             \
    }

#define PIXORIA_FORWARD_SETTER(Name, Type)                                                                             \
    CResult CQVFigureAttribute::Set##Name(Type value)                                                                  \
    {                                                                                                                  \
        CQVFigureAttributeBasic* basic = Basic();                                                                      \
        return basic ? basic->Set##Name(value) : CResult(EResult_NotEnoughMemory);                                     \
    }

#define PIXORIA_FORWARD_COLOR_SETTER(Name)                                                                             \
    PIXORIA_FORWARD_SETTER(Name, std::uint32_t)                                                                        \
    CResult CQVFigureAttribute::Set##Name(std::uint32_t red, std::uint32_t green, std::uint32_t blue)                  \
    {                                                                                                                  \
        CQVFigureAttributeBasic* basic = Basic();                                                                      \
        return basic ? basic->Set##Name(red, green, blue) : CResult(EResult_NotEnoughMemory);                          \
    }

PIXORIA_FORWARD_ATTRIBUTE(RasterOperation, IsRasterOperation, bool, false)
PIXORIA_FORWARD_ATTRIBUTE(OutlineMode, IsOutlineMode, bool, false)
PIXORIA_FORWARD_ATTRIBUTE(OutlineThickness, GetOutlineThickness, float,
                          CQVFigureAttributeBasic::DefaultOutlineThickness)
PIXORIA_FORWARD_ATTRIBUTE(LineColor, GetLineColor, std::uint32_t, CQVFigureAttributeBasic::DefaultLineColor)
PIXORIA_FORWARD_ATTRIBUTE(LineWidth, GetLineWidth, float, CQVFigureAttributeBasic::DefaultLineWidth)
PIXORIA_FORWARD_ATTRIBUTE(FillColor, GetFillColor, std::uint32_t, CQVFigureAttributeBasic::DefaultFillColor)
PIXORIA_FORWARD_ATTRIBUTE(PenStyle, GetPenStyle, EAttributeDrawingPenStyle, EAttributeDrawingPenStyle_Solid)
PIXORIA_FORWARD_ATTRIBUTE(LineColorAlphaRatio, GetLineColorAlphaRatio, float,
                          CQVFigureAttributeBasic::DefaultAlphaRatio)
PIXORIA_FORWARD_ATTRIBUTE(FillColorAlphaRatio, GetFillColorAlphaRatio, float,
                          CQVFigureAttributeBasic::DefaultAlphaRatio)
PIXORIA_FORWARD_ATTRIBUTE(EdgeColor, GetEdgeColor, std::uint32_t, CQVFigureAttributeBasic::DefaultEdgeColor)
PIXORIA_FORWARD_ATTRIBUTE(RealSizeLineWidth, IsRealSizeLineWidth, bool, false)
PIXORIA_FORWARD_COLOR_SETTER(LineColor)
PIXORIA_FORWARD_SETTER(LineWidth, float)
PIXORIA_FORWARD_COLOR_SETTER(FillColor)
PIXORIA_FORWARD_SETTER(PenStyle, EAttributeDrawingPenStyle)
PIXORIA_FORWARD_SETTER(LineColorAlphaRatio, float)
PIXORIA_FORWARD_SETTER(FillColorAlphaRatio, float)
PIXORIA_FORWARD_COLOR_SETTER(EdgeColor)
PIXORIA_FORWARD_SETTER(RealSizeLineWidth, bool)
#undef PIXORIA_FORWARD_ATTRIBUTE
#undef PIXORIA_FORWARD_SETTER
#undef PIXORIA_FORWARD_COLOR_SETTER

CResult CQVFigureAttribute::SetRasterOperation(bool value)
{
    if(!value && !m_basic)
        return EResult_OK;
    CQVFigureAttributeBasic* basic = Basic();
    if(!basic)
        return EResult_NotEnoughMemory;
    basic->SetRasterOperation(value);
    return EResult_OK;
}

CResult CQVFigureAttribute::SetOutlineMode(bool value)
{
    if(!value && !m_basic)
        return EResult_OK;
    CQVFigureAttributeBasic* basic = Basic();
    if(!basic)
        return EResult_NotEnoughMemory;
    basic->SetOutlineMode(value);
    return EResult_OK;
}

CResult CQVFigureAttribute::SetOutlineThickness(float value)
{
    if(value == CQVFigureAttributeBasic::DefaultOutlineThickness && !m_basic)
        return EResult_OK;
    CQVFigureAttributeBasic* basic = Basic();
    if(!basic)
        return EResult_NotEnoughMemory;
    const CResult result = basic->SetOutlineThickness(value);
    return result.IsFail() ? result : CResult(EResult_OK);
}

CResult CQVFigureAttribute::SetAttributeValue(const CQVString<wchar_t>& key, const CQVString<wchar_t>& value)
{
    const std::wstring clean = CleanKey(key);
    if(clean.empty())
        return EResult_InvalidParameter;
    if(!AllocateAttributeValues())
        return EResult_NotEnoughMemory;
    (*m_userValues)[clean] = std::wstring(value.GetString(), static_cast<size_t>(value.GetLength()));
    return EResult_OK;
}

CResult CQVFigureAttribute::GetAttributeValue(const CQVString<wchar_t>& key, CQVString<wchar_t>& value) const
{
    value.Clear();
    if(!m_userValues)
        return EResult_NoData;
    const auto found = m_userValues->find(CleanKey(key));
    if(found == m_userValues->end())
        return EResult_NoData;
    value = CQVString<wchar_t>(found->second.c_str(), static_cast<long long>(found->second.size()));
    return EResult_OK;
}

CResult CQVFigureAttribute::GetAttributeKeys(CQVArray<CQVString<wchar_t>>* keys) const
{
    if(!keys)
        return EResult_NullPointer;
    keys->Clear();
    if(!m_userValues)
        return EResult_OK;
    keys->Reserve(static_cast<long long>(m_userValues->size()));
    for(const auto& pair : *m_userValues)
        keys->PushBack(CQVString<wchar_t>(pair.first.c_str(), static_cast<long long>(pair.first.size())));
    return EResult_OK;
}

CResult CQVFigureAttribute::GetAttributeKeys(CQVArray<CQVString<wchar_t>>& keys) const
{
    return GetAttributeKeys(&keys);
}

CResult CQVFigureAttribute::RemoveAttributeValue(const CQVString<wchar_t>& key)
{
    if(m_userValues)
        m_userValues->erase(CleanKey(key));
    return EResult_OK;
}

CResult CQVFigureAttribute::ClearAttributeValues()
{
    if(m_userValues)
        m_userValues->clear();
    return EResult_OK;
}

bool CQVFigureAttribute::AllocateAttributeValues()
{
    if(!m_userValues)
        m_userValues.reset(new (std::nothrow) UserMap());
    return m_userValues != nullptr;
}

bool CQVFigureAttribute::FreeAttributeValues()
{
    m_userValues.reset();
    return true;
}

CResult CQVFigureAttribute::GetAttributeString(CQVString<wchar_t>& text) const
{
    std::wstring elements;
    if(m_name)
        AddElement(elements, L"NAME(" + AttributeText::Escape(*m_name) + L")");
    if(IsRasterOperation())
        AddElement(elements, L"RO(1)");
    if(IsOutlineMode())
        AddElement(elements, L"RRO(1)");
    if(GetOutlineThickness() != CQVFigureAttributeBasic::DefaultOutlineThickness)
        AddElement(elements, Formatted(L"RROT(%lf)", GetOutlineThickness()));
    // A set attribute is written even when it holds its default, so that it stays set after reading.
    const CQVFigureAttributeBasic* basic = m_basic.get();
    if(basic)
    {
        using Basic = CQVFigureAttributeBasic;
        if(basic->IsAttributeSet(Basic::EAttribute_LineColor))
            AddElement(elements, Formatted(L"LC(0x%.6x)", basic->GetLineColor()));
        if(basic->IsAttributeSet(Basic::EAttribute_LineWidth))
            AddElement(elements, Formatted(L"LW(%.3f)", basic->GetLineWidth()));
        if(basic->IsAttributeSet(Basic::EAttribute_FillColor))
            AddElement(elements, Formatted(L"FC(0x%.6x)", basic->GetFillColor()));
        if(basic->IsAttributeSet(Basic::EAttribute_PenStyle))
            AddElement(elements, Formatted(L"PS(%d)", static_cast<unsigned int>(basic->GetPenStyle())));
        if(basic->IsAttributeSet(Basic::EAttribute_LineColorAlphaRatio))
            AddElement(elements, Formatted(L"LCAR(%.3f)", basic->GetLineColorAlphaRatio()));
        if(basic->IsAttributeSet(Basic::EAttribute_FillColorAlphaRatio))
            AddElement(elements, Formatted(L"FCAR(%.3f)", basic->GetFillColorAlphaRatio()));
        if(basic->IsAttributeSet(Basic::EAttribute_EdgeColor))
            AddElement(elements, Formatted(L"EC(0x%.6x)", basic->GetEdgeColor()));
    }
    if(IsRealSizeLineWidth())
        AddElement(elements, L"RSLW(1)");
    if(m_userValues)
    {
        for(const auto& pair : *m_userValues)
            AddElement(elements, pair.first + L"(" + AttributeText::Escape(pair.second) + L")");
    }
    if(!elements.empty())
    {
        const std::wstring framed = AttributeText::Frame(elements);
        text = CQVString<wchar_t>(framed.c_str(), static_cast<long long>(framed.size()));
    }
    return EResult_OK;
}

CResult CQVFigureAttribute::SetAttributeString(const CQVString<wchar_t>& text)
{
    const std::wstring whole(text.GetString(), static_cast<size_t>(text.GetLength()));
    if(whole.empty())
    {
        ReleaseAll();
        return EResult_OK;
    }
    if(!AttributeText::IsFramed(whole))
        return EResult_SyntaxError;
    ReleaseAll();
    const auto read = [this](const std::wstring& key, const std::wstring& value) {
        const CQVString<wchar_t> number(AttributeText::Unbracket(value).c_str());
        if(key == L"NAME")
            SetName(AttributeText::RemoveEscapes(AttributeText::Unbracket(value)).c_str());
        else if(key == L"RO")
            SetRasterOperation(number.ToInt32(10) != 0);
        else if(key == L"RRO")
            SetOutlineMode(number.ToInt32(10) != 0);
        else if(key == L"RSLW")
            SetRealSizeLineWidth(number.ToInt32(10) != 0);
        else if(key == L"RROT")
            SetOutlineThickness(number.ToFloat());
        else if(key == L"LW")
            SetLineWidth(number.ToFloat());
        else if(key == L"LCAR")
            SetLineColorAlphaRatio(number.ToFloat());
        else if(key == L"FCAR")
            SetFillColorAlphaRatio(number.ToFloat());
        else if(key == L"LC")
            SetLineColor(number.ToUint32(16));
        else if(key == L"FC")
            SetFillColor(number.ToUint32(16));
        else if(key == L"EC")
            SetEdgeColor(number.ToUint32(16));
        else if(key == L"PS")
            SetPenStyle(static_cast<EAttributeDrawingPenStyle>(number.ToInt32(10)));
        else
        {
            const std::wstring plain = AttributeText::RemoveEscapes(AttributeText::Unbracket(value));
            SetAttributeValue(CQVString<wchar_t>(key.c_str()),
                              CQVString<wchar_t>(plain.c_str(), static_cast<long long>(plain.size())));
        }
    };
    return AttributeText::ForEachElement(AttributeText::Inner(whole), read);
}
} // namespace Foundation
} // namespace PixoriaLib
