// Vector drawing on any pixel target. 32-bit top-down memory is drawn on directly; anything else
// (24-bit rows, bottom-up rows) is drawn on a 32-bit scratch copy that takes the target's pixels
// only in the tiles where drawing happens, and gives them back when the drawing ends.
#pragma once

#include <memory>
#include <vector>

#include "CRectRegion.h"
#include "CVectorCanvas.h"
#include "PlatformExport.h"
#include "SPixelBuffer.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Draw
{
class CCanvasBinding
{
public:
    CCanvasBinding() = default;
    ~CCanvasBinding();
    CCanvasBinding(const CCanvasBinding&) = delete;
    CCanvasBinding& operator=(const CCanvasBinding&) = delete;

    // A target locked at Begin; area is the part drawn on (canvas (0, 0) is its top-left corner)
    // and clip the target pixels that may change.
    void Bind(const std::shared_ptr<IPixelTarget>& target, const RECT& area, const CRectRegion& clip);
    // Memory of the caller that stays valid while bound.
    void Bind(const SPixelBuffer& buffer);
    void Unbind();
    bool IsBound() const { return m_target != nullptr || m_memory.IsValid(); }
    int Width() const { return m_area.right - m_area.left; }
    int Height() const { return m_area.bottom - m_area.top; }

    bool Begin();
    bool IsDrawing() const { return m_canvas != nullptr; }
    // Before drawing into bounds (canvas pixels): makes the scratch copy hold the target there.
    void Prepare(const RECT& bounds);
    CVectorCanvas* Canvas() { return m_canvas.get(); }
    // The area drawing may touch, in canvas pixels.
    const CRectRegion& Clip() const { return m_clip; }
    // Gives back what was drawn and releases the target.
    void End();

private:
    static constexpr int TileSize = 64;

    void ConvertIn(const RECT& rect);
    void ConvertOut(const RECT& rect);
    // Canvas pixels of a run of tiles of one tile row, limited to the target's pixels.
    RECT TileRun(int row, int firstColumn, int lastColumn) const;
    bool IsConverted(int row, int column) const
    {
        return m_converted[static_cast<size_t>(row) * static_cast<size_t>(m_tilesAcross) + static_cast<size_t>(column)];
    }

    std::shared_ptr<IPixelTarget> m_target;
    SPixelBuffer m_memory;
    RECT m_area{0, 0, 0, 0};
    CRectRegion m_targetClip;
    bool m_locked = false;
    SPixelBuffer m_buffer; // the target's pixels while drawing
    std::vector<std::uint8_t> m_scratch;
    SPixelBuffer m_scratchView;
    bool m_direct = false;
    int m_tilesAcross = 0;
    int m_tilesDown = 0;
    std::vector<bool> m_converted; // tiles of the scratch copy that hold the target's pixels
    bool m_anyConverted = false;
    RECT m_touched{0, 0, 0, 0}; // canvas pixels that drawing was prepared for since Begin
    CRectRegion m_clip;         // canvas pixels
    std::unique_ptr<CVectorCanvas> m_canvas;
};
} // namespace Draw
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
