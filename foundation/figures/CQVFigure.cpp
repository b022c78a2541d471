#include "CQVFigure.h"

#include <new>
#include <string>
#include <typeinfo>
#include <utility>

#include "CQVFigureArray.h"
#include "CQVPoint.h"
#include "CQVRect.h"

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVArray;
using Base::CQVString;

CQVFigure::CQVFigure() = default;

CQVFigure::CQVFigure(const CQVFigure& other) : Base::CQVBase(other)
{
}

CQVFigure& CQVFigure::operator=(const CQVFigure& other)
{
    Set(other);
    return *this;
}

CQVFigure::~CQVFigure()
{
    delete m_attribute;
}

Base::CQVBase* CQVFigure::DuplicateObject() const
{
    return nullptr;
}

Base::CQVBase* CQVFigure::CreateNewObject() const
{
    return nullptr;
}

long long CQVFigure::GetClassType() const
{
    return static_cast<long long>(typeid(*this).hash_code());
}

bool CQVFigure::IsValid() const
{
    return false;
}

void CQVFigure::Clear()
{
    FreeFigureAttribute();
}

CQVFigureAttribute* CQVFigure::Attribute() const
{
    if(!m_attribute)
        m_attribute = new (std::nothrow) CQVFigureAttribute();
    return m_attribute;
}

void CQVFigure::SwapAttribute(const CQVFigure& other) const
{
    std::swap(m_attribute, other.m_attribute);
}

// Setters create the attribute object; readers answer as if nothing were set without one.
#define PIXORIA_FIGURE_ATTRIBUTE_SETTER(Name, Type)                                                                    \
    CResult CQVFigure::Set##Name(Type value) const                                                                     \
    {                                                                                                                  \
        CQVFigureAttribute* attribute = Attribute();                                                                   \
        return attribute ? attribute->Set##Name(value) : CResult(EResult_NotEnoughMemory);                             \
    }
#define PIXORIA_FIGURE_ATTRIBUTE_READER(Name, Type)                                                                    \
    CResult CQVFigure::Get##Name(Type& value) const                                                                    \
    {                                                                                                                  \
        return m_attribute ? m_attribute->Get##Name(value) : CResult(EResult_NoData);                                  \
    }                                                                                                                  \
    CResult CQVFigure::Clear##Name() const                                                                             \
    {                                                                                                                  \
        if(m_attribute)                                                                                                \
            m_attribute->Clear##Name();                                                                                \
        return EResult_OK;                                                                                             \
    }
#define PIXORIA_FIGURE_ATTRIBUTE(Name, Type)                                                                           \
    PIXORIA_FIGURE_ATTRIBUTE_SETTER(Name, Type)                                                                        \
    PIXORIA_FIGURE_ATTRIBUTE_READER(Name, Type)
#define PIXORIA_FIGURE_COLOR_ATTRIBUTE(Name)                                                                           \
    PIXORIA_FIGURE_ATTRIBUTE(Name, std::uint32_t)                                                                      \
    CResult CQVFigure::Set##Name(std::uint32_t red, std::uint32_t green, std::uint32_t blue) const                     \
    {                                                                                                                  \
        CQVFigureAttribute* attribute = Attribute();                                                                   \
        return attribute ? attribute->Set##Name(red, green, blue) : CResult(EResult_NotEnoughMemory);                  \
    }

PIXORIA_FIGURE_COLOR_ATTRIBUTE(LineColor)
PIXORIA_FIGURE_ATTRIBUTE(LineWidth, float)
PIXORIA_FIGURE_COLOR_ATTRIBUTE(FillColor)
PIXORIA_FIGURE_ATTRIBUTE(PenStyle, EAttributeDrawingPenStyle)
PIXORIA_FIGURE_ATTRIBUTE(LineColorAlphaRatio, float)
PIXORIA_FIGURE_ATTRIBUTE(FillColorAlphaRatio, float)
PIXORIA_FIGURE_COLOR_ATTRIBUTE(EdgeColor)
PIXORIA_FIGURE_ATTRIBUTE(RealSizeLineWidth, bool)
#undef PIXORIA_FIGURE_ATTRIBUTE_SETTER
#undef PIXORIA_FIGURE_ATTRIBUTE_READER
#undef PIXORIA_FIGURE_ATTRIBUTE
#undef PIXORIA_FIGURE_COLOR_ATTRIBUTE

CResult CQVFigure::SetName(wchar_t c) const
{
    CQVFigureAttribute* attribute = Attribute();
    return attribute ? attribute->SetName(c) : CResult(EResult_NotEnoughMemory);
}

