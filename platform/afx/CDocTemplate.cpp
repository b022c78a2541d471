#include "CDocTemplate.h"

#include <vector>

#include "CCreateContext.h"
#include "CDocument.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    if(m_strDocStrings.IsEmpty())
    {
        m_strDocStrings.LoadString(m_nIDResource);
    }
}

void CDocTemplate::AddDocument(CDocument* document)
{
    document->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* document)
{
    if(document->m_pDocTemplate == this)
    {
        document->m_pDocTemplate = nullptr;
    }
}

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const
{
    text.Empty();
    int start = 0;
    for(int part = 0; part <= static_cast<int>(index); ++part)
    {
        const int end = m_strDocStrings.Find(L'\n', start);
        if(part == static_cast<int>(index))
        {
            text = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
            return !text.IsEmpty();
        }
        if(end < 0)
        {
            return FALSE;
        }
        start = end + 1;
    }
    return FALSE;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if(m_pDocClass == nullptr || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument)))
    {
        return nullptr;
    }
    auto* document = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if(document != nullptr)
    {
        AddDocument(document);
    }
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd* other)
{
    if(m_pFrameClass == nullptr || !m_pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)))
    {
        return nullptr;
    }
    CCreateContext context;
    context.m_pCurrentFrame = other;
    context.m_pCurrentDoc = document;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    auto* frame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if(frame == nullptr)
    {
        return nullptr;
    }
    // A frame that fails to load deletes itself.
    if(!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
    {
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible)
{
    frame->InitialUpdateFrame(document, makeVisible);
}

BOOL CDocTemplate::SaveAllModified()
{
    POSITION position = GetFirstDocPosition();
    while(position != nullptr)
    {
        CDocument* document = GetNextDoc(position);
        if(!document->SaveModified())
        {
            return FALSE;
        }
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // Each document closes its frames and deletes itself (which takes it off the template's list).
    std::vector<CDocument*> documents;
    POSITION position = GetFirstDocPosition();
    while(position != nullptr)
    {
        documents.push_back(GetNextDoc(position));
    }
    for(CDocument* document : documents)
    {
        document->OnCloseDocument();
    }
}

void CDocTemplate::OnIdle()
{
    POSITION position = GetFirstDocPosition();
    while(position != nullptr)
    {
        GetNextDoc(position)->OnIdle();
    }
}
