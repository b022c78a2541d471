// Global memory blocks and the process-wide clipboard.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "IDisplayBackend.h"
#include "WinApi.h"

namespace PixoriaLib
{
namespace Win
{
UINT RegisterAtom(LPCWSTR name);
UINT FindAtom(LPCWSTR name);
bool AtomName(UINT atom, std::wstring& name);
} // namespace Win
} // namespace PixoriaLib

using namespace PixoriaLib::Win;

namespace
{
struct SBlock
{
    void* data = nullptr;
    SIZE_T size = 0;
    int locks = 0;
    bool fixed = false;
};

struct SGlobalMemory
{
    std::mutex mutex;
    std::map<HGLOBAL, SBlock> blocks;
};

SGlobalMemory& Memory()
{
    static SGlobalMemory* memory = new SGlobalMemory();
    return *memory;
}

struct SClipboard
{
    std::mutex mutex;
    DWORD openThread = 0;
    HWND openWindow = nullptr;
    HWND owner = nullptr;
    std::vector<std::pair<UINT, HANDLE>> items;
    DWORD sequence = 1;
    bool changed = false;
    std::set<HWND> listeners;
};

SClipboard& Clipboard()
{
    static SClipboard* clipboard = new SClipboard();
    return *clipboard;
}

void ReleaseData(UINT format, HANDLE data)
{
    if(data == nullptr)
    {
        return;
    }
    if(format == CF_BITMAP)
    {
        DeleteObject(data);
    }
    else
    {
        GlobalFree(data);
    }
}

bool OpenedByCaller(const SClipboard& clipboard)
{
    return clipboard.openThread == GetCurrentThreadId();
}

HGLOBAL CopyToBlock(const void* bytes, SIZE_T size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if(block != nullptr && size > 0)
    {
        std::memcpy(GlobalLock(block), bytes, size);
        GlobalUnlock(block);
    }
    return block;
}

// A packed DIB (header, colour table or masks, rows) as a bitmap. Null when the block is too short
// for what its header says or the drawing layer cannot read its pixel layout.
HBITMAP PackedDibToBitmap(HGLOBAL block)
{
    const SIZE_T size = GlobalSize(block);
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(block));
    if(bytes == nullptr)
    {
        return nullptr;
    }
    HBITMAP bitmap = nullptr;
    BITMAPINFOHEADER header{};
    if(size >= sizeof(header))
    {
        std::memcpy(&header, bytes, sizeof(header));
    }
    const long long width = header.biWidth;
    const long long height = header.biHeight < 0 ? -static_cast<long long>(header.biHeight) : header.biHeight;
    if(header.biSize >= sizeof(header) && header.biSize <= size && width > 0 && height > 0 && header.biBitCount > 0 &&
       header.biBitCount <= 32)
    {
        unsigned long long tableBytes = 0;
        if(header.biBitCount <= 8)
        {
            tableBytes = 4ull * (header.biClrUsed != 0 ? header.biClrUsed : (1ull << header.biBitCount));
        }
        else if(header.biCompression == BI_BITFIELDS && header.biSize == sizeof(header))
        {
            tableBytes = 12;
        }
        const unsigned long long rowBytes =
            ((static_cast<unsigned long long>(width) * header.biBitCount + 31) / 32) * 4;
        const unsigned long long needed =
            header.biSize + tableBytes + rowBytes * static_cast<unsigned long long>(height);
        if(header.biClrUsed <= 65536 && needed <= size && width <= 0x7FFFFFFF && height <= 0x7FFFFFFF)
        {
            bitmap = CreateCompatibleBitmap(nullptr, static_cast<int>(width), static_cast<int>(height));
            const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes);
            if(bitmap != nullptr && SetDIBits(nullptr, bitmap, 0, static_cast<UINT>(height),
                                              bytes + header.biSize + tableBytes, info, DIB_RGB_COLORS) == 0)
            {
                DeleteObject(bitmap);
                bitmap = nullptr;
            }
        }
    }
    GlobalUnlock(block);
    return bitmap;
}

