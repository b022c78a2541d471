// A document: the data a set of views shows, with its title, path and modified state. Commands not
// handled by the active view are routed to its document, then to the document's template.
#pragma once

#include <vector>

#include "CCmdTarget.h"
#include "CString.h"
#include "CWinApp.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCWSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCWSTR pathName, BOOL addToMostRecentlyUsed = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL modified = TRUE);

    // Views.
    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    // OnUpdate of every view but the sender.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
    // Numbers the frames of the document (":1", ":2" in their titles) when it has several.
    virtual void UpdateFrameCounts();

    // Overridables.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCWSTR pathName);
    virtual BOOL OnSaveDocument(LPCWSTR pathName);
    // Destroys the frames of the document's views, then the document (when m_bAutoDelete is set).
    virtual void OnCloseDocument();
    virtual void DeleteContents();
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    virtual void PreCloseFrame(CFrameWnd* frame);
    // Called when a view was added or removed; with no views left the document closes itself.
    virtual void OnChangedViewList();
    virtual void OnIdle();
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo) override;

    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
    BOOL m_bAutoDelete = TRUE;
    BOOL m_bEmbedded = FALSE;

    DECLARE_MESSAGE_MAP()

protected:
    std::vector<CView*> m_viewList;
};

PIXORIA_PLATFORM_END_EXPORTS
