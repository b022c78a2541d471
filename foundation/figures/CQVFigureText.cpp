#include "CQVFigureText.h"

#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "CQVFigureArray.h"
#include "CQVImage.h"
#include "CQVImagePage.h"
#include "CQVPointArray.h"
#include "CQVQuad.h"
#include "internal/FigureCoordinate.h"
#include "internal/PointBounds.h"

namespace PixoriaLib
{
namespace Foundation
{
using Base::CQVString;

namespace
{
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double ToleranceOf(EFigureTemplateType type)
{
    return type == EFigureTemplateType_Double ? 2.220446049250313e-16 : 1.1920928955078125e-7;
}

// The text a figure without a name shows: the name of its kind.
const wchar_t* KindLabel(EFigureDeclType kind)
{
    switch(kind)
    {
    case EFigureDeclType_Point:
        return L"Point";
    case EFigureDeclType_Line:
        return L"Line";
    case EFigureDeclType_Rect:
        return L"Rect";
    case EFigureDeclType_RoundRect:
        return L"RoundRect";
    case EFigureDeclType_Quad:
        return L"Quad";
    case EFigureDeclType_Circle:
        return L"Circle";
    case EFigureDeclType_Ellipse:
        return L"Ellipse";
    case EFigureDeclType_CubicSpline:
        return L"CubicSpline";
    case EFigureDeclType_ComplexRegion:
        return L"ComplexRegion";
    case EFigureDeclType_FigureArray:
        return L"FigureArray";
    case EFigureDeclType_Doughnut:
        return L"Doughnut";
    case EFigureDeclType_Region:
        return L"Region";
    case EFigureDeclType_PointArray:
        return L"PointArray";
    case EFigureDeclType_BezierQuadraticCurve:
        return L"BezierQuadraticCurve";
    case EFigureDeclType_BezierCubicCurve:
        return L"BezierCubicCurve";
    case EFigureDeclType_BezierQuarticCurve:
        return L"BezierQuarticCurve";
    case EFigureDeclType_Triangle:
        return L"Triangle";
    default:
        return nullptr;
    }
}

// The font settings of two text figures, a missing attribute standing for the defaults.
bool SameFontSettings(const CQVFigureTextAttribute* a, const CQVFigureTextAttribute* b)
{
    const CQVFigureTextAttribute defaults;
    const CQVFigureTextAttribute& left = a ? *a : defaults;
    const CQVFigureTextAttribute& right = b ? *b : defaults;
    return left.GetFontSize() == right.GetFontSize() && left.IsRealSize() == right.IsRealSize() &&
           left.GetAngle() == right.GetAngle() && left.GetAlignment() == right.GetAlignment() &&
           left.GetFontName().Compare(right.GetFontName()) == 0 && left.GetFontWeight() == right.GetFontWeight() &&
           left.IsItalic() == right.IsItalic();
}
} // namespace

template<typename T>
CQVFigureText<T>::CQVFigureText() = default;

template<typename T>
CQVFigureText<T>::CQVFigureText(const CQVFigure& figure) : CQVFigureText()
{
    Set(&figure);
}

template<typename T>
CQVFigureText<T>::CQVFigureText(const CQVFigure* figure) : CQVFigureText()
{
    Set(figure);
}

template<typename T>
CQVFigureText<T>::CQVFigureText(const CQVFigureText& other) : CQVFigureText()
{
    Set(other);
}

template<typename T>
CQVFigureText<T>& CQVFigureText<T>::operator=(const CQVFigureText& other)
{
    Set(other);
    return *this;
}

template<typename T>
CQVFigureText<T>::~CQVFigureText()
{
    delete m_textAttribute;
}

PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, CQVFigureText<T>)

template<typename T>
bool CQVFigureText<T>::IsValid() const
{
    return m_anchor.IsValid();
}

template<typename T>
void CQVFigureText<T>::Clear()
{
    m_anchor.Set(0, 0);
    FreeFigureTextAttribute();
    CQVFigure::Clear();
}

template<typename T>
bool CQVFigureText<T>::IsFigureValid() const
{
    return IsValid();
}

template<typename T>
EFigureDeclType CQVFigureText<T>::GetDeclType() const
{
    return EFigureDeclType_FigureText;
}

template<typename T>
EFigureTemplateType CQVFigureText<T>::GetTemplateType() const
{
    return static_cast<EFigureTemplateType>(TemplateTypeOf<T>());
}

template<typename T>
bool CQVFigureText<T>::IsSpecEqual(const CQVFigure* other, int flags) const
{
    if(!other || !CQVFigure::IsSpecEqual(other, flags))
        return false;
    const bool isText = other->GetDeclType() == EFigureDeclType_FigureText;
    if(flags & EFigureSpecCompareType_Geometry)
    {
        if(!isText)
            return false;
        const double tolerance = std::min(ToleranceOf(GetTemplateType()), ToleranceOf(other->GetTemplateType()));
        double x = NaN;
        double y = NaN;
        other->GetCenter(x, y);
        if(!(std::fabs(static_cast<double>(m_anchor.x) - x) < tolerance &&
             std::fabs(static_cast<double>(m_anchor.y) - y) < tolerance))
            return false;
    }
    if(!(flags &
         (EFigureSpecCompareType_Name | EFigureSpecCompareType_Attribute | EFigureSpecCompareType_UserAttribute)))
        return true;
    if(!isText)
        return false;
    const CQVFigureTextAttribute* theirs = nullptr;
    switch(other->GetTemplateType())
    {
    case EFigureTemplateType_Int:
        theirs = dynamic_cast<const CQVFigureText<int>&>(*other).GetFigureTextAttribute();
        break;
    case EFigureTemplateType_LongLong:
        theirs = dynamic_cast<const CQVFigureText<long long>&>(*other).GetFigureTextAttribute();
        break;
    case EFigureTemplateType_Float:
        theirs = dynamic_cast<const CQVFigureText<float>&>(*other).GetFigureTextAttribute();
        break;
    default:
        theirs = dynamic_cast<const CQVFigureText<double>&>(*other).GetFigureTextAttribute();
        break;
    }
    return SameFontSettings(m_textAttribute, theirs);
}

template<typename T>
double CQVFigureText<T>::GetWidth() const
{
    return 0.0;
}

template<typename T>
double CQVFigureText<T>::GetHeight() const
{
    return 0.0;
}

template<typename T>
double CQVFigureText<T>::GetAngle() const
{
    return m_textAttribute ? m_textAttribute->GetAngle() : 0.0;
}

template<typename T>
double CQVFigureText<T>::GetArea() const
{
    return 0.0;
}

template<typename T>
double CQVFigureText<T>::GetPerimeter() const
{
    return 0.0;
}

template<typename T>
double CQVFigureText<T>::GetLength() const
{
    return 0.0;
}

template<typename T>
CResult CQVFigureText<T>::MakeFigureInvalid() const
{
    const_cast<CQVFigureText*>(this)->Clear();
    m_anchor.MakeFigureInvalid();
    return EResult_OK;
}

template<typename T>
CResult CQVFigureText<T>::Scale(double pivotX, double pivotY, double ratioX, double ratioY) const
{
    return m_anchor.Scale(pivotX, pivotY, ratioX, ratioY);
}

template<typename T>
bool CQVFigureText<T>::IsCollision(const CQVFigure* figure) const
{
    return m_anchor.IsCollision(figure);
}

template<typename T>
CResult CQVFigureText<T>::GetCenter(double& x, double& y) const
{
    return m_anchor.GetCenter(x, y);
}

template<typename T>
CResult CQVFigureText<T>::GetCenterOfGravity(double& x, double& y) const
{
    return m_anchor.GetCenter(x, y);
}

// The anchor alone: the extent of the drawn text is the drawing side's.
template<typename T>
CResult CQVFigureText<T>::GetBoundaryRect(double& left, double& top, double& right, double& bottom) const
{
    return PointBounds(*this, static_cast<double>(m_anchor.x), static_cast<double>(m_anchor.y), left, top, right,
                       bottom);
}

template<typename T>
CResult CQVFigureText<T>::Offset(double x, double y) const
{
    return m_anchor.Offset(x, y);
}

template<typename T>
CResult CQVFigureText<T>::Multiply(double x, double y) const
{
    return m_anchor.Multiply(x, y);
}

template<typename T>
CResult CQVFigureText<T>::SetAnchorFromCenter(const CQVFigure& figure) const
{
    double x = NaN;
    double y = NaN;
    figure.GetCenter(x, y);
    m_anchor.Set(x, y);
    return EResult_OK;
}

template<typename T>
CResult CQVFigureText<T>::Set(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    if(figure == this)
        return EResult_OK;
    CQVFigure::Set(figure);
    const EFigureDeclType kind = figure->GetDeclType();
    if(kind == EFigureDeclType_FigureText)
    {
        switch(figure->GetTemplateType())
        {
        case EFigureTemplateType_Int:
            return Set(dynamic_cast<const CQVFigureText<int>*>(figure));
        case EFigureTemplateType_LongLong:
            return Set(dynamic_cast<const CQVFigureText<long long>*>(figure));
        case EFigureTemplateType_Float:
            return Set(dynamic_cast<const CQVFigureText<float>*>(figure));
        case EFigureTemplateType_Double:
            return Set(dynamic_cast<const CQVFigureText<double>*>(figure));
        default:
            return EResult_OK;
        }
    }
    if(const wchar_t* label = KindLabel(kind))
    {
        SetAnchorFromCenter(*figure);
        const wchar_t* name = figure->GetName();
        SetName(name ? name : label);
    }
    return EResult_OK;
}

template<typename T>
CResult CQVFigureText<T>::Set(const Base::CQVImagePage* page) const
{
    return page ? Set(*page) : CResult(EResult_NullPointer);
}

template<typename T>
CResult CQVFigureText<T>::Set(const Base::CQVImagePage& page) const
{
    return m_anchor.Set(page);
}

template<typename T>
CResult CQVFigureText<T>::Set(const Base::CQVImage* image) const
{
    return image ? Set(*image) : CResult(EResult_NullPointer);
}

template<typename T>
CResult CQVFigureText<T>::Set(const Base::CQVImage& image) const
{
    return m_anchor.Set(image);
}

template<typename T>
CResult CQVFigureText<T>::Rotate(double angle, double x, double y) const
{
    if(!m_anchor.IsValid())
        return EResult_InvalidObject;
    if(angle == 0.0)
        return EResult_OK;
    m_anchor.Rotate(angle, x, y);
    SetAngle(GetAngle() + angle);
    return EResult_OK;
}

template<typename T>
CResult CQVFigureText<T>::Flip(EFigureFlipDirection direction, double x, double y) const
{
    return m_anchor.Flip(direction, x, y);
}

namespace
{
// A copy of the text figure whose anchor is the one warped point in warped.
template<typename T>
CResult DeliverWarpedText(const CQVFigureText<T>& text, const CResult& result, const CQVFigureArray& warped,
                          CQVFigureArray& destination)
{
    if(result.IsFail())
        return result;
    if(warped.GetCount() != 1)
        return EResult_FailedToCalculate;
    const CQVFigureText<T> copy(text);
    copy.SetPosition(warped.GetAt(0));
    return destination.PushBack(copy);
}
} // namespace

template<typename T>
CResult CQVFigureText<T>::Warp(const CQVPointArray* source, const CQVPointArray* target, CQVFigureArray* result,
                               EWarpingType type, int value) const
{
    if(!result)
        return EResult_NullPointer;
    result->Clear();
    CQVFigureArray warped;
    return DeliverWarpedText(*this, m_anchor.Warp(source, target, &warped, type, value), warped, *result);
}

template<typename T>
CResult CQVFigureText<T>::Warp(const CQVQuad<double>* source, const CQVQuad<double>* target, CQVFigureArray* result,
                               EWarpingType type) const
{
    if(!result)
        return EResult_NullPointer;
    result->Clear();
    CQVFigureArray warped;
    return DeliverWarpedText(*this, m_anchor.Warp(source, target, &warped, type), warped, *result);
}

template<typename T>
CResult CQVFigureText<T>::Swap(CQVFigure* other) const
{
    if(!other)
        return EResult_NullPointer;
    if(other->GetDeclType() != GetDeclType() || other->GetTemplateType() != GetTemplateType())
        return EResult_DifferentType;
    auto* text = dynamic_cast<CQVFigureText<T>*>(other);
    if(!text)
        return EResult_UnsupportedType;
    std::swap(m_anchor.x, text->m_anchor.x);
    std::swap(m_anchor.y, text->m_anchor.y);
    std::swap(m_textAttribute, text->m_textAttribute);
    return CQVFigure::Swap(other);
}

template<typename T>
CResult CQVFigureText<T>::GetMinimumEnclosingRectangle(CQVQuad<double>* quad) const
{
    return m_anchor.GetMinimumEnclosingRectangle(quad);
}

template<typename T>
CResult CQVFigureText<T>::GetMinimumDistance(const CQVFigure* other, double* distance) const
{
    return m_anchor.GetMinimumDistance(other, distance);
}

template<typename T>
double CQVFigureText<T>::GetMinimumDistance(const CQVFigure* other) const
{
    return m_anchor.GetMinimumDistance(other);
}

template<typename T>
CResult CQVFigureText<T>::GetMaximumDistance(const CQVFigure* other, double* distance) const
{
    return m_anchor.GetMaximumDistance(other, distance);
}

template<typename T>
double CQVFigureText<T>::GetMaximumDistance(const CQVFigure* other) const
{
    return m_anchor.GetMaximumDistance(other);
}

template<typename T>
CResult CQVFigureText<T>::GetPointsOfMinimumDistance(const CQVFigure* other, CQVPointArray* points) const
{
    return m_anchor.GetPointsOfMinimumDistance(other, points);
}

template<typename T>
CResult CQVFigureText<T>::GetPointsOfMaximumDistance(const CQVFigure* other, CQVPointArray* points) const
{
    return m_anchor.GetPointsOfMaximumDistance(other, points);
}

template<typename T>
CResult CQVFigureText<T>::GetIndexOfMinimumDistance(const CQVFigure*, CQVFigureArray*, bool, bool,
                                                    CQVFigureArray*) const
{
    return EResult_UnsupportedType;
}

template<typename T>
CResult CQVFigureText<T>::GetIndexOfMaximumDistance(const CQVFigure*, CQVFigureArray*, bool, bool,
                                                    CQVFigureArray*) const
{
    return EResult_UnsupportedType;
}

// Copies of text figures of any coordinate type.
#define PIXORIA_TEXT_SET_TEXT(U)                                                                                       \
    template<typename T>                                                                                               \
    CResult CQVFigureText<T>::Set(const CQVFigureText<U>* other) const                                                 \
    {                                                                                                                  \
        if(!other)                                                                                                     \
            return EResult_NullPointer;                                                                                \
        if(static_cast<const CQVFigure*>(other) == this)                                                               \
            return EResult_OK;                                                                                         \
        const CQVPoint<U> position = other->GetPosition();                                                             \
        m_anchor.Set(position.x, position.y);                                                                          \
        const CResult copied = CQVFigure::Set(other);                                                                  \
        if(copied.IsFail())                                                                                            \
            return copied;                                                                                             \
        if(const CQVFigureTextAttribute* attribute = other->GetFigureTextAttribute())                                  \
            return SetFigureTextAttribute(attribute);                                                                  \
        return EResult_OK;                                                                                             \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVFigureText<T>::Set(const CQVFigureText<U>& other) const                                                 \
    {                                                                                                                  \
        return Set(&other);                                                                                            \
    }

PIXORIA_TEXT_SET_TEXT(double)
PIXORIA_TEXT_SET_TEXT(float)
PIXORIA_TEXT_SET_TEXT(long long)
PIXORIA_TEXT_SET_TEXT(int)

namespace
{
// Applies the settings given after position and text, in argument order; the rest keep their values.
template<typename T, typename... Settings>
CResult ApplySettings(const CQVFigureText<T>& figure, const CQVFigure* position, const CQVString<wchar_t>& text,
                      const Settings&... settings)
{
    if(!position)
        return EResult_NullPointer;
    figure.SetPosition(position);
    figure.SetText(text);
    const auto values = std::forward_as_tuple(settings...);
    constexpr size_t count = sizeof...(Settings);
    if constexpr(count > 0)
        figure.SetTextColor(std::get<0>(values));
    if constexpr(count > 1)
        figure.SetTextFillColor(std::get<1>(values));
    if constexpr(count > 2)
        figure.SetFontSize(std::get<2>(values));
    if constexpr(count > 3)
        figure.SetRealSize(std::get<3>(values));
    if constexpr(count > 4)
        figure.SetAngle(std::get<4>(values));
    if constexpr(count > 5)
        figure.SetAlignment(std::get<5>(values));
    if constexpr(count > 6)
        figure.SetFontName(CQVString<wchar_t>(std::get<6>(values)));
    if constexpr(count > 7)
        figure.SetTextColorAlphaRatio(std::get<7>(values));
    if constexpr(count > 8)
        figure.SetTextFillColorAlphaRatio(std::get<8>(values));
    if constexpr(count > 9)
        figure.SetFontWeight(std::get<9>(values));
    if constexpr(count > 10)
        figure.SetItalic(std::get<10>(values));
    return EResult_OK;
}
} // namespace

#define PIXORIA_TEXT_SET_VALUES(Parameters, Arguments)                                                                 \
    template<typename T>                                                                                               \
    CResult CQVFigureText<T>::Set(const CQVFigure* position, const CQVString<wchar_t>& text Parameters) const          \
    {                                                                                                                  \
        return ApplySettings(*this, position, text Arguments);                                                         \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    CResult CQVFigureText<T>::Set(const CQVFigure& position, const CQVString<wchar_t>& text Parameters) const          \
    {                                                                                                                  \
        return ApplySettings(*this, &position, text Arguments);                                                        \
    }

#define C ,
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c C bool d C double e C int f C const wchar_t* g
                            C float h C float i C int j C bool k,
                        C a C b C c C d C e C f C g C h C i C j C k)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c C bool d C double e C int f C const wchar_t* g
                            C float h C float i C int j,
                        C a C b C c C d C e C f C g C h C i C j)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c C bool d C double e C int f C const wchar_t* g
                            C float h C float i,
                        C a C b C c C d C e C f C g C h C i)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c C bool d C double e C int f C const wchar_t* g
                            C float h,
                        C a C b C c C d C e C f C g C h)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c C bool d C double e C int f C const wchar_t* g,
                        C a C b C c C d C e C f C g)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c C bool d C double e C int f,
                        C a C b C c C d C e C f)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c C bool d C double e, C a C b C c C d C e)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c C bool d, C a C b C c C d)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b C float c, C a C b C c)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a C std::uint32_t b, C a C b)
