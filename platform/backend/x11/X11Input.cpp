// Input: pointer buttons, wheel, motion and crossing, keys through xkbcommon (virtual-key codes,
// scan codes and characters), and the keyboard focus as activation of the layer's windows.
#include <cstdlib>

#include <xcb/xcb.h>
// xkb.h names a member "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include "CX11Display.h"
#include "IDisplayBackend.h"
#include "TextConversion.h"
#include "WinBasics.h"
#include "WinKeys.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
namespace
{
constexpr int WheelDelta = 120;

bool IsKeypadKeySym(xkb_keysym_t sym)
{
    return sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_9;
}
} // namespace

bool CX11Display::SetUpKeyboard()
{
    std::uint8_t firstEvent = 0;
    if(!xkb_x11_setup_xkb_extension(m_connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &firstEvent, nullptr))
    {
        return false;
    }
    m_xkbEvent = firstEvent;
    m_xkbContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if(m_xkbContext == nullptr)
    {
        return false;
    }
    m_keyboardDevice = xkb_x11_get_core_keyboard_device_id(m_connection);
    ReloadKeymap();
    // Compose sequences (dead keys) of the user's locale, as the environment names it.
    const char* locale = nullptr;
    for(const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    {
        const char* value = std::getenv(name);
        if(value != nullptr && *value != 0)
        {
            locale = value;
            break;
        }
    }
    m_composeTable =
        xkb_compose_table_new_from_locale(m_xkbContext, locale != nullptr ? locale : "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
    if(m_composeTable != nullptr)
    {
        m_composeState = xkb_compose_state_new(m_composeTable, XKB_COMPOSE_STATE_NO_FLAGS);
    }
    const std::uint16_t events =
        XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY | XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    const std::uint16_t mapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS |
                                   XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS |
                                   XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_VIRTUAL_MODS |
                                   XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    xcb_xkb_select_events(m_connection, static_cast<std::uint16_t>(m_keyboardDevice), events, 0, events, mapParts,
                          mapParts, nullptr);
    // Held keys repeat as presses only, as on Windows (no release between the repeats).
    std::free(xcb_xkb_per_client_flags_reply(
        m_connection,
        xcb_xkb_per_client_flags(m_connection, static_cast<std::uint16_t>(m_keyboardDevice),
                                 XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                 XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
        nullptr));
    return m_keymap != nullptr;
}

void CX11Display::ReloadKeymap()
{
    xkb_keymap* keymap =
        xkb_x11_keymap_new_from_device(m_xkbContext, m_connection, m_keyboardDevice, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if(keymap == nullptr)
    {
        return;
    }
    xkb_state* state = xkb_x11_state_new_from_device(keymap, m_connection, m_keyboardDevice);
    if(state == nullptr)
    {
        xkb_keymap_unref(keymap);
        return;
    }
    xkb_state_unref(m_keyState);
    xkb_keymap_unref(m_keymap);
    m_keymap = keymap;
    m_keyState = state;
}

void CX11Display::HandleXkbEvent(const void* raw)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    // The XKB event kind is the byte after the event code.
    switch(event->pad0)
    {
    case XCB_XKB_NEW_KEYBOARD_NOTIFY:
    {
        const auto* notify = static_cast<const xcb_xkb_new_keyboard_notify_event_t*>(raw);
        if(notify->deviceID == m_keyboardDevice && (notify->changed & XCB_XKB_NKN_DETAIL_KEYCODES) != 0)
        {
            ReloadKeymap();
        }
        break;
    }
    case XCB_XKB_MAP_NOTIFY:
        ReloadKeymap();
        break;
    case XCB_XKB_STATE_NOTIFY:
    {
        const auto* notify = static_cast<const xcb_xkb_state_notify_event_t*>(raw);
        if(m_keyState != nullptr)
        {
            xkb_state_update_mask(m_keyState, notify->baseMods, notify->latchedMods, notify->lockedMods,
                                  static_cast<xkb_layout_index_t>(notify->baseGroup),
                                  static_cast<xkb_layout_index_t>(notify->latchedGroup),
                                  static_cast<xkb_layout_index_t>(notify->lockedGroup));
        }
        break;
    }
    default:
        break;
    }
}

DWORD CX11Display::LayerTime(std::uint32_t serverTime)
{
    NoteServerTime(serverTime);
    // Server times keep their spacing (double clicks are judged by it) but follow the layer's clock.
    const std::int64_t now = static_cast<std::int64_t>(GetTickCount64());
    std::int64_t mapped = static_cast<std::int64_t>(serverTime) + m_timeOffset;
    if(!m_timeOffsetValid || mapped > now || mapped < now - 1000)
    {
        m_timeOffset = now - static_cast<std::int64_t>(serverTime);
        m_timeOffsetValid = true;
        mapped = now;
    }
    const DWORD time = static_cast<DWORD>(mapped & 0xFFFFFFFF);
    return time != 0 ? time : 1;
}

void CX11Display::CaptureChanged(HWND topLevel)
{
    if(m_connection == nullptr)
    {
        return;
    }
    const XId window = topLevel != nullptr ? NativeWindowOf(topLevel) : 0;
    if(window == 0)
    {
        xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    }
    else
    {
        // Events over our other windows still go to them (the layer routes them to the capture);
        // events elsewhere come to the grabbing window. A refusal (another program holds the
        // pointer) leaves the capture to our own windows.
        const std::uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                     XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                     XCB_EVENT_MASK_LEAVE_WINDOW;
        xcb_discard_reply(m_connection, xcb_grab_pointer(m_connection, 1, window, events, XCB_GRAB_MODE_ASYNC,
                                                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME)
                                            .sequence);
    }
    Flush();
}

void CX11Display::HandleButton(const void* raw, bool press)
{
    const auto* event = static_cast<const xcb_button_press_event_t*>(raw);
    HWND hwnd = WindowOfNative(event->event);
    if(hwnd == nullptr)
    {
        return;
    }
    const POINT screen{event->root_x, event->root_y};
    const DWORD time = LayerTime(event->time);
    switch(event->detail)
    {
    case 1:
        Win::DeliverMouseButton(hwnd, screen, 0, press, time);
        break;
    case 2:
        Win::DeliverMouseButton(hwnd, screen, 2, press, time);
        break;
    case 3:
        Win::DeliverMouseButton(hwnd, screen, 1, press, time);
        break;
    case 4:
    case 5:
        if(press)
        {
            Win::DeliverMouseWheel(hwnd, screen, event->detail == 4 ? WheelDelta : -WheelDelta, false, time);
        }
        break;
    case 6:
    case 7:
        if(press)
        {
            Win::DeliverMouseWheel(hwnd, screen, event->detail == 7 ? WheelDelta : -WheelDelta, true, time);
        }
        break;
    case 8:
        Win::DeliverMouseButton(hwnd, screen, 3, press, time);
        break;
    case 9:
        Win::DeliverMouseButton(hwnd, screen, 4, press, time);
        break;
    default:
        break;
    }
}

void CX11Display::HandleMotion(const void* raw)
{
    const auto* event = static_cast<const xcb_motion_notify_event_t*>(raw);
    HWND hwnd = WindowOfNative(event->event);
    if(hwnd == nullptr)
    {
        return;
    }
    // While a button holds the pointer, the motion may be over another window: the layer finds it.
    const bool inside = event->event_x >= 0 && event->event_y >= 0 && event->same_screen;
    HWND target = hwnd;
    if(!inside)
    {
        target = nullptr;
    }
    else if(std::shared_ptr<SWindowRecord> record = FindRecord(hwnd))
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const RECT& rect = record->applied.rect;
        if(event->root_x >= rect.right || event->root_y >= rect.bottom)
        {
            target = nullptr;
        }
    }
    Win::DeliverMouseMove(target, POINT{event->root_x, event->root_y}, LayerTime(event->time));
}

void CX11Display::HandleCrossing(const void* raw, bool enter)
{
    const auto* event = static_cast<const xcb_enter_notify_event_t*>(raw);
    HWND hwnd = WindowOfNative(event->event);
    if(hwnd == nullptr || event->detail == XCB_NOTIFY_DETAIL_INFERIOR)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if(enter)
        {
            m_pointerWindow = hwnd;
        }
        else if(m_pointerWindow == hwnd)
        {
            m_pointerWindow = nullptr;
        }
    }
    const DWORD time = LayerTime(event->time);
    if(enter)
    {
        Win::DeliverMouseMove(hwnd, POINT{event->root_x, event->root_y}, time);
    }
    else if(event->mode == XCB_NOTIFY_MODE_NORMAL || event->mode == XCB_NOTIFY_MODE_UNGRAB)
    {
        Win::DeliverMouseLeave(hwnd, time);
    }
}

void CX11Display::HandleKey(const void* raw, bool press)
{
    const auto* event = static_cast<const xcb_key_press_event_t*>(raw);
    HWND hwnd = WindowOfNative(event->event);
    if(hwnd == nullptr || m_keyState == nullptr)
    {
        return;
    }
    const xkb_keycode_t keycode = event->detail;
    const std::uint32_t evdev = keycode >= 8 ? keycode - 8 : 0;
    const xkb_keysym_t shifted = xkb_state_key_get_one_sym(m_keyState, keycode);
    int virtualKey = 0;
    if(IsKeypadKeySym(shifted))
    {
        // The number pad follows Num Lock: digits or cursor keys.
        virtualKey = VirtualKeyOfKeySym(shifted);
    }
    if(virtualKey == 0)
    {
        // The key's own symbol on its first level decides ('A' whether shifted or not).
        const xkb_layout_index_t layout = xkb_state_key_get_layout(m_keyState, keycode);
        const xkb_keysym_t* symbols = nullptr;
        const int count =
            xkb_keymap_key_get_syms_by_level(m_keymap, keycode, layout == XKB_LAYOUT_INVALID ? 0 : layout, 0, &symbols);
        if(count > 0)
        {
            virtualKey = VirtualKeyOfKeySym(symbols[0]);
        }
    }
    if(virtualKey == 0)
    {
        virtualKey = VirtualKeyOfKeySym(shifted);
    }
    if(virtualKey == 0)
    {
        // Letters of other alphabets: the key's place on a US keyboard.
        virtualKey = VirtualKeyOfEvdevCode(evdev);
    }
    if(virtualKey == 0)
    {
        return;
    }
    wchar_t character = press ? ComposedCharacter(keycode) : 0;
    if(press && character == 0 && virtualKey == VK_BACK)
    {
        character = L'\b';
    }
    Win::DeliverKey(hwnd, virtualKey, ScanCodeOfEvdevCode(evdev, virtualKey), IsExtendedEvdevCode(evdev), press,
                    character, LayerTime(event->time));
}

void CX11Display::NoteFocusRequest(std::uint32_t sequence)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if(!m_focusRequestKnown || static_cast<std::int32_t>(sequence - m_focusRequestSequence) > 0)
    {
        m_focusRequestSequence = sequence;
        m_focusRequestKnown = true;
    }
}

