// Bitmaps made from pixels read out of resource data.
#pragma once

#include "WinGdi.h"

namespace PixoriaLib
{
namespace Afx
{
// A 32-bit DIB section, rows top-down, for straight-alpha BGRA pixels; bits receives its pixels.
HBITMAP CreateTopDownDibSection(int width, int height, void** bits);
} // namespace Afx
} // namespace PixoriaLib
