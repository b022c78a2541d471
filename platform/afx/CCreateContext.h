// What a frame needs to create its view: passed by document templates through LoadFrame and Create.
#pragma once

#include "CRuntimeClass.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CView;

struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

PIXORIA_PLATFORM_END_EXPORTS
