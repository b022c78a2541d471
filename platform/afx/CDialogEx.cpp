#include "CDialogEx.h"

#include "AfxWindowMessages.h"
#include "CDC.h"
#include "ImageLists.h"

IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDialogEx::CDialogEx() = default;

CDialogEx::CDialogEx(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
}

CDialogEx::CDialogEx(LPCWSTR templateName, CWnd* parent) : CDialog(templateName, parent)
{
}

CDialogEx::~CDialogEx()
{
    if(m_bAutoDestroyBmp && m_hBkgrBitmap != nullptr)
    {
        ::DeleteObject(m_hBkgrBitmap);
    }
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL repaint)
{
    m_brBkgr.DeleteObject();
    if(color != CLR_NONE)
    {
        m_brBkgr.CreateSolidBrush(color);
    }
    if(repaint && m_hWnd != nullptr)
    {
        Invalidate();
        UpdateWindow();
    }
}

void CDialogEx::SetBackgroundImage(HBITMAP bitmap, BackgroundLocation location, BOOL autoDestroy, BOOL repaint)
{
    if(m_bAutoDestroyBmp && m_hBkgrBitmap != nullptr && m_hBkgrBitmap != bitmap)
    {
        ::DeleteObject(m_hBkgrBitmap);
    }
    m_hBkgrBitmap = bitmap;
    m_BkgrLocation = location;
    m_bAutoDestroyBmp = autoDestroy;
    if(repaint && m_hWnd != nullptr)
    {
        Invalidate();
        UpdateWindow();
    }
}

void CDialogEx::EnableVisualManagerStyle(BOOL enable, BOOL)
{
    m_bVisualManagerStyle = enable;
}

BOOL CDialogEx::PreTranslateMessage(MSG* message)
{
    return CDialog::PreTranslateMessage(message);
}

BOOL CDialogEx::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    if(m_brBkgr.m_hObject != nullptr)
    {
        dc->FillRect(&client, &m_brBkgr);
    }
    else if(!CDialog::OnEraseBkgnd(dc))
    {
        return FALSE;
    }
    if(m_hBkgrBitmap == nullptr)
    {
        return TRUE;
    }
    BITMAP picture{};
    ::GetObjectW(m_hBkgrBitmap, sizeof(picture), &picture);
    if(picture.bmWidth <= 0 || picture.bmHeight <= 0)
    {
        return TRUE;
    }
    CDC memory;
    memory.CreateCompatibleDC(dc);
    const HGDIOBJ old = memory.SelectObject(static_cast<HGDIOBJ>(m_hBkgrBitmap));
    const auto draw = [&](int x, int y) {
        dc->BitBlt(x, y, picture.bmWidth, picture.bmHeight, &memory, 0, 0, SRCCOPY);
    };
    switch(m_BkgrLocation)
    {
    case BACKGR_TILE:
        for(int y = 0; y < client.bottom; y += picture.bmHeight)
        {
            for(int x = 0; x < client.right; x += picture.bmWidth)
            {
                draw(x, y);
            }
        }
        break;
    case BACKGR_TOPLEFT:
        draw(0, 0);
        break;
    case BACKGR_TOPRIGHT:
        draw(client.right - picture.bmWidth, 0);
        break;
    case BACKGR_BOTTOMLEFT:
        draw(0, client.bottom - picture.bmHeight);
        break;
    case BACKGR_BOTTOMRIGHT:
        draw(client.right - picture.bmWidth, client.bottom - picture.bmHeight);
        break;
    }
    memory.SelectObject(old);
    return TRUE;
}

HBRUSH CDialogEx::OnCtlColor(CDC* dc, CWnd* window, UINT controlType)
{
    // The dialog and its labels show the dialog's own background.
    if(m_brBkgr.m_hObject != nullptr && (controlType == CTLCOLOR_DLG || controlType == CTLCOLOR_STATIC))
    {
        dc->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(m_brBkgr);
    }
    return CDialog::OnCtlColor(dc, window, controlType);
}

void CDialogEx::OnDestroy()
{
    CDialog::OnDestroy();
}