void NotifyChange(DWORD sequence, const std::vector<HWND>& listeners)
{
    for(HWND listener : listeners)
    {
        PostMessageW(listener, WM_CLIPBOARDUPDATE, 0, 0);
    }
    PixoriaLib::Backend::GetDisplayBackend().ClipboardChanged(sequence);
}
} // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes)
{
    void* data =
        (flags & GMEM_ZEROINIT) != 0 ? std::calloc(bytes == 0 ? 1 : bytes, 1) : std::malloc(bytes == 0 ? 1 : bytes);
    if(data == nullptr)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    SGlobalMemory& memory = Memory();
    std::lock_guard<std::mutex> lock(memory.mutex);
    const bool fixed = (flags & GMEM_MOVEABLE) == 0;
    // A fixed block's handle is its address; a movable one gets a handle of its own.
    HGLOBAL handle = fixed ? data : static_cast<HGLOBAL>(new char);
    memory.blocks[handle] = SBlock{data, bytes, 0, fixed};
    return handle;
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, SIZE_T bytes, UINT flags)
{
    SGlobalMemory& memory = Memory();
    std::lock_guard<std::mutex> lock(memory.mutex);
    auto it = memory.blocks.find(handle);
    if(it == memory.blocks.end() || it->second.fixed || it->second.locks > 0)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    void* data = std::realloc(it->second.data, bytes == 0 ? 1 : bytes);
    if(data == nullptr)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if((flags & GMEM_ZEROINIT) != 0 && bytes > it->second.size)
    {
        std::memset(static_cast<char*>(data) + it->second.size, 0, bytes - it->second.size);
    }
    it->second.data = data;
    it->second.size = bytes;
    return handle;
}

LPVOID GlobalLock(HGLOBAL handle)
{
    SGlobalMemory& memory = Memory();
    std::lock_guard<std::mutex> lock(memory.mutex);
    auto it = memory.blocks.find(handle);
    if(it == memory.blocks.end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    ++it->second.locks;
    return it->second.data;
}

BOOL GlobalUnlock(HGLOBAL handle)
{
    SGlobalMemory& memory = Memory();
    std::lock_guard<std::mutex> lock(memory.mutex);
    auto it = memory.blocks.find(handle);
    if(it == memory.blocks.end() || it->second.locks == 0)
    {
        return FALSE;
    }
    --it->second.locks;
    return it->second.locks > 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL handle)
{
    SGlobalMemory& memory = Memory();
    std::lock_guard<std::mutex> lock(memory.mutex);
    auto it = memory.blocks.find(handle);
    return it == memory.blocks.end() ? 0 : it->second.size;
}

HGLOBAL GlobalFree(HGLOBAL handle)
{
    if(handle == nullptr)
    {
        return nullptr;
    }
    SGlobalMemory& memory = Memory();
    std::lock_guard<std::mutex> lock(memory.mutex);
    auto it = memory.blocks.find(handle);
    if(it == memory.blocks.end())
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return handle;
    }
    std::free(it->second.data);
    if(!it->second.fixed)
    {
        delete static_cast<char*>(handle);
    }
    memory.blocks.erase(it);
    return nullptr;
}

BOOL OpenClipboard(HWND owner)
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    if(clipboard.openThread != 0 && clipboard.openThread != GetCurrentThreadId())
    {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    clipboard.openThread = GetCurrentThreadId();
    clipboard.openWindow = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    SClipboard& clipboard = Clipboard();
    DWORD sequence = 0;
    std::vector<HWND> listeners;
    {
        std::lock_guard<std::mutex> lock(clipboard.mutex);
        if(!OpenedByCaller(clipboard))
        {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return FALSE;
        }
        clipboard.openThread = 0;
        clipboard.openWindow = nullptr;
        if(!clipboard.changed)
        {
            return TRUE;
        }
        clipboard.changed = false;
        sequence = clipboard.sequence;
        listeners.assign(clipboard.listeners.begin(), clipboard.listeners.end());
    }
    NotifyChange(sequence, listeners);
    return TRUE;
}

