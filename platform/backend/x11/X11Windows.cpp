// Native windows: one X window per top-level window, its title, icon, type, state hints for the
// window manager (EWMH), placement, mapping and focus; events about the windows themselves.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <unistd.h>

#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include "CX11Display.h"
#include "IDisplayBackend.h"
#include "TextConversion.h"
#include "WinMessages.h"
#include "WinRects.h"
#include "WinStyles.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
namespace
{
constexpr std::uint32_t WindowEvents =
    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE |
    XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
    XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW | XCB_EVENT_MASK_FOCUS_CHANGE |
    XCB_EVENT_MASK_PROPERTY_CHANGE;

// _NET_WM_STATE client message actions and _NET_WM_MOVERESIZE directions.
constexpr std::uint32_t StateRemove = 0;
constexpr std::uint32_t StateAdd = 1;

// X keeps positions in 16 bits with sign and sizes in 16 bits: larger values are held at the limits.
constexpr std::int64_t MaxCoordinate = 32767;

int Width(const RECT& rect)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(rect.right) - rect.left, 1, MaxCoordinate));
}

int Height(const RECT& rect)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(rect.bottom) - rect.top, 1, MaxCoordinate));
}

int Coordinate(LONG value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, -MaxCoordinate - 1, MaxCoordinate));
}

// A window of our own that the display shows without a frame of its own: a pop-up without caption
// (menus, tool tips, drop-down lists) is placed exactly where asked, outside the window manager.
bool IsOverrideRedirect(const SNativeWindowState& state)
{
    return state.popup && (state.style & WS_CAPTION) != WS_CAPTION && (state.style & WS_THICKFRAME) == 0;
}
} // namespace

std::shared_ptr<SWindowRecord> CX11Display::FindRecord(HWND hwnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : it->second;
}

std::shared_ptr<SWindowRecord> CX11Display::FindRecordByNative(XId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_nativeWindows.find(id);
    if(it == m_nativeWindows.end())
    {
        return nullptr;
    }
    auto record = m_windows.find(it->second);
    return record == m_windows.end() ? nullptr : record->second;
}

XId CX11Display::NativeWindowOf(HWND hwnd) const
{
    std::shared_ptr<SWindowRecord> record = FindRecord(hwnd);
    return record ? record->id : 0;
}

HWND CX11Display::WindowOfNative(XId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_nativeWindows.find(id);
    return it == m_nativeWindows.end() ? nullptr : it->second;
}

void CX11Display::CreateNativeWindow(const SNativeWindowState& state)
{
    if(m_connection == nullptr || state.hwnd == nullptr)
    {
        return;
    }
    if(FindRecord(state.hwnd))
    {
        UpdateNativeWindow(state);
        return;
    }
    auto record = std::make_shared<SWindowRecord>();
    record->hwnd = state.hwnd;
    record->id = xcb_generate_id(m_connection);
    record->overrideRedirect = IsOverrideRedirect(state);
    const std::uint32_t values[] = {
        XCB_BACK_PIXMAP_NONE, 0, XCB_GRAVITY_NORTH_WEST, XCB_GRAVITY_STATIC, record->overrideRedirect ? 1u : 0u,
        WindowEvents};
    xcb_create_window(m_connection, m_depth, record->id, m_root, static_cast<std::int16_t>(Coordinate(state.rect.left)),
                      static_cast<std::int16_t>(Coordinate(state.rect.top)),
                      static_cast<std::uint16_t>(Width(state.rect)), static_cast<std::uint16_t>(Height(state.rect)), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, m_visual,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_BIT_GRAVITY | XCB_CW_WIN_GRAVITY |
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                      values);
    {
        std::lock_guard<std::mutex> presentLock(record->presentMutex);
        record->gc = xcb_generate_id(m_connection);
        const std::uint32_t gcValues[] = {0};
        xcb_create_gc(m_connection, record->gc, record->id, XCB_GC_GRAPHICS_EXPOSURES, gcValues);
    }

    // What the window manager reads once.
    const XId protocols[] = {m_atoms.wmDeleteWindow, m_atoms.netWmPing};
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record->id, m_atoms.wmProtocols, XCB_ATOM_ATOM, 32, 2,
                        protocols);
    static const char windowClass[] = "pixoria\0Pixoria";
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record->id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof(windowClass), windowClass);
    const std::uint32_t pid = static_cast<std::uint32_t>(::getpid());
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record->id, m_atoms.netWmPid, XCB_ATOM_CARDINAL, 32, 1,
                        &pid);
    // The window layer draws the frame itself: no decoration from the window manager.
    const std::uint32_t motifHints[5] = {2, 0, 0, 0, 0};
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record->id, m_atoms.motifWmHints, m_atoms.motifWmHints, 32,
                        5, motifHints);
    XId type = m_atoms.netWmWindowTypeNormal;
    if(record->overrideRedirect)
    {
        type = (state.exStyle & WS_EX_TOOLWINDOW) != 0 || (state.exStyle & WS_EX_TOPMOST) != 0
                   ? m_atoms.netWmWindowTypeTooltip
                   : m_atoms.netWmWindowTypePopupMenu;
    }
    else if(state.toolWindow)
    {
        type = m_atoms.netWmWindowTypeUtility;
    }
    else if(state.owner != nullptr)
    {
        type = m_atoms.netWmWindowTypeDialog;
    }
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record->id, m_atoms.netWmWindowType, XCB_ATOM_ATOM, 32, 1,
                        &type);
    const std::uint32_t dndVersion = 5;
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record->id, m_atoms.xdndAware, XCB_ATOM_ATOM, 32, 1,
                        &dndVersion);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_windows[state.hwnd] = record;
        m_nativeWindows[record->id] = state.hwnd;
    }
    ApplyState(*record, state, true);
    Flush();
}

