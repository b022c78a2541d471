// The application's document templates.
#pragma once

#include <vector>

#include "CWinApp.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDocTemplate;
class CDocument;

class CDocManager
{
public:
    CDocManager() = default;
    virtual ~CDocManager();
    CDocManager(const CDocManager&) = delete;
    CDocManager& operator=(const CDocManager&) = delete;

    // The manager owns the templates from here on.
    virtual void AddDocTemplate(CDocTemplate* docTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& position) const;
    int GetDocTemplateCount() const { return static_cast<int>(m_templates.size()); }
    // A path: a new document of the first template opens the file (no file types are matched).
    virtual CDocument* OpenDocumentFile(LPCWSTR fileName);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL endSession);
    virtual int GetOpenDocumentCount();
    // A new document of the first template.
    virtual void OnFileNew();

private:
    std::vector<CDocTemplate*> m_templates;
};

PIXORIA_PLATFORM_END_EXPORTS