PIXORIA_TEXT_SET_VALUES(C std::uint32_t a, C a)
PIXORIA_TEXT_SET_VALUES(, )
#undef C

template<typename T>
CResult CQVFigureText<T>::SetPosition(T x, T y) const
{
    m_anchor.x = x;
    m_anchor.y = y;
    return EResult_OK;
}

template<typename T>
CResult CQVFigureText<T>::SetPosition(const CQVFigure* figure) const
{
    if(!figure)
        return EResult_NullPointer;
    return SetAnchorFromCenter(*figure);
}

template<typename T>
CResult CQVFigureText<T>::SetPosition(const CQVFigure& figure) const
{
    return SetPosition(&figure);
}

template<typename T>
CResult CQVFigureText<T>::GetPosition(T& x, T& y) const
{
    x = m_anchor.x;
    y = m_anchor.y;
    return EResult_OK;
}

template<typename T>
CResult CQVFigureText<T>::GetPosition(CQVPoint<T>* point) const
{
    return point ? point->Set(m_anchor) : CResult(EResult_NullPointer);
}

template<typename T>
CResult CQVFigureText<T>::GetPosition(CQVPoint<T>& point) const
{
    return GetPosition(&point);
}

template<typename T>
CQVPoint<T> CQVFigureText<T>::GetPosition() const
{
    return CQVPoint<T>(m_anchor.x, m_anchor.y);
}