void CX11Display::UpdateNativeWindow(const SNativeWindowState& state)
{
    std::shared_ptr<SWindowRecord> record = FindRecord(state.hwnd);
    if(!record)
    {
        CreateNativeWindow(state);
        return;
    }
    ApplyState(*record, state, false);
    Flush();
}

void CX11Display::DestroyNativeWindow(HWND hwnd)
{
    std::shared_ptr<SWindowRecord> record;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_windows.find(hwnd);
        if(it == m_windows.end())
        {
            return;
        }
        record = it->second;
        m_windows.erase(it);
        m_nativeWindows.erase(record->id);
        if(m_pointerWindow == hwnd)
        {
            m_pointerWindow = nullptr;
        }
        m_changed.notify_all();
    }
    {
        std::lock_guard<std::mutex> presentLock(record->presentMutex);
        ReleaseSharedImage(*record);
        if(record->gc != 0)
        {
            xcb_free_gc(m_connection, record->gc);
            record->gc = 0;
        }
    }
    xcb_destroy_window(m_connection, record->id);
    Flush();
}

void CX11Display::ApplyState(SWindowRecord& record, const SNativeWindowState& state, bool initial)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const SNativeWindowState before = record.applied;
    record.applied = state;
    const bool wasShown = record.mapRequested;
    const bool shown = state.visible && !state.minimized;
    const bool becameActive = state.active && (!before.active || initial);
    lock.unlock();

    if(initial || state.title != before.title)
    {
        const std::string title = Text::WideToUtf8(state.title);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record.id, m_atoms.netWmName, m_atoms.utf8String, 8,
                            static_cast<std::uint32_t>(title.size()), title.data());
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record.id, XCB_ATOM_WM_NAME, m_atoms.utf8String, 8,
                            static_cast<std::uint32_t>(title.size()), title.data());
    }
    if(initial || state.owner != before.owner)
    {
        const XId owner = state.owner != nullptr ? NativeWindowOf(state.owner) : 0;
        if(owner != 0)
        {
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record.id, XCB_ATOM_WM_TRANSIENT_FOR,
                                XCB_ATOM_WINDOW, 32, 1, &owner);
        }
        else if(!initial)
        {
            xcb_delete_property(m_connection, record.id, XCB_ATOM_WM_TRANSIENT_FOR);
        }
    }
    if(initial || state.icon != before.icon || state.smallIcon != before.smallIcon)
    {
        SetIcon(record, state.icon != nullptr ? state.icon : state.smallIcon);
    }
    // State requests go before the placement: a window manager that restores a maximised window
    // puts it back where it had it, and our placement must come after that.
    if(initial || state.maximized != before.maximized)
    {
        SetNetWmState(record, m_atoms.netWmStateMaximizedVert, m_atoms.netWmStateMaximizedHorz, state.maximized,
                      initial);
    }
    if(initial || state.topmost != before.topmost)
    {
        SetNetWmState(record, m_atoms.netWmStateAbove, 0, state.topmost, initial);
    }
    if(initial || state.toolWindow != before.toolWindow)
    {
        SetNetWmState(record, m_atoms.netWmStateSkipTaskbar, 0, state.toolWindow, initial);
    }

    // A maximised window that a window manager shows is placed by it; the layer follows its reports.
    const bool placedByManager =
        state.maximized && !initial && wasShown && !record.overrideRedirect && HasWindowManager();
    if((initial || !EqualRect(&state.rect, &before.rect)) && !placedByManager)
    {
        if(!record.overrideRedirect)
        {
            // The window manager is told that the position was chosen on purpose.
            xcb_size_hints_t hints{};
            xcb_icccm_size_hints_set_position(&hints, 1, Coordinate(state.rect.left), Coordinate(state.rect.top));
            xcb_icccm_size_hints_set_size(&hints, 1, Width(state.rect), Height(state.rect));
            xcb_icccm_size_hints_set_win_gravity(&hints, XCB_GRAVITY_STATIC);
            xcb_icccm_set_wm_normal_hints(m_connection, record.id, &hints);
        }
        if(!initial)
        {
            const std::uint32_t values[] = {static_cast<std::uint32_t>(Coordinate(state.rect.left)),
                                            static_cast<std::uint32_t>(Coordinate(state.rect.top)),
                                            static_cast<std::uint32_t>(Width(state.rect)),
                                            static_cast<std::uint32_t>(Height(state.rect))};
            const xcb_void_cookie_t cookie = xcb_configure_window(
                m_connection, record.id,
                XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
            std::lock_guard<std::mutex> guard(m_mutex);
            record.configureSequence = cookie.sequence;
        }
    }
    if(shown && !wasShown)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            record.mapRequested = true;
        }
        if(!record.overrideRedirect)
        {
            xcb_icccm_wm_hints_t hints{};
            xcb_icccm_wm_hints_set_normal(&hints);
            xcb_icccm_wm_hints_set_input(&hints, 1);
            xcb_icccm_set_wm_hints(m_connection, record.id, &hints);
        }
        NoteStateRequest(record, xcb_map_window(m_connection, record.id).sequence);
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, record.id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    else if(!shown && wasShown)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            record.mapRequested = false;
        }
        if(state.visible && state.minimized && !record.overrideRedirect)
        {
            // Iconify through the window manager (ICCCM WM_CHANGE_STATE); without one, just unmap.
            if(HasWindowManager())
            {
                xcb_client_message_event_t message{};
                message.response_type = XCB_CLIENT_MESSAGE;
                message.format = 32;
                message.window = record.id;
                message.type = m_atoms.wmChangeState;
                message.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
                NoteStateRequest(
                    record, xcb_send_event(m_connection, 0, m_root,
                                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                           reinterpret_cast<const char*>(&message))
                                .sequence);
            }
            else
            {
                NoteStateRequest(record, xcb_unmap_window(m_connection, record.id).sequence);
            }
        }
        else
        {
            NoteStateRequest(record, xcb_unmap_window(m_connection, record.id).sequence);
            if(!record.overrideRedirect)
            {
                // ICCCM: a withdrawn window also tells the root, for window managers that reparented it.
                xcb_unmap_notify_event_t notify{};
                notify.response_type = XCB_UNMAP_NOTIFY;
                notify.event = m_root;
                notify.window = record.id;
                xcb_send_event(m_connection, 0, m_root,
                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                               reinterpret_cast<const char*>(&notify));
            }
        }
    }
    else if(shown && record.overrideRedirect && !initial && state.topmost)
    {
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, record.id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    if(shown && becameActive)
    {
        RequestFocus(record);
    }
}

