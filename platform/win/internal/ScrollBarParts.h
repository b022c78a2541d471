// The parts of a window's own scroll bars: where they lie in the non-client area, how they are
// drawn and how the mouse operates them.
#pragma once

#include "CWindowManager.h"

namespace PixoriaLib
{
namespace Win
{
enum class EScrollBarPart
{
    None,
    StartArrow,
    StartPage,
    Thumb,
    EndPage,
    EndArrow
};

// Lengths along the bar: the arrows at both ends, the track between them and the thumb on it.
struct SScrollBarGeometry
{
    bool present = false;
    bool vertical = false;
    RECT bar{0, 0, 0, 0}; // window coordinates
    int start = 0;        // the bar's first pixel along its axis
    int end = 0;          // one past its last pixel
    int arrowLength = 0;
    bool hasThumb = false;
    int thumbStart = 0;
    int thumbEnd = 0;

    int TrackStart() const { return start + arrowLength; }
    int TrackEnd() const { return end - arrowLength; }
    RECT PartRect(EScrollBarPart part) const;
};

// The last position the thumb can show: max - page + 1 (max without a page).
int LastScrollPosition(const SScrollBarState& state);
// With the lock held. The thumb lies at trackPos while it is dragged.
SScrollBarGeometry ScrollBarGeometryLocked(const SWindow& window, int bar);
EScrollBarPart ScrollBarPartAt(const SScrollBarGeometry& geometry, POINT windowPoint);
// The position a thumb whose first pixel is at thumbStart stands for.
int ScrollPositionForThumb(const SScrollBarState& state, const SScrollBarGeometry& geometry, int thumbStart);

// Draws the window's scroll bars (and the box where both meet) on a device context of the whole window.
void PaintWindowScrollBars(HWND hwnd, HDC windowDC);
// Draws them now on the window's picture, when it is visible.
void RedrawWindowScrollBars(HWND hwnd);
// The modal loop of a press on a window's scroll bar (screen point): WM_HSCROLL or WM_VSCROLL for
// the arrows and page areas (repeated while held), thumb tracking, then SB_ENDSCROLL.
void TrackWindowScrollBar(HWND hwnd, int bar, POINT screen);
} // namespace Win
} // namespace PixoriaLib
