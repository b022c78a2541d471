#include "CDocManager.h"

#include "CDocTemplate.h"
#include "CDocument.h"
#include "VectorPositions.h"

CDocManager::~CDocManager()
{
    for(CDocTemplate* docTemplate : m_templates)
    {
        delete docTemplate;
    }
}

void CDocManager::AddDocTemplate(CDocTemplate* docTemplate)
{
    if(docTemplate != nullptr)
    {
        docTemplate->LoadTemplate();
        m_templates.push_back(docTemplate);
    }
}

POSITION CDocManager::GetFirstDocTemplatePosition() const
{
    return PixoriaLib::Afx::FirstPosition(m_templates);
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& position) const
{
    return PixoriaLib::Afx::NextAtPosition(m_templates, position);
}

CDocument* CDocManager::OpenDocumentFile(LPCWSTR fileName)
{
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(fileName);
}

BOOL CDocManager::SaveAllModified()
{
    for(CDocTemplate* docTemplate : m_templates)
    {
        if(!docTemplate->SaveAllModified())
        {
            return FALSE;
        }
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL endSession)
{
    for(CDocTemplate* docTemplate : m_templates)
    {
        docTemplate->CloseAllDocuments(endSession);
    }
}

int CDocManager::GetOpenDocumentCount()
{
    int count = 0;
    for(CDocTemplate* docTemplate : m_templates)
    {
        POSITION position = docTemplate->GetFirstDocPosition();
        while(position != nullptr)
        {
            docTemplate->GetNextDoc(position);
            ++count;
        }
    }
    return count;
}

void CDocManager::OnFileNew()
{
    if(!m_templates.empty())
    {
        m_templates.front()->OpenDocumentFile(nullptr);
    }
}
