// A thread of the framework: a worker running a function, or a user-interface thread with its own
// message loop. A user-interface thread runs InitInstance, then (when that succeeds) Run, the message
// loop, until WM_QUIT, then ExitInstance; messages go through PreTranslateMessage (up the window chain
// to the thread's main window) before they are dispatched, and idle time goes to OnIdle.
//
// AfxBeginThread starts one from a dynamically creatable CWinThread class (or a function). A thread
// created suspended runs nothing of its own until ResumeThread; its queue exists at once, so that it
// can be posted to. With m_bAutoDelete the thread deletes its object when it ends.
#pragma once

#include "AfxConstants.h"
#include "CCmdTarget.h"
#include "PlatformExport.h"
#include "WinMessages.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CWnd;

using AFX_THREADPROC = UINT (*)(LPVOID);

class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    CWinThread(AFX_THREADPROC threadProc, LPVOID parameter);
    ~CWinThread() override;

    // Starts the thread (CREATE_SUSPENDED: held until ResumeThread). The stack size and security
    // attributes are not used.
    BOOL CreateThread(DWORD createFlags = 0, UINT stackSize = 0, void* securityAttributes = nullptr);

    CWnd* m_pMainWnd = nullptr; // the thread's main window: the loop ends when it is destroyed
    CWnd* m_pActiveWnd = nullptr;
    BOOL m_bAutoDelete = TRUE;  // the thread deletes this object when it ends
    HANDLE m_hThread = nullptr; // for ResumeThread, WaitForSingleObject, GetExitCodeThread
    DWORD m_nThreadID = 0;
    LPVOID m_pThreadParams = nullptr;
    AFX_THREADPROC m_pfnThreadProc = nullptr;

    operator HANDLE() const { return m_hThread; }
    int GetThreadPriority();
    BOOL SetThreadPriority(int priority);
    // The suspend count before the call; (DWORD)-1 when the thread is not held (a running thread
    // cannot be suspended).
    DWORD SuspendThread();
    DWORD ResumeThread();
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    virtual CWnd* GetMainWnd();

    // Overridables of user-interface threads.
    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* message);
    virtual BOOL PumpMessage();
    // Idle work: count 0 updates the main window's command user interface (WM_IDLEUPDATECMDUI),
    // count 1 frees the temporary window and drawing objects. TRUE when more idle work is wanted.
    virtual BOOL OnIdle(LONG count);
    virtual BOOL IsIdleMessage(MSG* message);
    // The exit code of the thread: the WM_QUIT code.
    virtual int ExitInstance();
    // Deletes the object when m_bAutoDelete is set.
    virtual void Delete();

    // A thread message (no window) to the thread's own handlers (ON_THREAD_MESSAGE).
    BOOL DispatchThreadMessageEx(MSG* message);

    DECLARE_MESSAGE_MAP()

private:
    friend struct CWinThreadAccess;
    int m_priority = THREAD_PRIORITY_NORMAL;
};

// Starts a worker thread running the function, or a user-interface thread of the class.
CWinThread* AfxBeginThread(AFX_THREADPROC threadProc, LPVOID parameter, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD createFlags = 0, void* securityAttributes = nullptr);
CWinThread* AfxBeginThread(CRuntimeClass* threadClass, int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                           DWORD createFlags = 0, void* securityAttributes = nullptr);
// The framework thread object of the calling thread (null when it has none).
CWinThread* AfxGetThread();
// Pre-translation up the window chain of the message, as the thread's loop does.
BOOL AfxPreTranslateMessage(MSG* message);
BOOL AfxPumpMessage();
BOOL AfxInternalPumpMessage();
void AfxPostQuitMessage(int exitCode);

// Thread handles of the framework (m_hThread): the suspend count before the call, or (DWORD)-1.
DWORD ResumeThread(HANDLE thread);
// WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT, or WAIT_FAILED for an unknown handle.
DWORD WaitForSingleObject(HANDLE thread, DWORD milliseconds);
// STILL_ACTIVE while the thread runs.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);

PIXORIA_PLATFORM_END_EXPORTS
