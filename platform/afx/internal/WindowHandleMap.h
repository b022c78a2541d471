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

// The width and height of a creation rectangle; a rectangle that starts at CW_USEDEFAULT (the frames'
// rectDefault) asks for the default size.
inline int CreationWidth(const RECT& rect)
{
    return rect.left == CW_USEDEFAULT ? CW_USEDEFAULT
                                      : static_cast<int>(static_cast<long long>(rect.right) - rect.left);
}
inline int CreationHeight(const RECT& rect)
{
    return rect.left == CW_USEDEFAULT ? 0 : static_cast<int>(static_cast<long long>(rect.bottom) - rect.top);
}
} // namespace Afx
} // namespace PixoriaLib
