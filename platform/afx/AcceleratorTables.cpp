#include "AcceleratorTables.h"

#include <map>
#include <mutex>
#include <vector>

#include "AfxResources.h"
#include "WinApi.h"

namespace
{
struct SAcceleratorTables
{
    std::mutex mutex;
    std::map<HACCEL, std::vector<ACCEL>> tables;
    UINT_PTR next = 0x3A000;
};

SAcceleratorTables& Tables()
{
    static SAcceleratorTables tables;
    return tables;
}

bool KeyDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}
} // namespace

HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count)
{
    if(entries == nullptr || count <= 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    SAcceleratorTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    auto table = reinterpret_cast<HACCEL>(tables.next);
    tables.next += 4;
    tables.tables[table].assign(entries, entries + count);
    return table;
}

BOOL DestroyAcceleratorTable(HACCEL table)
{
    SAcceleratorTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    return tables.tables.erase(table) != 0 ? TRUE : FALSE;
}

int CopyAcceleratorTableW(HACCEL table, ACCEL* entries, int count)
{
    SAcceleratorTables& tables = Tables();
    std::lock_guard<std::mutex> lock(tables.mutex);
    auto found = tables.tables.find(table);
    if(found == tables.tables.end())
    {
        return 0;
    }
    if(entries == nullptr)
    {
        return static_cast<int>(found->second.size());
    }
    const int copied = std::min(count, static_cast<int>(found->second.size()));
    std::copy(found->second.begin(), found->second.begin() + copied, entries);
    return copied;
}

HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name)
{
    HRSRC resource = FindResourceW(instance, name, RT_ACCELERATOR);
    if(resource == nullptr)
    {
        return nullptr;
    }
    const auto* entries = static_cast<const ACCEL*>(LockResource(LoadResource(instance, resource)));
    return CreateAcceleratorTableW(entries, static_cast<int>(SizeofResource(instance, resource) / sizeof(ACCEL)));
}

int TranslateAcceleratorW(HWND hwnd, HACCEL table, MSG* message)
{
    if(hwnd == nullptr || message == nullptr)
    {
        return 0;
    }
    const UINT kind = message->message;
    const bool keyDown = kind == WM_KEYDOWN || kind == WM_SYSKEYDOWN;
    const bool character = kind == WM_CHAR || kind == WM_SYSCHAR;
    if(!keyDown && !character)
    {
        return 0;
    }
    std::vector<ACCEL> entries;
    {
        SAcceleratorTables& tables = Tables();
        std::lock_guard<std::mutex> lock(tables.mutex);
        auto found = tables.tables.find(table);
        if(found == tables.tables.end())
        {
            return 0;
        }
        entries = found->second;
    }
    const bool shift = KeyDown(VK_SHIFT);
    const bool control = KeyDown(VK_CONTROL);
    const bool alt = KeyDown(VK_MENU);
    for(const ACCEL& entry : entries)
    {
        const bool virtualKey = (entry.fVirt & FVIRTKEY) != 0;
        if(virtualKey != keyDown || entry.key != static_cast<WORD>(message->wParam))
        {
            continue;
        }
        // Characters carry their own shift state; virtual keys match the modifiers exactly.
        if(virtualKey && (shift != ((entry.fVirt & FSHIFT) != 0) || control != ((entry.fVirt & FCONTROL) != 0)))
        {
            continue;
        }
        if(alt != ((entry.fVirt & FALT) != 0))
        {
            continue;
        }
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        return 1;
    }
    return 0;
}
