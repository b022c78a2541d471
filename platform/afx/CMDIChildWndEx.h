// The MDI child frame of the extended framework.
#pragma once

#include "CMDIChildWnd.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CMDIChildWndEx : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CMDIChildWndEx)

public:
    CMDIChildWndEx() = default;
};

PIXORIA_PLATFORM_END_EXPORTS
