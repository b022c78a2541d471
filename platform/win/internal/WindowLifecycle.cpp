// Window classes, creation, destruction and re-parenting.
#include <algorithm>
#include <cwctype>

#include "CWindowManager.h"
#include "CWindowSurface.h"
#include "IDisplayBackend.h"
#include "MenuInternals.h"
#include "SystemClasses.h"

using namespace PixoriaLib::Win;
namespace Backend = PixoriaLib::Backend;
namespace Draw = PixoriaLib::Draw;

namespace
{
ATOM g_nextClassAtom = 0xC100;

// The program's classes first, then (unless only those are asked for) the layer's own.
std::shared_ptr<SWindowClass> FindClassLocked(CWindowManager& manager, LPCWSTR name, bool programClassesOnly = false)
{
    if(name == nullptr)
    {
        return nullptr;
    }
    for(const std::shared_ptr<SWindowClass>& windowClass : manager.classes)
    {
        if(IS_INTRESOURCE(name) ? windowClass->atom == static_cast<ATOM>(reinterpret_cast<UINT_PTR>(name))
                                : SameClassName(windowClass->name, name))
        {
            return windowClass;
        }
    }
    return programClassesOnly ? nullptr : FindSystemClassLocked(manager, name);
}

PixoriaLib::Backend::SNativeWindowState NativeStateLocked(CWindowManager& manager, const SWindow& window)
{
    PixoriaLib::Backend::SNativeWindowState state;
    state.hwnd = window.handle;
    state.owner = window.owner;
    state.rect = window.rect;
    state.visible = (window.style & WS_VISIBLE) != 0;
    state.minimized = (window.style & WS_MINIMIZE) != 0;
    state.maximized = (window.style & WS_MAXIMIZE) != 0;
    state.topmost = (window.exStyle & WS_EX_TOPMOST) != 0;
    state.popup = (window.style & WS_POPUP) != 0;
    state.toolWindow = (window.exStyle & WS_EX_TOOLWINDOW) != 0;
    state.active = manager.foreground == window.handle;
    state.style = window.style;
    state.exStyle = window.exStyle;
    state.icon = window.bigIcon != nullptr ? window.bigIcon : (window.windowClass ? window.windowClass->icon : nullptr);
    state.smallIcon = window.smallIcon != nullptr ? window.smallIcon
                                                  : (window.windowClass && window.windowClass->smallIcon != nullptr
                                                         ? window.windowClass->smallIcon
                                                         : state.icon);
    state.title = window.text;
    return state;
}

// Inserts a new or re-parented window into its parent's z-order.
void InsertIntoParentLocked(CWindowManager& manager, SWindow& window, bool atBottom)
{
    SWindow* parent = manager.Find(window.parent);
    if(parent == nullptr)
    {
        return;
    }
    std::vector<HWND>& siblings = parent->children;
    if(atBottom)
    {
        siblings.push_back(window.handle);
        return;
    }
    auto position = siblings.begin();
    if(window.parent == manager.desktop && (window.exStyle & WS_EX_TOPMOST) == 0)
    {
        while(position != siblings.end())
        {
            SWindow* sibling = manager.Find(*position);
            if(sibling == nullptr || (sibling->exStyle & WS_EX_TOPMOST) == 0)
            {
                break;
            }
            ++position;
        }
    }
    siblings.insert(position, window.handle);
}

void RemoveFromParentLocked(CWindowManager& manager, SWindow& window)
{
    if(SWindow* parent = manager.Find(window.parent))
    {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window.handle), siblings.end());
    }
}

void CollectTreePreOrder(CWindowManager& manager, HWND hwnd, std::vector<HWND>& result)
{
    SWindow* window = manager.Find(hwnd);
    if(window == nullptr)
    {
        return;
    }
    result.push_back(hwnd);
    for(HWND child : window->children)
    {
        CollectTreePreOrder(manager, child, result);
    }
}

