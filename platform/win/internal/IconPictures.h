// The pictures behind icon and cursor handles, for display backends.
#pragma once

#include <cstdint>
#include <vector>

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Win
{
struct SIconPicture
{
    int width = 0;
    int height = 0;
    POINT hotspot{0, 0};
    bool cursor = false;
    // 0xAARRGGBB with straight (not premultiplied) alpha, rows top-down.
    std::vector<std::uint32_t> pixels;
};

// The picture of an icon or cursor made by CreateIconIndirect or CopyIcon; false for other handles.
bool GetIconPicture(HICON icon, SIconPicture& picture);
} // namespace Win
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