CResult CQVFigure::SetName(const wchar_t* name) const
{
    CQVFigureAttribute* attribute = Attribute();
    return attribute ? attribute->SetName(name) : CResult(EResult_NotEnoughMemory);
}

const wchar_t* CQVFigure::GetName() const
{
    return m_attribute ? m_attribute->GetName() : nullptr;
}

CResult CQVFigure::ClearName() const
{
    if(m_attribute)
        m_attribute->ClearName();
    return EResult_OK;
}

// Storing "off" (or the default thickness) needs no attribute object.
CResult CQVFigure::SetRasterOperation(bool value) const
{
    if(!value && !m_attribute)
        return EResult_OK;
    CQVFigureAttribute* attribute = Attribute();
    return attribute ? attribute->SetRasterOperation(value) : CResult(EResult_NotEnoughMemory);
}

bool CQVFigure::IsRasterOperation() const
{
    return m_attribute && m_attribute->IsRasterOperation();
}

CResult CQVFigure::SetOutlineMode(bool value) const
{
    if(!value && !m_attribute)
        return EResult_OK;
    CQVFigureAttribute* attribute = Attribute();
    return attribute ? attribute->SetOutlineMode(value) : CResult(EResult_NotEnoughMemory);
}

bool CQVFigure::IsOutlineMode() const
{
    return m_attribute && m_attribute->IsOutlineMode();
}

CResult CQVFigure::SetOutlineThickness(float value) const
{
    if(value == CQVFigureAttributeBasic::DefaultOutlineThickness && !m_attribute)
        return EResult_OK;
    CQVFigureAttribute* attribute = Attribute();
    return attribute ? attribute->SetOutlineThickness(value) : CResult(EResult_NotEnoughMemory);
}

float CQVFigure::GetOutlineThickness() const
{
    return m_attribute ? m_attribute->GetOutlineThickness() : CQVFigureAttributeBasic::DefaultOutlineThickness;
}

bool CQVFigure::IsFigureValid() const
{
    return false;
}

EFigureTemplateType CQVFigure::GetTemplateType() const
{
    return EFigureTemplateType_None;
}

namespace
{
// The drawing attributes of a figure, as their value forms give them.
bool SameDrawingAttributes(const CQVFigureAttributeBasic& a, const CQVFigureAttributeBasic& b)
{
    return a.IsRasterOperation() == b.IsRasterOperation() && a.IsOutlineMode() == b.IsOutlineMode() &&
           a.GetOutlineThickness() == b.GetOutlineThickness() && a.GetLineColor() == b.GetLineColor() &&
           a.GetLineWidth() == b.GetLineWidth() && a.GetFillColor() == b.GetFillColor() &&
           a.GetPenStyle() == b.GetPenStyle() && a.GetLineColorAlphaRatio() == b.GetLineColorAlphaRatio() &&
           a.GetFillColorAlphaRatio() == b.GetFillColorAlphaRatio() && a.GetEdgeColor() == b.GetEdgeColor() &&
           a.IsRealSizeLineWidth() == b.IsRealSizeLineWidth();
}

const CQVFigureAttributeBasic* BasicOf(const CQVFigure& figure)
{
    const CQVFigureAttribute* attribute = figure.GetFigureAttribute();
    return attribute ? attribute->GetAttributeBasic() : nullptr;
}
} // namespace

bool CQVFigure::IsSpecEqual(const CQVFigure* other, int flags) const
{
    if(!other)
        return false;
    if(other == this)
        return true;
    if(flags & EFigureSpecCompareType_Name)
    {
        const wchar_t* mine = GetName();
        const wchar_t* theirs = other->GetName();
        if(std::wstring(mine ? mine : L"") != std::wstring(theirs ? theirs : L""))
            return false;
    }
    if(flags & EFigureSpecCompareType_Attribute)
    {
        // A missing block equals a block that holds the defaults.
        const CQVFigureAttributeBasic defaults;
        const CQVFigureAttributeBasic* mine = BasicOf(*this);
        const CQVFigureAttributeBasic* theirs = BasicOf(*other);
        if(!SameDrawingAttributes(mine ? *mine : defaults, theirs ? *theirs : defaults))
            return false;
    }
    if(flags & EFigureSpecCompareType_UserAttribute)
    {
        CQVArray<CQVString<wchar_t>> mine;
        CQVArray<CQVString<wchar_t>> theirs;
        GetAttributeKeys(mine);
        other->GetAttributeKeys(theirs);
        if(mine.GetCount() != theirs.GetCount())
            return false;
        for(long long i = 0; i < mine.GetCount(); ++i)
        {
            if(mine.GetAt(i).Compare(theirs.GetAt(i)) != 0)
                return false;
        }
        for(long long i = 0; i < mine.GetCount(); ++i)
        {
            CQVString<wchar_t> a;
            CQVString<wchar_t> b;
            GetAttributeValue(mine.GetAt(i), a);
            other->GetAttributeValue(mine.GetAt(i), b);
            if(a.Compare(b) != 0)
                return false;
        }
    }
    return true;
}