void FreeWindow(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    bool native = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        auto it = manager.windows.find(hwnd);
        if(it == manager.windows.end())
        {
            return;
        }
        SWindow& window = *it->second;
        native = window.native;
        RemoveFromParentLocked(manager, window);
        // Children that were not destroyed (never the case on this road) lose their parent.
        for(HWND child : window.children)
        {
            if(SWindow* orphan = manager.Find(child))
            {
                orphan->parent = manager.messageRoot;
            }
        }
        if(window.queue)
        {
            CThreadQueue& queue = *window.queue;
            auto& timers = queue.timers;
            timers.erase(
                std::remove_if(timers.begin(), timers.end(), [&](const STimer& timer) { return timer.hwnd == hwnd; }),
                timers.end());
            queue.paintWindows.erase(hwnd);
            queue.presentWindows.erase(hwnd);
            auto& posted = queue.posted;
            posted.erase(
                std::remove_if(posted.begin(), posted.end(), [&](const MSG& message) { return message.hwnd == hwnd; }),
                posted.end());
            auto& cooked = queue.cookedInput;
            cooked.erase(std::remove_if(cooked.begin(), cooked.end(),
                                        [&](const SCookedInput& input) { return input.message.hwnd == hwnd; }),
                         cooked.end());
            if(queue.focus == hwnd)
            {
                queue.focus = nullptr;
            }
            if(queue.active == hwnd)
            {
                queue.active = nullptr;
            }
            if(queue.capture == hwnd)
            {
                queue.capture = nullptr;
            }
        }
        for(auto& entry : manager.windows)
        {
            if(entry.second->owner == hwnd)
            {
                entry.second->owner = nullptr;
            }
            if(entry.second->lastFocus == hwnd)
            {
                entry.second->lastFocus = nullptr;
            }
        }
        if(manager.captureWindow == hwnd)
        {
            manager.captureWindow = nullptr;
        }
        if(manager.foreground == hwnd)
        {
            manager.foreground = nullptr;
        }
        if(manager.tracking.hwnd == hwnd)
        {
            manager.tracking = SMouseTracking();
        }
        if(manager.lastMouseWindow == hwnd)
        {
            manager.lastMouseWindow = nullptr;
        }
        if(window.windowClass)
        {
            --window.windowClass->windowCount;
        }
        // The window's menu bar goes with it.
        if(window.menu != nullptr)
        {
            DestroyMenuLocked(manager, window.menu);
        }
        manager.windows.erase(it);
    }
    if(native)
    {
        PixoriaLib::Backend::GetDisplayBackend().DestroyNativeWindow(hwnd);
    }
}

