// The adapter to Cairo: path filling and stroking into coverage masks and onto 32-bit memory.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "CVectorCanvas.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
// Curves become segments no farther than this from the true curve (Cairo's default, 0.1, loses a
// visible part of a filled disc's area).
constexpr double CurveTolerance = 0.01;

void AddPath(cairo_t* cr, const CVectorPath& path)
{
    cairo_new_path(cr);
    const auto& points = path.Points();
    size_t index = 0;
    for(CVectorPath::EVerb verb : path.Verbs())
    {
        switch(verb)
        {
        case CVectorPath::EVerb::Move:
            cairo_move_to(cr, points[index].x, points[index].y);
            ++index;
            break;
        case CVectorPath::EVerb::Line:
            cairo_line_to(cr, points[index].x, points[index].y);
            ++index;
            break;
        case CVectorPath::EVerb::Cubic:
            cairo_curve_to(cr, points[index].x, points[index].y, points[index + 1].x, points[index + 1].y,
                           points[index + 2].x, points[index + 2].y);
            index += 3;
            break;
        case CVectorPath::EVerb::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

void ApplyStroke(cairo_t* cr, const SStrokeParameters& stroke)
{
    cairo_set_line_width(cr, stroke.width);
    switch(stroke.cap)
    {
    case ELineCap::Square:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        break;
    case ELineCap::Round:
    case ELineCap::Triangle:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        break;
    default:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        break;
    }
    switch(stroke.join)
    {
    case ELineJoin::Bevel:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
        break;
    case ELineJoin::Round:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        break;
    default:
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        break;
    }
    cairo_set_miter_limit(cr, std::max(1.0, stroke.miterLimit));
    bool dashed = false;
    for(double dash : stroke.dashes)
    {
        dashed |= dash > 0.0;
    }
    if(dashed)
    {
        cairo_set_dash(cr, stroke.dashes.data(), static_cast<int>(stroke.dashes.size()), stroke.dashOffset);
    }
    else
    {
        cairo_set_dash(cr, nullptr, 0, 0.0);
    }
}

// The figures of a path that have no length: cairo draws nothing for them, the reference draws
// their cap.
std::vector<SPointD> DegenerateFigures(const CVectorPath& path)
{
    std::vector<SPointD> result;
    const auto& points = path.Points();
    size_t index = 0;
    bool inFigure = false;
    bool degenerate = true;
    SPointD start{};
    auto finish = [&]() {
        if(inFigure && degenerate)
        {
            result.push_back(start);
        }
        inFigure = false;
    };
    for(CVectorPath::EVerb verb : path.Verbs())
    {
        switch(verb)
        {
        case CVectorPath::EVerb::Move:
            finish();
            start = points[index++];
            inFigure = true;
            degenerate = true;
            break;
        case CVectorPath::EVerb::Line:
            degenerate &= points[index].x == start.x && points[index].y == start.y;
            ++index;
            break;
        case CVectorPath::EVerb::Cubic:
            for(int k = 0; k < 3; ++k)
            {
                degenerate &= points[index + k].x == start.x && points[index + k].y == start.y;
            }
            index += 3;
            break;
        case CVectorPath::EVerb::Close:
            finish();
            break;
        }
    }
    finish();
    return result;
}

void SetPaint(cairo_t* cr, const SPaint& paint)
{
    if(paint.kind == SPaint::EKind::Solid)
    {
        cairo_set_source_rgba(cr, paint.red, paint.green, paint.blue, paint.alpha);
        return;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_linear(paint.start.x, paint.start.y, paint.end.x, paint.end.y);
    for(const SGradientStop& stop : paint.stops)
    {
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.red, stop.green, stop.blue,
                                          stop.alpha * paint.alpha);
    }
    cairo_pattern_set_extend(pattern, paint.extendPad ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
    SMatrix2D inverse;
    if(!paint.transform.IsIdentity() && paint.transform.Invert(inverse))
    {
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, inverse.m11, inverse.m12, inverse.m21, inverse.m22, inverse.dx, inverse.dy);
        cairo_pattern_set_matrix(pattern, &matrix);
    }
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void SetMatrix(cairo_t* cr, const SMatrix2D& transform)
{
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, transform.m11, transform.m12, transform.m21, transform.m22, transform.dx, transform.dy);
    cairo_set_matrix(cr, &matrix);
}

void EndMask(cairo_surface_t* surface, cairo_t* cr)
{
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

// An A8 surface over the limit rectangle, drawn with or without antialiasing; the context's origin
// is the target's pixel origin. False (with nothing left to end) when there is nothing to draw on.
bool BeginMask(const RECT& limit, bool antialias, SCoverageMask& mask, cairo_surface_t** surface, cairo_t** cr)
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
    cairo_set_tolerance(*cr, CurveTolerance);
    cairo_translate(*cr, -limit.left, -limit.top);
    if(cairo_status(*cr) != CAIRO_STATUS_SUCCESS)
    {
        EndMask(*surface, *cr);
        return false;
    }
    cairo_set_antialias(*cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    return true;
}
} // namespace

void RenderFillMask(const CVectorPath& path, EFillRule rule, bool antialias, const RECT& limit, SCoverageMask& mask)
{
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    if(!BeginMask(limit, antialias, mask, &surface, &cr))
    {
        return;
    }
    cairo_set_fill_rule(cr, rule == EFillRule::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    AddPath(cr, path);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    EndMask(surface, cr);
}

void RenderStrokeMask(const CVectorPath& path, const SStrokeParameters& stroke, bool antialias, const RECT& limit,
                      SCoverageMask& mask)
{
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    if(!BeginMask(limit, antialias, mask, &surface, &cr))
    {
        return;
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    ApplyStroke(cr, stroke);
    AddPath(cr, path);
    cairo_stroke(cr);
    const double half = stroke.width / 2;
    for(const SPointD& point : DegenerateFigures(path))
    {
        if(stroke.cap == ELineCap::Square)
        {
            cairo_rectangle(cr, point.x - half, point.y - half, stroke.width, stroke.width);
            cairo_fill(cr);
        }
        else if(stroke.cap == ELineCap::Round)
        {
            cairo_arc(cr, point.x, point.y, half, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    EndMask(surface, cr);
}

struct CVectorCanvas::SImpl
{
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
};

CVectorCanvas::CVectorCanvas(const SPixelBuffer& buffer) : m_impl(std::make_unique<SImpl>())
{
    if(!buffer.IsValid() || buffer.stride <= 0 || buffer.format == EPixelFormat::Bgr24)
    {
        return;
    }
    const cairo_format_t format = buffer.format == EPixelFormat::Bgra32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24;
    m_impl->surface = cairo_image_surface_create_for_data(buffer.top, format, buffer.width, buffer.height,
                                                          static_cast<int>(buffer.stride));
    m_impl->cr = cairo_create(m_impl->surface);
    cairo_set_tolerance(m_impl->cr, CurveTolerance);
    cairo_set_antialias(m_impl->cr, CAIRO_ANTIALIAS_DEFAULT);
}

CVectorCanvas::~CVectorCanvas()
{
    if(m_impl->cr != nullptr)
    {
        cairo_destroy(m_impl->cr);
    }
    if(m_impl->surface != nullptr)
    {
        cairo_surface_flush(m_impl->surface);
        cairo_surface_destroy(m_impl->surface);
    }
}

bool CVectorCanvas::IsValid() const
{
    return m_impl->cr != nullptr && cairo_status(m_impl->cr) == CAIRO_STATUS_SUCCESS;
}

void CVectorCanvas::SetTransform(const SMatrix2D& transform)
{
    m_transform = transform;
    if(m_impl->cr != nullptr)
    {
        SetMatrix(m_impl->cr, transform);
    }
}

void CVectorCanvas::SetAntialias(bool antialias)
{
    m_antialias = antialias;
    if(m_impl->cr != nullptr)
    {
        cairo_set_antialias(m_impl->cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    }
}

void CVectorCanvas::Save()
{
    if(m_impl->cr != nullptr)
    {
        cairo_save(m_impl->cr);
    }
}

void CVectorCanvas::Restore()
{
    if(m_impl->cr != nullptr)
    {
        cairo_restore(m_impl->cr);
        SetMatrix(m_impl->cr, m_transform);
        cairo_set_antialias(m_impl->cr, m_antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    }
}

void CVectorCanvas::ClipRegion(const CRectRegion& region)
{
    cairo_t* cr = m_impl->cr;
    if(cr == nullptr)
    {
        return;
    }
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    for(const RECT& rect : region.GetRects())
    {
        cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    }
    if(region.IsEmpty())
    {
        cairo_rectangle(cr, 0, 0, 0, 0);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    SetMatrix(cr, m_transform);
}

void CVectorCanvas::ClipPath(const CVectorPath& path, EFillRule rule)
{
    cairo_t* cr = m_impl->cr;
    if(cr == nullptr)
    {
        return;
    }
    AddPath(cr, path);
    cairo_set_fill_rule(cr, rule == EFillRule::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
}

void CVectorCanvas::Clear(double red, double green, double blue, double alpha)
{
    cairo_t* cr = m_impl->cr;
    if(cr == nullptr)
    {
        return;
    }
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, red, green, blue, alpha);
    cairo_paint(cr);
    cairo_restore(cr);
}

void CVectorCanvas::Fill(const CVectorPath& path, EFillRule rule, const SPaint& paint)
{
    cairo_t* cr = m_impl->cr;
    if(cr == nullptr)
    {
        return;
    }
    AddPath(cr, path);
    cairo_set_fill_rule(cr, rule == EFillRule::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    SetPaint(cr, paint);
    cairo_fill(cr);
}

void CVectorCanvas::Stroke(const CVectorPath& path, const SStrokeParameters& stroke, const SPaint& paint)
{
    cairo_t* cr = m_impl->cr;
    if(cr == nullptr)
    {
        return;
    }
    SetPaint(cr, paint);
    ApplyStroke(cr, stroke);
    AddPath(cr, path);
    cairo_stroke(cr);
    const double half = stroke.width / 2;
    for(const SPointD& point : DegenerateFigures(path))
    {
        cairo_new_path(cr);
        if(stroke.cap == ELineCap::Square)
        {
            cairo_rectangle(cr, point.x - half, point.y - half, stroke.width, stroke.width);
        }
        else if(stroke.cap == ELineCap::Round || stroke.cap == ELineCap::Triangle)
        {
            cairo_arc(cr, point.x, point.y, half, 0, 2 * M_PI);
        }
        else
        {
            continue;
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr);
    }
}

void CVectorCanvas::DrawImage(const SPixelBuffer& image, const SRectD& destination, const SRectD& source,
                              double opacity, bool smooth)
{
    cairo_t* cr = m_impl->cr;
    if(cr == nullptr || !image.IsValid() || image.stride <= 0 || destination.IsEmpty() || source.IsEmpty())
    {
        return;
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        image.top, image.format == EPixelFormat::Bgra32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, image.width,
        image.height, static_cast<int>(image.stride));
    cairo_save(cr);
    cairo_rectangle(cr, destination.left, destination.top, destination.right - destination.left,
                    destination.bottom - destination.top);
    cairo_clip(cr);
    const double scaleX = (destination.right - destination.left) / (source.right - source.left);
    const double scaleY = (destination.bottom - destination.top) / (source.bottom - source.top);
    cairo_translate(cr, destination.left, destination.top);
    cairo_scale(cr, scaleX, scaleY);
    cairo_translate(cr, -source.left, -source.top);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cr, opacity);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void CVectorCanvas::FillMask(const SCoverageMask& mask, const SPaint& paint)
{
    cairo_t* cr = m_impl->cr;
    if(cr == nullptr || mask.IsEmpty())
    {
        return;
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        const_cast<std::uint8_t*>(mask.alpha.data()), CAIRO_FORMAT_A8, mask.bounds.right - mask.bounds.left,
        mask.bounds.bottom - mask.bounds.top, mask.stride);
    cairo_save(cr);
    SetPaint(cr, paint);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, surface, mask.bounds.left, mask.bounds.top);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void CVectorCanvas::Flush()
{
    if(m_impl->surface != nullptr)
    {
        cairo_surface_flush(m_impl->surface);
    }
}

void* CVectorCanvas::NativeContext()
{
    return m_impl->cr;
}
} // namespace Draw
} // namespace PixoriaLib