bool CQVFigure::IsSpecEqual(const CQVFigure& other, int flags) const
{
    return IsSpecEqual(&other, flags);
}

const CQVFigureAttribute* CQVFigure::GetFigureAttribute() const
{
    return m_attribute;
}

CResult CQVFigure::SetFigureAttribute(const CQVFigureAttribute* attribute) const
{
    if(!attribute)
        return EResult_NullPointer;
    CQVFigureAttribute* own = Attribute();
    return own ? own->Assign(attribute) : CResult(EResult_NotEnoughMemory);
}

CResult CQVFigure::SetFigureAttribute(const CQVFigureAttribute& attribute) const
{
    return SetFigureAttribute(&attribute);
}

CResult CQVFigure::ClearFigureAttribute() const
{
    FreeFigureAttribute();
    return EResult_OK;
}

bool CQVFigure::AllocateFigureAttribute() const
{
    return Attribute() != nullptr;
}

bool CQVFigure::FreeFigureAttribute() const
{
    delete m_attribute;
    m_attribute = nullptr;
    return true;
}

CResult CQVFigure::SetAttributeValue(const CQVString<wchar_t>& key, const CQVString<wchar_t>& value) const
{
    CQVFigureAttribute* attribute = Attribute();
    return attribute ? attribute->SetAttributeValue(key, value) : CResult(EResult_NotEnoughMemory);
}

CResult CQVFigure::GetAttributeValue(const CQVString<wchar_t>& key, CQVString<wchar_t>& value) const
{
    if(!m_attribute)
    {
        value.Clear();
        return EResult_NoData;
    }
    return m_attribute->GetAttributeValue(key, value);
}

CResult CQVFigure::GetAttributeKeys(CQVArray<CQVString<wchar_t>>* keys) const
{
    if(!keys)
        return EResult_NullPointer;
    keys->Clear();
    return m_attribute ? m_attribute->GetAttributeKeys(keys) : CResult(EResult_OK);
}

CResult CQVFigure::GetAttributeKeys(CQVArray<CQVString<wchar_t>>& keys) const
{
    return GetAttributeKeys(&keys);
}

CResult CQVFigure::RemoveAttributeValue(const CQVString<wchar_t>& key) const
{
    return m_attribute ? m_attribute->RemoveAttributeValue(key) : CResult(EResult_OK);
}

CResult CQVFigure::ClearAttributeValues() const
{
    return m_attribute ? m_attribute->ClearAttributeValues() : CResult(EResult_OK);
}

CResult CQVFigure::GetAttributeString(CQVString<wchar_t>& text) const
{
    CQVString<wchar_t> own;
    if(m_attribute)
    {
        const CResult result = m_attribute->GetAttributeString(own);
        if(result.IsFail())
            return result;
    }
    const CQVString<wchar_t> kind = GetKindAttributeElements();
    if(!own.IsEmpty())
    {
        own.PopBack();
        own.Append(kind);
        own.PushBack(L']');
        text = own;
    }
    else if(!kind.IsEmpty())
    {
        text = CQVString<wchar_t>(L"INFO[");
        text.Append(kind.GetString() + 1);
        text.PushBack(L']');
    }
    return EResult_OK;
}

CResult CQVFigure::SetAttributeString(const CQVString<wchar_t>& text) const
{
    CQVFigureAttribute* attribute = Attribute();
    if(!attribute)
        return EResult_NotEnoughMemory;
    const CResult result = attribute->SetAttributeString(text);
    if(result.IsFail())
        return result;
    TakeKindAttributeValues();
    return EResult_OK;
}

CQVString<wchar_t> CQVFigure::GetKindAttributeElements() const
{
    return CQVString<wchar_t>();
}

void CQVFigure::TakeKindAttributeValues() const
{
}
} // namespace Foundation
} // namespace PixoriaLib