// The last steps of destruction, on the owning thread: WM_DESTROY from the top of the tree down,
// then WM_NCDESTROY from the leaves up, then the records go. Windows of other threads in the tree
// are destroyed on their own threads.
void DestroyTree(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::vector<HWND> tree;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        CollectTreePreOrder(manager, hwnd, tree);
    }
    const DWORD self = GetCurrentThreadId();
    std::vector<HWND> own;
    for(HWND window : tree)
    {
        DWORD owner = 0;
        bool ownedHere = false;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* record = manager.Find(window);
            if(record == nullptr || record->state == SWindow::EState::Destroying)
            {
                continue;
            }
            owner = record->threadId;
            ownedHere = owner == self;
            if(ownedHere)
            {
                record->state = SWindow::EState::Destroying;
            }
        }
        if(!ownedHere)
        {
            RunOnWindowThread(window, [window]() { DestroyTree(window); });
            continue;
        }
        own.push_back(window);
        // Focus and capture leave the window before it hears of its end.
        HWND lostFocus = nullptr;
        HWND lostCapture = nullptr;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            std::shared_ptr<CThreadQueue> queue = manager.CurrentQueueIfAny();
            if(queue && queue->focus == window)
            {
                lostFocus = window;
                queue->focus = nullptr;
            }
            if(queue && queue->capture == window)
            {
                lostCapture = window;
                queue->capture = nullptr;
                if(manager.captureWindow == window)
                {
                    manager.captureWindow = nullptr;
                }
            }
        }
        if(lostFocus != nullptr)
        {
            CallWindowProcedure(window, WM_KILLFOCUS, 0, 0);
        }
        if(lostCapture != nullptr)
        {
            // The display lets the pointer go as ReleaseCapture would.
            Backend::GetDisplayBackend().CaptureChanged(nullptr);
            CallWindowProcedure(window, WM_CAPTURECHANGED, 0, 0);
        }
        CallWindowProcedure(window, WM_DESTROY, 0, 0);
    }
    for(auto it = own.rbegin(); it != own.rend(); ++it)
    {
        CallWindowProcedure(*it, WM_NCDESTROY, 0, 0);
        FreeWindow(*it);
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
bool SameClassName(const std::wstring& first, LPCWSTR second)
{
    size_t i = 0;
    for(; second[i] != 0; ++i)
    {
        if(i >= first.size() ||
           std::towlower(static_cast<wint_t>(first[i])) != std::towlower(static_cast<wint_t>(second[i])))
        {
            return false;
        }
    }
    return i == first.size();
}

void DestroyThreadWindows(DWORD threadId)
{
    CWindowManager& manager = CWindowManager::Get();
    for(;;)
    {
        HWND next = nullptr;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            for(const auto& entry : manager.windows)
            {
                const SWindow& window = *entry.second;
                if(window.threadId != threadId || window.state != SWindow::EState::Alive)
                {
                    continue;
                }
                SWindow* parent = manager.Find(window.parent);
                if(parent == nullptr || manager.IsDesktopOrRoot(window.parent) || parent->threadId != threadId)
                {
                    next = window.handle;
                    break;
                }
            }
        }
        if(next == nullptr)
        {
            return;
        }
        DestroyWindow(next);
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(SWindow* stuck = manager.Find(next); stuck != nullptr && stuck->state == SWindow::EState::Alive)
        {
            stuck->state = SWindow::EState::Destroying;
        }
    }
}