BOOL EmptyClipboard()
{
    SClipboard& clipboard = Clipboard();
    std::vector<std::pair<UINT, HANDLE>> released;
    HWND previousOwner = nullptr;
    HWND newOwner = nullptr;
    {
        std::lock_guard<std::mutex> lock(clipboard.mutex);
        if(!OpenedByCaller(clipboard))
        {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return FALSE;
        }
        released.swap(clipboard.items);
        previousOwner = clipboard.owner;
        clipboard.owner = clipboard.openWindow;
        newOwner = clipboard.owner;
        ++clipboard.sequence;
        clipboard.changed = true;
    }
    if(previousOwner != nullptr && previousOwner != newOwner && IsWindow(previousOwner))
    {
        SendMessageW(previousOwner, WM_DESTROYCLIPBOARD, 0, 0);
    }
    for(const auto& item : released)
    {
        ReleaseData(item.first, item.second);
    }
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    SClipboard& clipboard = Clipboard();
    HANDLE previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(clipboard.mutex);
        if(!OpenedByCaller(clipboard))
        {
            SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
            return nullptr;
        }
        if(format == 0 || data == nullptr)
        {
            // Rendering on request is not offered: the data must be given now.
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        auto it = std::find_if(clipboard.items.begin(), clipboard.items.end(),
                               [format](const auto& item) { return item.first == format; });
        if(it != clipboard.items.end())
        {
            previous = it->second;
            it->second = data;
        }
        else
        {
            clipboard.items.emplace_back(format, data);
        }
        ++clipboard.sequence;
        clipboard.changed = true;
    }
    if(previous != data)
    {
        ReleaseData(format, previous);
    }
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    if(!OpenedByCaller(clipboard))
    {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    for(const auto& item : clipboard.items)
    {
        if(item.first == format)
        {
            return item.second;
        }
    }
    // Plain text is offered as wide text and the other way round.
    const UINT other = format == CF_TEXT ? CF_UNICODETEXT : (format == CF_UNICODETEXT ? CF_TEXT : 0);
    for(const auto& item : clipboard.items)
    {
        if(other == 0 || item.first != other)
        {
            continue;
        }
        const SIZE_T size = GlobalSize(item.second);
        const void* bytes = GlobalLock(item.second);
        HGLOBAL converted = nullptr;
        if(format == CF_TEXT)
        {
            const auto* wide = static_cast<const wchar_t*>(bytes);
            std::string narrow;
            for(SIZE_T i = 0; i < size / sizeof(wchar_t) && wide[i] != 0; ++i)
            {
                narrow.push_back(wide[i] < 0x100 ? static_cast<char>(wide[i]) : '?');
            }
            converted = CopyToBlock(narrow.c_str(), narrow.size() + 1);
        }
        else
        {
            const auto* narrow = static_cast<const unsigned char*>(bytes);
            std::wstring wide;
            for(SIZE_T i = 0; i < size && narrow[i] != 0; ++i)
            {
                wide.push_back(static_cast<wchar_t>(narrow[i]));
            }
            converted = CopyToBlock(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
        }
        GlobalUnlock(item.second);
        if(converted != nullptr)
        {
            clipboard.items.emplace_back(format, converted);
        }
        return converted;
    }
    if(format == CF_BITMAP)
    {
        // A device-independent picture is offered as a bitmap too, made on first request and kept
        // with the clipboard's other contents.
        for(const auto& item : clipboard.items)
        {
            if(item.first != CF_DIB)
            {
                continue;
            }
            HBITMAP bitmap = PackedDibToBitmap(item.second);
            if(bitmap != nullptr)
            {
                clipboard.items.emplace_back(CF_BITMAP, bitmap);
            }
            return bitmap;
        }
    }
    return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    for(const auto& item : clipboard.items)
    {
        if(item.first == format || (format == CF_TEXT && item.first == CF_UNICODETEXT) ||
           (format == CF_UNICODETEXT && item.first == CF_TEXT) || (format == CF_BITMAP && item.first == CF_DIB))
        {
            return TRUE;
        }
    }
    return FALSE;
}

int CountClipboardFormats()
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    return static_cast<int>(clipboard.items.size());
}

UINT EnumClipboardFormats(UINT format)
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    if(!OpenedByCaller(clipboard))
    {
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
        return 0;
    }
    SetLastError(ERROR_SUCCESS);
    if(format == 0)
    {
        return clipboard.items.empty() ? 0 : clipboard.items.front().first;
    }
    for(size_t i = 0; i + 1 < clipboard.items.size(); ++i)
    {
        if(clipboard.items[i].first == format)
        {
            return clipboard.items[i + 1].first;
        }
    }
    return 0;
}

UINT RegisterClipboardFormatW(LPCWSTR name)
{
    return RegisterAtom(name);
}

int GetClipboardFormatNameW(UINT format, LPWSTR buffer, int bufferLength)
{
    std::wstring name;
    if(buffer == nullptr || bufferLength <= 0 || !AtomName(format, name))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int count = std::min(static_cast<int>(name.size()), bufferLength - 1);
    std::copy_n(name.begin(), count, buffer);
    buffer[count] = 0;
    return count;
}

DWORD GetClipboardSequenceNumber()
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    return clipboard.sequence;
}

HWND GetClipboardOwner()
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    return clipboard.owner;
}

HWND GetOpenClipboardWindow()
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    return clipboard.openThread != 0 ? clipboard.openWindow : nullptr;
}

