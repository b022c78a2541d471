// The handle map of window objects and the framework's own window classes.
#pragma once

#include "CHandleMap.h"
#include "CWnd.h"

namespace PixoriaLib
{
namespace Afx
{
CHandleMap<HWND, CWnd>& WindowHandleMap();

enum class EFrameworkClass
{
    Plain,       // child windows and controls without a class of their own
    FrameOrView, // frames and views
    MdiFrame,    // MDI frames
    ControlBar   // bars
};
// The class name, the class registered on first use.
LPCWSTR FrameworkClassName(EFrameworkClass kind);
} // namespace Afx
} // namespace PixoriaLib
