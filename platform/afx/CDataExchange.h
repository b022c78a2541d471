// The exchange of values between a dialog's controls and its members (DoDataExchange): from the
// controls when m_bSaveAndValidate is set, to them otherwise. Fail stops the exchange (UpdateData
// then answers FALSE).
#pragma once

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CWnd;

// What Fail throws, and UpdateData catches.
class CUserException
{
};

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control of that id (the one a failing exchange gives the focus to).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    [[noreturn]] void Fail();

private:
    HWND m_lastControl = nullptr;
};

PIXORIA_PLATFORM_END_EXPORTS
