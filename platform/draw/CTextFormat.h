// The text format and text layout of the vector drawing interface: a family, weight, style and
// size in device-independent pixels with paragraph settings, and a text laid out in a box with its
// metrics. Families resolve through fontconfig ("Arial" gives a metric-compatible face).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DrawTypes.h"
#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CTextLayoutEngine;
struct SCoverageMask;
struct SMatrix2D;

enum class EFontStyle
{
    Normal,
    Oblique,
    Italic
};

enum class ETextAlign
{
    Leading,
    Trailing,
    Center,
    Justified
};

enum class EParagraphAlign
{
    Near,
    Far,
    Center
};

enum class EWordWrapping
{
    Wrap,
    NoWrap
};

enum class ETrimmingGranularity
{
    None,
    Character,
    Word
};

class CTextFormat
{
public:
    // weight 100..900 (400 normal, 700 bold); size in device-independent pixels (the em size).
    CTextFormat(const std::wstring& family, int weight, EFontStyle style, float size);

    const std::wstring& GetFontFamilyName() const { return m_family; }
    int GetFontWeight() const { return m_weight; }
    EFontStyle GetFontStyle() const { return m_style; }
    float GetFontSize() const { return m_size; }

    void SetTextAlignment(ETextAlign alignment) { m_alignment = alignment; }
    ETextAlign GetTextAlignment() const { return m_alignment; }
    void SetParagraphAlignment(EParagraphAlign alignment) { m_paragraphAlignment = alignment; }
    EParagraphAlign GetParagraphAlignment() const { return m_paragraphAlignment; }
    void SetWordWrapping(EWordWrapping wrapping) { m_wrapping = wrapping; }
    EWordWrapping GetWordWrapping() const { return m_wrapping; }
    // With an ellipsis sign, text cut by trimming ends in "…".
    void SetTrimming(ETrimmingGranularity granularity, bool ellipsis)
    {
        m_trimming = granularity;
        m_ellipsis = ellipsis;
    }
    ETrimmingGranularity GetTrimming() const { return m_trimming; }
    bool HasEllipsis() const { return m_ellipsis; }

private:
    std::wstring m_family;
    int m_weight;
    EFontStyle m_style;
    float m_size;
    ETextAlign m_alignment = ETextAlign::Leading;
    EParagraphAlign m_paragraphAlignment = EParagraphAlign::Near;
    EWordWrapping m_wrapping = EWordWrapping::Wrap;
    ETrimmingGranularity m_trimming = ETrimmingGranularity::None;
    bool m_ellipsis = false;
};

struct STextMetrics
{
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float widthIncludingTrailingWhitespace = 0.0f;
    float height = 0.0f;
    float layoutWidth = 0.0f;
    float layoutHeight = 0.0f;
    unsigned lineCount = 0;
};

struct SLineMetricsF
{
    unsigned length = 0;
    unsigned trailingWhitespaceLength = 0;
    unsigned newlineLength = 0;
    float height = 0.0f;
    float baseline = 0.0f;
};

class CTextLayout
{
public:
    CTextLayout(const std::wstring& text, const CTextFormat& format, float maxWidth, float maxHeight);
    ~CTextLayout();
    CTextLayout(const CTextLayout&) = delete;
    CTextLayout& operator=(const CTextLayout&) = delete;

    const std::wstring& GetText() const { return m_text; }
    float GetMaxWidth() const { return m_maxWidth; }
    float GetMaxHeight() const { return m_maxHeight; }
    void SetMaxWidth(float width);
    void SetMaxHeight(float height);
    STextMetrics GetMetrics() const;
    std::vector<SLineMetricsF> GetLineMetrics() const;

    // The coverage of the text with the box's top-left corner at origin, through transform
    // (internal use of the drawing code).
    void Render(SPointF origin, const SMatrix2D& transform, bool antialias, const RECT& limit,
                SCoverageMask& mask) const;

private:
    void Rebuild();

    std::wstring m_text;
    CTextFormat m_format;
    float m_maxWidth;
    float m_maxHeight;
    std::unique_ptr<CTextLayoutEngine> m_engine;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
