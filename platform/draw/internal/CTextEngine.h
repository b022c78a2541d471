// Fonts, measurement and rendering of text. Families resolve through fontconfig; sizes are em sizes
// in pixels. "Grid fitted" text has whole-pixel metrics and advances, as device-context text has;
// layouts measure in fractions of a pixel. Adapter: PangoAdapter.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CVectorCanvas.h"
#include "CVectorPath.h"
#include "WinTypes.h"

namespace PixoriaLib
{
namespace Draw
{
struct SFontRequest
{
    std::wstring family;
    double size = 12.0; // em size in pixels
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool antialias = true;
};

struct SFontMetrics
{
    double ascent = 0.0;
    double descent = 0.0;
    double averageCharWidth = 0.0;
    double maxCharWidth = 0.0;
    double underlinePosition = 0.0; // below the baseline
    double underlineThickness = 1.0;
    double strikeoutPosition = 0.0; // above the baseline
    std::wstring resolvedFamily;
};

namespace TextEngine
{
SFontMetrics Metrics(const SFontRequest& font, bool gridFit);
// The advance width of a single line of text.
double Advance(const SFontRequest& font, std::wstring_view text, bool gridFit);
// The x position after each character of a single line (one entry per wchar_t).
std::vector<double> CaretPositions(const SFontRequest& font, std::wstring_view text, bool gridFit);
// The coverage of one line of text whose baseline starts at origin (pixel coordinates), turned
// counter-clockwise by angleDegrees around the origin, within limit.
void RenderLine(const SFontRequest& font, std::wstring_view text, SPointD origin, double angleDegrees, bool gridFit,
                const RECT& limit, SCoverageMask& mask);
} // namespace TextEngine

enum class ETextAlignment
{
    Leading,
    Trailing,
    Center,
    Justified
};

enum class EParagraphAlignment
{
    Near,
    Far,
    Center
};

enum class ETextTrimming
{
    None,
    Character,
    Word
};

struct SParagraphLayout
{
    ETextAlignment alignment = ETextAlignment::Leading;
    EParagraphAlignment paragraphAlignment = EParagraphAlignment::Near;
    bool wrap = true;
    ETextTrimming trimming = ETextTrimming::None;
    bool ellipsis = false;
    double maxWidth = 0.0;
    double maxHeight = 0.0;
};

struct SLayoutMetrics
{
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double widthIncludingTrailingWhitespace = 0.0;
    double height = 0.0;
    double layoutWidth = 0.0;
    double layoutHeight = 0.0;
    unsigned lineCount = 0;
};

struct SLineMetrics
{
    unsigned length = 0;                   // characters, including the line break
    unsigned trailingWhitespaceLength = 0; // characters
    unsigned newlineLength = 0;
    double height = 0.0;
    double baseline = 0.0;
};

// A paragraph of text laid out in a box.
class CTextLayoutEngine
{
public:
    CTextLayoutEngine(const std::wstring& text, const SFontRequest& font, const SParagraphLayout& paragraph);
    ~CTextLayoutEngine();
    CTextLayoutEngine(const CTextLayoutEngine&) = delete;
    CTextLayoutEngine& operator=(const CTextLayoutEngine&) = delete;

    SLayoutMetrics GetMetrics() const;
    std::vector<SLineMetrics> GetLineMetrics() const;
    // The coverage of the laid-out text with the box's top-left corner at origin (user units),
    // mapped to pixels by transform, within limit.
    void Render(SPointD origin, const SMatrix2D& transform, bool antialias, const RECT& limit,
                SCoverageMask& mask) const;

private:
    struct SImpl;
    std::unique_ptr<SImpl> m_impl;
};
} // namespace Draw
} // namespace PixoriaLib
