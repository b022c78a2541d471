// The attributes of a figure that are not geometry: a name, the drawing attributes and user
// key/value pairs, each part created only when something is stored in it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "CQVArray.h"
#include "CQVFigureAttributeBasic.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
// Orders user keys by their UTF-16 code units, the order in which they are listed and written, so
// that the attribute text of a figure is the same on every platform (characters above U+FFFF sort
// before U+E000 to U+FFFF there).
struct SUtf16KeyOrder
{
    bool operator()(const std::wstring& left, const std::wstring& right) const;
};

class PIXORIALIB_API CQVFigureAttribute
{
public:
    CQVFigureAttribute();
    CQVFigureAttribute(const CQVFigureAttribute* other);
    CQVFigureAttribute(const CQVFigureAttribute& other);
    CQVFigureAttribute& operator=(const CQVFigureAttribute& other);
    virtual ~CQVFigureAttribute();

    virtual const CQVFigureAttributeBasic* GetAttributeBasic() const;
    // Null: EResult_NullPointer; otherwise the block is created when missing and assigned.
    virtual CResult SetAttributeBasic(const CQVFigureAttributeBasic* basic);
    virtual CResult SetAttributeBasic(const CQVFigureAttributeBasic& basic);
    virtual CResult ClearAttributeBasic();
    bool AllocateAttributeBasic();
    bool FreeAttributeBasic();

    // Everything of this object replaced by a copy of other's; null: EResult_NullPointer (and this
    // object is left empty).
    CResult Assign(const CQVFigureAttribute* other);

    // A null pointer leaves no name; an empty text is a name too.
    CResult SetName(const wchar_t* name);
    CResult SetName(wchar_t c);
    // Null when there is no name.
    const wchar_t* GetName() const;
    CResult ClearName();

    // The drawing attributes, as CQVFigureAttributeBasic has them. Setters create the block; storing
    // false in the raster operation or outline mode, or 1.0 in the outline thickness, creates nothing.
    // Out-parameter getters give EResult_NoData without a block, value forms the default.
    CResult SetRasterOperation(bool value);
    CResult GetRasterOperation(bool& value) const;
    bool IsRasterOperation() const;
    CResult ClearRasterOperation();
    CResult SetOutlineMode(bool value);
    CResult GetOutlineMode(bool& value) const;
    bool IsOutlineMode() const;
    CResult ClearOutlineMode();
    CResult SetOutlineThickness(float value);
    CResult GetOutlineThickness(float& value) const;
    float GetOutlineThickness() const;
    CResult ClearOutlineThickness();
    CResult SetLineColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    CResult SetLineColor(std::uint32_t value);
    CResult GetLineColor(std::uint32_t& value) const;
    std::uint32_t GetLineColor() const;
    CResult ClearLineColor();
    CResult SetLineWidth(float value);
    CResult GetLineWidth(float& value) const;
    float GetLineWidth() const;
    CResult ClearLineWidth();
    CResult SetFillColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    CResult SetFillColor(std::uint32_t value);
    CResult GetFillColor(std::uint32_t& value) const;
    std::uint32_t GetFillColor() const;
    CResult ClearFillColor();
    CResult SetPenStyle(EAttributeDrawingPenStyle value);
    CResult GetPenStyle(EAttributeDrawingPenStyle& value) const;
    EAttributeDrawingPenStyle GetPenStyle() const;
    CResult ClearPenStyle();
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

    // User pairs. Keys are stored without blanks and commas; a key that is empty then gives
    // EResult_InvalidParameter. A missing key reads as EResult_NoData.
    CResult SetAttributeValue(const Base::CQVString<wchar_t>& key, const Base::CQVString<wchar_t>& value);
    CResult GetAttributeValue(const Base::CQVString<wchar_t>& key, Base::CQVString<wchar_t>& value) const;
    CResult GetAttributeKeys(Base::CQVArray<Base::CQVString<wchar_t>>* keys) const;
    CResult GetAttributeKeys(Base::CQVArray<Base::CQVString<wchar_t>>& keys) const;
    CResult RemoveAttributeValue(const Base::CQVString<wchar_t>& key);
    CResult ClearAttributeValues();
    bool AllocateAttributeValues();
    bool FreeAttributeValues();

    // The attribute text INFO[NAME(..),RO(1),...,key(value)]; text is left as it is when nothing is
    // held.
    CResult GetAttributeString(Base::CQVString<wchar_t>& text) const;
    // Replaces everything by what the text holds. EResult_SyntaxError (nothing changed) for a text
    // that is not framed by "INFO[" and "]"; EResult_FailedToProcess for broken brackets and
    // EResult_InvalidVariable for an element without key, keeping what was read before it.
    CResult SetAttributeString(const Base::CQVString<wchar_t>& text);

private:
    using UserMap = std::map<std::wstring, std::wstring, SUtf16KeyOrder>;

    void ReleaseAll();
    CQVFigureAttributeBasic* Basic();

    std::unique_ptr<std::wstring> m_name;
    std::unique_ptr<CQVFigureAttributeBasic> m_basic;
    std::unique_ptr<UserMap> m_userValues;
};
} // namespace Foundation
} // namespace PixoriaLib
