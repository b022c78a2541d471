// Text on device contexts: fonts, metrics, extents, TextOut, ExtTextOut and DrawText.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CGdiObjects.h"
#include "CTextEngine.h"
#include "GdiRaster.h"
#include "WinBasics.h"

using namespace PixoriaLib::Draw;

namespace
{
constexpr double DefaultEmSize = 12.0;

struct SGdiFont
{
    SFontRequest request;
    SFontMetrics metrics;
    LONG ascent = 0;
    LONG descent = 0;
    double angle = 0.0;
};

// The em size per cell height of a family, measured once.
double EmPerCellHeight(const std::wstring& family, int weight, bool italic)
{
    static std::mutex mutex;
    static std::map<std::wstring, double> cache;
    const std::wstring key = family + L"|" + std::to_wstring(weight) + (italic ? L"|i" : L"|n");
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(key);
    if(it != cache.end())
    {
        return it->second;
    }
    SFontRequest probe;
    probe.family = family;
    probe.size = 100.0;
    probe.weight = weight;
    probe.italic = italic;
    const SFontMetrics metrics = TextEngine::Metrics(probe, false);
    const double cell = metrics.ascent + metrics.descent;
    const double ratio = cell > 0.0 ? 100.0 / cell : 1.0;
    cache.emplace(key, ratio);
    return ratio;
}

SGdiFont ResolveFont(const CDeviceContext& dc)
{
    LOGFONTW logFont{};
    if(dc.state.font)
    {
        logFont = dc.state.font->logFont;
    }
    SGdiFont font;
    font.request.family = logFont.lfFaceName[0] != 0 ? std::wstring(logFont.lfFaceName) : std::wstring(L"MS Shell Dlg");
    font.request.weight = logFont.lfWeight == 0 ? 400 : static_cast<int>(logFont.lfWeight);
    font.request.italic = logFont.lfItalic != 0;
    font.request.underline = logFont.lfUnderline != 0;
    font.request.strikeout = logFont.lfStrikeOut != 0;
    font.request.antialias = logFont.lfQuality != NONANTIALIASED_QUALITY;
    if(logFont.lfHeight < 0)
    {
        font.request.size = -static_cast<double>(logFont.lfHeight);
    }
    else if(logFont.lfHeight > 0)
    {
        font.request.size =
            logFont.lfHeight * EmPerCellHeight(font.request.family, font.request.weight, font.request.italic);
    }
    else
    {
        font.request.size = DefaultEmSize;
    }
    font.metrics = TextEngine::Metrics(font.request, true);
    font.ascent = static_cast<LONG>(std::lround(std::ceil(font.metrics.ascent - 0.01)));
    font.descent = static_cast<LONG>(std::lround(std::ceil(font.metrics.descent - 0.01)));
    font.angle = logFont.lfEscapement / 10.0;
    return font;
}

LONG LineHeight(const SGdiFont& font)
{
    return font.ascent + font.descent;
}

LONG TextWidth(const SGdiFont& font, std::wstring_view text)
{
    return static_cast<LONG>(std::lround(TextEngine::Advance(font.request, text, true)));
}

// Draws one line with its cell's top-left corner at (left, top) in buffer pixels.
void DrawRun(const CDeviceContext& dc, CDrawAccess& access, const SGdiFont& font, std::wstring_view text, int left,
             int top, const CRectRegion& clip, bool opaque)
{
    const LONG width = TextWidth(font, text);
    const LONG height = LineHeight(font);
    if(opaque && font.angle == 0.0)
    {
        SBrushPaint background;
        background.color = dc.state.bkColor;
        FillArea(access.Buffer(), clip, RECT{left, top, left + width, top + height}, background, R2_COPYPEN);
    }
    if(text.empty())
    {
        return;
    }
    const int reach = static_cast<int>(height + width);
    RECT limit = font.angle == 0.0 ? RECT{left - height, top - height, left + width + height, top + 2 * height}
                                   : RECT{left - reach, top - reach, left + 2 * reach, top + 2 * reach};
    const RECT clipBounds = clip.GetBounds();
    if(!IntersectRect(&limit, &limit, &clipBounds))
    {
        return;
    }
    SCoverageMask mask;
    TextEngine::RenderLine(font.request, text,
                           SPointD{static_cast<double>(left), static_cast<double>(top + font.ascent)}, font.angle, true,
                           limit, mask);
    if(font.request.antialias)
    {
        BlendMask(access.Buffer(), clip, mask, dc.state.textColor);
    }
    else
    {
        SBrushPaint paint;
        paint.color = dc.state.textColor;
        FillMask(access.Buffer(), clip, mask, paint, R2_COPYPEN);
    }
}

std::wstring TakeText(LPCWSTR text, int count)
{
    if(text == nullptr)
    {
        return std::wstring();
    }
    return count < 0 ? std::wstring(text) : std::wstring(text, static_cast<size_t>(count));
}

// DrawText's prefix characters: "&&" is "&", a single "&" is dropped.
std::wstring StripPrefixes(const std::wstring& text)
{
    std::wstring result;
    for(size_t i = 0; i < text.size(); ++i)
    {
        if(text[i] == L'&')
        {
            if(i + 1 < text.size() && text[i + 1] == L'&')
            {
                result.push_back(L'&');
                ++i;
            }
            continue;
        }
        result.push_back(text[i]);
    }
    return result;
}

std::wstring ExpandTabs(const std::wstring& text)
{
    std::wstring result;
    size_t column = 0;
    for(wchar_t character : text)
    {
        if(character == L'\t')
        {
            do
            {
                result.push_back(L' ');
                ++column;
            } while(column % 8 != 0);
            continue;
        }
        result.push_back(character);
        column = (character == L'\n' || character == L'\r') ? 0 : column + 1;
    }
    return result;
}

std::vector<std::wstring> SplitParagraphs(const std::wstring& text)
{
    std::vector<std::wstring> lines(1);
    for(size_t i = 0; i < text.size(); ++i)
    {
        if(text[i] == L'\r' || text[i] == L'\n')
        {
            if(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            {
                ++i;
            }
            lines.emplace_back();
            continue;
        }
        lines.back().push_back(text[i]);
    }
    return lines;
}

std::wstring TrimTrailingSpaces(std::wstring line)
{
    while(!line.empty() && line.back() == L' ')
    {
        line.pop_back();
    }
    return line;
}

// Greedy breaking at spaces; a word wider than the line stays whole unless breakWords.
std::vector<std::wstring> WrapParagraph(const SGdiFont& font, const std::wstring& paragraph, LONG width,
                                        bool breakWords)
{
    std::vector<std::wstring> words;
    std::wstring word;
    for(wchar_t character : paragraph)
    {
        if(character == L' ')
        {
            if(!word.empty())
            {
                words.push_back(word);
                word.clear();
            }
            continue;
        }
        word.push_back(character);
    }
    if(!word.empty())
    {
        words.push_back(word);
    }
    std::vector<std::wstring> lines;
    std::wstring line;
    for(const std::wstring& next : words)
    {
        const std::wstring candidate = line.empty() ? next : line + L" " + next;
        if(TextWidth(font, candidate) <= width)
        {
            line = candidate;
            continue;
        }
        if(!line.empty())
        {
            lines.push_back(line);
            line.clear();
        }
        if(breakWords && TextWidth(font, next) > width)
        {
            std::wstring piece;
            for(wchar_t character : next)
            {
                if(!piece.empty() && TextWidth(font, piece + character) > width)
                {
                    lines.push_back(piece);
                    piece.clear();
                }
                piece.push_back(character);
            }
            line = piece;
        }
        else
        {
            line = next;
        }
    }
    lines.push_back(line);
    return lines;
}

std::wstring EndEllipsis(const SGdiFont& font, const std::wstring& line, LONG width, bool atWords)
{
    if(TextWidth(font, line) <= width)
    {
        return line;
    }
    const std::wstring dots = L"...";
    size_t keep = line.size();
    while(keep > 0)
    {
        --keep;
        if(atWords && keep > 0 && line[keep] != L' ')
        {
            continue;
        }
        const std::wstring candidate = TrimTrailingSpaces(line.substr(0, keep)) + dots;
        if(TextWidth(font, candidate) <= width)
        {
            return candidate;
        }
    }
    return dots;
}

std::wstring PathEllipsis(const SGdiFont& font, const std::wstring& line, LONG width)
{
    if(TextWidth(font, line) <= width)
    {
        return line;
    }
    const size_t slash = line.find_last_of(L"\\/");
    const std::wstring tail = slash == std::wstring::npos ? std::wstring() : line.substr(slash);
    const std::wstring head = slash == std::wstring::npos ? line : line.substr(0, slash);
    for(size_t keep = head.size(); keep > 0; --keep)
    {
        const std::wstring candidate = head.substr(0, keep - 1) + L"..." + tail;
        if(TextWidth(font, candidate) <= width)
        {
            return candidate;
        }
    }
    return L"..." + tail;
}
} // namespace

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || metrics == nullptr)
    {
        return FALSE;
    }
    const SGdiFont font = ResolveFont(*context);
    *metrics = TEXTMETRICW{};
    metrics->tmAscent = font.ascent;
    metrics->tmDescent = font.descent;
    metrics->tmHeight = LineHeight(font);
    metrics->tmInternalLeading =
        std::max<LONG>(0, metrics->tmHeight - static_cast<LONG>(std::lround(font.request.size)));
    metrics->tmExternalLeading = 0;
    metrics->tmAveCharWidth = static_cast<LONG>(std::lround(font.metrics.averageCharWidth));
    metrics->tmMaxCharWidth = static_cast<LONG>(std::lround(font.metrics.maxCharWidth));
    metrics->tmWeight = font.request.weight;
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFFFC;
    metrics->tmDefaultChar = 0x1F;
    metrics->tmBreakChar = 0x20;
    metrics->tmItalic = font.request.italic ? 1 : 0;
    metrics->tmUnderlined = font.request.underline ? 1 : 0;
    metrics->tmStruckOut = font.request.strikeout ? 1 : 0;
    const bool fixed = context->state.font && (context->state.font->logFont.lfPitchAndFamily & 0x03) == FIXED_PITCH;
    metrics->tmPitchAndFamily = static_cast<BYTE>(TMPF_VECTOR | TMPF_TRUETYPE | (fixed ? 0 : TMPF_FIXED_PITCH));
    metrics->tmCharSet = context->state.font ? context->state.font->logFont.lfCharSet : DEFAULT_CHARSET;
    return TRUE;
}

