// The adapter to librsvg: SVG documents drawn with Cairo into premultiplied 32-bit pixels. Handles
// are used by one thread at a time under one lock.
#include <librsvg/rsvg.h>

#include <mutex>

#include "CSvgDocument.h"

namespace PixoriaLib
{
namespace Draw
{
namespace
{
std::mutex g_svgMutex;
}

struct CSvgDocument::SImpl
{
    RsvgHandle* handle = nullptr;
};

std::unique_ptr<CSvgDocument> CSvgDocument::Load(const void* data, size_t size)
{
    if(data == nullptr || size == 0)
    {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_svgMutex);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(static_cast<const guint8*>(data), size, &error);
    if(handle == nullptr)
    {
        if(error != nullptr)
        {
            g_error_free(error);
        }
        return nullptr;
    }
    std::unique_ptr<CSvgDocument> document(new CSvgDocument());
    document->m_impl = std::make_unique<SImpl>();
    document->m_impl->handle = handle;
    return document;
}

std::unique_ptr<CSvgDocument> CSvgDocument::LoadFile(const std::string& utf8Path)
{
    gchar* contents = nullptr;
    gsize length = 0;
    if(!g_file_get_contents(utf8Path.c_str(), &contents, &length, nullptr))
    {
        return nullptr;
    }
    std::unique_ptr<CSvgDocument> document = Load(contents, length);
    g_free(contents);
    return document;
}

CSvgDocument::~CSvgDocument()
{
    if(m_impl && m_impl->handle != nullptr)
    {
        std::lock_guard<std::mutex> lock(g_svgMutex);
        g_object_unref(m_impl->handle);
    }
}

bool CSvgDocument::GetIntrinsicSize(double& width, double& height) const
{
    std::lock_guard<std::mutex> lock(g_svgMutex);
    return rsvg_handle_get_intrinsic_size_in_pixels(m_impl->handle, &width, &height) != FALSE;
}

bool CSvgDocument::Render(CArgbBitmap& bitmap, const SRectF& viewport, const SMatrix3x2F& transform) const
{
    if(bitmap.IsEmpty())
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(g_svgMutex);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        bitmap.GetPixels(), CAIRO_FORMAT_ARGB32, bitmap.GetWidth(), bitmap.GetHeight(), bitmap.GetStride());
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, transform.m11, transform.m12, transform.m21, transform.m22, transform.dx, transform.dy);
    cairo_set_matrix(cr, &matrix);
    const RsvgRectangle area{viewport.left, viewport.top, static_cast<double>(viewport.right) - viewport.left,
                             static_cast<double>(viewport.bottom) - viewport.top};
    GError* error = nullptr;
    const gboolean rendered = rsvg_handle_render_document(m_impl->handle, cr, &area, &error);
    if(error != nullptr)
    {
        g_error_free(error);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return rendered != FALSE;
}

CArgbBitmap CSvgDocument::RenderSquare(int pixelSize, float viewportSize) const
{
    if(pixelSize <= 0 || !(viewportSize > 0.0f))
    {
        return CArgbBitmap();
    }
    CArgbBitmap bitmap(pixelSize, pixelSize);
    const float scale = static_cast<float>(pixelSize) / viewportSize;
    if(!Render(bitmap, SRectF{0.0f, 0.0f, viewportSize, viewportSize}, SMatrix3x2F::Scale(scale, scale)))
    {
        return CArgbBitmap();
    }
    return bitmap;
}
} // namespace Draw
} // namespace PixoriaLib
