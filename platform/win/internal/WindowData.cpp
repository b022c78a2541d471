// Window text, window data, properties and the subclass chain.
#include <algorithm>
#include <cstring>

#include "CWindowManager.h"

using namespace PixoriaLib::Win;

namespace
{
std::wstring PropertyKey(LPCWSTR name)
{
    if(IS_INTRESOURCE(name))
    {
        return std::wstring(1, static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(name)));
    }
    return std::wstring(name);
}
bool SameProperty(const std::wstring& stored, LPCWSTR name)
{
    return stored == PropertyKey(name);
}
} // namespace

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text)
{
    if(!IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text == nullptr ? L"" : text)) != 0 ? TRUE
                                                                                                          : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int bufferLength)
{
    if(buffer == nullptr || bufferLength <= 0)
    {
        return 0;
    }
    buffer[0] = 0;
    if(!IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(
        SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(bufferLength), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd)
{
    if(!IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return static_cast<int>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch(index)
    {
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(manager.IsDesktopOrRoot(window->parent) ? window->owner : window->parent);
    case GWLP_ID:
        return window->id;
    case GWLP_USERDATA:
        return window->userData;
    default:
        if(index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= window->extra.size())
        {
            LONG_PTR value = 0;
            std::memcpy(&value, window->extra.data() + index, sizeof(value));
            return value;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value)
{
    CWindowManager& manager = CWindowManager::Get();
    if(index == GWL_STYLE || index == GWL_EXSTYLE)
    {
        STYLESTRUCT change{};
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.FindUsable(hwnd);
            if(window == nullptr)
            {
                SetLastError(ERROR_INVALID_WINDOW_HANDLE);
                return 0;
            }
            change.styleOld = index == GWL_STYLE ? window->style : window->exStyle;
        }
        change.styleNew = static_cast<DWORD>(value);
        SendMessageW(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
        {
            std::lock_guard<std::mutex> lock(manager.mutex);
            SWindow* window = manager.FindUsable(hwnd);
            if(window == nullptr)
            {
                return 0;
            }
            if(index == GWL_STYLE)
            {
                // Visibility changes only through ShowWindow and SetWindowPos.
                window->style = (change.styleNew & ~WS_VISIBLE) | (window->style & WS_VISIBLE);
            }
            else
            {
                window->exStyle = change.styleNew;
            }
        }
        SendMessageW(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
        return static_cast<LONG_PTR>(change.styleOld);
    }
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    LONG_PTR previous = 0;
    switch(index)
    {
    case GWLP_WNDPROC:
        previous = reinterpret_cast<LONG_PTR>(window->procedure);
        window->procedure = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GWLP_HINSTANCE:
        previous = reinterpret_cast<LONG_PTR>(window->instance);
        window->instance = reinterpret_cast<HINSTANCE>(value);
        return previous;
    case GWLP_HWNDPARENT:
        previous = reinterpret_cast<LONG_PTR>(window->owner);
        if(manager.IsDesktopOrRoot(window->parent))
        {
            window->owner = reinterpret_cast<HWND>(value);
        }
        return previous;
    case GWLP_ID:
        previous = window->id;
        window->id = value;
        return previous;
    case GWLP_USERDATA:
        previous = window->userData;
        window->userData = value;
        return previous;
    default:
        if(index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= window->extra.size())
        {
            std::memcpy(&previous, window->extra.data() + index, sizeof(previous));
            std::memcpy(window->extra.data() + index, &value, sizeof(value));
            return previous;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG GetWindowLongW(HWND hwnd, int index)
{
    return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value)
{
    if(index == GWL_STYLE || index == GWL_EXSTYLE)
    {
        return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, static_cast<LONG_PTR>(static_cast<DWORD>(value))));
    }
    return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, value));
}

BOOL SetPropW(HWND hwnd, LPCWSTR name, HANDLE data)
{
    if(name == nullptr)
    {
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    for(auto& property : window->properties)
    {
        if(SameProperty(property.first, name))
        {
            property.second = data;
            return TRUE;
        }
    }
    window->properties.emplace_back(PropertyKey(name), data);
    return TRUE;
}

HANDLE GetPropW(HWND hwnd, LPCWSTR name)
{
    if(name == nullptr)
    {
        return nullptr;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        return nullptr;
    }
    for(const auto& property : window->properties)
    {
        if(SameProperty(property.first, name))
        {
            return property.second;
        }
    }
    return nullptr;
}

HANDLE RemovePropW(HWND hwnd, LPCWSTR name)
{
    if(name == nullptr)
    {
        return nullptr;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        return nullptr;
    }
    for(auto it = window->properties.begin(); it != window->properties.end(); ++it)
    {
        if(SameProperty(it->first, name))
        {
            HANDLE data = it->second;
            window->properties.erase(it);
            return data;
        }
    }
    return nullptr;
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(procedure == nullptr)
    {
        return 0;
    }
    return procedure(hwnd, message, wParam, lParam);
}

BOOL SetWindowSubclass(HWND hwnd, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR refData)
{
    if(procedure == nullptr)
    {
        return FALSE;
    }
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr || window->threadId != GetCurrentThreadId())
    {
        return FALSE;
    }
    for(SSubclass& subclass : window->subclasses)
    {
        if(subclass.procedure == procedure && subclass.id == id)
        {
            subclass.refData = refData;
            return TRUE;
        }
    }
    window->subclasses.push_back(SSubclass{procedure, id, refData});
    return TRUE;
}

BOOL GetWindowSubclass(HWND hwnd, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR* refData)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        return FALSE;
    }
    for(const SSubclass& subclass : window->subclasses)
    {
        if(subclass.procedure == procedure && subclass.id == id)
        {
            if(refData != nullptr)
            {
                *refData = subclass.refData;
            }
            return TRUE;
        }
    }
    return FALSE;
}

BOOL RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC procedure, UINT_PTR id)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SWindow* window = manager.FindUsable(hwnd);
    if(window == nullptr)
    {
        return FALSE;
    }
    auto& chain = window->subclasses;
    auto it = std::find_if(chain.begin(), chain.end(), [&](const SSubclass& subclass) {
        return subclass.procedure == procedure && subclass.id == id;
    });
    if(it == chain.end())
    {
        return FALSE;
    }
    chain.erase(it);
    return TRUE;
}
