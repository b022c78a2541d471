// The template of an application with several documents open at once, each in MDI child frames.
#pragma once

#include <vector>

#include "AcceleratorTables.h"
#include "CDocTemplate.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    CMultiDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass,
                      CRuntimeClass* viewClass);
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;
    void AddDocument(CDocument* document) override;
    void RemoveDocument(CDocument* document) override;
    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& position) const override;
    CDocument* OpenDocumentFile(LPCWSTR pathName, BOOL makeVisible = TRUE) override;
    // "<document name><number>", numbering untitled documents from 1.
    void SetDefaultTitle(CDocument* document) override;

    HMENU m_hMenuShared = nullptr;
    HACCEL m_hAccelTable = nullptr;
    UINT m_nUntitledCount = 0;

protected:
    std::vector<CDocument*> m_docList;
};

PIXORIA_PLATFORM_END_EXPORTS
