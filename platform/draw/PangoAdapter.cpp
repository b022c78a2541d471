// The adapter to Pango (with Cairo and fontconfig): font metrics, text measurement and rendering.
// Pango objects are not safe for concurrent use, so every call takes one lock.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "CTextEngine.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
std::recursive_mutex g_pangoMutex;

struct SContexts
{
    PangoFontMap* fontMap = nullptr;
    PangoContext* contexts[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}}; // [gridFit][antialias]
};

SContexts& Contexts()
{
    static SContexts* contexts = []() {
        auto* created = new SContexts();
        created->fontMap = pango_cairo_font_map_new();
        for(int gridFit = 0; gridFit < 2; ++gridFit)
        {
            for(int antialias = 0; antialias < 2; ++antialias)
            {
                PangoContext* context = pango_font_map_create_context(created->fontMap);
                cairo_font_options_t* options = cairo_font_options_create();
                cairo_font_options_set_hint_metrics(options, gridFit ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
                cairo_font_options_set_hint_style(options, gridFit ? CAIRO_HINT_STYLE_SLIGHT : CAIRO_HINT_STYLE_NONE);
                cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
                pango_cairo_context_set_font_options(context, options);
                cairo_font_options_destroy(options);
                pango_cairo_context_set_resolution(context, 96.0);
                created->contexts[gridFit][antialias] = context;
            }
        }
        return created;
    }();
    return *contexts;
}

PangoContext* ContextFor(bool gridFit, bool antialias)
{
    return Contexts().contexts[gridFit ? 1 : 0][antialias ? 1 : 0];
}

PangoFontDescription* Describe(const SFontRequest& font)
{
    PangoFontDescription* description = pango_font_description_new();
    const std::string family = Text::WideToUtf8(font.family.empty() ? std::wstring(L"sans-serif") : font.family);
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_absolute_size(description, std::max(font.size, 0.1) * PANGO_SCALE);
    pango_font_description_set_weight(
        description, static_cast<PangoWeight>(std::clamp(font.weight == 0 ? 400 : font.weight, 100, 1000)));
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

PangoAttrList* Decorations(const SFontRequest& font)
{
    PangoAttrList* attributes = pango_attr_list_new();
    if(font.underline)
    {
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if(font.strikeout)
    {
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    }
    return attributes;
}

// A layout of the text in the font; in single-paragraph mode line breaks get no treatment of their own.
PangoLayout* NewLayout(const SFontRequest& font, std::wstring_view text, bool gridFit, bool singleParagraph)
{
    PangoLayout* layout = pango_layout_new(ContextFor(gridFit, font.antialias));
    PangoFontDescription* description = Describe(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    PangoAttrList* attributes = Decorations(font);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    if(singleParagraph)
    {
        pango_layout_set_single_paragraph_mode(layout, TRUE);
    }
    const std::string utf8 = Text::WideToUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    return layout;
}

// A single-line layout of the text.
PangoLayout* LineLayout(const SFontRequest& font, std::wstring_view text, bool gridFit)
{
    return NewLayout(font, text, gridFit, true);
}

// Byte offsets in the UTF-8 text of each wide character's start, plus the end.
std::vector<int> ByteOffsets(std::wstring_view text)
{
    std::vector<int> offsets;
    offsets.reserve(text.size() + 1);
    int offset = 0;
    for(wchar_t character : text)
    {
        offsets.push_back(offset);
        const auto code = static_cast<std::uint32_t>(character);
        offset += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    }
    offsets.push_back(offset);
    return offsets;
}

bool BeginMask(const RECT& limit, SCoverageMask& mask, cairo_surface_t** surface, cairo_t** cr)
{
    mask = SCoverageMask();
    const int width = limit.right - limit.left;
    const int height = limit.bottom - limit.top;
    if(width <= 0 || height <= 0)
    {
        return false;
    }
    mask.bounds = limit;
    mask.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    mask.alpha.assign(static_cast<size_t>(mask.stride) * static_cast<size_t>(height), 0);
    *surface = cairo_image_surface_create_for_data(mask.alpha.data(), CAIRO_FORMAT_A8, width, height, mask.stride);
    *cr = cairo_create(*surface);
    cairo_translate(*cr, -limit.left, -limit.top);
    cairo_set_source_rgba(*cr, 0, 0, 0, 1);
    return true;
}

void EndMask(cairo_surface_t* surface, cairo_t* cr)
{
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}
} // namespace

namespace TextEngine
{
SFontMetrics Metrics(const SFontRequest& font, bool gridFit)
{
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    PangoContext* context = ContextFor(gridFit, font.antialias);
    PangoFontDescription* description = Describe(font);
    PangoFontMetrics* metrics = pango_context_get_metrics(context, description, nullptr);
    SFontMetrics result;
    result.ascent = static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
    result.descent = static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE;
    result.averageCharWidth = static_cast<double>(pango_font_metrics_get_approximate_char_width(metrics)) / PANGO_SCALE;
    result.underlinePosition = -static_cast<double>(pango_font_metrics_get_underline_position(metrics)) / PANGO_SCALE;
    result.underlineThickness = static_cast<double>(pango_font_metrics_get_underline_thickness(metrics)) / PANGO_SCALE;
    result.strikeoutPosition =
        static_cast<double>(pango_font_metrics_get_strikethrough_position(metrics)) / PANGO_SCALE;
    pango_font_metrics_unref(metrics);
    if(PangoFont* loaded = pango_context_load_font(context, description))
    {
        PangoFontDescription* actual = pango_font_describe(loaded);
        if(const char* family = pango_font_description_get_family(actual))
        {
            result.resolvedFamily = Text::Utf8ToWide(family);
        }
        pango_font_description_free(actual);
        g_object_unref(loaded);
    }
    pango_font_description_free(description);
    // The average width of lowercase letters is what GDI reports; the widest of "W" and "M" stands
    // in for the maximum.
    if(gridFit)
    {
        result.averageCharWidth = Advance(font, L"x", true);
    }
    result.maxCharWidth = std::max(Advance(font, L"W", gridFit), Advance(font, L"M", gridFit));
    return result;
}

double Advance(const SFontRequest& font, std::wstring_view text, bool gridFit)
{
    if(text.empty())
    {
        return 0.0;
    }
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    PangoLayout* layout = LineLayout(font, text, gridFit);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

std::vector<double> CaretPositions(const SFontRequest& font, std::wstring_view text, bool gridFit)
{
    std::vector<double> positions;
    if(text.empty())
    {
        return positions;
    }
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    PangoLayout* layout = LineLayout(font, text, gridFit);
    const std::vector<int> offsets = ByteOffsets(text);
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    positions.reserve(text.size());
    for(size_t i = 0; i < text.size(); ++i)
    {
        int x = 0;
        pango_layout_line_index_to_x(line, offsets[i + 1], FALSE, &x);
        positions.push_back(static_cast<double>(x) / PANGO_SCALE);
    }
    g_object_unref(layout);
    // Positions never move backwards (a character's trailing edge in left-to-right text).
    for(size_t i = 1; i < positions.size(); ++i)
    {
        positions[i] = std::max(positions[i], positions[i - 1]);
    }
    return positions;
}

void RenderLine(const SFontRequest& font, std::wstring_view text, SPointD origin, double angleDegrees, bool gridFit,
                const RECT& limit, SCoverageMask& mask)
{
    if(text.empty())
    {
        mask = SCoverageMask();
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    if(!BeginMask(limit, mask, &surface, &cr))
    {
        return;
    }
    PangoLayout* layout = LineLayout(font, text, gridFit);
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    cairo_translate(cr, origin.x, origin.y);
    if(angleDegrees != 0.0)
    {
        cairo_rotate(cr, -angleDegrees * 3.14159265358979323846 / 180.0);
    }
    cairo_move_to(cr, 0, -baseline);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    EndMask(surface, cr);
}
} // namespace TextEngine

struct CTextLayoutEngine::SImpl
{
    PangoLayout* layout = nullptr;
    std::wstring text;
    SParagraphLayout paragraph;
    double shiftX = 0.0; // alignment within the box when the layout has no width of its own
    double shiftY = 0.0;
};

CTextLayoutEngine::CTextLayoutEngine(const std::wstring& text, const SFontRequest& font,
                                     const SParagraphLayout& paragraph)
    : m_impl(std::make_unique<SImpl>())
{
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    m_impl->text = text;
    m_impl->paragraph = paragraph;
    PangoLayout* layout = NewLayout(font, text, false, false);
    switch(paragraph.alignment)
    {
    case ETextAlignment::Trailing:
        pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT);
        break;
    case ETextAlignment::Center:
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        break;
    case ETextAlignment::Justified:
        pango_layout_set_justify(layout, TRUE);
        break;
    default:
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        break;
    }
    const bool bounded = paragraph.maxWidth > 0.0 && std::isfinite(paragraph.maxWidth);
    if(bounded && (paragraph.wrap || paragraph.ellipsis))
    {
        pango_layout_set_width(layout, static_cast<int>(paragraph.maxWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    if(paragraph.ellipsis && bounded)
    {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        if(paragraph.wrap && paragraph.maxHeight > 0.0 && std::isfinite(paragraph.maxHeight))
        {
            pango_layout_set_height(layout, static_cast<int>(paragraph.maxHeight * PANGO_SCALE));
        }
    }
    m_impl->layout = layout;

    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    const double height = static_cast<double>(logical.height) / PANGO_SCALE;
    if(bounded && !(paragraph.wrap || paragraph.ellipsis))
    {
        const double spare = paragraph.maxWidth - width;
        if(paragraph.alignment == ETextAlignment::Center)
        {
            m_impl->shiftX = spare / 2;
        }
        else if(paragraph.alignment == ETextAlignment::Trailing)
        {
            m_impl->shiftX = spare;
        }
    }
    if(paragraph.maxHeight > 0.0 && std::isfinite(paragraph.maxHeight))
    {
        const double spare = paragraph.maxHeight - height;
        if(paragraph.paragraphAlignment == EParagraphAlignment::Center)
        {
            m_impl->shiftY = spare / 2;
        }
        else if(paragraph.paragraphAlignment == EParagraphAlignment::Far)
        {
            m_impl->shiftY = spare;
        }
    }
}

CTextLayoutEngine::~CTextLayoutEngine()
{
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    if(m_impl->layout != nullptr)
    {
        g_object_unref(m_impl->layout);
    }
}

SLayoutMetrics CTextLayoutEngine::GetMetrics() const
{
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    SLayoutMetrics metrics;
    PangoRectangle logical{};
    pango_layout_get_extents(m_impl->layout, nullptr, &logical);
    metrics.left = static_cast<double>(logical.x) / PANGO_SCALE + m_impl->shiftX;
    metrics.top = static_cast<double>(logical.y) / PANGO_SCALE + m_impl->shiftY;
    metrics.widthIncludingTrailingWhitespace = static_cast<double>(logical.width) / PANGO_SCALE;
    metrics.height = static_cast<double>(logical.height) / PANGO_SCALE;
    metrics.lineCount = static_cast<unsigned>(pango_layout_get_line_count(m_impl->layout));
    // The widest line without its trailing white space.
    const char* utf8 = pango_layout_get_text(m_impl->layout);
    double widest = 0.0;
    for(int i = 0; i < pango_layout_get_line_count(m_impl->layout); ++i)
    {
        PangoLayoutLine* line = pango_layout_get_line_readonly(m_impl->layout, i);
        int end = line->start_index + line->length;
        while(end > line->start_index &&
              (utf8[end - 1] == ' ' || utf8[end - 1] == '\t' || utf8[end - 1] == '\n' || utf8[end - 1] == '\r'))
        {
            --end;
        }
        int startX = 0;
        int endX = 0;
        pango_layout_line_index_to_x(line, line->start_index, FALSE, &startX);
        pango_layout_line_index_to_x(line, end, FALSE, &endX);
        if(end == line->start_index)
        {
            endX = startX;
        }
        widest = std::max(widest, static_cast<double>(std::abs(endX - startX)) / PANGO_SCALE);
    }
    metrics.width = std::min(widest, metrics.widthIncludingTrailingWhitespace);
    metrics.layoutWidth = m_impl->paragraph.maxWidth;
    metrics.layoutHeight = m_impl->paragraph.maxHeight;
    return metrics;
}

std::vector<SLineMetrics> CTextLayoutEngine::GetLineMetrics() const
{
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    std::vector<SLineMetrics> result;
    const std::vector<int> offsets = ByteOffsets(m_impl->text);
    auto characterIndex = [&](int byteOffset) {
        return static_cast<unsigned>(std::lower_bound(offsets.begin(), offsets.end(), byteOffset) - offsets.begin());
    };
    PangoLayoutIter* iterator = pango_layout_get_iter(m_impl->layout);
    const int count = pango_layout_get_line_count(m_impl->layout);
    for(int i = 0; i < count; ++i)
    {
        PangoLayoutLine* line = pango_layout_get_line_readonly(m_impl->layout, i);
        const int nextStart =
            i + 1 < count ? pango_layout_get_line_readonly(m_impl->layout, i + 1)->start_index : offsets.back();
        SLineMetrics metrics;
        const unsigned first = characterIndex(line->start_index);
        const unsigned last = characterIndex(nextStart);
        metrics.length = last - first;
        unsigned lineEnd = characterIndex(line->start_index + line->length);
        metrics.newlineLength = last - lineEnd;
        unsigned trailing = 0;
        while(lineEnd > first + trailing &&
              (m_impl->text[lineEnd - 1 - trailing] == L' ' || m_impl->text[lineEnd - 1 - trailing] == L'\t'))
        {
            ++trailing;
        }
        metrics.trailingWhitespaceLength = trailing + metrics.newlineLength;
        PangoRectangle logical{};
        pango_layout_iter_get_line_extents(iterator, nullptr, &logical);
        metrics.height = static_cast<double>(logical.height) / PANGO_SCALE;
        metrics.baseline = static_cast<double>(pango_layout_iter_get_baseline(iterator) - logical.y) / PANGO_SCALE;
        result.push_back(metrics);
        pango_layout_iter_next_line(iterator);
    }
    pango_layout_iter_free(iterator);
    return result;
}

void CTextLayoutEngine::Render(SPointD origin, const SMatrix2D& transform, bool antialias, const RECT& limit,
                               SCoverageMask& mask) const
{
    std::lock_guard<std::recursive_mutex> lock(g_pangoMutex);
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    if(!BeginMask(limit, mask, &surface, &cr))
    {
        return;
    }
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, transform.m11, transform.m12, transform.m21, transform.m22, transform.dx, transform.dy);
    cairo_transform(cr, &matrix);
    cairo_move_to(cr, origin.x + m_impl->shiftX, origin.y + m_impl->shiftY);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    pango_cairo_show_layout(cr, m_impl->layout);
    EndMask(surface, cr);
}
} // namespace Draw
} // namespace PixoriaLib
