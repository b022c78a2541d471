// Files dropped on a window from a file manager: WM_DROPFILES carries an HDROP, a global memory
// block with a DROPFILES header followed by the dropped names (wide text, each ended by a zero,
// the list ended by another zero).
#pragma once

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

struct HDROP__;
using HDROP = HDROP__*;

struct DROPFILES
{
    DWORD pFiles; // offset of the name list from the start of the block
    POINT pt;     // drop point, client coordinates of the receiving window
    BOOL fNC;     // dropped on the non-client area
    BOOL fWide;   // names are wide text
};

// Sets or clears WS_EX_ACCEPTFILES: only windows that accept files (or have an ancestor that does)
// receive WM_DROPFILES.
void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF: the number of names. Otherwise the length of the name at index (without the
// terminating zero) when buffer is null, else the number of characters copied into buffer (at most
// bufferLength - 1, then a terminating zero). 0 for a bad drop or index.
UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR buffer, UINT bufferLength);
// The drop point; TRUE when it lies in the client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
// Frees the drop.
void DragFinish(HDROP drop);

inline UINT DragQueryFile(HDROP drop, UINT index, LPWSTR buffer, UINT bufferLength)
{
    return DragQueryFileW(drop, index, buffer, bufferLength);
}

PIXORIA_PLATFORM_END_EXPORTS
