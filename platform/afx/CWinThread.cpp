#include "CWinThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

#include "AfxState.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "TemporaryObjects.h"
#include "ThreadHandles.h"
#include "WinApi.h"

using PixoriaLib::Afx::SThreadRecord;

namespace
{
// Lowers the calling thread's scheduling priority for priorities below normal (raising one needs
// rights a program normally lacks, so higher priorities run at the normal one).
void ApplyPriority(int priority)
{
    if(priority < THREAD_PRIORITY_NORMAL)
    {
        const auto threadId = static_cast<id_t>(::syscall(SYS_gettid));
        ::setpriority(PRIO_PROCESS, threadId, -priority * 5);
    }
}
} // namespace

// The body of every thread the framework starts.
struct CWinThreadAccess
{
    static void Run(CWinThread* thread, const std::shared_ptr<SThreadRecord>& record)
    {
        AfxGetModuleThreadState()->m_pCurrentWinThread = thread;
        MSG message;
        ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE); // the queue exists from now on
        thread->m_nThreadID = ::GetCurrentThreadId();
        {
            std::unique_lock<std::mutex> lock(record->mutex);
            record->threadId = thread->m_nThreadID;
            record->started = true;
            record->changed.notify_all();
            record->changed.wait(lock, [&record]() { return record->suspendCount <= 0; });
        }
        ApplyPriority(thread->m_priority);
        int exitCode = 0;
        if(thread->m_pfnThreadProc != nullptr)
        {
            exitCode = static_cast<int>(thread->m_pfnThreadProc(thread->m_pThreadParams));
        }
        else if(!thread->InitInstance())
        {
            exitCode = thread->ExitInstance();
        }
        else
        {
            exitCode = thread->Run();
        }
        PixoriaLib::Afx::DeleteTemporaryObjects();
        AfxGetModuleThreadState()->m_pCurrentWinThread = nullptr;
        thread->Delete();
        std::lock_guard<std::mutex> lock(record->mutex);
        record->exitCode = static_cast<DWORD>(exitCode);
        record->finished = true;
        record->changed.notify_all();
    }
};

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC threadProc, LPVOID parameter)
    : m_pThreadParams(parameter), m_pfnThreadProc(threadProc)
{
}

CWinThread::~CWinThread()
{
    if(AfxGetModuleThreadState()->m_pCurrentWinThread == this)
    {
        AfxGetModuleThreadState()->m_pCurrentWinThread = nullptr;
    }
    if(m_hThread != nullptr)
    {
        PixoriaLib::Afx::CloseThreadHandle(m_hThread);
    }
}

BOOL CWinThread::CreateThread(DWORD createFlags, UINT, void*)
{
    if(m_hThread != nullptr)
    {
        return FALSE;
    }
    auto record = std::make_shared<SThreadRecord>();
    record->suspendCount = (createFlags & CREATE_SUSPENDED) != 0 ? 1 : 0;
    m_hThread = PixoriaLib::Afx::RegisterThreadHandle(record);
    try
    {
        std::thread([this, record]() { CWinThreadAccess::Run(this, record); }).detach();
    }
    catch(const std::system_error&)
    {
        PixoriaLib::Afx::CloseThreadHandle(m_hThread);
        m_hThread = nullptr;
        return FALSE;
    }
    // From here on a thread that is not held may end and delete this object at any time.
    std::unique_lock<std::mutex> lock(record->mutex);
    record->changed.wait(lock, [&record]() { return record->started; });
    return TRUE;
}

int CWinThread::GetThreadPriority()
{
    return m_priority;
}

BOOL CWinThread::SetThreadPriority(int priority)
{
    m_priority = priority;
    if(m_nThreadID == ::GetCurrentThreadId())
    {
        ApplyPriority(priority);
    }
    return TRUE;
}

DWORD CWinThread::SuspendThread()
{
    std::shared_ptr<SThreadRecord> record = PixoriaLib::Afx::FindThreadRecord(m_hThread);
    if(record == nullptr)
    {
        return static_cast<DWORD>(-1);
    }
    std::lock_guard<std::mutex> lock(record->mutex);
    if(record->suspendCount <= 0)
    {
        return static_cast<DWORD>(-1);
    }
    return static_cast<DWORD>(record->suspendCount++);
}

DWORD CWinThread::ResumeThread()
{
    return ::ResumeThread(m_hThread);
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
}

