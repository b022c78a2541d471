// Monitors and DPI from the display backend, system metrics, parameters and colours.
#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#include "GdiInternal.h"
#include "IDisplayBackend.h"
#include "WinApi.h"

namespace
{
constexpr UINT_PTR MonitorBase = 0x6D000;

std::vector<PixoriaLib::Backend::SMonitor> Monitors()
{
    std::vector<PixoriaLib::Backend::SMonitor> monitors = PixoriaLib::Backend::GetDisplayBackend().GetMonitors();
    if(monitors.empty())
    {
        PixoriaLib::Backend::SMonitor fallback;
        fallback.bounds = RECT{0, 0, 1920, 1080};
        fallback.work = fallback.bounds;
        fallback.primary = true;
        fallback.name = L"\\\\.\\DISPLAY1";
        monitors.push_back(fallback);
    }
    return monitors;
}

size_t PrimaryIndex(const std::vector<PixoriaLib::Backend::SMonitor>& monitors)
{
    for(size_t i = 0; i < monitors.size(); ++i)
    {
        if(monitors[i].primary)
        {
            return i;
        }
    }
    return 0;
}

HMONITOR MonitorHandle(size_t index)
{
    return reinterpret_cast<HMONITOR>(MonitorBase + index);
}

bool MonitorIndex(HMONITOR monitor, size_t count, size_t* index)
{
    const UINT_PTR value = reinterpret_cast<UINT_PTR>(monitor);
    if(value < MonitorBase || value >= MonitorBase + count)
    {
        return false;
    }
    *index = value - MonitorBase;
    return true;
}

long long DistanceSquared(const RECT& rect, POINT point)
{
    const long long dx =
        point.x < rect.left ? rect.left - point.x : (point.x >= rect.right ? point.x - rect.right + 1 : 0);
    const long long dy =
        point.y < rect.top ? rect.top - point.y : (point.y >= rect.bottom ? point.y - rect.bottom + 1 : 0);
    return dx * dx + dy * dy;
}

RECT VirtualScreen(const std::vector<PixoriaLib::Backend::SMonitor>& monitors)
{
    RECT bounds = monitors.front().bounds;
    for(const auto& monitor : monitors)
    {
        UnionRect(&bounds, &bounds, &monitor.bounds);
    }
    return bounds;
}

LOGFONTW MessageFont(UINT dpi)
{
    LOGFONTW font{};
    font.lfHeight = -MulDiv(9, static_cast<int>(dpi), 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    const wchar_t face[] = L"Segoe UI";
    std::copy(std::begin(face), std::end(face), font.lfFaceName);
    return font;
}

// Classic colours of the default light scheme, as 0xRRGGBB.
constexpr std::array<DWORD, 31> SystemColors = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xFFFFE1, 0xB5B5B5, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

int BaseMetric(int index, const std::vector<PixoriaLib::Backend::SMonitor>& monitors, UINT dpi)
{
    const auto scale = [dpi](int value) { return MulDiv(value, static_cast<int>(dpi), 96); };
    const auto& primary = monitors[PrimaryIndex(monitors)];
    const RECT virtualScreen = VirtualScreen(monitors);
    switch(index)
    {
    case SM_CXSCREEN:
        return primary.bounds.right - primary.bounds.left;
    case SM_CYSCREEN:
        return primary.bounds.bottom - primary.bounds.top;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return scale(17);
    case SM_CYCAPTION:
        return scale(23);
    case SM_CXBORDER:
    case SM_CYBORDER:
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return scale(3);
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return scale(32);
    case SM_CYMENU:
        return scale(20);
    case SM_CXFULLSCREEN:
        return primary.work.right - primary.work.left;
    case SM_CYFULLSCREEN:
        return primary.work.bottom - primary.work.top - scale(23);
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_SAMEDISPLAYFORMAT:
        return 1;
    case SM_SWAPBUTTON:
    case SM_REMOTESESSION:
        return 0;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return scale(136);
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return scale(39);
    case SM_CXSIZE:
        return scale(36);
    case SM_CYSIZE:
        return scale(22);
    case SM_CXFRAME:
    case SM_CYFRAME:
    case SM_CXPADDEDBORDER:
        return scale(4);
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return scale(4);
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return scale(75);
    case SM_CMOUSEBUTTONS:
        return 5;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return scale(2);
    case SM_CXSMICON:
    case SM_CYSMICON:
        return scale(16);
    case SM_CYSMCAPTION:
        return scale(23);
    case SM_CXSMSIZE:
    case SM_CYSMSIZE:
        return scale(22);
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE:
        return scale(19);
    case SM_CXMINIMIZED:
        return scale(160);
    case SM_CYMINIMIZED:
        return scale(28);
    case SM_CXMAXTRACK:
        return virtualScreen.right - virtualScreen.left + 2 * scale(8);
    case SM_CYMAXTRACK:
        return virtualScreen.bottom - virtualScreen.top + 2 * scale(8);
    case SM_CXMAXIMIZED:
        return primary.work.right - primary.work.left + 2 * scale(8);
    case SM_CYMAXIMIZED:
        return primary.work.bottom - primary.work.top + 2 * scale(8);
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return scale(15);
    case SM_XVIRTUALSCREEN:
        return virtualScreen.left;
    case SM_YVIRTUALSCREEN:
        return virtualScreen.top;
    case SM_CXVIRTUALSCREEN:
        return virtualScreen.right - virtualScreen.left;
    case SM_CYVIRTUALSCREEN:
        return virtualScreen.bottom - virtualScreen.top;
    case SM_CMONITORS:
        return static_cast<int>(monitors.size());
    default:
        return 0;
    }
}
} // namespace

int GetSystemMetrics(int index)
{
    const auto monitors = Monitors();
    return BaseMetric(index, monitors, monitors[PrimaryIndex(monitors)].dpi);
}

int GetSystemMetricsForDpi(int index, UINT dpi)
{
    return BaseMetric(index, Monitors(), dpi == 0 ? 96 : dpi);
}

BOOL SystemParametersInfoW(UINT action, UINT parameter, void* data, UINT winIni)
{
    (void)parameter;
    (void)winIni;
    if(data == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto monitors = Monitors();
    const auto& primary = monitors[PrimaryIndex(monitors)];
    switch(action)
    {
    case SPI_GETWORKAREA:
        *static_cast<RECT*>(data) = primary.work;
        return TRUE;
    case SPI_GETMOUSEHOVERTIME:
        *static_cast<UINT*>(data) = 400;
        return TRUE;
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT:
        *static_cast<UINT*>(data) = 4;
        return TRUE;
    case SPI_GETWHEELSCROLLLINES:
    case SPI_GETWHEELSCROLLCHARS:
        *static_cast<UINT*>(data) = 3;
        return TRUE;
    case SPI_GETMENUSHOWDELAY:
        *static_cast<UINT*>(data) = 400;
        return TRUE;
    case SPI_GETDRAGFULLWINDOWS:
    case SPI_GETFONTSMOOTHING:
    case SPI_GETFLATMENU:
    case SPI_GETCLIENTAREAANIMATION:
        *static_cast<BOOL*>(data) = TRUE;
        return TRUE;
    case SPI_GETKEYBOARDCUES:
        *static_cast<BOOL*>(data) = FALSE;
        return TRUE;
    case SPI_GETNONCLIENTMETRICS:
    {
        auto* metrics = static_cast<NONCLIENTMETRICSW*>(data);
        if(metrics->cbSize != sizeof(NONCLIENTMETRICSW))
        {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        const UINT dpi = primary.dpi;
        metrics->iBorderWidth = 1;
        metrics->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
        metrics->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
        metrics->iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
        metrics->iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
        metrics->lfCaptionFont = MessageFont(dpi);
        metrics->iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
        metrics->iSmCaptionHeight = GetSystemMetrics(SM_CYSMSIZE);
        metrics->lfSmCaptionFont = MessageFont(dpi);
        metrics->iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
        metrics->iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
        metrics->lfMenuFont = MessageFont(dpi);
        metrics->lfStatusFont = MessageFont(dpi);
        metrics->lfMessageFont = MessageFont(dpi);
        metrics->iPaddedBorderWidth = GetSystemMetrics(SM_CXPADDEDBORDER);
        return TRUE;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    const auto monitors = Monitors();
    for(size_t i = 0; i < monitors.size(); ++i)
    {
        if(PtInRect(&monitors[i].bounds, point))
        {
            return MonitorHandle(i);
        }
    }
    if(flags == MONITOR_DEFAULTTOPRIMARY)
    {
        return MonitorHandle(PrimaryIndex(monitors));
    }
    if(flags == MONITOR_DEFAULTTONEAREST)
    {
        size_t best = 0;
        for(size_t i = 1; i < monitors.size(); ++i)
        {
            if(DistanceSquared(monitors[i].bounds, point) < DistanceSquared(monitors[best].bounds, point))
            {
                best = i;
            }
        }
        return MonitorHandle(best);
    }
    return nullptr;
}

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags)
{
    if(rect == nullptr)
    {
        return nullptr;
    }
    const auto monitors = Monitors();
    long long bestArea = 0;
    size_t best = monitors.size();
    for(size_t i = 0; i < monitors.size(); ++i)
    {
        RECT overlap;
        if(IntersectRect(&overlap, &monitors[i].bounds, rect))
        {
            const long long area =
                static_cast<long long>(overlap.right - overlap.left) * (overlap.bottom - overlap.top);
            if(area > bestArea)
            {
                bestArea = area;
                best = i;
            }
        }
    }
    if(best < monitors.size())
    {
        return MonitorHandle(best);
    }
    const POINT center{(rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2};
    return MonitorFromPoint(center, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags)
{
    RECT rect{};
    if(!GetWindowRect(hwnd, &rect))
    {
        return flags == MONITOR_DEFAULTTONULL ? nullptr : MonitorHandle(PrimaryIndex(Monitors()));
    }
    if(IsIconic(hwnd))
    {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof(placement);
        GetWindowPlacement(hwnd, &placement);
        rect = placement.rcNormalPosition;
    }
    return MonitorFromRect(&rect, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info)
{
    const auto monitors = Monitors();
    size_t index = 0;
    if(info == nullptr || !MonitorIndex(monitor, monitors.size(), &index) ||
       (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXW)))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->rcMonitor = monitors[index].bounds;
    info->rcWork = monitors[index].work;
    info->dwFlags = monitors[index].primary ? MONITORINFOF_PRIMARY : 0;
    if(info->cbSize == sizeof(MONITORINFOEXW))
    {
        auto* extended = reinterpret_cast<MONITORINFOEXW*>(info);
        std::wmemset(extended->szDevice, 0, CCHDEVICENAME);
        const std::wstring& name = monitors[index].name;
        std::copy_n(name.begin(), std::min(name.size(), static_cast<size_t>(CCHDEVICENAME - 1)), extended->szDevice);
    }
    return TRUE;
}

BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data)
{
    (void)dc;
    if(callback == nullptr)
    {
        return FALSE;
    }
    const auto monitors = Monitors();
    for(size_t i = 0; i < monitors.size(); ++i)
    {
        RECT area = monitors[i].bounds;
        if(clip != nullptr && !IntersectRect(&area, &area, clip))
        {
            continue;
        }
        if(!callback(MonitorHandle(i), nullptr, &area, data))
        {
            return FALSE;
        }
    }
    return TRUE;
}

UINT GetDpiForSystem()
{
    const auto monitors = Monitors();
    return monitors[PrimaryIndex(monitors)].dpi;
}

UINT GetDpiForWindow(HWND hwnd)
{
    if(!IsWindow(hwnd))
    {
        return 0;
    }
    const auto monitors = Monitors();
    size_t index = 0;
    if(MonitorIndex(MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY), monitors.size(), &index))
    {
        return monitors[index].dpi;
    }
    return GetDpiForSystem();
}

LONG GetDpiForMonitor(HMONITOR monitor, int type, UINT* dpiX, UINT* dpiY)
{
    (void)type;
    const auto monitors = Monitors();
    size_t index = 0;
    if(dpiX == nullptr || dpiY == nullptr || !MonitorIndex(monitor, monitors.size(), &index))
    {
        return static_cast<LONG>(0x80070057); // invalid argument
    }
    *dpiX = monitors[index].dpi;
    *dpiY = monitors[index].dpi;
    return 0;
}

DWORD GetSysColor(int index)
{
    if(index < 0 || index >= static_cast<int>(SystemColors.size()))
    {
        return 0;
    }
    const DWORD rgb = SystemColors[static_cast<size_t>(index)];
    return RGB(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF));
}

HBRUSH GetSysColorBrush(int index)
{
    static std::mutex mutex;
    static std::array<HBRUSH, SystemColors.size()> brushes{};
    if(index < 0 || index >= static_cast<int>(SystemColors.size()))
    {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex);
    HBRUSH& brush = brushes[static_cast<size_t>(index)];
    if(brush == nullptr)
    {
        brush = PixoriaLib::Draw::CreatePermanentSolidBrush(GetSysColor(index));
    }
    return brush;
}