template<typename T>
CResult CQVFigureText<T>::SetText(const CQVString<wchar_t>* text) const
{
    return SetName(text ? text->GetString() : L"");
}

template<typename T>
CResult CQVFigureText<T>::SetText(const CQVString<wchar_t>& text) const
{
    return SetText(&text);
}

template<typename T>
CQVString<wchar_t> CQVFigureText<T>::GetText() const
{
    const wchar_t* name = GetName();
    return CQVString<wchar_t>(name ? name : L"");
}

template<typename T>
CResult CQVFigureText<T>::SetTextColor(std::uint32_t color) const
{
    return SetLineColor(color);
}

template<typename T>
std::uint32_t CQVFigureText<T>::GetTextColor() const
{
    std::uint32_t color = 0;
    return GetLineColor(color).IsOK() ? color : 0u;
}

template<typename T>
CResult CQVFigureText<T>::SetTextFillColor(std::uint32_t color) const
{
    return SetFillColor(color);
}

template<typename T>
std::uint32_t CQVFigureText<T>::GetTextFillColor() const
{
    std::uint32_t color = 0;
    return GetFillColor(color).IsOK() ? color : CQVFigureAttributeBasic::DefaultFillColor;
}

template<typename T>
CResult CQVFigureText<T>::SetTextColorAlphaRatio(float ratio) const
{
    return SetLineColorAlphaRatio(ratio);
}

