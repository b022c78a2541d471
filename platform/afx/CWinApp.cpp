#include "CWinApp.h"

#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "AfxResources.h"
#include "AfxState.h"
#include "AfxWindowMessages.h"
#include "CDocManager.h"
#include "CWnd.h"
#include "IconResources.h"
#include "ModuleHandles.h"
#include "ProfileFile.h"
#include "TextConversion.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

namespace
{
// The program's file name without folder and extension.
CString ProgramName()
{
    wchar_t path[4096] = {};
    ::GetModuleFileNameW(nullptr, path, 4096);
    CString name(path);
    name = name.Mid(name.ReverseFind(L'/') + 1);
    const int dot = name.ReverseFind(L'.');
    return dot > 0 ? name.Left(dot) : name;
}

PixoriaLib::Afx::CProfileFile& ProfileOf(const CWinApp& app)
{
    // One file object per path, so that the writes of one application are serialised.
    static std::mutex mutex;
    static std::map<std::wstring, std::unique_ptr<PixoriaLib::Afx::CProfileFile>> files;
    const std::wstring path = app.GetProfileFilePath().Str();
    std::lock_guard<std::mutex> lock(mutex);
    auto& file = files[path];
    if(file == nullptr)
    {
        file = std::make_unique<PixoriaLib::Afx::CProfileFile>(path);
    }
    return *file;
}
} // namespace

CWinApp::CWinApp(LPCWSTR appName)
{
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_pCurrentWinApp = this;
    AfxGetModuleThreadState()->m_pCurrentWinThread = this;
    m_nThreadID = ::GetCurrentThreadId();
    m_bAutoDelete = FALSE;
    if(appName != nullptr)
    {
        m_appName = appName;
        m_pszAppName = m_appName.GetString();
    }
}

CWinApp::~CWinApp()
{
    delete m_pDocManager;
    m_pDocManager = nullptr;
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if(state->m_pCurrentWinApp == this)
    {
        state->m_pCurrentWinApp = nullptr;
        state->m_lpszCurrentAppName = nullptr;
    }
}

void CWinApp::SetCurrentHandles()
{
    m_exeName = ProgramName();
    m_pszExeName = m_exeName.GetString();
    if(m_pszAppName == nullptr)
    {
        CString title;
        m_appName = title.LoadString(AFX_IDS_APP_TITLE) ? title : m_exeName;
        m_pszAppName = m_appName.GetString();
    }
    if(m_pszProfileName == nullptr)
    {
        m_profileName = m_pszAppName;
        m_pszProfileName = m_profileName.GetString();
    }
    AfxGetModuleState()->m_lpszCurrentAppName = m_pszAppName;
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return static_cast<int>(AfxGetThreadState()->m_msgCur.wParam);
}

int CWinApp::Run()
{
    if(m_pMainWnd == nullptr)
    {
        AfxPostQuitMessage(0);
    }
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG count)
{
    if(count <= 0)
    {
        CWinThread::OnIdle(count);
    }
    else if(count == 1)
    {
        CWinThread::OnIdle(count);
    }
    return count < 1;
}

void CWinApp::SetRegistryKey(LPCWSTR registryKey)
{
    m_registryKey = registryKey != nullptr ? registryKey : L"";
    m_pszRegistryKey = m_registryKey.IsEmpty() ? nullptr : m_registryKey.GetString();
    if(m_pszProfileName == nullptr)
    {
        m_profileName = m_pszAppName != nullptr ? m_pszAppName : ProgramName().GetString();
        m_pszProfileName = m_profileName.GetString();
    }
}

void CWinApp::SetRegistryKey(UINT registryKeyId)
{
    CString key;
    key.LoadString(registryKeyId);
    SetRegistryKey(key);
}

CString CWinApp::GetProfileFilePath() const
{
    CString name = m_pszProfileName != nullptr ? CString(m_pszProfileName)
                   : m_pszAppName != nullptr   ? CString(m_pszAppName)
                                               : ProgramName();
    CString path = CString(PixoriaLib::Afx::ConfigurationFolder()) + L"/";
    if(m_pszRegistryKey != nullptr)
    {
        path += CString(m_pszRegistryKey) + L"/";
    }
    return path + name + L".ini";
}

UINT CWinApp::GetProfileInt(LPCWSTR section, LPCWSTR entry, int defaultValue)
{
    if(section == nullptr || entry == nullptr)
    {
        return static_cast<UINT>(defaultValue);
    }
    const auto value = ProfileOf(*this).Read(section, entry);
    if(!value || value->empty())
    {
        return static_cast<UINT>(defaultValue);
    }
    wchar_t* end = nullptr;
    const long long number = std::wcstoll(value->c_str(), &end, 10);
    return end != value->c_str() ? static_cast<UINT>(number) : static_cast<UINT>(defaultValue);
}

