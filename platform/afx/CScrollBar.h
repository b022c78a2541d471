// A scroll bar control, as WM_HSCROLL and WM_VSCROLL name the bar that sent them (null for a
// window's own bars). The control's operations come with the standard controls.
#pragma once

#include "CWnd.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)

public:
    CScrollBar() = default;
};

PIXORIA_PLATFORM_END_EXPORTS
