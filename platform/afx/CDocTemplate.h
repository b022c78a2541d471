// A document template: the document, frame and view classes that open a kind of document, made
// together in the framework's order (document, frame with its view, OnNewDocument or
// OnOpenDocument, the views' initial update and the frame's activation).
#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "CWinApp.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    // The substrings of the template's string resource, separated by '\n'.
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    ~CDocTemplate() override;

    // The strings, menu and accelerators of the template's resource id.
    virtual void LoadTemplate();
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& position) const = 0;
    virtual void AddDocument(CDocument* document);
    virtual void RemoveDocument(CDocument* document);
    virtual BOOL GetDocString(CString& text, DocStringIndex index) const;
    virtual CDocument* CreateNewDocument();
    virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL endSession);
    // A new document (null path) or the document of the file.
    virtual CDocument* OpenDocumentFile(LPCWSTR pathName, BOOL makeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* document) = 0;
    virtual void OnIdle();

    UINT m_nIDResource;
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;

protected:
    CDocTemplate(UINT resourceId, CRuntimeClass* documentClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
};

PIXORIA_PLATFORM_END_EXPORTS