template<typename T>
float CQVFigureText<T>::GetTextColorAlphaRatio() const
{
    float ratio = 1.0f;
    return GetLineColorAlphaRatio(ratio).IsOK() ? ratio : 1.0f;
}

template<typename T>
CResult CQVFigureText<T>::SetTextFillColorAlphaRatio(float ratio) const
{
    return SetFillColorAlphaRatio(ratio);
}

template<typename T>
float CQVFigureText<T>::GetTextFillColorAlphaRatio() const
{
    float ratio = 1.0f;
    return GetFillColorAlphaRatio(ratio).IsOK() ? ratio : 1.0f;
}

template<typename T>
CQVFigureTextAttribute* CQVFigureText<T>::TextAttribute() const
{
    if(!m_textAttribute)
        m_textAttribute = new (std::nothrow) CQVFigureTextAttribute();
    return m_textAttribute;
}

// The font setters create the text attribute; the readers answer the defaults without one.
#define PIXORIA_TEXT_FONT_SETTING(Setter, Reader, Type, Default)                                                       \
    template<typename T>                                                                                               \
    CResult CQVFigureText<T>::Setter(Type value) const                                                                 \
    {                                                                                                                  \
        CQVFigureTextAttribute* attribute = TextAttribute();                                                           \
        return attribute ? attribute->Setter(value) : CResult(EResult_NotEnoughMemory);                                \
    }                                                                                                                  \
    template<typename T>                                                                                               \
    Type CQVFigureText<T>::Reader() const                                                                              \
    {                                                                                                                  \
        return m_textAttribute ? m_textAttribute->Reader() : Default;                                                  \
    }

