// The program's entry into the framework.
#include "AfxState.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "ModuleHandles.h"
#include "TemporaryObjects.h"

namespace
{
// The program's arguments without the program's own name, for an application's m_lpCmdLine.
LPWSTR ArgumentsOfCommandLine()
{
    LPWSTR line = ::GetCommandLineW();
    bool quoted = false;
    while(*line != 0 && (quoted || (*line != L' ' && *line != L'\t')))
    {
        if(*line == L'"')
        {
            quoted = !quoted;
        }
        ++line;
    }
    while(*line == L' ' || *line == L'\t')
    {
        ++line;
    }
    return line;
}
} // namespace

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int showCommand)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if(instance == nullptr)
    {
        instance = ::GetModuleHandleW(nullptr);
    }
    state->m_hCurrentInstanceHandle = instance;
    if(state->m_hCurrentResourceHandle == nullptr)
    {
        state->m_hCurrentResourceHandle = instance;
    }
    if(CWinApp* app = AfxGetApp())
    {
        app->m_hInstance = instance;
        app->m_commandLine = commandLine != nullptr ? commandLine : ArgumentsOfCommandLine();
        app->m_lpCmdLine = app->m_commandLine.GetBuffer();
        app->m_nCmdShow = showCommand;
        app->SetCurrentHandles();
    }
    // The calling thread's queue exists from here on.
    MSG message;
    ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    return TRUE;
}

int AfxWinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand)
{
    int exitCode = -1;
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetThread();
    if(AfxWinInit(instance, previousInstance, commandLine, showCommand) && thread != nullptr &&
       (app == nullptr || app->InitApplication()))
    {
        if(!thread->InitInstance())
        {
            if(thread->m_pMainWnd != nullptr && thread->m_pMainWnd->m_hWnd != nullptr)
            {
                thread->m_pMainWnd->DestroyWindow();
            }
            exitCode = thread->ExitInstance();
        }
        else
        {
            exitCode = thread->Run();
        }
    }
    AfxWinTerm();
    return exitCode;
}

void AfxWinTerm()
{
    PixoriaLib::Afx::DeleteTemporaryObjects();
}
