// The DC of a window's client area, released when destroyed.
#pragma once

#include "CDC.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)

public:
    // A null window: the screen.
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};

PIXORIA_PLATFORM_END_EXPORTS
