#include "AfxState.h"

#include "CWinApp.h"
#include "CWinThread.h"

AFX_MODULE_STATE* AfxGetModuleState()
{
    static AFX_MODULE_STATE state;
    return &state;
}

AFX_MODULE_THREAD_STATE* AfxGetModuleThreadState()
{
    static thread_local AFX_MODULE_THREAD_STATE state;
    return &state;
}

AFX_THREAD_STATE* AfxGetThreadState()
{
    static thread_local AFX_THREAD_STATE state;
    return &state;
}

AFX_MODULE_THREAD_STATE::~AFX_MODULE_THREAD_STATE()
{
    CWinThread* thread = m_pCurrentWinThread;
    m_pCurrentWinThread = nullptr;
    if(thread != nullptr && thread != AfxGetModuleState()->m_pCurrentWinApp && thread->m_bAutoDelete)
    {
        delete thread;
    }
}
