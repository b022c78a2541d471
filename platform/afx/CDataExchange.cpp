#include "CDataExchange.h"

#include "CWnd.h"

HWND CDataExchange::PrepareCtrl(int id)
{
    m_lastControl = m_pDlgWnd != nullptr ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
    return m_lastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    return PrepareCtrl(id);
}

void CDataExchange::Fail()
{
    if(m_bSaveAndValidate && m_lastControl != nullptr)
    {
        ::SetFocus(m_lastControl);
    }
    throw CUserException();
}