void CX11Display::SetNetWmState(SWindowRecord& record, XId property1, XId property2, bool on, bool initial)
{
    bool mapped = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        mapped = record.mapRequested;
    }
    if(mapped && !initial)
    {
        // A mapped window asks the window manager (EWMH), which keeps the property.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = record.id;
        message.type = m_atoms.netWmState;
        message.data.data32[0] = on ? StateAdd : StateRemove;
        message.data.data32[1] = property1;
        message.data.data32[2] = property2;
        message.data.data32[3] = 1; // a normal application
        NoteStateRequest(record,
                         xcb_send_event(m_connection, 0, m_root,
                                        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                        reinterpret_cast<const char*>(&message))
                             .sequence);
        return;
    }
    // An unmapped window sets the property itself; the window manager reads it when mapping.
    std::vector<XId> states;
    if(!initial)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, record.id, m_atoms.netWmState, XCB_ATOM_ATOM, 0, 64),
            nullptr);
        if(reply != nullptr)
        {
            const auto* values = static_cast<const XId*>(xcb_get_property_value(reply));
            states.assign(values, values + xcb_get_property_value_length(reply) / 4);
            std::free(reply);
        }
    }
    for(XId property : {property1, property2})
    {
        if(property == 0)
        {
            continue;
        }
        auto it = std::find(states.begin(), states.end(), property);
        if(on && it == states.end())
        {
            states.push_back(property);
        }
        else if(!on && it != states.end())
        {
            states.erase(it);
        }
    }
    if(states.empty() && initial)
    {
        return;
    }
    NoteStateRequest(record,
                     xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record.id, m_atoms.netWmState,
                                         XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(states.size()), states.data())
                         .sequence);
}

