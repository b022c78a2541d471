// The DC of a window's paint: BeginPaint when made, EndPaint when destroyed.
#pragma once

#include "CDC.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)

public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd = nullptr;
};

PIXORIA_PLATFORM_END_EXPORTS
