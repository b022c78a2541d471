// Pixel operations of the GDI functions: raster operations, clipped span fills, brushes and
// one-pixel lines, on 24-bit and 32-bit memory. GDI writes leave the fourth byte of 32-bit pixels 0.
#pragma once

#include <vector>

#include "CRectRegion.h"
#include "CVectorCanvas.h"
#include "SPixelBuffer.h"
#include "WinGdi.h"

namespace PixoriaLib
{
namespace Draw
{
BYTE Rop2Channel(BYTE destination, BYTE pen, int rop2);
// The ternary raster operation with code (the third byte of the ROP value) on one channel.
BYTE Rop3Channel(BYTE pattern, BYTE source, BYTE destination, BYTE code);

COLORREF ReadPixel(const SPixelBuffer& buffer, int x, int y);
void WritePixel(const SPixelBuffer& buffer, int x, int y, COLORREF color);

// How a brush paints: a colour, optionally hatched over a background.
struct SBrushPaint
{
    COLORREF color = 0;
    bool hatched = false;
    int hatch = 0;
    COLORREF background = RGB(255, 255, 255);
    bool opaqueBackground = true;
    POINT origin{0, 0}; // buffer coordinates of the pattern origin
};

// Fills the part of area (buffer pixels) inside clip.
void FillArea(const SPixelBuffer& buffer, const CRectRegion& clip, const RECT& area, const SBrushPaint& paint,
              int rop2);
// Fills the covered pixels of a mask (coverage of at least one half counts as covered).
void FillMask(const SPixelBuffer& buffer, const CRectRegion& clip, const SCoverageMask& mask, const SBrushPaint& paint,
              int rop2);
// Blends a colour through a mask's coverage (anti-aliased text).
void BlendMask(const SPixelBuffer& buffer, const CRectRegion& clip, const SCoverageMask& mask, COLORREF color);

// On and off run lengths of a styled one-pixel line; the position carries over between segments.
struct SLineStyle
{
    std::vector<int> runs;
    int position = 0;
    COLORREF gapColor = 0;
    bool paintGaps = false;
};

// A one-pixel line from (x0, y0) towards (x1, y1); the end point is drawn only when includeLast.
void DrawLine(const SPixelBuffer& buffer, const CRectRegion& clip, int x0, int y0, int x1, int y1, COLORREF color,
              int rop2, SLineStyle* style, bool includeLast);
} // namespace Draw
} // namespace PixoriaLib
