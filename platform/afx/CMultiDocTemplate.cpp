#include "CMultiDocTemplate.h"

#include "MenuTemplates.h"

#include <algorithm>

#include "AfxResources.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "VectorPositions.h"

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                                     CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass)
{
    LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Documents left open lose their template rather than keep a dangling one.
    for(CDocument* document : m_docList)
    {
        document->m_pDocTemplate = nullptr;
    }
    if(m_hAccelTable != nullptr)
    {
        ::DestroyAcceleratorTable(m_hAccelTable);
    }
    if(m_hMenuShared != nullptr)
    {
        ::DestroyMenu(m_hMenuShared);
    }
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    if(m_hAccelTable == nullptr)
    {
        if(HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(m_nIDResource), RT_ACCELERATOR))
        {
            m_hAccelTable = ::LoadAcceleratorsW(module, MAKEINTRESOURCEW(m_nIDResource));
        }
    }
    if(m_hMenuShared == nullptr)
    {
        if(HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(m_nIDResource), RT_MENU))
        {
            m_hMenuShared = ::LoadMenuW(module, MAKEINTRESOURCEW(m_nIDResource));
        }
    }
}

void CMultiDocTemplate::AddDocument(CDocument* document)
{
    CDocTemplate::AddDocument(document);
    m_docList.push_back(document);
}

void CMultiDocTemplate::RemoveDocument(CDocument* document)
{
    CDocTemplate::RemoveDocument(document);
    m_docList.erase(std::remove(m_docList.begin(), m_docList.end(), document), m_docList.end());
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return PixoriaLib::Afx::FirstPosition(m_docList);
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& position) const
{
    return PixoriaLib::Afx::NextAtPosition(m_docList, position);
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* document)
{
    CString name;
    if(!GetDocString(name, docName) || name.IsEmpty())
    {
        if(!name.LoadString(AFX_IDS_UNTITLED))
        {
            name = L"Untitled";
        }
    }
    CString title;
    title.Format(L"%s%u", name.GetString(), m_nUntitledCount + 1);
    document->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCWSTR pathName, BOOL makeVisible)
{
    CDocument* document = CreateNewDocument();
    if(document == nullptr)
    {
        return nullptr;
    }
    // The document must survive a frame that fails on the way.
    const BOOL autoDelete = document->m_bAutoDelete;
    document->m_bAutoDelete = FALSE;
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    document->m_bAutoDelete = autoDelete;
    if(frame == nullptr)
    {
        RemoveDocument(document);
        delete document;
        return nullptr;
    }
    if(pathName == nullptr)
    {
        SetDefaultTitle(document);
        if(!makeVisible)
        {
            document->m_bEmbedded = TRUE;
        }
        if(!document->OnNewDocument())
        {
            frame->DestroyWindow();
            return nullptr;
        }
        ++m_nUntitledCount;
    }
    else
    {
        if(!document->OnOpenDocument(pathName))
        {
            frame->DestroyWindow();
            return nullptr;
        }
        document->SetPathName(pathName);
    }
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}