PIXORIA_TEXT_FONT_SETTING(SetFontSize, GetFontSize, float, CQVFigureTextAttribute::DefaultFontSize)
PIXORIA_TEXT_FONT_SETTING(SetRealSize, IsRealSize, bool, false)
PIXORIA_TEXT_FONT_SETTING(SetAlignment, GetAlignment, int, 0)
PIXORIA_TEXT_FONT_SETTING(SetFontWeight, GetFontWeight, int, CQVFigureTextAttribute::DefaultFontWeight)
PIXORIA_TEXT_FONT_SETTING(SetItalic, IsItalic, bool, false)
#undef PIXORIA_TEXT_FONT_SETTING

template<typename T>
CResult CQVFigureText<T>::SetAngle(double angle) const
{
    CQVFigureTextAttribute* attribute = TextAttribute();
    return attribute ? attribute->SetAngle(angle) : CResult(EResult_NotEnoughMemory);
}

template<typename T>
CResult CQVFigureText<T>::SetFontName(const CQVString<wchar_t>* name) const
{
    CQVFigureTextAttribute* attribute = TextAttribute();
    return attribute ? attribute->SetFontName(name) : CResult(EResult_NotEnoughMemory);
}

template<typename T>
CResult CQVFigureText<T>::SetFontName(const CQVString<wchar_t>& name) const
{
    return SetFontName(&name);
}

