#include "CWinAppEx.h"

IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)

CWinAppEx::CWinAppEx(BOOL)
{
}

LPCWSTR CWinAppEx::SetRegistryBase(LPCWSTR base)
{
    m_registryBase = base != nullptr ? base : L"Workspace";
    return m_registryBase.GetString();
}

int CWinAppEx::GetInt(LPCWSTR entry, int defaultValue)
{
    return static_cast<int>(GetProfileInt(m_registryBase, entry, defaultValue));
}

BOOL CWinAppEx::WriteInt(LPCWSTR entry, int value)
{
    return WriteProfileInt(m_registryBase, entry, value);
}

CString CWinAppEx::GetString(LPCWSTR entry, LPCWSTR defaultValue)
{
    return GetProfileString(m_registryBase, entry, defaultValue);
}

BOOL CWinAppEx::WriteString(LPCWSTR entry, LPCWSTR value)
{
    return WriteProfileString(m_registryBase, entry, value);
}

int CWinAppEx::GetSectionInt(LPCWSTR subSection, LPCWSTR entry, int defaultValue)
{
    return static_cast<int>(GetProfileInt(m_registryBase + L"\\" + subSection, entry, defaultValue));
}

BOOL CWinAppEx::WriteSectionInt(LPCWSTR subSection, LPCWSTR entry, int value)
{
    return WriteProfileInt(m_registryBase + L"\\" + subSection, entry, value);
}

CString CWinAppEx::GetSectionString(LPCWSTR subSection, LPCWSTR entry, LPCWSTR defaultValue)
{
    return GetProfileString(m_registryBase + L"\\" + subSection, entry, defaultValue);
}

BOOL CWinAppEx::WriteSectionString(LPCWSTR subSection, LPCWSTR entry, LPCWSTR value)
{
    return WriteProfileString(m_registryBase + L"\\" + subSection, entry, value);
}
