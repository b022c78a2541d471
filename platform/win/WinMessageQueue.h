// Message queues: one per thread that owns windows or asks for messages. Sent messages are
// delivered before posted ones, posted before input, input before the quit request, WM_PAINT after
// those and WM_TIMER last. A send to a window of another thread blocks the sender, which meanwhile
// still handles messages sent to its own thread, so chains of sends across threads cannot deadlock.
#pragma once

#include "PlatformExport.h"
#include "WinMessages.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Waits at most timeout ms for a window of another thread; 0 on failure or time-out (GetLastError
// says which). A send that timed out is dropped if the receiver has not started on it yet.
LRESULT SendMessageTimeoutW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeout,
                            DWORD_PTR* result);
// Sends to a window of this thread; queues the send without waiting for other threads.
BOOL SendNotifyMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

BOOL PeekMessageW(MSG* message, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// 1 for a message, 0 for WM_QUIT, -1 for an invalid window filter.
BOOL GetMessageW(MSG* message, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);
void PostQuitMessage(int exitCode);
// Blocks until the calling thread has something to handle.
BOOL WaitMessage();
// With no handles: waits up to timeout ms for queue activity of the kinds in wakeMask;
// WAIT_OBJECT_0 when there is some, WAIT_TIMEOUT otherwise.
DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD timeout, DWORD wakeMask, DWORD flags);
// Low word: kinds present now; high word: kinds added since the last call.
DWORD GetQueueStatus(UINT flags);
BOOL GetInputState();

// Messages registered by name get one number in 0xC000..0xFFFF per name (case-insensitive),
// shared with registered clipboard formats.
UINT RegisterWindowMessageW(LPCWSTR name);

BOOL InSendMessage();
DWORD InSendMessageEx(LPVOID reserved);
BOOL ReplyMessage(LRESULT result);
LONG GetMessageTime();
DWORD GetMessagePos();
LPARAM GetMessageExtraInfo();

// Timers belong to the thread of their window (or to the calling thread without a window).
// Setting an existing id of a window replaces it. A null window gets a fresh id.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

inline BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageW(hwnd, message, wParam, lParam);
}
inline LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageW(hwnd, message, wParam, lParam);
}
inline BOOL PeekMessage(MSG* message, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    return PeekMessageW(message, hwnd, filterMin, filterMax, removeFlags);
}
inline BOOL GetMessage(MSG* message, HWND hwnd, UINT filterMin, UINT filterMax)
{
    return GetMessageW(message, hwnd, filterMin, filterMax);
}
inline LRESULT DispatchMessage(const MSG* message)
{
    return DispatchMessageW(message);
}

PIXORIA_PLATFORM_END_EXPORTS
