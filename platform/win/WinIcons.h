// Icons and cursors made from bitmaps. A colour bitmap with any non-zero alpha is drawn with its
// alpha; otherwise the mask decides (a set mask bit leaves the screen as it is). The handles are
// process-wide; stock cursors come from LoadCursorW.
#pragma once

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

struct ICONINFO
{
    BOOL fIcon; // TRUE: an icon (hot spot in the centre); FALSE: a cursor with the hot spot given
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};

// Copies the bitmaps; the caller keeps and deletes its own. Null when no bitmap can be read.
HICON CreateIconIndirect(ICONINFO* info);
// Gives new bitmaps that the caller deletes (a 32-bit colour bitmap with alpha and a mask).
BOOL GetIconInfo(HICON icon, ICONINFO* info);
HICON CopyIcon(HICON icon);
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);

PIXORIA_PLATFORM_END_EXPORTS