int GetTextFaceW(HDC dc, int count, LPWSTR faceName)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return 0;
    }
    const SGdiFont font = ResolveFont(*context);
    const std::wstring& name = font.metrics.resolvedFamily.empty() ? font.request.family : font.metrics.resolvedFamily;
    if(faceName == nullptr)
    {
        return static_cast<int>(name.size()) + 1;
    }
    if(count <= 0)
    {
        return 0;
    }
    const int copied = std::min(static_cast<int>(name.size()), count - 1);
    std::copy_n(name.begin(), copied, faceName);
    faceName[copied] = 0;
    return copied + 1;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || size == nullptr || count < 0 || (text == nullptr && count > 0))
    {
        return FALSE;
    }
    const SGdiFont font = ResolveFont(*context);
    size->cx = TextWidth(font, std::wstring_view(text == nullptr ? L"" : text, static_cast<size_t>(count)));
    size->cy = LineHeight(font);
    return TRUE;
}

BOOL GetTextExtentExPointW(HDC dc, LPCWSTR text, int count, int maxExtent, INT* fit, INT* dx, SIZE* size)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || count < 0 || (text == nullptr && count > 0))
    {
        return FALSE;
    }
    const SGdiFont font = ResolveFont(*context);
    const std::wstring_view view(text == nullptr ? L"" : text, static_cast<size_t>(count));
    const std::vector<double> carets = TextEngine::CaretPositions(font.request, view, true);
    int fitting = 0;
    for(int i = 0; i < count; ++i)
    {
        const int position = static_cast<int>(std::lround(carets[static_cast<size_t>(i)]));
        if(dx != nullptr)
        {
            dx[i] = position;
        }
        if(maxExtent < 0 || position <= maxExtent)
        {
            fitting = i + 1;
        }
    }
    if(fit != nullptr)
    {
        *fit = fitting;
    }
    if(size != nullptr)
    {
        size->cx = count > 0 ? static_cast<LONG>(std::lround(carets.back())) : 0;
        size->cy = LineHeight(font);
    }
    return TRUE;
}

BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context)
    {
        return FALSE;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return TRUE;
    }
    RECT box{};
    if(rect != nullptr)
    {
        box = *rect;
        OffsetRect(&box, access.ShiftX(), access.ShiftY());
    }
    if((options & ETO_OPAQUE) != 0 && rect != nullptr)
    {
        SBrushPaint background;
        background.color = context->state.bkColor;
        FillArea(access.Buffer(), access.Clip(), box, background, R2_COPYPEN);
        access.MarkChanged(box);
    }
    const std::wstring line = TakeText(text, static_cast<int>(count));
    if(line.empty())
    {
        return TRUE;
    }
    const SGdiFont font = ResolveFont(*context);
    const UINT align = context->state.textAlign;
    int originX = x;
    int originY = y;
    if((align & TA_UPDATECP) != 0)
    {
        originX = context->state.position.x;
        originY = context->state.position.y;
    }
    LONG width = TextWidth(font, line);
    if(dx != nullptr)
    {
        width = 0;
        for(UINT i = 0; i < count; ++i)
        {
            width += dx[i];
        }
    }
    int left = access.X(originX);
    const UINT horizontal = align & TA_CENTER;
    if(horizontal == TA_RIGHT)
    {
        left -= width;
    }
    else if(horizontal == TA_CENTER)
    {
        left -= width / 2;
    }
    int top = access.Y(originY);
    if((align & TA_BASELINE) == TA_BASELINE)
    {
        top -= font.ascent;
    }
    else if((align & TA_BOTTOM) != 0)
    {
        top -= LineHeight(font);
    }
    CRectRegion clip = access.Clip();
    if((options & ETO_CLIPPED) != 0 && rect != nullptr)
    {
        clip = clip.Intersect(CRectRegion(box));
    }
    const bool opaque = context->state.bkMode == OPAQUE && (options & ETO_OPAQUE) == 0;
    if(dx == nullptr)
    {
        DrawRun(*context, access, font, line, left, top, clip, opaque);
    }
    else
    {
        int cursor = left;
        for(UINT i = 0; i < count; ++i)
        {
            DrawRun(*context, access, font, std::wstring_view(line).substr(i, 1), cursor, top, clip, opaque);
            cursor += dx[i];
        }
    }
    access.MarkChanged(clip.GetBounds());
    if((align & TA_UPDATECP) != 0 && horizontal != TA_CENTER)
    {
        context->state.position.x += horizontal == TA_RIGHT ? -width : width;
    }
    return TRUE;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count)
{
    if(count < 0)
    {
        return FALSE;
    }
    return ExtTextOutW(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format)
{
    std::shared_ptr<CDeviceContext> context = LookupDC(dc);
    if(!context || rect == nullptr || text == nullptr)
    {
        return 0;
    }
    std::wstring content = TakeText(text, count);
    if((format & DT_NOPREFIX) == 0)
    {
        if((format & DT_PREFIXONLY) != 0)
        {
            return 0;
        }
        content = StripPrefixes(content);
    }
    if((format & DT_EXPANDTABS) != 0)
    {
        content = ExpandTabs(content);
    }
    const SGdiFont font = ResolveFont(*context);
    const LONG available = rect->right - rect->left;
    std::vector<std::wstring> lines;
    const bool single = (format & DT_SINGLELINE) != 0;
    if(single)
    {
        std::wstring line;
        for(wchar_t character : content)
        {
            if(character != L'\r' && character != L'\n')
            {
                line.push_back(character);
            }
        }
        lines.push_back(line);
    }
    else
    {
        for(const std::wstring& paragraph : SplitParagraphs(content))
        {
            if((format & DT_WORDBREAK) != 0)
            {
                for(std::wstring& line : WrapParagraph(font, paragraph, available, (format & DT_EDITCONTROL) != 0))
                {
                    lines.push_back(std::move(line));
                }
            }
            else
            {
                lines.push_back(paragraph);
            }
        }
    }
    if((format & DT_CALCRECT) == 0)
    {
        for(std::wstring& line : lines)
        {
            if((format & DT_PATH_ELLIPSIS) != 0)
            {
                line = PathEllipsis(font, line, available);
            }
            else if((format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0)
            {
                line = EndEllipsis(font, line, available, (format & DT_WORD_ELLIPSIS) != 0);
            }
        }
    }
    const LONG lineHeight = LineHeight(font);
    const LONG height = lineHeight * static_cast<LONG>(lines.size());
    LONG widest = 0;
    for(const std::wstring& line : lines)
    {
        widest = std::max(widest, TextWidth(font, line));
    }
    if((format & DT_CALCRECT) != 0)
    {
        if(single || (format & DT_WORDBREAK) == 0 || widest > available || widest < available)
        {
            rect->right = rect->left + widest;
        }
        rect->bottom = rect->top + height;
        return content.empty() && lines.size() == 1 ? lineHeight : height;
    }
    const LONG rectHeight = rect->bottom - rect->top;
    LONG top = rect->top;
    int result = height;
    if(single && (format & DT_VCENTER) != 0)
    {
        top = rect->top + (rectHeight - lineHeight) / 2;
        result = top - rect->top + lineHeight;
    }
    else if(single && (format & DT_BOTTOM) != 0)
    {
        top = rect->bottom - lineHeight;
        result = rectHeight;
    }
    CDrawAccess access(*context);
    if(!access.IsValid())
    {
        return result;
    }
    CRectRegion clip = access.Clip();
    if((format & DT_NOCLIP) == 0)
    {
        RECT box = *rect;
        OffsetRect(&box, access.ShiftX(), access.ShiftY());
        clip = clip.Intersect(CRectRegion(box));
    }
    const bool opaque = context->state.bkMode == OPAQUE;
    for(size_t i = 0; i < lines.size(); ++i)
    {
        const LONG width = TextWidth(font, lines[i]);
        LONG left = rect->left;
        if((format & DT_CENTER) != 0)
        {
            left = rect->left + (available - width) / 2;
        }
        else if((format & DT_RIGHT) != 0)
        {
            left = rect->right - width;
        }
        DrawRun(*context, access, font, lines[i], access.X(left), access.Y(top + lineHeight * static_cast<LONG>(i)),
                clip, opaque);
    }
    access.MarkChanged(clip.GetBounds());
    return result;
}
