// The application: the framework thread of the program's main thread, with the program's name and
// module, its document templates and its settings. A program declares one application object (a
// global of a class derived from CWinApp) and enters through AfxWinMain from its main:
//
//   CMyApp theApp;
//   int main() { return AfxWinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWDEFAULT); }
//
// AfxWinMain runs InitInstance, then Run (the message loop) unless InitInstance failed, then
// ExitInstance. A host program without an application object calls AfxWinInit before it makes
// framework windows.
//
// The profile functions keep the settings in an INI file (UTF-8) under $XDG_CONFIG_HOME (~/.config):
// <registry key>/<profile name>.ini after SetRegistryKey, <profile name>.ini without; sections and
// entries are compared without regard to case, binary values are stored as hexadecimal text.
#pragma once

#include "AfxConstants.h"
#include "CString.h"
#include "CWinThread.h"
#include "PlatformExport.h"
#include "WinApi.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDocManager;
class CDocTemplate;
class CDocument;

struct POSITION__;
using POSITION = POSITION__*;

class CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)

public:
    // Without a name the application is named after the program's file (without its extension).
    explicit CWinApp(LPCWSTR appName = nullptr);
    ~CWinApp() override;

    LPCWSTR m_pszAppName = nullptr;
    LPCWSTR m_pszExeName = nullptr;
    LPCWSTR m_pszProfileName = nullptr;
    LPCWSTR m_pszRegistryKey = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPWSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWDEFAULT;
    CDocManager* m_pDocManager = nullptr;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int ExitInstance() override;
    // The message loop; an application without a main window ends at once.
    int Run() override;
    BOOL OnIdle(LONG count) override;

    // Settings.
    void SetRegistryKey(LPCWSTR registryKey);
    void SetRegistryKey(UINT registryKeyId);
    UINT GetProfileInt(LPCWSTR section, LPCWSTR entry, int defaultValue);
    BOOL WriteProfileInt(LPCWSTR section, LPCWSTR entry, int value);
    CString GetProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR defaultValue = nullptr);
    // A null value removes the entry; a null entry removes the section.
    BOOL WriteProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR value);
    // The caller frees *data with delete[].
    BOOL GetProfileBinary(LPCWSTR section, LPCWSTR entry, BYTE** data, UINT* bytes);
    BOOL WriteProfileBinary(LPCWSTR section, LPCWSTR entry, const BYTE* data, UINT bytes);
    // The settings file in use.
    CString GetProfileFilePath() const;

    // Documents.
    void AddDocTemplate(CDocTemplate* docTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& position) const;
    virtual CDocument* OpenDocumentFile(LPCWSTR fileName);
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);
    int GetOpenDocumentCount();

    // Icons and cursors: resources of the program or the library, or the stock ones.
    HICON LoadIcon(UINT id) const;
    HICON LoadIcon(LPCWSTR name) const;
    HCURSOR LoadCursor(UINT id) const;
    HCURSOR LoadCursor(LPCWSTR name) const;
    HCURSOR LoadStandardCursor(LPCWSTR name) const;

    // The message box of AfxMessageBox: the application's name as caption, an icon chosen from the
    // buttons when none is asked for, owned by the calling thread's main window.
    virtual int DoMessageBox(LPCWSTR prompt, UINT type, UINT promptId);

    // New: a document of the first template. Exit: the main window is asked to close.
    afx_msg void OnFileNew();
    afx_msg void OnAppExit();

    DECLARE_MESSAGE_MAP()

private:
    friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPWSTR, int);
    void SetCurrentHandles();
    CString m_appName;
    CString m_exeName;
    CString m_profileName;
    CString m_registryKey;
    CString m_commandLine;
};

CWinApp* AfxGetApp();
LPCWSTR AfxGetAppName();
// Sets the module state up for the program (its instance and resource handles, the application's
// command line and show command). A command line of null stands for the program's own arguments.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);
// The program's entry: AfxWinInit, the application's InitApplication and InitInstance, Run, and
// the exit code (ExitInstance's).
int AfxWinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);
void AfxWinTerm();
// A message box of the layer: the buttons and icon of the type; the id of the button chosen.
int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

PIXORIA_PLATFORM_END_EXPORTS
