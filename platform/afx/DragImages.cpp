// The drag image of image lists: a pop-up window of the calling thread that shows the dragged image
// at the pointer (less its hot spot) while something is dragged.
#include <mutex>

#include "ImageLists.h"
#include "WinApi.h"

namespace
{
struct SDragImage
{
    HIMAGELIST list = nullptr; // a copy of the dragged image, owned by the drag
    POINT hotSpot{0, 0};
    HWND lock = nullptr;
    HWND window = nullptr;
    POINT position{0, 0}; // in the lock window's coordinates
    bool shown = false;
};

thread_local SDragImage t_drag;

LRESULT DragImageProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(message == WM_PAINT)
    {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        ImageList_Draw(t_drag.list, 0, dc, 0, 0, ILD_NORMAL);
        EndPaint(hwnd, &paint);
        return 0;
    }
    if(message == WM_NCHITTEST)
    {
        return HTTRANSPARENT;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LPCWSTR DragImageClass()
{
    static std::once_flag once;
    std::call_once(once, []() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DragImageProcedure;
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        windowClass.lpszClassName = L"PixoriaDragImage";
        RegisterClassExW(&windowClass);
    });
    return L"PixoriaDragImage";
}

// The screen point of a point of the lock window (its window rectangle's corner is the origin).
POINT ScreenPoint(HWND lock, int x, int y)
{
    RECT rect{0, 0, 0, 0};
    if(lock != nullptr && lock != GetDesktopWindow())
    {
        GetWindowRect(lock, &rect);
    }
    return POINT{rect.left + x, rect.top + y};
}

void PlaceDragWindow()
{
    if(t_drag.window == nullptr)
    {
        return;
    }
    const POINT screen = ScreenPoint(t_drag.lock, t_drag.position.x, t_drag.position.y);
    SetWindowPos(t_drag.window, HWND_TOPMOST, screen.x - t_drag.hotSpot.x, screen.y - t_drag.hotSpot.y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | (t_drag.shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}
} // namespace

BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotSpotX, int hotSpotY)
{
    ImageList_EndDrag();
    int width = 0;
    int height = 0;
    if(!ImageList_GetIconSize(list, &width, &height) || index < 0 || index >= ImageList_GetImageCount(list))
    {
        return FALSE;
    }
    HIMAGELIST copy = ImageList_Duplicate(list);
    if(copy == nullptr)
    {
        return FALSE;
    }
    ImageList_Copy(copy, 0, copy, index, ILCF_MOVE);
    ImageList_SetImageCount(copy, 1);
    t_drag.list = copy;
    t_drag.hotSpot = POINT{hotSpotX, hotSpotY};
    t_drag.window =
        CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT, DragImageClass(),
                        nullptr, WS_POPUP, 0, 0, width, height, nullptr, nullptr, nullptr, nullptr);
    return t_drag.window != nullptr ? TRUE : FALSE;
}

BOOL ImageList_DragEnter(HWND lock, int x, int y)
{
    if(t_drag.list == nullptr)
    {
        return FALSE;
    }
    t_drag.lock = lock;
    t_drag.position = POINT{x, y};
    t_drag.shown = true;
    PlaceDragWindow();
    return TRUE;
}

BOOL ImageList_DragMove(int x, int y)
{
    if(t_drag.list == nullptr)
    {
        return FALSE;
    }
    t_drag.position = POINT{x, y};
    PlaceDragWindow();
    return TRUE;
}

BOOL ImageList_DragShowNolock(BOOL show)
{
    if(t_drag.list == nullptr)
    {
        return FALSE;
    }
    t_drag.shown = show != FALSE;
    PlaceDragWindow();
    return TRUE;
}

BOOL ImageList_DragLeave(HWND)
{
    return ImageList_DragShowNolock(FALSE);
}

void ImageList_EndDrag()
{
    if(t_drag.window != nullptr)
    {
        DestroyWindow(t_drag.window);
    }
    if(t_drag.list != nullptr)
    {
        ImageList_Destroy(t_drag.list);
    }
    t_drag = SDragImage{};
}

HIMAGELIST ImageList_GetDragImage(POINT* position, POINT* hotSpot)
{
    if(position != nullptr)
    {
        *position = ScreenPoint(t_drag.lock, t_drag.position.x, t_drag.position.y);
    }
    if(hotSpot != nullptr)
    {
        *hotSpot = t_drag.hotSpot;
    }
    return t_drag.list;
}