wchar_t CX11Display::ComposedCharacter(std::uint32_t keycode)
{
    auto usable = [](std::uint32_t utf32) {
        return utf32 != 0 && utf32 != 0x7F && !(utf32 >= 0xD800 && utf32 <= 0xDFFF) && utf32 <= 0x10FFFF;
    };
    const std::uint32_t plain = xkb_state_key_get_utf32(m_keyState, keycode);
    if(m_composeState == nullptr)
    {
        return usable(plain) ? static_cast<wchar_t>(plain) : 0;
    }
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(m_keyState, keycode);
    if(xkb_compose_state_feed(m_composeState, symbol) == XKB_COMPOSE_FEED_IGNORED)
    {
        // Modifier keys take no part in a sequence.
        return usable(plain) ? static_cast<wchar_t>(plain) : 0;
    }
    switch(xkb_compose_state_get_status(m_composeState))
    {
    case XKB_COMPOSE_COMPOSING:
        return 0;
    case XKB_COMPOSE_COMPOSED:
    {
        std::uint32_t composed = xkb_keysym_to_utf32(xkb_compose_state_get_one_sym(m_composeState));
        if(!usable(composed))
        {
            // A result of several characters: the first is as much as one key message carries.
            char text[64] = {};
            if(xkb_compose_state_get_utf8(m_composeState, text, sizeof(text)) > 0)
            {
                const std::wstring wide = Text::Utf8ToWide(text);
                composed = wide.empty() ? 0 : static_cast<std::uint32_t>(wide[0]);
            }
        }
        xkb_compose_state_reset(m_composeState);
        return usable(composed) ? static_cast<wchar_t>(composed) : 0;
    }
    case XKB_COMPOSE_CANCELLED:
        // A key that ends no sequence: neither it nor the dead key gives a character.
        xkb_compose_state_reset(m_composeState);
        return 0;
    default:
        return usable(plain) ? static_cast<wchar_t>(plain) : 0;
    }
}

