// Entry points through which a display backend (or a test) hands input and window events to the
// layer. All are safe from any thread; each event goes to the queue of the thread that owns the
// window concerned and is turned into window messages there, in order.
#pragma once

#include <string>
#include <vector>

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Win
{
// topLevel may be null: the event then goes to the top-level window under the point (or to the
// window that has captured the mouse). button: 0 left, 1 right, 2 middle, 3 and 4 the extra buttons.
void DeliverMouseMove(HWND topLevel, POINT screen, DWORD time);
void DeliverMouseButton(HWND topLevel, POINT screen, int button, bool down, DWORD time);
void DeliverMouseWheel(HWND topLevel, POINT screen, int delta, bool horizontal, DWORD time);
// The pointer left the top-level window (for leave tracking).
void DeliverMouseLeave(HWND topLevel, DWORD time);
// virtualKey may be a left/right variant (VK_LSHIFT, VK_RCONTROL, ...); character is the text the
// key produces (0 when none), which TranslateMessage turns into WM_CHAR.
void DeliverKey(HWND topLevel, int virtualKey, UINT scanCode, bool extended, bool down, wchar_t character, DWORD time);
// The user asked to close the window from the display (its close box).
void DeliverCloseRequest(HWND topLevel);
// The display moved or resized the window itself (applied on the owning thread; the caller does not wait).
void DeliverNativeGeometry(HWND topLevel, const RECT& screenRect);
// The display (its window manager) minimised, maximised or restored the window itself: the window
// gets the matching WM_SYSCOMMAND on its thread where its state differs. The caller does not wait.
void DeliverNativeShowState(HWND topLevel, bool minimized, bool maximized);
// The display gave the keyboard to the window (active true) or to a window of another program
// (active false). Applied on the owning thread; the caller does not wait.
void DeliverActivation(HWND topLevel, bool active);
// The window that would receive files dropped at the point: the deepest visible window there that
// accepts dropped files (WS_EX_ACCEPTFILES), or its nearest ancestor that does; null when none.
HWND FindFileDropTarget(HWND topLevel, POINT screen);
// Files dropped at the point: WM_DROPFILES with an HDROP is posted to the window FindFileDropTarget
// names. False when no window takes them.
bool DeliverFileDrop(HWND topLevel, POINT screen, const std::vector<std::wstring>& paths);
// The display lost the picture of the window and needs it again.
void DeliverExpose(HWND topLevel);

// Waits until the thread waits for messages with nothing left to handle now. False on time-out.
bool WaitForThreadIdle(DWORD threadId, DWORD timeoutMs);

// The scan code a key sends on a standard keyboard (0 when unknown).
UINT DefaultScanCode(int virtualKey);
} // namespace Win
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