void CX11Display::SetIcon(SWindowRecord& record, HICON icon)
{
    Win::SIconPicture picture;
    if(icon == nullptr || !Win::GetIconPicture(icon, picture) || picture.width <= 0 || picture.height <= 0)
    {
        xcb_delete_property(m_connection, record.id, m_atoms.netWmIcon);
        return;
    }
    std::vector<std::uint32_t> values;
    values.reserve(picture.pixels.size() + 2);
    values.push_back(static_cast<std::uint32_t>(picture.width));
    values.push_back(static_cast<std::uint32_t>(picture.height));
    values.insert(values.end(), picture.pixels.begin(), picture.pixels.end());
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, record.id, m_atoms.netWmIcon, XCB_ATOM_CARDINAL, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

void CX11Display::RequestFocus(SWindowRecord& record)
{
    if(HasWindowManager() && !record.overrideRedirect)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = record.id;
        message.type = m_atoms.netActiveWindow;
        // The layer activates a window when the program asks for it, as Windows does for the
        // program the user works with: the request speaks for the user (source 2), which window
        // managers honour rather than taking it for a program stealing the focus. No time goes with
        // it: the time of our last event may be older than the window manager's last focus change.
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
        NoteFocusRequest(xcb_send_event(m_connection, 0, m_root,
                                        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                        reinterpret_cast<const char*>(&message))
                             .sequence);
        return;
    }
    // Without a window manager the window takes the keyboard itself (an error while it is not yet
    // viewable is ignored; the focus is asked for again when it is mapped).
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record.focusRequested = true;
    }
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, record.id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    NoteFocusRequest(xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, record.id, XCB_CURRENT_TIME).sequence);
}

bool CX11Display::BeginMoveResize(HWND hwnd, int hitArea, POINT screen)
{
    std::shared_ptr<SWindowRecord> record = FindRecord(hwnd);
    if(!record || record->overrideRedirect || !HasWindowManager())
    {
        return false;
    }
    // _NET_WM_MOVERESIZE directions by hit-test area.
    std::uint32_t direction = 0;
    switch(hitArea)
    {
    case HTCAPTION:
        direction = 8;
        break;
    case HTTOPLEFT:
        direction = 0;
        break;
    case HTTOP:
        direction = 1;
        break;
    case HTTOPRIGHT:
        direction = 2;
        break;
    case HTRIGHT:
        direction = 3;
        break;
    case HTBOTTOMRIGHT:
        direction = 4;
        break;
    case HTBOTTOM:
        direction = 5;
        break;
    case HTBOTTOMLEFT:
        direction = 6;
        break;
    case HTLEFT:
        direction = 7;
        break;
    default:
        return false;
    }
    // The window manager takes the pointer: our implicit grab of the pressed button must end first.
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = record->id;
    message.type = m_atoms.netWmMoveResize;
    message.data.data32[0] = static_cast<std::uint32_t>(screen.x);
    message.data.data32[1] = static_cast<std::uint32_t>(screen.y);
    message.data.data32[2] = direction;
    message.data.data32[3] = 1; // the left button
    message.data.data32[4] = 1; // a normal application
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    Flush();
    // The button is released from the layer's point of view: the window manager now owns the drag.
    Win::DeliverMouseButton(hwnd, screen, 0, false, 0);
    return true;
}

bool CX11Display::WaitForMapped(HWND hwnd, bool mapped, std::uint32_t timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&]() {
        auto it = m_windows.find(hwnd);
        return it != m_windows.end() ? it->second->mappedOnServer == mapped : !mapped;
    });
}

void CX11Display::HandleMapState(XId window, bool mapped)
{
    std::shared_ptr<SWindowRecord> record = FindRecordByNative(window);
    if(!record)
    {
        return;
    }
    bool focus = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record->mappedOnServer = mapped;
        focus = mapped && record->focusRequested && record->applied.active;
        record->focusRequested = false;
        m_changed.notify_all();
    }
    if(focus)
    {
        NoteFocusRequest(
            xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, record->id, XCB_CURRENT_TIME).sequence);
    }
    if(mapped)
    {
        Win::DeliverExpose(record->hwnd);
    }
}

