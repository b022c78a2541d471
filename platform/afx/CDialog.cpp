#include "CDialog.h"

#include "AfxResources.h"
#include "AfxState.h"
#include "AfxWindowMessages.h"
#include "CDataExchange.h"
#include "CFont.h"
#include "DialogWindows.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

INT_PTR AfxDlgProc(HWND hwnd, UINT message, WPARAM, LPARAM)
{
    CWnd* window = CWnd::FromHandlePermanent(hwnd);
    if(window == nullptr)
    {
        // A dialog of a class of its own meets its object at its first dialog message.
        AFX_THREAD_STATE* state = AfxGetThreadState();
        if(state->m_pDialogInit != nullptr && state->m_pDialogInit->m_hWnd == nullptr)
        {
            window = state->m_pDialogInit;
            state->m_pDialogInit = nullptr;
            window->SubclassWindow(hwnd);
        }
    }
    if(message == WM_INITDIALOG)
    {
        auto* dialog = DYNAMIC_DOWNCAST(CDialog, window);
        if(dialog == nullptr)
        {
            return TRUE;
        }
        dialog->PreInitDialog();
        return dialog->OnInitDialog();
    }
    if(message == WM_SETFONT)
    {
        if(auto* dialog = DYNAMIC_DOWNCAST(CDialog, window))
        {
            dialog->OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(hwnd, WM_GETFONT, 0, 0))));
        }
    }
    return FALSE;
}

CDialog::CDialog() = default;

CDialog::CDialog(LPCWSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent)
{
    if(IS_INTRESOURCE(templateName))
    {
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
    }
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_nIDHelp(templateId), m_pParentWnd(parent)
{
}

CDialog::~CDialog()
{
    if(m_hWnd != nullptr && ::IsWindow(m_hWnd) && ::GetWindowThreadProcessId(m_hWnd, nullptr) == ::GetCurrentThreadId())
    {
        DestroyWindow();
    }
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent, void*)
{
    m_hasIndirectTemplate = m_indirectTemplate.SetTemplate(dialogTemplate);
    m_lpszTemplateName = nullptr;
    m_pParentWnd = parent;
    return m_hasIndirectTemplate;
}

BOOL CDialog::LoadTemplate(CDialogTemplate& dialogTemplate, HINSTANCE& instance) const
{
    instance = AfxGetResourceHandle();
    if(m_lpszTemplateName != nullptr)
    {
        instance = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
        return dialogTemplate.Load(m_lpszTemplateName);
    }
    if(!m_hasIndirectTemplate)
    {
        return FALSE;
    }
    dialogTemplate = m_indirectTemplate;
    return TRUE;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent, HINSTANCE instance)
{
    CDialogTemplate copy;
    if(!copy.SetTemplate(dialogTemplate))
    {
        return FALSE;
    }
    // Set first, so that a dialog ended by its own initialisation never enters its modal loop.
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    if(!PixoriaLib::Afx::CreateDialogWindow(this, copy, parent != nullptr ? parent->m_hWnd : nullptr, instance,
                                            AfxDlgProc))
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::CreateDlg(LPCWSTR templateName, CWnd* parent)
{
    CDialogTemplate dialogTemplate;
    if(!dialogTemplate.Load(templateName))
    {
        return FALSE;
    }
    return CreateDlgIndirect(dialogTemplate.Get(), parent, AfxFindResourceHandle(templateName, RT_DIALOG));
}

BOOL CDialog::Create(LPCWSTR templateName, CWnd* parent)
{
    m_lpszTemplateName = templateName;
    if(IS_INTRESOURCE(templateName))
    {
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
    }
    m_pParentWnd = parent;
    const BOOL created = CreateDlg(templateName, parent);
    m_nFlags &= ~WF_CONTINUEMODAL; // a modeless dialog runs in its owner's loop
    return created;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    return Create(MAKEINTRESOURCEW(templateId), parent);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent, void*)
{
    m_pParentWnd = parent;
    const BOOL created = CreateDlgIndirect(dialogTemplate, parent, AfxGetResourceHandle());
    m_nFlags &= ~WF_CONTINUEMODAL;
    return created;
}

BOOL CDialog::CreateIndirect(HGLOBAL dialogTemplate, CWnd* parent)
{
    const auto* data = static_cast<LPCDLGTEMPLATEW>(::LockResource(dialogTemplate));
    return data != nullptr ? CreateIndirect(data, parent, nullptr) : FALSE;
}

INT_PTR CDialog::DoModal()
{
    CDialogTemplate dialogTemplate;
    HINSTANCE instance = nullptr;
    if(!LoadTemplate(dialogTemplate, instance))
    {
        return -1;
    }
    // The owner and its top-level window are disabled while the dialog runs, when they belong to this
    // thread; windows of other threads go on.
    CWnd* owner = GetSafeOwner(m_pParentWnd, &m_hWndTop);
    const HWND parent = owner != nullptr ? owner->m_hWnd : nullptr;
    bool enableParent = false;
    if(parent != nullptr && parent != ::GetDesktopWindow() && ::IsWindowEnabled(parent) &&
       ::GetWindowThreadProcessId(parent, nullptr) == ::GetCurrentThreadId())
    {
        ::EnableWindow(parent, FALSE);
        enableParent = true;
    }
    if(m_hWndTop != nullptr && m_hWndTop != parent)
    {
        ::EnableWindow(m_hWndTop, FALSE);
    }
    if(CreateDlgIndirect(dialogTemplate.Get(), owner, instance))
    {
        if((m_nFlags & WF_CONTINUEMODAL) != 0)
        {
            const DWORD flags = MLF_SHOWONIDLE | ((GetStyle() & DS_NOIDLEMSG) != 0 ? MLF_NOIDLEMSG : 0);
            RunModalLoop(flags);
        }
        if(m_hWnd != nullptr)
        {
            SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    }
    if(enableParent)
    {
        ::EnableWindow(parent, TRUE);
    }
    if(m_hWndTop != nullptr && ::IsWindow(m_hWndTop))
    {
        ::EnableWindow(m_hWndTop, TRUE);
    }
    m_hWndTop = nullptr;
    if(parent != nullptr && m_hWnd != nullptr && ::GetActiveWindow() == m_hWnd)
    {
        ::SetActiveWindow(parent);
    }
    DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int result)
{
    if((m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) != 0)
    {
        EndModalLoop(result);
    }
    if(m_hWnd != nullptr)
    {
        ::EndDialog(m_hWnd, result);
    }
}

void CDialog::PreInitDialog()
{
}

BOOL CDialog::OnInitDialog()
{
    if(!UpdateData(FALSE))
    {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    if(!UpdateData(TRUE))
    {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnSetFont(CFont*)
{
}

BOOL CDialog::PreTranslateMessage(MSG* message)
{
    if(CWnd::PreTranslateMessage(message))
    {
        return TRUE;
    }
    // Keys and the mouse of the dialog and its controls: Tab, Enter, Escape, mnemonics.
    const bool key = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    const bool mouse = message->message >= WM_MOUSEFIRST && message->message <= WM_MOUSELAST;
    return (key || mouse) && ::IsDialogMessageW(m_hWnd, message) ? TRUE : FALSE;
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if(control != nullptr)
    {
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), 1);
    }
}

void CDialog::SetDefID(UINT id)
{
    ::SendMessageW(m_hWnd, DM_SETDEFID, id, 0);
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0));
}

void CDialog::MapDialogRect(LPRECT rect) const
{
    ::MapDialogRect(m_hWnd, rect);
}
