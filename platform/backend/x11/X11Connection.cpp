// Connecting to the X server: the screen and its visual, the extensions, the atoms, the hidden
// window that owns selections, and the display thread's start and stop.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <xcb/randr.h>
#include <xcb/render.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "CX11Display.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
namespace
{
// Shared memory is for a server on this machine, reached through a local socket. One reached
// through the network (even through a local port, as ssh forwards it) cannot see our segments, or
// might attach one of its own that has the same number.
bool IsLocalConnection(xcb_connection_t* connection)
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.ss_family == AF_UNIX;
}
} // namespace

std::uint64_t MonotonicMilliseconds()
{
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

CX11Display::~CX11Display()
{
    Close();
}

bool CX11Display::Open()
{
    const char* display = std::getenv("DISPLAY");
    if(display == nullptr || *display == 0)
    {
        return false;
    }
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if(m_connection == nullptr || xcb_connection_has_error(m_connection) != 0)
    {
        std::fprintf(stderr, "PixoriaLib: cannot connect to the X display \"%s\"\n", display);
        if(m_connection != nullptr)
        {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
        }
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for(int i = 0; i < screenNumber && screens.rem > 0; ++i)
    {
        xcb_screen_next(&screens);
    }
    if(screens.rem == 0)
    {
        Close();
        return false;
    }
    const xcb_screen_t* screen = screens.data;
    m_root = screen->root;
    m_visual = screen->root_visual;
    m_depth = screen->root_depth;
    m_screenWidth = screen->width_in_pixels;
    m_screenHeight = screen->height_in_pixels;
    m_screenWidthMm = screen->width_in_millimeters;
    m_maxRequestBytes = xcb_get_maximum_request_length(m_connection) * 4;
    if(!CheckVisual())
    {
        std::fprintf(stderr, "PixoriaLib: the X display has no 24-bit true-colour visual with 32-bit pixels\n");
        Close();
        return false;
    }
    if(!InternAtoms())
    {
        Close();
        return false;
    }

    // Extensions.
    // PIXORIA_X11_SHM=0 leaves shared memory unused (pictures travel in the requests themselves).
    const char* sharedMemory = std::getenv("PIXORIA_X11_SHM");
    const bool sharedMemoryAllowed =
        (sharedMemory == nullptr || std::strcmp(sharedMemory, "0") != 0) && IsLocalConnection(m_connection);
    if(const xcb_query_extension_reply_t* shm = xcb_get_extension_data(m_connection, &xcb_shm_id);
       sharedMemoryAllowed && shm && shm->present)
    {
        m_shmEvent = shm->first_event;
        xcb_shm_query_version_reply_t* version =
            xcb_shm_query_version_reply(m_connection, xcb_shm_query_version(m_connection), nullptr);
        m_sharedMemory = version != nullptr;
        std::free(version);
    }
    if(const xcb_query_extension_reply_t* randr = xcb_get_extension_data(m_connection, &xcb_randr_id);
       randr && randr->present)
    {
        xcb_randr_query_version_reply_t* version =
            xcb_randr_query_version_reply(m_connection, xcb_randr_query_version(m_connection, 1, 5), nullptr);
        if(version != nullptr && (version->major_version > 1 || version->minor_version >= 5))
        {
            m_randr = true;
            m_randrEvent = randr->first_event;
            xcb_randr_select_input(m_connection, m_root,
                                   XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                       XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
        }
        std::free(version);
    }
    if(const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
       xfixes && xfixes->present)
    {
        xcb_xfixes_query_version_reply_t* version =
            xcb_xfixes_query_version_reply(m_connection, xcb_xfixes_query_version(m_connection, 5, 0), nullptr);
        m_xfixes = version != nullptr && version->major_version >= 1;
        m_xfixesEvent = xfixes->first_event;
        std::free(version);
    }
    if(const xcb_query_extension_reply_t* render = xcb_get_extension_data(m_connection, &xcb_render_id);
       render && render->present)
    {
        xcb_render_query_pict_formats_reply_t* formats =
            xcb_render_query_pict_formats_reply(m_connection, xcb_render_query_pict_formats(m_connection), nullptr);
        if(formats != nullptr)
        {
            for(xcb_render_pictforminfo_iterator_t it = xcb_render_query_pict_formats_formats_iterator(formats);
                it.rem > 0; xcb_render_pictforminfo_next(&it))
            {
                const xcb_render_pictforminfo_t& info = *it.data;
                if(info.type == XCB_RENDER_PICT_TYPE_DIRECT && info.depth == 32 && info.direct.alpha_shift == 24 &&
                   info.direct.alpha_mask == 0xFF && info.direct.red_shift == 16 && info.direct.green_shift == 8 &&
                   info.direct.blue_shift == 0)
                {
                    m_argbFormat = info.id;
                    m_render = true;
                    break;
                }
            }
            std::free(formats);
        }
    }
    // The root window tells of work area and resource changes.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &rootEvents);

    CreateUtilityWindow();
    SetUpKeyboard();
    RefreshMonitors();

    m_wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if(m_wakeFd < 0)
    {
        Close();
        return false;
    }
    Flush();
    m_thread = std::thread([this]() { Run(); });
    // A clipboard that another program holds already is taken over as if it had just been set.
    WakeDisplayThread();
    return true;
}

void CX11Display::Close()
{
    if(m_thread.joinable())
    {
        m_stopping = true;
        WakeDisplayThread();
        m_thread.join();
    }
    if(m_wakeFd >= 0)
    {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
    if(m_connection != nullptr)
    {
        std::vector<std::shared_ptr<SWindowRecord>> records;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for(auto& entry : m_windows)
            {
                records.push_back(entry.second);
            }
            m_windows.clear();
            m_nativeWindows.clear();
        }
        for(const auto& record : records)
        {
            std::lock_guard<std::mutex> presentLock(record->presentMutex);
            ReleaseSharedImage(*record);
        }
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    }
}

bool CX11Display::CheckVisual()
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    int bitsPerPixel = 0;
    for(xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it))
    {
        if(it.data->depth == m_depth)
        {
            bitsPerPixel = it.data->bits_per_pixel;
        }
    }
    if(bitsPerPixel != 32 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || (m_depth != 24 && m_depth != 32))
    {
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for(; screens.rem > 0; xcb_screen_next(&screens))
    {
        if(screens.data->root != m_root)
        {
            continue;
        }
        for(xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem > 0;
            xcb_depth_next(&depths))
        {
            for(xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                xcb_visualtype_next(&visuals))
            {
                const xcb_visualtype_t& visual = *visuals.data;
                if(visual.visual_id == m_visual)
                {
                    return visual._class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.red_mask == 0xFF0000 &&
                           visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF;
                }
            }
        }
    }
    return false;
}

bool CX11Display::InternAtoms()
{
    struct SEntry
    {
        XId* slot;
        const char* name;
    };
    SAtoms& a = m_atoms;
    const SEntry entries[] = {
        {&a.wmProtocols, "WM_PROTOCOLS"},
        {&a.wmDeleteWindow, "WM_DELETE_WINDOW"},
        {&a.wmState, "WM_STATE"},
        {&a.wmChangeState, "WM_CHANGE_STATE"},
        {&a.wmName, "WM_NAME"},
        {&a.wmClass, "WM_CLASS"},
        {&a.wmTransientFor, "WM_TRANSIENT_FOR"},
        {&a.netWmName, "_NET_WM_NAME"},
        {&a.netWmIcon, "_NET_WM_ICON"},
        {&a.netWmPid, "_NET_WM_PID"},
        {&a.netWmPing, "_NET_WM_PING"},
        {&a.netWmState, "_NET_WM_STATE"},
        {&a.netWmStateMaximizedVert, "_NET_WM_STATE_MAXIMIZED_VERT"},
        {&a.netWmStateMaximizedHorz, "_NET_WM_STATE_MAXIMIZED_HORZ"},
        {&a.netWmStateAbove, "_NET_WM_STATE_ABOVE"},
        {&a.netWmStateHidden, "_NET_WM_STATE_HIDDEN"},
        {&a.netWmStateSkipTaskbar, "_NET_WM_STATE_SKIP_TASKBAR"},
        {&a.netWmWindowType, "_NET_WM_WINDOW_TYPE"},
        {&a.netWmWindowTypeNormal, "_NET_WM_WINDOW_TYPE_NORMAL"},
        {&a.netWmWindowTypeDialog, "_NET_WM_WINDOW_TYPE_DIALOG"},
        {&a.netWmWindowTypeUtility, "_NET_WM_WINDOW_TYPE_UTILITY"},
        {&a.netWmWindowTypePopupMenu, "_NET_WM_WINDOW_TYPE_POPUP_MENU"},
        {&a.netWmWindowTypeTooltip, "_NET_WM_WINDOW_TYPE_TOOLTIP"},
        {&a.netActiveWindow, "_NET_ACTIVE_WINDOW"},
        {&a.netWmMoveResize, "_NET_WM_MOVERESIZE"},
        {&a.netWorkArea, "_NET_WORKAREA"},
        {&a.netCurrentDesktop, "_NET_CURRENT_DESKTOP"},
        {&a.netSupportingWmCheck, "_NET_SUPPORTING_WM_CHECK"},
        {&a.motifWmHints, "_MOTIF_WM_HINTS"},
        {&a.utf8String, "UTF8_STRING"},
        {&a.string, "STRING"},
        {&a.text, "TEXT"},
        {&a.textPlain, "text/plain"},
        {&a.textPlainUtf8, "text/plain;charset=utf-8"},
        {&a.targets, "TARGETS"},
        {&a.timestamp, "TIMESTAMP"},
        {&a.multiple, "MULTIPLE"},
        {&a.incr, "INCR"},
        {&a.atomPair, "ATOM_PAIR"},
        {&a.clipboard, "CLIPBOARD"},
        {&a.imagePng, "image/png"},
        {&a.imageBmp, "image/bmp"},
        {&a.registeredFormats, "_PIXORIA_REGISTERED_FORMATS"},
        {&a.clipboardTargetsProperty, "_PIXORIA_CLIPBOARD_TARGETS"},
        {&a.clipboardDataProperty, "_PIXORIA_CLIPBOARD_DATA"},
        {&a.wakeUp, "_PIXORIA_WAKE_UP"},
        {&a.resourceManager, "RESOURCE_MANAGER"},
        {&a.xdndAware, "XdndAware"},
        {&a.xdndEnter, "XdndEnter"},
        {&a.xdndPosition, "XdndPosition"},
        {&a.xdndStatus, "XdndStatus"},
        {&a.xdndLeave, "XdndLeave"},
        {&a.xdndDrop, "XdndDrop"},
        {&a.xdndFinished, "XdndFinished"},
        {&a.xdndSelection, "XdndSelection"},
        {&a.xdndTypeList, "XdndTypeList"},
        {&a.xdndActionCopy, "XdndActionCopy"},
        {&a.xdndDataProperty, "_PIXORIA_DROP_DATA"},
        {&a.textUriList, "text/uri-list"},
    };
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for(const SEntry& entry : entries)
    {
        cookies.push_back(
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(entry.name)), entry.name));
    }
    bool complete = true;
    for(size_t i = 0; i < cookies.size(); ++i)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookies[i], nullptr);
        *entries[i].slot = reply != nullptr ? reply->atom : 0;
        complete &= reply != nullptr;
        std::free(reply);
    }
    return complete;
}

