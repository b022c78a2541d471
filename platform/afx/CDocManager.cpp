#include "CDocManager.h"

#include "CDocTemplate.h"
#include "CDocument.h"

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
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<size_t>(1));
}

CDocTemplate* CDocManager::GetNextDocTemplate(POSITION& position) const
{
    const auto index = reinterpret_cast<size_t>(position) - 1;
    if(position == nullptr || index >= m_templates.size())
    {
        position = nullptr;
        return nullptr;
    }
    position = index + 1 < m_templates.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_templates[index];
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