void CX11Display::HandleFocus(const void* raw, bool in)
{
    const auto* event = static_cast<const xcb_focus_in_event_t*>(raw);
    if(!in)
    {
        // A window that lost the focus, even in a report that is out of date, asks for it again
        // when the layer activates it next.
        if(std::shared_ptr<SWindowRecord> record = FindRecordByNative(event->event))
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            record->applied.active = false;
        }
    }
    {
        // A focus change from before our latest focus request reached the server is out of date:
        // handing it to the layer would undo that request (and two windows would take the focus
        // from each other for ever).
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::uint32_t sequence = static_cast<const xcb_generic_event_t*>(raw)->full_sequence;
        if(m_focusRequestKnown && static_cast<std::int32_t>(sequence - m_focusRequestSequence) < 0)
        {
            return;
        }
    }
    if(event->mode == XCB_NOTIFY_MODE_GRAB || event->mode == XCB_NOTIFY_MODE_UNGRAB ||
       event->detail == XCB_NOTIFY_DETAIL_POINTER || event->detail == XCB_NOTIFY_DETAIL_POINTER_ROOT ||
       event->detail == XCB_NOTIFY_DETAIL_NONE || event->detail == XCB_NOTIFY_DETAIL_INFERIOR)
    {
        return;
    }
    HWND hwnd = WindowOfNative(event->event);
    if(hwnd == nullptr)
    {
        return;
    }
    if(std::shared_ptr<SWindowRecord> record = FindRecord(hwnd))
    {
        // What the display did needs no echo back to it.
        std::lock_guard<std::mutex> lock(m_mutex);
        record->applied.active = in;
    }
    // A focus change between two of our windows reports the loss first: the loss only counts when
    // no gain follows among the events at hand.
    if(in)
    {
        m_focusGained = hwnd;
        if(m_focusLost == hwnd)
        {
            m_focusLost = nullptr;
        }
    }
    else
    {
        m_focusLost = hwnd;
        if(m_focusGained == hwnd)
        {
            m_focusGained = nullptr;
        }
    }
}

void CX11Display::FlushFocusChanges()
{
    if(m_focusGained != nullptr)
    {
        Win::DeliverActivation(m_focusGained, true);
    }
    else if(m_focusLost != nullptr)
    {
        Win::DeliverActivation(m_focusLost, false);
    }
    m_focusGained = nullptr;
    m_focusLost = nullptr;
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
