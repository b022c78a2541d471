#include "CDocument.h"

#include <algorithm>
#include <cstdio>

#include "CArchive.h"
#include "CDocTemplate.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "TextConversion.h"
#include "VectorPositions.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    // Views still listed lose their document; the template forgets the document.
    for(CView* view : m_viewList)
    {
        view->m_pDocument = nullptr;
    }
    m_viewList.clear();
    if(m_pDocTemplate != nullptr)
    {
        m_pDocTemplate->RemoveDocument(this);
    }
}

void CDocument::SetTitle(LPCWSTR title)
{
    m_strTitle = title;
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCWSTR pathName, BOOL)
{
    m_strPathName = pathName;
    // The title is the file's name.
    CString name(pathName);
    SetTitle(name.Mid(name.ReverseFind(L'/') + 1));
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL modified)
{
    m_bModified = modified;
}

void CDocument::AddView(CView* view)
{
    if(view == nullptr || std::find(m_viewList.begin(), m_viewList.end(), view) != m_viewList.end())
    {
        return;
    }
    m_viewList.push_back(view);
    view->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* view)
{
    auto found = std::find(m_viewList.begin(), m_viewList.end(), view);
    if(found == m_viewList.end())
    {
        return;
    }
    m_viewList.erase(found);
    view->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return PixoriaLib::Afx::FirstPosition(m_viewList);
}

CView* CDocument::GetNextView(POSITION& position) const
{
    return PixoriaLib::Afx::NextAtPosition(m_viewList, position);
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    const std::vector<CView*> views = m_viewList;
    for(CView* view : views)
    {
        if(view != sender)
        {
            view->OnUpdate(sender, hint, hintObject);
        }
    }
}

void CDocument::UpdateFrameCounts()
{
    // The frames of the views, each once, numbered from 1 when there are several.
    std::vector<CFrameWnd*> frames;
    for(CView* view : m_viewList)
    {
        if(view->m_hWnd != nullptr && view->IsWindowVisible())
        {
            CFrameWnd* frame = view->GetParentFrame();
            if(frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end())
            {
                frames.push_back(frame);
            }
        }
    }
    int number = 1;
    for(CFrameWnd* frame : frames)
    {
        frame->m_nWindow = frames.size() > 1 ? number++ : -1;
        frame->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCWSTR pathName)
{
    std::FILE* file = pathName != nullptr ? std::fopen(PixoriaLib::Text::WideToUtf8(pathName).c_str(), "rb") : nullptr;
    if(file == nullptr)
    {
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(TRUE); // a partly read document counts as changed
    {
        CArchive archive(file, CArchive::load);
        archive.m_pDocument = this;
        Serialize(archive);
    }
    std::fclose(file);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCWSTR pathName)
{
    std::FILE* file = pathName != nullptr ? std::fopen(PixoriaLib::Text::WideToUtf8(pathName).c_str(), "wb") : nullptr;
    if(file == nullptr)
    {
        return FALSE;
    }
    BOOL failed = FALSE;
    {
        CArchive archive(file, CArchive::store);
        archive.m_pDocument = this;
        Serialize(archive);
        failed = archive.HasFailed();
    }
    if(std::fclose(file) != 0 || failed)
    {
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // The frames go first (the views leave the document as their windows are destroyed).
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while(!m_viewList.empty())
    {
        CView* view = m_viewList.front();
        CFrameWnd* frame = view->GetParentFrame();
        if(frame != nullptr)
        {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        }
        else
        {
            view->DestroyWindow();
        }
        // A view that stayed (no window to destroy) leaves the list here.
        if(!m_viewList.empty() && m_viewList.front() == view)
        {
            RemoveView(view);
        }
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if(m_bAutoDelete)
    {
        delete this;
    }
}

void CDocument::DeleteContents()
{
}

BOOL CDocument::SaveModified()
{
    return TRUE;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame)
{
    for(CView* view : m_viewList)
    {
        if(view->GetParentFrame() != frame)
        {
            return TRUE; // another frame still shows the document
        }
    }
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*)
{
}

void CDocument::OnChangedViewList()
{
    if(m_viewList.empty() && m_bAutoDelete)
    {
        OnCloseDocument();
        return;
    }
    UpdateFrameCounts();
}

void CDocument::OnIdle()
{
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if(CCmdTarget::OnCmdMsg(nID, nCode, pExtra, handlerInfo))
    {
        return TRUE;
    }
    return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, handlerInfo) ? TRUE : FALSE;
}
