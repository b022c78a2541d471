// A view whose content is a dialog template's controls: the template is made a child of the frame
// (its caption and border dropped), the dialog keyboard works in it, and its values are exchanged
// at the initial update.
#pragma once

#include "CView.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CFormView : public CView
{
    DECLARE_DYNAMIC(CFormView)

public:
    BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    void OnDraw(CDC* dc) override;
    void OnInitialUpdate() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;

    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    afx_msg void OnSetFocus(CWnd* oldWindow);

    LPCWSTR m_lpszTemplateName = nullptr;

    DECLARE_MESSAGE_MAP()

protected:
    explicit CFormView(LPCWSTR templateName);
    explicit CFormView(UINT templateId);

    CCreateContext* m_pCreateContext = nullptr;
    HWND m_hWndFocus = nullptr; // the control that had the focus last
};

PIXORIA_PLATFORM_END_EXPORTS
