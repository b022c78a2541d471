// The application of the extended framework: settings under a registry base section.
#pragma once

#include "CWinApp.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CWinAppEx : public CWinApp
{
    DECLARE_DYNAMIC(CWinAppEx)

public:
    explicit CWinAppEx(BOOL resourceSmartUpdate = FALSE);

    // The section prefix of GetInt and its siblings ("Workspace" by default).
    LPCWSTR SetRegistryBase(LPCWSTR base = nullptr);
    LPCWSTR GetRegistryBase() const { return m_registryBase.GetString(); }
    int GetInt(LPCWSTR entry, int defaultValue = 0);
    BOOL WriteInt(LPCWSTR entry, int value);
    CString GetString(LPCWSTR entry, LPCWSTR defaultValue = L"");
    BOOL WriteString(LPCWSTR entry, LPCWSTR value);
    int GetSectionInt(LPCWSTR subSection, LPCWSTR entry, int defaultValue = 0);
    BOOL WriteSectionInt(LPCWSTR subSection, LPCWSTR entry, int value);
    CString GetSectionString(LPCWSTR subSection, LPCWSTR entry, LPCWSTR defaultValue = L"");
    BOOL WriteSectionString(LPCWSTR subSection, LPCWSTR entry, LPCWSTR value);

    BOOL m_bSaveState = TRUE;

private:
    CString m_registryBase = L"Workspace";
};

PIXORIA_PLATFORM_END_EXPORTS
