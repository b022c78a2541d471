// The frame of the extended framework; docking panes and bars attach to it (they come with the
// control bars).
#pragma once

#include "CFrameWnd.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CFrameWndEx : public CFrameWnd
{
    DECLARE_DYNCREATE(CFrameWndEx)

public:
    CFrameWndEx() = default;
};

PIXORIA_PLATFORM_END_EXPORTS
