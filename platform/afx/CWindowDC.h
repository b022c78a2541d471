// The DC of a whole window (frame included), released when destroyed.
#pragma once

#include "CDC.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)

public:
    explicit CWindowDC(CWnd* window);
    ~CWindowDC() override;

protected:
    HWND m_hWnd = nullptr;
};

PIXORIA_PLATFORM_END_EXPORTS