BOOL CWinApp::WriteProfileInt(LPCWSTR section, LPCWSTR entry, int value)
{
    return entry != nullptr ? WriteProfileString(section, entry, std::to_wstring(value).c_str()) : FALSE;
}

CString CWinApp::GetProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR defaultValue)
{
    if(section != nullptr && entry != nullptr)
    {
        if(const auto value = ProfileOf(*this).Read(section, entry))
        {
            return CString(*value);
        }
    }
    return CString(defaultValue);
}

BOOL CWinApp::WriteProfileString(LPCWSTR section, LPCWSTR entry, LPCWSTR value)
{
    if(section == nullptr)
    {
        return FALSE;
    }
    if(entry == nullptr)
    {
        return ProfileOf(*this).Write(section, nullptr, nullptr) ? TRUE : FALSE;
    }
    const std::wstring name(entry);
    if(value == nullptr)
    {
        return ProfileOf(*this).Write(section, &name, nullptr) ? TRUE : FALSE;
    }
    const std::wstring text(value);
    return ProfileOf(*this).Write(section, &name, &text) ? TRUE : FALSE;
}

BOOL CWinApp::GetProfileBinary(LPCWSTR section, LPCWSTR entry, BYTE** data, UINT* bytes)
{
    if(data == nullptr || bytes == nullptr)
    {
        return FALSE;
    }
    *data = nullptr;
    *bytes = 0;
    const CString text = GetProfileString(section, entry);
    if(text.IsEmpty() || text.GetLength() % 2 != 0)
    {
        return FALSE;
    }
    const auto digit = [](wchar_t character) -> int {
        if(character >= L'0' && character <= L'9')
        {
            return character - L'0';
        }
        if(character >= L'A' && character <= L'F')
        {
            return character - L'A' + 10;
        }
        if(character >= L'a' && character <= L'f')
        {
            return character - L'a' + 10;
        }
        return -1;
    };
    const UINT count = static_cast<UINT>(text.GetLength() / 2);
    auto result = std::make_unique<BYTE[]>(count);
    for(UINT i = 0; i < count; ++i)
    {
        const int high = digit(text[static_cast<int>(2 * i)]);
        const int low = digit(text[static_cast<int>(2 * i + 1)]);
        if(high < 0 || low < 0)
        {
            return FALSE;
        }
        result[i] = static_cast<BYTE>(high * 16 + low);
    }
    *data = result.release();
    *bytes = count;
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCWSTR section, LPCWSTR entry, const BYTE* data, UINT bytes)
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    std::wstring text;
    for(UINT i = 0; data != nullptr && i < bytes; ++i)
    {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0F];
    }
    return WriteProfileString(section, entry, text.c_str());
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    if(m_pDocManager == nullptr)
    {
        m_pDocManager = new CDocManager;
    }
    m_pDocManager->AddDocTemplate(docTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager != nullptr ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& position) const
{
    return m_pDocManager != nullptr ? m_pDocManager->GetNextDocTemplate(position) : nullptr;
}

CDocument* CWinApp::OpenDocumentFile(LPCWSTR fileName)
{
    return m_pDocManager != nullptr ? m_pDocManager->OpenDocumentFile(fileName) : nullptr;
}

BOOL CWinApp::SaveAllModified()
{
    return m_pDocManager != nullptr ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(BOOL endSession)
{
    if(m_pDocManager != nullptr)
    {
        m_pDocManager->CloseAllDocuments(endSession);
    }
}

int CWinApp::GetOpenDocumentCount()
{
    return m_pDocManager != nullptr ? m_pDocManager->GetOpenDocumentCount() : 0;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return LoadIcon(MAKEINTRESOURCEW(id));
}

HICON CWinApp::LoadIcon(LPCWSTR name) const
{
    return PixoriaLib::Afx::LoadIconResource(AfxFindResourceHandle(name, RT_GROUP_ICON), name, false, 0, 0);
}

HCURSOR CWinApp::LoadCursor(UINT id) const
{
    return LoadCursor(MAKEINTRESOURCEW(id));
}

HCURSOR CWinApp::LoadCursor(LPCWSTR name) const
{
    if(HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_CURSOR))
    {
        return PixoriaLib::Afx::LoadIconResource(module, name, true, 0, 0);
    }
    return LoadStandardCursor(name);
}

HCURSOR CWinApp::LoadStandardCursor(LPCWSTR name) const
{
    return ::LoadCursorW(nullptr, name);
}

void CWinApp::OnFileNew()
{
    if(m_pDocManager != nullptr)
    {
        m_pDocManager->OnFileNew();
    }
}

void CWinApp::OnAppExit()
{
    if(m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr)
    {
        m_pMainWnd->SendMessage(WM_CLOSE);
    }
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

LPCWSTR AfxGetAppName()
{
    return AfxGetModuleState()->m_lpszCurrentAppName;
}
