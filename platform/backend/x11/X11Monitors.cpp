// Monitors from RandR (1.5 monitor list), work areas from the window manager's _NET_WORKAREA and
// the resolution from the desktop's Xft.dpi setting.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include "CX11Display.h"
#include "WinRects.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
namespace
{
UINT DpiFromResources(const std::string& resources)
{
    size_t position = 0;
    while(position < resources.size())
    {
        size_t end = resources.find('\n', position);
        if(end == std::string::npos)
        {
            end = resources.size();
        }
        const std::string line = resources.substr(position, end - position);
        position = end + 1;
        if(line.rfind("Xft.dpi:", 0) == 0)
        {
            const double value = std::atof(line.c_str() + 8);
            if(value >= 48 && value <= 960)
            {
                return static_cast<UINT>(std::lround(value));
            }
        }
    }
    return 96;
}
} // namespace

void CX11Display::RefreshMonitors()
{
    std::vector<SMonitor> monitors;
    if(m_randr)
    {
        xcb_randr_get_monitors_reply_t* reply =
            xcb_randr_get_monitors_reply(m_connection, xcb_randr_get_monitors(m_connection, m_root, 1), nullptr);
        if(reply != nullptr)
        {
            for(xcb_randr_monitor_info_iterator_t it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem > 0;
                xcb_randr_monitor_info_next(&it))
            {
                const xcb_randr_monitor_info_t& info = *it.data;
                if(info.width == 0 || info.height == 0)
                {
                    continue;
                }
                SMonitor monitor;
                monitor.bounds = RECT{info.x, info.y, info.x + info.width, info.y + info.height};
                monitor.primary = info.primary != 0;
                monitors.push_back(monitor);
            }
            std::free(reply);
        }
    }
    if(monitors.empty())
    {
        SMonitor monitor;
        monitor.bounds = RECT{0, 0, m_screenWidth, m_screenHeight};
        monitors.push_back(monitor);
    }
    if(std::none_of(monitors.begin(), monitors.end(), [](const SMonitor& monitor) { return monitor.primary; }))
    {
        monitors.front().primary = true;
    }
    std::stable_partition(monitors.begin(), monitors.end(), [](const SMonitor& monitor) { return monitor.primary; });

    // The work area of the current desktop covers all monitors; each monitor keeps its part of it.
    RECT work{0, 0, 0, 0};
    bool haveWork = false;
    std::uint32_t desktop = 0;
    if(xcb_get_property_reply_t* reply = xcb_get_property_reply(
           m_connection, xcb_get_property(m_connection, 0, m_root, m_atoms.netCurrentDesktop, XCB_ATOM_CARDINAL, 0, 1),
           nullptr))
    {
        if(xcb_get_property_value_length(reply) >= 4)
        {
            desktop = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        }
        std::free(reply);
    }
    if(xcb_get_property_reply_t* reply = xcb_get_property_reply(
           m_connection,
           xcb_get_property(m_connection, 0, m_root, m_atoms.netWorkArea, XCB_ATOM_CARDINAL, desktop * 4, 4), nullptr))
    {
        if(xcb_get_property_value_length(reply) >= 16)
        {
            const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            work = RECT{static_cast<LONG>(values[0]), static_cast<LONG>(values[1]),
                        static_cast<LONG>(values[0] + values[2]), static_cast<LONG>(values[1] + values[3])};
            haveWork = values[2] > 0 && values[3] > 0;
        }
        std::free(reply);
    }
    UINT dpi = 96;
    if(xcb_get_property_reply_t* reply = xcb_get_property_reply(
           m_connection, xcb_get_property(m_connection, 0, m_root, m_atoms.resourceManager, XCB_ATOM_STRING, 0, 16384),
           nullptr))
    {
        dpi = DpiFromResources(std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                                           static_cast<size_t>(xcb_get_property_value_length(reply))));
        std::free(reply);
    }
    for(size_t i = 0; i < monitors.size(); ++i)
    {
        SMonitor& monitor = monitors[i];
        monitor.dpi = dpi;
        monitor.work = monitor.bounds;
        RECT part{};
        if(haveWork && IntersectRect(&part, &monitor.bounds, &work))
        {
            monitor.work = part;
        }
        monitor.name = L"\\\\.\\DISPLAY" + std::to_wstring(i + 1);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_monitors = std::move(monitors);
    m_monitorsValid = true;
}

std::vector<SMonitor> CX11Display::GetMonitors()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if(m_monitorsValid)
        {
            return m_monitors;
        }
    }
    RefreshMonitors();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_monitors;
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
