// Vector drawing on 32-bit pixel memory, and coverage masks of filled or stroked paths. This is the
// only interface to the 2D rasteriser; its adapter is CairoAdapter.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CRectRegion.h"
#include "CVectorPath.h"
#include "SPixelBuffer.h"
#include "WinTypes.h"

namespace PixoriaLib
{
namespace Draw
{
enum class EFillRule
{
    EvenOdd,
    Winding
};

enum class ELineCap
{
    Flat,
    Square,
    Round,
    Triangle
};

enum class ELineJoin
{
    Miter,
    Bevel,
    Round,
    MiterOrBevel
};

// A stroke in absolute units: dash lengths already multiplied by whatever they are relative to.
struct SStrokeParameters
{
    double width = 1.0;
    ELineCap cap = ELineCap::Flat;
    ELineJoin join = ELineJoin::Miter;
    double miterLimit = 10.0;
    std::vector<double> dashes;
    double dashOffset = 0.0;
};

struct SGradientStop
{
    double offset = 0.0;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;
};

// What a fill or stroke paints with: one colour (straight alpha) or a linear gradient.
struct SPaint
{
    enum class EKind
    {
        Solid,
        LinearGradient
    };
    EKind kind = EKind::Solid;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;
    SPointD start{};
    SPointD end{};
    std::vector<SGradientStop> stops;
    bool extendPad = true;
    SMatrix2D transform; // of the gradient, on top of the canvas transform
};

// Coverage of a shape: one byte per pixel over bounds (pixel coordinates of the target).
struct SCoverageMask
{
    RECT bounds{0, 0, 0, 0};
    int stride = 0;
    std::vector<std::uint8_t> alpha;

    bool IsEmpty() const { return bounds.right <= bounds.left || bounds.bottom <= bounds.top; }
    std::uint8_t At(int x, int y) const
    {
        return alpha[static_cast<size_t>(y - bounds.top) * static_cast<size_t>(stride) +
                     static_cast<size_t>(x - bounds.left)];
    }
};

// Renders the coverage of a path (already in pixel coordinates) within limit. Aliased rendering
// covers the pixels whose centres lie inside.
void RenderFillMask(const CVectorPath& path, EFillRule rule, bool antialias, const RECT& limit, SCoverageMask& mask);
void RenderStrokeMask(const CVectorPath& path, const SStrokeParameters& stroke, bool antialias, const RECT& limit,
                      SCoverageMask& mask);

// Drawing on a 32-bit top-down buffer (BGRA premultiplied, or BGRX whose fourth byte is ignored).
class CVectorCanvas
{
public:
    explicit CVectorCanvas(const SPixelBuffer& buffer);
    ~CVectorCanvas();
    CVectorCanvas(const CVectorCanvas&) = delete;
    CVectorCanvas& operator=(const CVectorCanvas&) = delete;

    bool IsValid() const;
    void SetTransform(const SMatrix2D& transform);
    const SMatrix2D& GetTransform() const { return m_transform; }
    void SetAntialias(bool antialias);
    bool GetAntialias() const { return m_antialias; }

    void Save();
    void Restore();
    // Limits drawing to an area in pixel coordinates until the matching Restore.
    void ClipRegion(const CRectRegion& region);
    // Limits drawing to a path in user coordinates (the current transform applies).
    void ClipPath(const CVectorPath& path, EFillRule rule);

    void Clear(double red, double green, double blue, double alpha);
    void Fill(const CVectorPath& path, EFillRule rule, const SPaint& paint);
    // Zero-length figures draw their cap: a square for square caps, a disc for round caps.
    void Stroke(const CVectorPath& path, const SStrokeParameters& stroke, const SPaint& paint);
    // Draws a premultiplied BGRA image from source rectangle to destination rectangle (user units).
    void DrawImage(const SPixelBuffer& image, const SRectD& destination, const SRectD& source, double opacity,
                   bool smooth);
    // Paints through a coverage mask in pixel coordinates.
    void FillMask(const SCoverageMask& mask, const SPaint& paint);
    void Flush();

    // The rasteriser's own drawing context, for the text adapter.
    void* NativeContext();

private:
    struct SImpl;
    std::unique_ptr<SImpl> m_impl;
    SMatrix2D m_transform;
    bool m_antialias = true;
};
} // namespace Draw
} // namespace PixoriaLib