CWnd* CWinThread::GetMainWnd()
{
    if(m_pActiveWnd != nullptr)
    {
        return m_pActiveWnd;
    }
    if(m_pMainWnd != nullptr)
    {
        return m_pMainWnd;
    }
    return CWnd::GetActiveWindow();
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    BOOL idle = TRUE;
    LONG idleCount = 0;
    AFX_THREAD_STATE* state = AfxGetThreadState();
    for(;;)
    {
        while(idle && !::PeekMessageW(&state->m_msgCur, nullptr, 0, 0, PM_NOREMOVE))
        {
            if(!OnIdle(idleCount++))
            {
                idle = FALSE;
            }
        }
        do
        {
            if(!PumpMessage())
            {
                return ExitInstance();
            }
            if(IsIdleMessage(&state->m_msgCur))
            {
                idle = TRUE;
                idleCount = 0;
            }
        } while(::PeekMessageW(&state->m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL AfxInternalPreTranslateMessage(MSG* message)
{
    CWinThread* thread = AfxGetThread();
    if(message->hwnd == nullptr && thread != nullptr && thread->DispatchThreadMessageEx(message))
    {
        return TRUE;
    }
    CWnd* mainWindow = AfxGetMainWnd();
    if(CWnd::WalkPreTranslateTree(mainWindow != nullptr ? mainWindow->m_hWnd : nullptr, message))
    {
        return TRUE;
    }
    // A message of another top-level window (a modeless dialog) still gets the main window's keys.
    if(mainWindow != nullptr && message->hwnd != nullptr)
    {
        CWnd* window = CWnd::FromHandle(message->hwnd);
        if(window->GetTopLevelParent() != mainWindow)
        {
            return mainWindow->PreTranslateMessage(message);
        }
    }
    return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG* message)
{
    return AfxInternalPreTranslateMessage(message);
}

BOOL AfxPreTranslateMessage(MSG* message)
{
    CWinThread* thread = AfxGetThread();
    return thread != nullptr ? thread->PreTranslateMessage(message) : AfxInternalPreTranslateMessage(message);
}

BOOL AfxInternalPumpMessage()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if(!::GetMessageW(&state->m_msgCur, nullptr, 0, 0))
    {
        return FALSE;
    }
    if(state->m_msgCur.message != WM_KICKIDLE && !AfxPreTranslateMessage(&state->m_msgCur))
    {
        ::TranslateMessage(&state->m_msgCur);
        ::DispatchMessageW(&state->m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::PumpMessage()
{
    return AfxInternalPumpMessage();
}

BOOL AfxPumpMessage()
{
    CWinThread* thread = AfxGetThread();
    return thread != nullptr ? thread->PumpMessage() : AfxInternalPumpMessage();
}

void AfxPostQuitMessage(int exitCode)
{
    ::PostQuitMessage(exitCode);
}

BOOL CWinThread::OnIdle(LONG count)
{
    if(count <= 0)
    {
        CWnd* mainWindow = m_pMainWnd;
        if(mainWindow != nullptr && mainWindow->m_hWnd != nullptr && mainWindow->IsWindowVisible())
        {
            AfxCallWndProc(mainWindow, mainWindow->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            mainWindow->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    }
    else
    {
        PixoriaLib::Afx::DeleteTemporaryObjects();
    }
    return count < 1;
}

BOOL CWinThread::IsIdleMessage(MSG* message)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if(message->message == WM_MOUSEMOVE || message->message == WM_NCMOUSEMOVE)
    {
        if(state->m_ptCursorLast.x == message->pt.x && state->m_ptCursorLast.y == message->pt.y &&
           state->m_nMsgLast == message->message)
        {
            return FALSE;
        }
        state->m_ptCursorLast = message->pt;
        state->m_nMsgLast = message->message;
        return TRUE;
    }
    return message->message != WM_PAINT && message->message != 0x0118; // nor the system's caret timer
}

int CWinThread::ExitInstance()
{
    return static_cast<int>(AfxGetThreadState()->m_msgCur.wParam);
}

void CWinThread::Delete()
{
    if(m_bAutoDelete)
    {
        delete this;
    }
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* message)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message->message, 0, 0);
    if(entry == nullptr)
    {
        return FALSE;
    }
    AFX_MSG_ARGS args{message->message, message->wParam, message->lParam, 0, 0, nullptr, 0};
    entry->pfnDispatch(this, args);
    return TRUE;
}

CWinThread* AfxGetThread()
{
    return AfxGetModuleThreadState()->m_pCurrentWinThread;
}

CWinThread* AfxBeginThread(AFX_THREADPROC threadProc, LPVOID parameter, int priority, UINT stackSize, DWORD createFlags,
                           void* securityAttributes)
{
    if(threadProc == nullptr)
    {
        return nullptr;
    }
    auto* thread = new CWinThread(threadProc, parameter);
    thread->SetThreadPriority(priority);
    if(!thread->CreateThread(createFlags, stackSize, securityAttributes))
    {
        delete thread;
        return nullptr;
    }
    return thread;
}

CWinThread* AfxBeginThread(CRuntimeClass* threadClass, int priority, UINT stackSize, DWORD createFlags,
                           void* securityAttributes)
{
    if(threadClass == nullptr || !threadClass->IsDerivedFrom(RUNTIME_CLASS(CWinThread)))
    {
        return nullptr;
    }
    auto* thread = static_cast<CWinThread*>(threadClass->CreateObject());
    if(thread == nullptr)
    {
        return nullptr;
    }
    thread->SetThreadPriority(priority);
    if(!thread->CreateThread(createFlags, stackSize, securityAttributes))
    {
        delete thread;
        return nullptr;
    }
    return thread;
}
