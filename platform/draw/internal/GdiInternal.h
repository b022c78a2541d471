// What the window layer needs of the device contexts and regions.
#pragma once

#include <memory>

#include "CRectRegion.h"
#include "SPixelBuffer.h"
#include "WinGdi.h"
#include "WinTypes.h"

namespace PixoriaLib
{
namespace Draw
{
// A device context on a target whose device point (0, 0) lies at origin in the target's pixels;
// drawing is limited to visible (device coordinates). window is what WindowFromDC answers.
HDC CreateTargetDC(const std::shared_ptr<IPixelTarget>& target, POINT origin, const CRectRegion& visible, HWND window);
HWND WindowOfDC(HDC dc);
// A solid brush that lives for the whole process and that DeleteObject leaves alone.
HBRUSH CreatePermanentSolidBrush(COLORREF color);
// A font that lives for the whole process and that DeleteObject leaves alone.
HFONT CreatePermanentFont(const LOGFONTW& font);
// The area of an HRGN, and setting it.
bool ReadRegion(HRGN region, CRectRegion& area);
bool WriteRegion(HRGN region, const CRectRegion& area);
} // namespace Draw
} // namespace PixoriaLib