void CX11Display::HandleExpose(const void* raw)
{
    const auto* event = static_cast<const xcb_expose_event_t*>(raw);
    if(event->count != 0)
    {
        return;
    }
    if(HWND hwnd = WindowOfNative(event->window))
    {
        Win::DeliverExpose(hwnd);
    }
}

void CX11Display::HandleConfigureNotify(const void* raw)
{
    const auto* event = static_cast<const xcb_configure_notify_event_t*>(raw);
    std::shared_ptr<SWindowRecord> record = FindRecordByNative(event->window);
    if(!record || record->overrideRedirect)
    {
        return;
    }
    RECT known{};
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A report from before our own last move or resize reached the server is out of date.
        const std::uint32_t sequence = static_cast<const xcb_generic_event_t*>(raw)->full_sequence;
        if(static_cast<std::int32_t>(sequence - record->configureSequence) < 0)
        {
            return;
        }
        known = record->applied.rect;
    }
    // The event may be one of several that a window manager's frame produced on the way: what
    // counts is where the window is now (the events still queued report the rest).
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, event->window), nullptr);
    xcb_translate_coordinates_reply_t* position = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, event->window, m_root, 0, 0), nullptr);
    if(geometry == nullptr || position == nullptr)
    {
        std::free(geometry);
        std::free(position);
        return;
    }
    const RECT reported{position->dst_x, position->dst_y, position->dst_x + geometry->width,
                        position->dst_y + geometry->height};
    std::free(geometry);
    std::free(position);
    if(EqualRect(&reported, &known))
    {
        return;
    }
    Win::DeliverNativeGeometry(record->hwnd, reported);
}

void CX11Display::NoteStateRequest(SWindowRecord& record, std::uint32_t sequence)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if(!record.stateRequestKnown || static_cast<std::int32_t>(sequence - record.stateRequestSequence) > 0)
    {
        record.stateRequestSequence = sequence;
        record.stateRequestKnown = true;
    }
}

bool CX11Display::HandleWindowState(const void* raw)
{
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(raw);
    std::shared_ptr<SWindowRecord> record = FindRecordByNative(notify->window);
    if(!record)
    {
        return false;
    }
    if(record->overrideRedirect)
    {
        return true;
    }
    {
        // A change from before our own latest request about the window reached the server is out
        // of date: the window manager is still to answer that request.
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::uint32_t sequence = static_cast<const xcb_generic_event_t*>(raw)->full_sequence;
        if(record->stateRequestKnown && static_cast<std::int32_t>(sequence - record->stateRequestSequence) < 0)
        {
            return true;
        }
    }
    bool iconic = false;
    if(xcb_get_property_reply_t* reply = xcb_get_property_reply(
           m_connection, xcb_get_property(m_connection, 0, record->id, m_atoms.wmState, m_atoms.wmState, 0, 2),
           nullptr))
    {
        if(xcb_get_property_value_length(reply) >= 4)
        {
            iconic = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) == XCB_ICCCM_WM_STATE_ICONIC;
        }
        std::free(reply);
    }
    bool vertical = false;
    bool horizontal = false;
    if(xcb_get_property_reply_t* reply = xcb_get_property_reply(
           m_connection, xcb_get_property(m_connection, 0, record->id, m_atoms.netWmState, XCB_ATOM_ATOM, 0, 64),
           nullptr))
    {
        const auto* values = static_cast<const XId*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for(int i = 0; i < count; ++i)
        {
            vertical |= values[i] == m_atoms.netWmStateMaximizedVert;
            horizontal |= values[i] == m_atoms.netWmStateMaximizedHorz;
            iconic |= values[i] == m_atoms.netWmStateHidden;
        }
        std::free(reply);
    }
    const bool maximized = vertical && horizontal;
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        changed = iconic != record->applied.minimized || maximized != record->applied.maximized;
    }
    if(changed)
    {
        Win::DeliverNativeShowState(record->hwnd, iconic, maximized);
    }
    return true;
}

void CX11Display::HandleClientMessage(const void* raw)
{
    const auto* message = static_cast<const xcb_client_message_event_t*>(raw);
    if(message->type != m_atoms.wmProtocols || message->format != 32)
    {
        return;
    }
    const XId protocol = message->data.data32[0];
    if(protocol == m_atoms.wmDeleteWindow)
    {
        if(HWND hwnd = WindowOfNative(message->window))
        {
            Win::DeliverCloseRequest(hwnd);
        }
    }
    else if(protocol == m_atoms.netWmPing)
    {
        xcb_client_message_event_t reply = *message;
        reply.window = m_root;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&reply));
        Flush();
    }
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
