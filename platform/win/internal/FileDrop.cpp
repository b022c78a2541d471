// Dropped files: the HDROP block, the drop target search and WM_DROPFILES.
#include <algorithm>
#include <cstring>

#include "CWindowManager.h"
#include "IDisplayBackend.h"

using namespace PixoriaLib::Win;

namespace
{
// The names of a drop, read from its block; false when the block is not a drop.
bool ReadDrop(HDROP drop, std::vector<std::wstring>& names, DROPFILES* header)
{
    auto memory = reinterpret_cast<HGLOBAL>(drop);
    const SIZE_T size = GlobalSize(memory);
    if(drop == nullptr || size < sizeof(DROPFILES))
    {
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(memory));
    if(bytes == nullptr)
    {
        return false;
    }
    DROPFILES info{};
    std::memcpy(&info, bytes, sizeof(info));
    bool valid = info.pFiles >= sizeof(DROPFILES) && info.pFiles <= size && info.fWide != FALSE;
    if(valid)
    {
        const size_t count = (size - info.pFiles) / sizeof(wchar_t);
        std::wstring text(count, L'\0');
        std::memcpy(text.data(), bytes + info.pFiles, count * sizeof(wchar_t));
        size_t position = 0;
        while(position < text.size() && text[position] != 0)
        {
            const size_t end = text.find(L'\0', position);
            if(end == std::wstring::npos)
            {
                valid = false;
                break;
            }
            names.push_back(text.substr(position, end - position));
            position = end + 1;
        }
    }
    GlobalUnlock(memory);
    if(header != nullptr)
    {
        *header = info;
    }
    return valid;
}

HWND DropTargetLocked(CWindowManager& manager, HWND topLevel, POINT screen)
{
    SWindow* top = manager.FindUsable(topLevel);
    if(top == nullptr || (top->style & WS_VISIBLE) == 0)
    {
        return nullptr;
    }
    const RECT rect = WindowRectOnScreen(manager, *top);
    if(!PtInRect(&rect, screen))
    {
        return nullptr;
    }
    HWND candidate = DeepestWindowAtLocked(manager, topLevel, screen);
    while(candidate != nullptr && !manager.IsDesktopOrRoot(candidate))
    {
        SWindow* window = manager.FindUsable(candidate);
        if(window == nullptr)
        {
            return nullptr;
        }
        if((window->exStyle & WS_EX_ACCEPTFILES) != 0)
        {
            return (window->style & WS_DISABLED) == 0 ? candidate : nullptr;
        }
        if(candidate == topLevel)
        {
            break;
        }
        candidate = window->parent;
    }
    return nullptr;
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
HWND FindFileDropTarget(HWND topLevel, POINT screen)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    return DropTargetLocked(manager, topLevel, screen);
}

bool DeliverFileDrop(HWND topLevel, POINT screen, const std::vector<std::wstring>& paths)
{
    HWND target = nullptr;
    POINT client{0, 0};
    bool nonClient = false;
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        target = DropTargetLocked(manager, topLevel, screen);
        SWindow* window = manager.FindUsable(target);
        if(window == nullptr)
        {
            return false;
        }
        const POINT origin = ClientOriginOnScreen(manager, *window);
        client = POINT{screen.x - origin.x, screen.y - origin.y};
        const RECT clientRect{0, 0, window->client.right - window->client.left,
                              window->client.bottom - window->client.top};
        nonClient = !PtInRect(&clientRect, client);
    }
    std::wstring list;
    for(const std::wstring& path : paths)
    {
        if(!path.empty() && path.find(L'\0') == std::wstring::npos)
        {
            list += path;
            list.push_back(L'\0');
        }
    }
    if(list.empty())
    {
        return false;
    }
    list.push_back(L'\0');
    const SIZE_T size = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    if(memory == nullptr)
    {
        return false;
    }
    auto* bytes = static_cast<std::uint8_t*>(GlobalLock(memory));
    DROPFILES header{};
    header.pFiles = sizeof(DROPFILES);
    header.pt = client;
    header.fNC = nonClient ? TRUE : FALSE;
    header.fWide = TRUE;
    std::memcpy(bytes, &header, sizeof(header));
    std::memcpy(bytes + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    if(!PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0))
    {
        GlobalFree(memory);
        return false;
    }
    return true;
}
} // namespace Win
} // namespace PixoriaLib

void DragAcceptFiles(HWND hwnd, BOOL accept)
{
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    const LONG_PTR wanted = accept ? (style | WS_EX_ACCEPTFILES) : (style & ~static_cast<LONG_PTR>(WS_EX_ACCEPTFILES));
    if(IsWindow(hwnd) && wanted != style)
    {
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, wanted);
    }
}

UINT DragQueryFileW(HDROP drop, UINT index, LPWSTR buffer, UINT bufferLength)
{
    std::vector<std::wstring> names;
    if(!ReadDrop(drop, names, nullptr))
    {
        return 0;
    }
    if(index == 0xFFFFFFFFu)
    {
        return static_cast<UINT>(names.size());
    }
    if(index >= names.size())
    {
        return 0;
    }
    const std::wstring& name = names[index];
    if(buffer == nullptr)
    {
        return static_cast<UINT>(name.size());
    }
    if(bufferLength == 0)
    {
        return 0;
    }
    const size_t count = std::min(name.size(), static_cast<size_t>(bufferLength) - 1);
    std::copy_n(name.begin(), count, buffer);
    buffer[count] = 0;
    return static_cast<UINT>(count);
}

BOOL DragQueryPoint(HDROP drop, POINT* point)
{
    std::vector<std::wstring> names;
    DROPFILES header{};
    if(!ReadDrop(drop, names, &header))
    {
        return FALSE;
    }
    if(point != nullptr)
    {
        *point = header.pt;
    }
    return header.fNC ? FALSE : TRUE;
}

void DragFinish(HDROP drop)
{
    if(drop != nullptr)
    {
        GlobalFree(reinterpret_cast<HGLOBAL>(drop));
    }
}
