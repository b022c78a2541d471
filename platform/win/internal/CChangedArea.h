// The part of a window picture that changed since it was last presented, kept as a few rectangles.
//
// Each rectangle costs one pass over the window's surfaces when composing and one image request
// when presenting, so the list stays short; but one bounding box would turn two small changes far
// apart (a status-bar text and a readout in the other corner) into most of the window. Up to
// MaxRectangles separate rectangles are kept; beyond that the two whose joint bounding box adds the
// fewest pixels are merged.
#pragma once

#include <vector>

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Win
{
class CChangedArea
{
public:
    static constexpr size_t MaxRectangles = 8;

    bool IsEmpty() const { return m_rects.empty(); }
    const std::vector<RECT>& GetRects() const { return m_rects; }
    void Clear() { m_rects.clear(); }

    // Adds a rectangle (empty ones are ignored).
    void Add(const RECT& rect);
    void Add(const CChangedArea& other);
    // Keeps only what lies inside bounds.
    void Clip(const RECT& bounds);

private:
    std::vector<RECT> m_rects;
};
} // namespace Win
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
