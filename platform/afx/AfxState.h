// The framework's state: one module state for the process (its application object, instance and
// resource handles) and one thread state per thread (its framework thread object, the message being
// handled, the window being created).
#pragma once

#include "PlatformExport.h"
#include "WinMessages.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CWinApp;
class CWinThread;
class CWnd;

struct AFX_MODULE_STATE
{
    CWinApp* m_pCurrentWinApp = nullptr;
    // The program's module; null until AfxWinInit ran (a host without an application object).
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    // The module resources are looked up in first (AfxFindResourceHandle goes on with the others).
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    LPCWSTR m_lpszCurrentAppName = nullptr;
};

struct AFX_MODULE_THREAD_STATE
{
    // The framework thread object of this thread: the application on the main thread, a CWinThread
    // on threads the framework started, one made on demand elsewhere; null until then. An object a
    // program made for a thread the framework did not start is deleted with the thread when its
    // m_bAutoDelete is set.
    CWinThread* m_pCurrentWinThread = nullptr;

    AFX_MODULE_THREAD_STATE() = default;
    AFX_MODULE_THREAD_STATE(const AFX_MODULE_THREAD_STATE&) = delete;
    AFX_MODULE_THREAD_STATE& operator=(const AFX_MODULE_THREAD_STATE&) = delete;
    ~AFX_MODULE_THREAD_STATE();
};

struct AFX_THREAD_STATE
{
    MSG m_msgCur{};                        // the message the thread's pump took last
    MSG m_lastSentMsg{};                   // the message the window procedure is handling (CWnd::Default uses it)
    HWND m_hLockoutNotifyWindow = nullptr; // notifications from controls to this window are ignored
    CWnd* m_pWndInit = nullptr;            // the window object whose window is being created
    CWnd* m_pDialogInit = nullptr;         // the dialog object whose window (of a class of its own) is being created
    HWND m_hTrackingWindow = nullptr;      // the owner of the popup menu CMenu::TrackPopupMenu shows
    HMENU m_hTrackingMenu = nullptr;       // that menu
    POINT m_ptCursorLast{-1, -1};          // repeated mouse moves are no reason for idle processing
    UINT m_nMsgLast = 0;
    int m_nDisablePumpCount = 0;
};

AFX_MODULE_STATE* AfxGetModuleState();
AFX_MODULE_THREAD_STATE* AfxGetModuleThreadState();
AFX_THREAD_STATE* AfxGetThreadState();

PIXORIA_PLATFORM_END_EXPORTS