XId CX11Display::Atom(const std::string& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()), nullptr);
    const XId atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::string CX11Display::AtomName(XId atom)
{
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr);
    std::string name;
    if(reply != nullptr)
    {
        name.assign(xcb_get_atom_name_name(reply), static_cast<size_t>(xcb_get_atom_name_name_length(reply)));
        std::free(reply);
    }
    return name;
}

void CX11Display::CreateUtilityWindow()
{
    m_utility = xcb_generate_id(m_connection);
    const std::uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_utility, m_root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                      values);
    if(m_xfixes)
    {
        xcb_xfixes_select_selection_input(m_connection, m_utility, m_atoms.clipboard,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
}

bool CX11Display::HasWindowManager()
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, m_atoms.netSupportingWmCheck, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    const bool present = reply != nullptr && xcb_get_property_value_length(reply) >= 4;
    std::free(reply);
    return present;
}

void CX11Display::NoteServerTime(std::uint32_t time)
{
    if(time != XCB_CURRENT_TIME)
    {
        m_lastServerTime = time;
    }
}

void CX11Display::Flush()
{
    xcb_flush(m_connection);
}

bool CX11Display::Synchronize(std::uint32_t timeoutMs)
{
    std::uint64_t ticket = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ticket = ++m_syncRequested;
    }
    // The server returns the message after every event it sent before: once the display thread
    // sees it, those events have been handled.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_utility;
    message.type = m_atoms.wakeUp;
    message.data.data32[0] = static_cast<std::uint32_t>(ticket);
    message.data.data32[1] = static_cast<std::uint32_t>(ticket >> 32);
    xcb_send_event(m_connection, 0, m_utility, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    Flush();
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&]() { return m_syncHandled >= ticket; });
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