BOOL AddClipboardFormatListener(HWND hwnd)
{
    if(!IsWindow(hwnd))
    {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    clipboard.listeners.insert(hwnd);
    return TRUE;
}

BOOL RemoveClipboardFormatListener(HWND hwnd)
{
    SClipboard& clipboard = Clipboard();
    std::lock_guard<std::mutex> lock(clipboard.mutex);
    return clipboard.listeners.erase(hwnd) > 0 ? TRUE : FALSE;
}

namespace PixoriaLib
{
namespace Win
{
namespace
{
// A bitmap as a packed DIB: a BITMAPINFOHEADER and 24-bit bottom-up rows. Empty when it cannot be read.
std::vector<std::uint8_t> BitmapToPackedDib(HBITMAP bitmap)
{
    BITMAP info{};
    if(GetObjectW(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
    {
        return {};
    }
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = info.bmWidth;
    request.bmiHeader.biHeight = info.bmHeight;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 24;
    request.bmiHeader.biCompression = BI_RGB;
    const size_t rowBytes = ((static_cast<size_t>(info.bmWidth) * 3 + 3) / 4) * 4;
    request.bmiHeader.biSizeImage = static_cast<DWORD>(rowBytes * static_cast<size_t>(info.bmHeight));
    std::vector<std::uint8_t> dib(sizeof(BITMAPINFOHEADER) + request.bmiHeader.biSizeImage);
    if(GetDIBits(nullptr, bitmap, 0, static_cast<UINT>(info.bmHeight), dib.data() + sizeof(BITMAPINFOHEADER), &request,
                 DIB_RGB_COLORS) != info.bmHeight)
    {
        return {};
    }
    std::memcpy(dib.data(), &request.bmiHeader, sizeof(BITMAPINFOHEADER));
    return dib;
}
} // namespace

std::vector<SClipboardItem> ReadClipboardContents()
{
    std::vector<std::pair<UINT, HANDLE>> items;
    {
        SClipboard& clipboard = Clipboard();
        std::lock_guard<std::mutex> lock(clipboard.mutex);
        items = clipboard.items;
    }
    std::vector<SClipboardItem> result;
    const bool haveDib = std::any_of(items.begin(), items.end(), [](const std::pair<UINT, HANDLE>& item) {
        return item.first == CF_DIB || item.first == CF_DIBV5;
    });
    for(const auto& item : items)
    {
        if(item.first == CF_BITMAP)
        {
            // Other programs know no bitmap handles: a bitmap alone travels as a device-independent one.
            if(!haveDib)
            {
                std::vector<std::uint8_t> dib = BitmapToPackedDib(static_cast<HBITMAP>(item.second));
                if(!dib.empty())
                {
                    result.push_back(SClipboardItem{CF_DIB, std::wstring(), std::move(dib)});
                }
            }
            continue;
        }
        SClipboardItem copy;
        copy.format = item.first;
        AtomName(item.first, copy.formatName);
        const SIZE_T size = GlobalSize(item.second);
        if(const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(item.second)))
        {
            copy.bytes.assign(bytes, bytes + size);
            GlobalUnlock(item.second);
        }
        result.push_back(std::move(copy));
    }
    return result;
}

UINT FindRegisteredClipboardFormat(const std::wstring& name)
{
    return FindAtom(name.c_str());
}

void ReplaceClipboardContents(const std::vector<SClipboardItem>& items)
{
    SClipboard& clipboard = Clipboard();
    std::vector<std::pair<UINT, HANDLE>> released;
    std::vector<HWND> listeners;
    {
        std::lock_guard<std::mutex> lock(clipboard.mutex);
        released.swap(clipboard.items);
        for(const SClipboardItem& item : items)
        {
            const UINT format = item.formatName.empty() ? item.format : RegisterAtom(item.formatName.c_str());
            if(HGLOBAL block = CopyToBlock(item.bytes.data(), item.bytes.size()))
            {
                clipboard.items.emplace_back(format, block);
            }
        }
        clipboard.owner = nullptr;
        ++clipboard.sequence;
        listeners.assign(clipboard.listeners.begin(), clipboard.listeners.end());
    }
    for(const auto& item : released)
    {
        ReleaseData(item.first, item.second);
    }
    // The display already knows this content: only the listeners of the process hear of it.
    for(HWND listener : listeners)
    {
        PostMessageW(listener, WM_CLIPBOARDUPDATE, 0, 0);
    }
}
} // namespace Win
} // namespace PixoriaLib
