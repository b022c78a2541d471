// A dialog: a window made from a dialog template (a resource by id or name, or a template in memory),
// modal (DoModal: the owner is disabled and a modal loop runs until EndDialog) or modeless (Create).
// The dialog's keyboard (Tab, Enter for the default button, Escape for Cancel) goes through
// PreTranslateMessage to IsDialogMessageW. The OK and Cancel commands call OnOK and OnCancel.
//
// The dialog object receives every message of its window, its creation messages included; a modal
// loop on one thread never disables windows of other threads.
#pragma once

#include "CDialogTemplate.h"
#include "CWnd.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDataExchange;

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog();
    explicit CDialog(LPCWSTR templateName, CWnd* parent = nullptr);
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // A modal dialog of a template in memory (copied).
    BOOL InitModalIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent = nullptr, void* initData = nullptr);
    virtual INT_PTR DoModal();
    // Modeless dialogs.
    virtual BOOL Create(LPCWSTR templateName, CWnd* parent = nullptr);
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    virtual BOOL CreateIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent = nullptr, void* initData = nullptr);
    // A template of a loaded resource (LoadResource's handle).
    virtual BOOL CreateIndirect(HGLOBAL dialogTemplate, CWnd* parent = nullptr);
    // Ends the modal loop with the result (DoModal's); hides a modeless dialog.
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSetFont(CFont* font);
    BOOL PreTranslateMessage(MSG* message) override;

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT rect) const;

    LPCWSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;
    HWND m_hWndTop = nullptr;

    DECLARE_MESSAGE_MAP()

protected:
    virtual void PreInitDialog();
    // Creates the window of the template (parent: the owner, or the parent of a child dialog).
    BOOL CreateDlgIndirect(LPCDLGTEMPLATEW dialogTemplate, CWnd* parent, HINSTANCE instance);
    BOOL CreateDlg(LPCWSTR templateName, CWnd* parent);
    // The template of the resource, or the one given in memory; false when there is none.
    BOOL LoadTemplate(CDialogTemplate& dialogTemplate, HINSTANCE& instance) const;

    friend INT_PTR AfxDlgProc(HWND, UINT, WPARAM, LPARAM);

private:
    CDialogTemplate m_indirectTemplate;
    BOOL m_hasIndirectTemplate = FALSE;
};

// The dialog procedure of framework dialogs: OnInitDialog at WM_INITDIALOG.
INT_PTR AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

PIXORIA_PLATFORM_END_EXPORTS
