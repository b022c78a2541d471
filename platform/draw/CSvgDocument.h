// An SVG document rendered into premultiplied 32-bit pixels. Adapter: RsvgAdapter.cpp.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "CArgbBitmap.h"
#include "DrawTypes.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CSvgDocument
{
public:
    // Null when the bytes are not a readable SVG document.
    static std::unique_ptr<CSvgDocument> Load(const void* data, size_t size);
    static std::unique_ptr<CSvgDocument> LoadFile(const std::string& utf8Path);
    ~CSvgDocument();
    CSvgDocument(const CSvgDocument&) = delete;
    CSvgDocument& operator=(const CSvgDocument&) = delete;

    // The size the document gives itself, when it gives one in absolute units.
    bool GetIntrinsicSize(double& width, double& height) const;
    // Draws the document fitted into the viewport (pixels of the bitmap, after transform) over the
    // bitmap's pixels.
    bool Render(CArgbBitmap& bitmap, const SRectF& viewport, const SMatrix3x2F& transform = SMatrix3x2F()) const;
    // A square bitmap of pixelSize: the document in a viewportSize x viewportSize viewport scaled by
    // pixelSize / viewportSize; transparent where the document draws nothing. Empty on failure.
    CArgbBitmap RenderSquare(int pixelSize, float viewportSize) const;

private:
    CSvgDocument() = default;
    struct SImpl;
    std::unique_ptr<SImpl> m_impl;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
