#include "CTextFormat.h"

#include <algorithm>
#include <cmath>

#include "CTextEngine.h"

namespace PixoriaLib
{
namespace Draw
{
CTextFormat::CTextFormat(const std::wstring& family, int weight, EFontStyle style, float size)
    : m_family(family), m_weight(std::clamp(weight, 1, 999)), m_style(style), m_size(size > 0.0f ? size : 1.0f)
{
}

CTextLayout::CTextLayout(const std::wstring& text, const CTextFormat& format, float maxWidth, float maxHeight)
    : m_text(text), m_format(format), m_maxWidth(std::max(0.0f, maxWidth)), m_maxHeight(std::max(0.0f, maxHeight))
{
    Rebuild();
}

CTextLayout::~CTextLayout() = default;

void CTextLayout::SetMaxWidth(float width)
{
    m_maxWidth = std::max(0.0f, width);
    Rebuild();
}

void CTextLayout::SetMaxHeight(float height)
{
    m_maxHeight = std::max(0.0f, height);
    Rebuild();
}

void CTextLayout::Rebuild()
{
    SFontRequest font;
    font.family = m_format.GetFontFamilyName();
    font.size = m_format.GetFontSize();
    font.weight = m_format.GetFontWeight();
    font.italic = m_format.GetFontStyle() != EFontStyle::Normal;
    SParagraphLayout paragraph;
    switch(m_format.GetTextAlignment())
    {
    case ETextAlign::Trailing:
        paragraph.alignment = ETextAlignment::Trailing;
        break;
    case ETextAlign::Center:
        paragraph.alignment = ETextAlignment::Center;
        break;
    case ETextAlign::Justified:
        paragraph.alignment = ETextAlignment::Justified;
        break;
    default:
        paragraph.alignment = ETextAlignment::Leading;
        break;
    }
    switch(m_format.GetParagraphAlignment())
    {
    case EParagraphAlign::Far:
        paragraph.paragraphAlignment = EParagraphAlignment::Far;
        break;
    case EParagraphAlign::Center:
        paragraph.paragraphAlignment = EParagraphAlignment::Center;
        break;
    default:
        paragraph.paragraphAlignment = EParagraphAlignment::Near;
        break;
    }
    paragraph.wrap = m_format.GetWordWrapping() == EWordWrapping::Wrap;
    paragraph.trimming = m_format.GetTrimming() == ETrimmingGranularity::Word        ? ETextTrimming::Word
                         : m_format.GetTrimming() == ETrimmingGranularity::Character ? ETextTrimming::Character
                                                                                     : ETextTrimming::None;
    paragraph.ellipsis = m_format.HasEllipsis() && m_format.GetTrimming() != ETrimmingGranularity::None;
    paragraph.maxWidth = m_maxWidth;
    paragraph.maxHeight = m_maxHeight;
    m_engine = std::make_unique<CTextLayoutEngine>(m_text, font, paragraph);
}

STextMetrics CTextLayout::GetMetrics() const
{
    const SLayoutMetrics metrics = m_engine->GetMetrics();
    STextMetrics result;
    result.left = static_cast<float>(metrics.left);
    result.top = static_cast<float>(metrics.top);
    result.width = static_cast<float>(metrics.width);
    result.widthIncludingTrailingWhitespace = static_cast<float>(metrics.widthIncludingTrailingWhitespace);
    result.height = static_cast<float>(metrics.height);
    result.layoutWidth = static_cast<float>(metrics.layoutWidth);
    result.layoutHeight = static_cast<float>(metrics.layoutHeight);
    result.lineCount = metrics.lineCount;
    return result;
}

std::vector<SLineMetricsF> CTextLayout::GetLineMetrics() const
{
    std::vector<SLineMetricsF> result;
    for(const SLineMetrics& line : m_engine->GetLineMetrics())
    {
        result.push_back(SLineMetricsF{line.length, line.trailingWhitespaceLength, line.newlineLength,
                                       static_cast<float>(line.height), static_cast<float>(line.baseline)});
    }
    return result;
}

void CTextLayout::Render(SPointF origin, const SMatrix2D& transform, bool antialias, const RECT& limit,
                         SCoverageMask& mask) const
{
    m_engine->Render(SPointD{origin.x, origin.y}, transform, antialias, limit, mask);
}
} // namespace Draw
} // namespace PixoriaLib