template<typename T>
CQVString<wchar_t> CQVFigureText<T>::GetFontName() const
{
    return m_textAttribute ? m_textAttribute->GetFontName() : CQVString<wchar_t>();
}

template<typename T>
const CQVFigureTextAttribute* CQVFigureText<T>::GetFigureTextAttribute() const
{
    return m_textAttribute;
}

template<typename T>
CResult CQVFigureText<T>::SetFigureTextAttribute(const CQVFigureTextAttribute* attribute) const
{
    if(!attribute)
        return EResult_NullPointer;
    CQVFigureTextAttribute* own = TextAttribute();
    return own ? own->Assign(attribute) : CResult(EResult_NotEnoughMemory);
}

template<typename T>
CResult CQVFigureText<T>::SetFigureTextAttribute(const CQVFigureTextAttribute& attribute) const
{
    return SetFigureTextAttribute(&attribute);
}

template<typename T>
CResult CQVFigureText<T>::ClearFigureTextAttribute() const
{
    FreeFigureTextAttribute();
    return EResult_OK;
}

template<typename T>
bool CQVFigureText<T>::AllocateFigureTextAttribute() const
{
    return TextAttribute() != nullptr;
}

template<typename T>
bool CQVFigureText<T>::FreeFigureTextAttribute() const
{
    delete m_textAttribute;
    m_textAttribute = nullptr;
    return true;
}

