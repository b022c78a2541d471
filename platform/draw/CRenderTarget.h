// The vector drawing surface: anti-aliased (or aliased) geometry, shapes, text layouts and bitmaps
// with brushes, stroke styles, a transform and axis-aligned clips, drawn between BeginDraw and
// EndDraw into a device context's pixels or into memory. 24-bit and bottom-up memory is drawn
// through a 32-bit scratch copy that is converted back only where something was drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CArgbBitmap.h"
#include "CDrawBrush.h"
#include "CGeometry.h"
#include "CStrokeStyle.h"
#include "CTextFormat.h"
#include "DrawTypes.h"
#include "PlatformExport.h"
#include "SPixelBuffer.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CCanvasBinding;

class CRenderTarget
{
public:
    CRenderTarget();
    ~CRenderTarget();
    CRenderTarget(const CRenderTarget&) = delete;
    CRenderTarget& operator=(const CRenderTarget&) = delete;

    // Draws into the device context's pixels inside rect (device coordinates); (0, 0) of the
    // target is rect's top-left corner. The device context is looked at again by BeginDraw.
    bool BindDC(HDC dc, const RECT& rect);
    // Draws into memory of the caller (24-bit or 32-bit, any row order).
    bool BindMemory(const SPixelBuffer& buffer);
    bool BindBitmap(CArgbBitmap& bitmap);
    SSizeF GetSize() const;

    void BeginDraw();
    // False when drawing had not begun or the target could not be reached.
    bool EndDraw();
    void Flush();

    void SetTransform(const SMatrix3x2F& transform) { m_transform = transform; }
    const SMatrix3x2F& GetTransform() const { return m_transform; }
    void SetAntialiasMode(EAntialiasMode mode) { m_antialias = mode; }
    EAntialiasMode GetAntialiasMode() const { return m_antialias; }
    void SetTextAntialiasMode(ETextAntialiasMode mode) { m_textAntialias = mode; }
    ETextAntialiasMode GetTextAntialiasMode() const { return m_textAntialias; }

    void PushAxisAlignedClip(const SRectF& rect, EAntialiasMode mode);
    void PopAxisAlignedClip();

    void Clear(const SColorF& color);
    void DrawLine(SPointF from, SPointF to, const CBrush& brush, float strokeWidth = 1.0f,
                  const CStrokeStyle* style = nullptr);
    void DrawRectangle(const SRectF& rect, const CBrush& brush, float strokeWidth = 1.0f,
                       const CStrokeStyle* style = nullptr);
    void FillRectangle(const SRectF& rect, const CBrush& brush);
    void DrawRoundedRectangle(const SRoundedRectF& rect, const CBrush& brush, float strokeWidth = 1.0f,
                              const CStrokeStyle* style = nullptr);
    void FillRoundedRectangle(const SRoundedRectF& rect, const CBrush& brush);
    void DrawEllipse(const SEllipseF& ellipse, const CBrush& brush, float strokeWidth = 1.0f,
                     const CStrokeStyle* style = nullptr);
    void FillEllipse(const SEllipseF& ellipse, const CBrush& brush);
    void DrawGeometry(const CGeometry& geometry, const CBrush& brush, float strokeWidth = 1.0f,
                      const CStrokeStyle* style = nullptr);
    void FillGeometry(const CGeometry& geometry, const CBrush& brush);
    void DrawTextLayout(SPointF origin, const CTextLayout& layout, const CBrush& brush);
    void DrawText(const std::wstring& text, const CTextFormat& format, const SRectF& layoutRect, const CBrush& brush);
    // Source and destination default to the whole bitmap at the origin.
    void DrawBitmap(CArgbBitmap& bitmap, const SRectF* destination = nullptr, float opacity = 1.0f,
                    EBitmapInterpolation interpolation = EBitmapInterpolation::Linear, const SRectF* source = nullptr);

    std::shared_ptr<CSolidColorBrush> CreateSolidColorBrush(const SColorF& color) const;

private:
    bool Ready();
    void Stroke(const class CVectorPath& path, const CBrush& brush, float strokeWidth, const CStrokeStyle* style);
    void Fill(const class CVectorPath& path, int fillRule, const CBrush& brush);
    void Apply();

    HDC m_dc = nullptr;
    RECT m_dcRect{0, 0, 0, 0};
    bool m_boundToDc = false;
    std::unique_ptr<CCanvasBinding> m_binding;
    bool m_drawing = false;
    bool m_failed = false;
    SMatrix3x2F m_transform;
    EAntialiasMode m_antialias = EAntialiasMode::PerPrimitive;
    ETextAntialiasMode m_textAntialias = ETextAntialiasMode::Default;
    std::vector<RECT> m_clips;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
