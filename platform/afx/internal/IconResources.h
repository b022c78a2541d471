// Icons and cursors from .ico and .cur file data (the form icon resources are registered in).
#pragma once

#include "WinTypes.h"

namespace PixoriaLib
{
namespace Afx
{
// The entry of the file closest to width x height (0: the system's icon size), as an icon or a
// cursor with the file's hot spot. Entries coded as BMP (1, 4, 8, 24 and 32 bits) are read; null for
// data that holds no such entry.
HICON CreateIconFromFileData(const void* data, DWORD size, bool cursor, int width, int height);
// The icon or cursor resource of the module (RT_GROUP_ICON / RT_GROUP_CURSOR data).
HICON LoadIconResource(HINSTANCE module, LPCWSTR name, bool cursor, int width, int height);
} // namespace Afx
} // namespace PixoriaLib
