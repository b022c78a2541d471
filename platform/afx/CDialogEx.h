// The dialog of the extended framework: a background colour (or picture) of its own, which its
// static and dialog controls take as well.
#pragma once

#include "CBrush.h"
#include "CDialog.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDialogEx : public CDialog
{
    DECLARE_DYNAMIC(CDialogEx)

public:
    enum BackgroundLocation
    {
        BACKGR_TILE,
        BACKGR_TOPLEFT,
        BACKGR_TOPRIGHT,
        BACKGR_BOTTOMLEFT,
        BACKGR_BOTTOMRIGHT
    };

    CDialogEx();
    explicit CDialogEx(UINT templateId, CWnd* parent = nullptr);
    explicit CDialogEx(LPCWSTR templateName, CWnd* parent = nullptr);
    ~CDialogEx() override;

    // CLR_NONE goes back to the system's dialog colour.
    void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE);
    // The picture drawn over the background (owned when autoDestroy is set).
    void SetBackgroundImage(HBITMAP bitmap, BackgroundLocation location = BACKGR_TILE, BOOL autoDestroy = TRUE,
                            BOOL repaint = TRUE);
    void EnableVisualManagerStyle(BOOL enable = TRUE, BOOL noTheme = FALSE);

    BOOL PreTranslateMessage(MSG* message) override;

    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT controlType);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

protected:
    CBrush m_brBkgr;
    HBITMAP m_hBkgrBitmap = nullptr;
    BackgroundLocation m_BkgrLocation = BACKGR_TILE;
    BOOL m_bAutoDestroyBmp = FALSE;
    BOOL m_bIsLocal = FALSE;
    BOOL m_bVisualManagerStyle = FALSE;
};

PIXORIA_PLATFORM_END_EXPORTS