template<typename T>
CQVString<wchar_t> CQVFigureText<T>::GetKindAttributeElements() const
{
    return m_textAttribute ? m_textAttribute->GetAttributeElements() : CQVString<wchar_t>();
}

// The font settings arrive as user values under their FX keys; they become settings and leave the
// user values.
template<typename T>
void CQVFigureText<T>::TakeKindAttributeValues() const
{
    const auto take = [this](const wchar_t* key, CQVString<wchar_t>& value) {
        const CQVString<wchar_t> name(key);
        const bool present = GetAttributeValue(name, value).IsOK();
        RemoveAttributeValue(name);
        return present;
    };
    CQVString<wchar_t> value;
    if(take(L"FXFS", value))
        SetFontSize(value.ToFloat());
    if(take(L"FXRS", value))
        SetRealSize(value.ToInt32(10) != 0);
    if(take(L"FXAG", value))
        SetAngle(value.ToDouble());
    if(take(L"FXAL", value))
        SetAlignment(value.ToInt32(10));
    if(take(L"FXFN", value))
        SetFontName(value);
    if(take(L"FXFW", value) && value.ToInt32(10) != 0)
        SetFontWeight(value.ToInt32(10));
    if(take(L"FXIT", value))
        SetItalic(value.ToInt32(10) != 0);
}

#define PIXORIA_INSTANTIATE_FIGURE_TEXT(T) template class CQVFigureText<T>;
PIXORIA_FIGURE_COORDINATE_TYPES(PIXORIA_INSTANTIATE_FIGURE_TEXT)
} // namespace Foundation
} // namespace PixoriaLib