void SyncNativeWindow(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    Backend::SNativeWindowState state;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr || !window->native)
        {
            return;
        }
        state = NativeStateLocked(manager, *window);
    }
    Backend::GetDisplayBackend().UpdateNativeWindow(state);
}
} // namespace Win
} // namespace PixoriaLib

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass)
{
    if(windowClass == nullptr || windowClass->lpszClassName == nullptr || windowClass->cbClsExtra < 0 ||
       windowClass->cbWndExtra < 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    if(FindClassLocked(manager, windowClass->lpszClassName, true))
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto record = std::make_shared<SWindowClass>();
    record->atom = g_nextClassAtom++;
    record->name =
        IS_INTRESOURCE(windowClass->lpszClassName) ? std::wstring() : std::wstring(windowClass->lpszClassName);
    record->style = windowClass->style;
    record->procedure = windowClass->lpfnWndProc;
    record->classExtraBytes = windowClass->cbClsExtra;
    record->windowExtraBytes = windowClass->cbWndExtra;
    record->instance = windowClass->hInstance;
    record->icon = windowClass->hIcon;
    record->smallIcon = windowClass->hIconSm;
    record->cursor = windowClass->hCursor;
    record->background = windowClass->hbrBackground;
    if(windowClass->lpszMenuName != nullptr && !IS_INTRESOURCE(windowClass->lpszMenuName))
    {
        record->menuName = windowClass->lpszMenuName;
    }
    record->classExtra.assign(static_cast<size_t>(windowClass->cbClsExtra), 0);
    manager.classes.push_back(record);
    return record->atom;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance)
{
    (void)instance;
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::shared_ptr<SWindowClass> record = FindClassLocked(manager, className, true);
    if(!record)
    {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if(record->windowCount > 0)
    {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    manager.classes.erase(std::remove(manager.classes.begin(), manager.classes.end(), record), manager.classes.end());
    return TRUE;
}

BOOL GetClassInfoExW(HINSTANCE instance, LPCWSTR className, WNDCLASSEXW* windowClass)
{
    (void)instance;
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    std::shared_ptr<SWindowClass> record = FindClassLocked(manager, className);
    if(!record || windowClass == nullptr)
    {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    windowClass->style = record->style;
    windowClass->lpfnWndProc = record->procedure;
    windowClass->cbClsExtra = record->classExtraBytes;
    windowClass->cbWndExtra = record->windowExtraBytes;
    windowClass->hInstance = record->instance;
    windowClass->hIcon = record->icon;
    windowClass->hIconSm = record->smallIcon;
    windowClass->hCursor = record->cursor;
    windowClass->hbrBackground = record->background;
    windowClass->lpszMenuName = nullptr;
    windowClass->lpszClassName = className;
    return record->atom;
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int bufferLength)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr || !window->windowClass || buffer == nullptr || bufferLength <= 0)
    {
        SetLastError(window == nullptr ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::wstring& name = window->windowClass->name;
    const int count = std::min(static_cast<int>(name.size()), bufferLength - 1);
    std::copy(name.begin(), name.begin() + count, buffer);
    buffer[count] = 0;
    return count;
}

ULONG_PTR GetClassLongPtrW(HWND hwnd, int index)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr || !window->windowClass)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const SWindowClass& record = *window->windowClass;
    switch(index)
    {
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(record.background);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(record.cursor);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(record.icon);
    case GCLP_HICONSM:
        return reinterpret_cast<ULONG_PTR>(record.smallIcon);
    case GCL_CBWNDEXTRA:
        return static_cast<ULONG_PTR>(record.windowExtraBytes);
    case GCL_CBCLSEXTRA:
        return static_cast<ULONG_PTR>(record.classExtraBytes);
    case GCLP_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(record.procedure);
    case GCL_STYLE:
        return record.style;
    case GCW_ATOM:
        return record.atom;
    default:
        if(index >= 0 && static_cast<size_t>(index) + sizeof(ULONG_PTR) <= record.classExtra.size())
        {
            ULONG_PTR value = 0;
            std::copy_n(record.classExtra.data() + index, sizeof(value), reinterpret_cast<BYTE*>(&value));
            return value;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

ULONG_PTR SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr || !window->windowClass)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    SWindowClass& record = *window->windowClass;
    ULONG_PTR previous = 0;
    switch(index)
    {
    case GCLP_HBRBACKGROUND:
        previous = reinterpret_cast<ULONG_PTR>(record.background);
        record.background = reinterpret_cast<HBRUSH>(value);
        return previous;
    case GCLP_HCURSOR:
        previous = reinterpret_cast<ULONG_PTR>(record.cursor);
        record.cursor = reinterpret_cast<HCURSOR>(value);
        return previous;
    case GCLP_HICON:
        previous = reinterpret_cast<ULONG_PTR>(record.icon);
        record.icon = reinterpret_cast<HICON>(value);
        return previous;
    case GCLP_HICONSM:
        previous = reinterpret_cast<ULONG_PTR>(record.smallIcon);
        record.smallIcon = reinterpret_cast<HICON>(value);
        return previous;
    case GCLP_WNDPROC:
        previous = reinterpret_cast<ULONG_PTR>(record.procedure);
        record.procedure = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GCL_STYLE:
        previous = record.style;
        record.style = static_cast<UINT>(value);
        return previous;
    default:
        if(index >= 0 && static_cast<size_t>(index) + sizeof(ULONG_PTR) <= record.classExtra.size())
        {
            std::copy_n(record.classExtra.data() + index, sizeof(previous), reinterpret_cast<BYTE*>(&previous));
            std::copy_n(reinterpret_cast<const BYTE*>(&value), sizeof(value), record.classExtra.data() + index);
            return previous;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parameter)
{
    CWindowManager& manager = CWindowManager::Get();
    const std::shared_ptr<CThreadQueue> queue = manager.CurrentQueue();
    const bool visible = (style & WS_VISIBLE) != 0;
    HWND hwnd = nullptr;
    bool topLevel = false;
    bool messageOnly = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        std::shared_ptr<SWindowClass> windowClass = FindClassLocked(manager, className);
        if(!windowClass)
        {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        HWND parentHandle = manager.desktop;
        HWND ownerHandle = nullptr;
        if(parent == HWND_MESSAGE)
        {
            parentHandle = manager.messageRoot;
            messageOnly = true;
        }
        else if((style & WS_CHILD) != 0 && parent != nullptr && parent != manager.desktop)
        {
            if(manager.FindUsable(parent) == nullptr)
            {
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return nullptr;
            }
            parentHandle = parent;
        }
        else if((style & WS_CHILD) != 0 && parent == nullptr)
        {
            SetLastError(ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        else if(parent != nullptr && parent != manager.desktop)
        {
            if(manager.FindUsable(parent) == nullptr)
            {
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return nullptr;
            }
            ownerHandle = TopLevelOf(manager, parent);
        }
        topLevel = parentHandle == manager.desktop;

        if(x == CW_USEDEFAULT)
        {
            x = 0;
            y = 0;
            if(topLevel && (style & WS_POPUP) == 0)
            {
                static int staggered = 0;
                x = 26 * (staggered % 8);
                y = 26 * (staggered % 8);
                ++staggered;
            }
        }
        if(width == CW_USEDEFAULT)
        {
            width = 0;
            height = 0;
            if(topLevel && (style & WS_POPUP) == 0)
            {
                width = 800;
                height = 600;
            }
        }
        width = std::max(width, 0);
        height = std::max(height, 0);

        auto window = std::make_unique<SWindow>();
        window->handle = manager.NewHandle();
        window->threadId = queue->threadId;
        window->queue = queue;
        window->windowClass = windowClass;
        window->parent = parentHandle;
        window->owner = ownerHandle;
        window->style = style & ~WS_VISIBLE;
        window->exStyle = exStyle;
        window->id = (style & WS_CHILD) != 0 ? reinterpret_cast<LONG_PTR>(menu) : 0;
        // A top-level window's menu argument is its menu bar.
        if(SMenu* bar = (style & WS_CHILD) == 0 ? FindMenuLocked(manager, menu) : nullptr)
        {
            window->menu = menu;
            bar->window = window->handle;
        }
        window->instance = instance;
        window->procedure = windowClass->procedure;
        window->rect = RECT{x, y, x + width, y + height};
        window->client = RECT{0, 0, width, height};
        window->normalRect = window->rect;
        window->extra.assign(static_cast<size_t>(windowClass->windowExtraBytes), 0);
        if(!messageOnly)
        {
            window->surface = std::make_shared<CWindowSurface>(window->handle);
        }
        ++windowClass->windowCount;
        hwnd = window->handle;
        SWindow& record = *window;
        manager.windows.emplace(hwnd, std::move(window));
        InsertIntoParentLocked(manager, record, !topLevel);
    }

    CREATESTRUCTW create{};
    create.lpCreateParams = parameter;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cx = width;
    create.cy = height;
    create.x = x;
    create.y = y;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;

    if(topLevel)
    {
        MINMAXINFO limits{};
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        limits.ptMaxSize = POINT{screenWidth, screenHeight};
        limits.ptMaxPosition = POINT{0, 0};
        limits.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
        limits.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
        CallWindowProcedure(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        if((style & WS_THICKFRAME) != 0 || (style & WS_CAPTION) == WS_CAPTION)
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            if(SWindow* window = manager.Find(hwnd))
            {
                const int clampedWidth = std::clamp(
                    width, static_cast<int>(limits.ptMinTrackSize.x),
                    std::max(static_cast<int>(limits.ptMinTrackSize.x), static_cast<int>(limits.ptMaxTrackSize.x)));
                const int clampedHeight = std::clamp(
                    height, static_cast<int>(limits.ptMinTrackSize.y),
                    std::max(static_cast<int>(limits.ptMinTrackSize.y), static_cast<int>(limits.ptMaxTrackSize.y)));
                window->rect.right = window->rect.left + clampedWidth;
                window->rect.bottom = window->rect.top + clampedHeight;
                window->normalRect = window->rect;
                create.cx = clampedWidth;
                create.cy = clampedHeight;
            }
        }
    }

    if(CallWindowProcedure(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == 0)
    {
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            if(SWindow* window = manager.Find(hwnd))
            {
                window->state = SWindow::EState::Destroying;
            }
        }
        CallWindowProcedure(hwnd, WM_NCDESTROY, 0, 0);
        FreeWindow(hwnd);
        return nullptr;
    }

    NCCALCSIZE_PARAMS calc{};
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.Find(hwnd);
        if(window == nullptr)
        {
            return nullptr;
        }
        calc.rgrc[0] = window->rect;
    }
    CallWindowProcedure(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc.rgrc[0]));
    Backend::SNativeWindowState nativeState;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.Find(hwnd);
        if(window == nullptr)
        {
            return nullptr;
        }
        window->client = calc.rgrc[0];
        OffsetRect(&window->client, -window->rect.left, -window->rect.top);
        window->state = SWindow::EState::Alive;
        if(window->surface)
        {
            window->surface->Resize(window->rect.right - window->rect.left, window->rect.bottom - window->rect.top);
        }
        if(topLevel)
        {
            window->native = true;
            nativeState = NativeStateLocked(manager, *window);
        }
    }
    if(topLevel)
    {
        Backend::GetDisplayBackend().CreateNativeWindow(nativeState);
    }

    if(CallWindowProcedure(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1)
    {
        DestroyWindow(hwnd);
        return nullptr;
    }

    RECT client{};
    RECT windowRect{};
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.Find(hwnd);
        if(window == nullptr)
        {
            return nullptr;
        }
        client = window->client;
        windowRect = window->rect;
    }
    CallWindowProcedure(
        hwnd, WM_SIZE, SIZE_RESTORED,
        MAKELPARAM(static_cast<WORD>(client.right - client.left), static_cast<WORD>(client.bottom - client.top)));
    CallWindowProcedure(hwnd, WM_MOVE, 0, MAKEPOINTLPARAM(windowRect.left + client.left, windowRect.top + client.top));

    if((style & WS_CHILD) != 0 && (exStyle & WS_EX_NOPARENTNOTIFY) == 0 && !topLevel && !messageOnly)
    {
        HWND notified = parent;
        while(notified != nullptr)
        {
            SendMessageW(notified, WM_PARENTNOTIFY,
                         MAKEWPARAM(WM_CREATE, static_cast<WORD>(reinterpret_cast<UINT_PTR>(menu))),
                         reinterpret_cast<LPARAM>(hwnd));
            if((GetWindowLongW(notified, GWL_STYLE) & WS_CHILD) == 0 ||
               (GetWindowLongW(notified, GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY) != 0)
            {
                break;
            }
            notified = GetParent(notified);
        }
    }

    if(visible && IsWindow(hwnd))
    {
        if((style & WS_MAXIMIZE) != 0)
        {
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        }
        else if((style & WS_MINIMIZE) != 0)
        {
            ShowWindow(hwnd, SW_SHOWMINIMIZED);
        }
        else
        {
            ShowWindow(hwnd, (topLevel && (exStyle & WS_EX_NOACTIVATE) == 0) ? SW_SHOW : SW_SHOWNA);
        }
    }
    return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::vector<HWND> owned;
    HWND parent = nullptr;
    bool notifyParent = false;
    LONG_PTR id = 0;
    bool visible = false;
    bool wasActive = false;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if(window->threadId != GetCurrentThreadId())
        {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if(window->state == SWindow::EState::Destroying)
        {
            return TRUE;
        }
        for(const auto& entry : manager.windows)
        {
            if(entry.second->owner == hwnd && entry.second->threadId == window->threadId &&
               entry.second->state == SWindow::EState::Alive)
            {
                owned.push_back(entry.first);
            }
        }
        parent = window->parent;
        notifyParent = (window->style & WS_CHILD) != 0 && (window->exStyle & WS_EX_NOPARENTNOTIFY) == 0 &&
                       !manager.IsDesktopOrRoot(parent);
        id = window->id;
        visible = (window->style & WS_VISIBLE) != 0;
        wasActive = window->queue && window->queue->active == hwnd;
    }
    for(HWND ownedWindow : owned)
    {
        DestroyWindow(ownedWindow);
    }
    if(notifyParent)
    {
        SendMessageW(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(id)),
                     reinterpret_cast<LPARAM>(hwnd));
    }
    if(visible)
    {
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if(wasActive)
    {
        // The next window of the thread, if any, becomes active.
        HWND next = nullptr;
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* desktop = manager.Find(manager.desktop);
            for(HWND candidate : desktop->children)
            {
                SWindow* window = manager.FindUsable(candidate);
                if(candidate != hwnd && window != nullptr && window->threadId == GetCurrentThreadId() &&
                   window->state == SWindow::EState::Alive && (window->style & WS_VISIBLE) != 0 &&
                   (window->style & WS_DISABLED) == 0)
                {
                    next = candidate;
                    break;
                }
            }
        }
        if(next != nullptr)
        {
            SetActiveWindowInternal(next, WA_ACTIVE);
        }
        else
        {
            SetActiveWindowInternal(nullptr, WA_INACTIVE);
        }
    }
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        if(SWindow* window = manager.Find(parent); window != nullptr && !manager.IsDesktopOrRoot(parent) && visible)
        {
            RequestPresentLocked(manager, parent);
        }
    }
    DestroyTree(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return manager.Find(hwnd) != nullptr && hwnd != manager.messageRoot ? TRUE : FALSE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.Find(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if(processId != nullptr)
    {
        *processId = GetCurrentProcessId();
    }
    return window->threadId;
}

HWND SetParent(HWND hwnd, HWND newParent)
{
    CWindowManager& manager = CWindowManager::Get();
    HWND previous = nullptr;
    bool becameTopLevel = false;
    bool leftTopLevel = false;
    Backend::SNativeWindowState nativeState;
    HWND oldTopLevel = nullptr;
    {
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr)
        {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        HWND target =
            newParent == nullptr ? manager.desktop : (newParent == HWND_MESSAGE ? manager.messageRoot : newParent);
        if(!manager.IsDesktopOrRoot(target))
        {
            if(manager.FindUsable(target) == nullptr || target == hwnd || IsDescendantLocked(manager, hwnd, target))
            {
                SetLastError(ERROR_INVALID_PARAMETER);
                return nullptr;
            }
        }
        previous = window->parent == manager.messageRoot ? HWND_MESSAGE : window->parent;
        oldTopLevel = TopLevelOf(manager, hwnd);
        if(window->parent == target)
        {
            return previous;
        }
        const bool wasTopLevel = window->parent == manager.desktop;
        RemoveFromParentLocked(manager, *window);
        window->parent = target;
        InsertIntoParentLocked(manager, *window, false);
        if(target == manager.desktop)
        {
            window->owner = nullptr;
        }
        becameTopLevel = !wasTopLevel && target == manager.desktop;
        leftTopLevel = wasTopLevel && target != manager.desktop;
        if(becameTopLevel)
        {
            window->native = true;
            nativeState = NativeStateLocked(manager, *window);
        }
        if(leftTopLevel)
        {
            window->native = false;
        }
        if(!window->surface && target != manager.messageRoot)
        {
            window->surface = std::make_shared<CWindowSurface>(hwnd);
            window->surface->Resize(window->rect.right - window->rect.left, window->rect.bottom - window->rect.top);
        }
        InvalidateLocked(manager, *window,
                         Draw::CRectRegion(RECT{0, 0, window->client.right - window->client.left,
                                                window->client.bottom - window->client.top}),
                         true);
        window->frameDirty = true;
        if(oldTopLevel != hwnd && oldTopLevel != nullptr)
        {
            RequestPresentLocked(manager, oldTopLevel);
        }
        RequestPresentLocked(manager, hwnd);
    }
    if(becameTopLevel)
    {
        Backend::GetDisplayBackend().CreateNativeWindow(nativeState);
    }
    if(leftTopLevel)
    {
        Backend::GetDisplayBackend().DestroyNativeWindow(hwnd);
    }
    return previous;
}
