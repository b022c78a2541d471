// The display thread: waits for X events (and for its own wake-up), hands each to its handler and
// runs the time-outs of clipboard and drop transfers.
#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <unistd.h>

#include <xcb/randr.h>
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
void CX11Display::WakeDisplayThread()
{
    if(m_wakeFd >= 0)
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
    }
}

std::uint64_t CX11Display::NextTimeout() const
{
    std::uint64_t next = 0;
    auto consider = [&next](std::uint64_t deadline) {
        if(deadline != 0 && (next == 0 || deadline < next))
        {
            next = deadline;
        }
    };
    consider(m_fetch.active ? m_fetch.deadline : 0);
    for(const SOutgoingTransfer& transfer : m_outgoing)
    {
        consider(transfer.deadline);
    }
    consider(m_drag.dropPending ? m_drag.deadline : 0);
    return next;
}

void CX11Display::Run()
{
    const int xcbFd = xcb_get_file_descriptor(m_connection);
    bool firstPass = true;
    while(!m_stopping)
    {
        if(xcb_connection_has_error(m_connection) != 0)
        {
            return;
        }
        while(xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        {
            HandleEvent(event);
            std::free(event);
        }
        FlushFocusChanges();
        if(firstPass)
        {
            firstPass = false;
            StartClipboardFetch(XCB_CURRENT_TIME);
        }
        std::uint64_t deadline = 0;
        {
            std::lock_guard<std::mutex> lock(m_clipboardMutex);
            deadline = NextTimeout();
        }
        const std::uint64_t now = MonotonicMilliseconds();
        if(deadline != 0 && deadline <= now)
        {
            HandleTimeouts(now);
            continue;
        }
        // Anything above that waited for a reply may have queued events meanwhile.
        if(xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection))
        {
            HandleEvent(event);
            std::free(event);
            continue;
        }
        Flush();
        pollfd descriptors[2] = {{xcbFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        const int timeout = deadline == 0 ? -1 : static_cast<int>(deadline - now);
        const int ready = ::poll(descriptors, 2, timeout);
        if(ready < 0 && errno != EINTR)
        {
            return;
        }
        if((descriptors[1].revents & POLLIN) != 0)
        {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wakeFd, &count, sizeof(count));
        }
    }
}

void CX11Display::HandleEvent(const void* raw)
{
    const auto* event = static_cast<const xcb_generic_event_t*>(raw);
    const std::uint8_t type = event->response_type & 0x7F;
    if(type == 0)
    {
        // An error of a request nobody waits for (a window that went away meanwhile, a focus
        // change the window manager refused): nothing to do.
        return;
    }
    if(m_xkbEvent != 0 && type == m_xkbEvent)
    {
        HandleXkbEvent(raw);
        return;
    }
    if(m_randr && (type == m_randrEvent + XCB_RANDR_SCREEN_CHANGE_NOTIFY || type == m_randrEvent + XCB_RANDR_NOTIFY))
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_monitorsValid = false;
        return;
    }
    if(m_xfixes && type == m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY)
    {
        HandleSelectionOwnerChange(raw);
        return;
    }
    if(m_shmEvent != 0 && type == m_shmEvent + XCB_SHM_COMPLETION)
    {
        HandleShmCompletion(raw);
        return;
    }
    switch(type)
    {
    case XCB_BUTTON_PRESS:
        HandleButton(raw, true);
        break;
    case XCB_BUTTON_RELEASE:
        HandleButton(raw, false);
        break;
    case XCB_MOTION_NOTIFY:
        HandleMotion(raw);
        break;
    case XCB_ENTER_NOTIFY:
        HandleCrossing(raw, true);
        break;
    case XCB_LEAVE_NOTIFY:
        HandleCrossing(raw, false);
        break;
    case XCB_KEY_PRESS:
        HandleKey(raw, true);
        break;
    case XCB_KEY_RELEASE:
        HandleKey(raw, false);
        break;
    case XCB_FOCUS_IN:
        HandleFocus(raw, true);
        break;
    case XCB_FOCUS_OUT:
        HandleFocus(raw, false);
        break;
    case XCB_EXPOSE:
        HandleExpose(raw);
        break;
    case XCB_CONFIGURE_NOTIFY:
        HandleConfigureNotify(raw);
        break;
    case XCB_MAP_NOTIFY:
        HandleMapState(reinterpret_cast<const xcb_map_notify_event_t*>(raw)->window, true);
        break;
    case XCB_UNMAP_NOTIFY:
        HandleMapState(reinterpret_cast<const xcb_unmap_notify_event_t*>(raw)->window, false);
        break;
    case XCB_CLIENT_MESSAGE:
    {
        const auto* message = static_cast<const xcb_client_message_event_t*>(raw);
        if(message->type == m_atoms.wakeUp)
        {
            const std::uint64_t ticket =
                message->data.data32[0] | (static_cast<std::uint64_t>(message->data.data32[1]) << 32);
            std::lock_guard<std::mutex> lock(m_mutex);
            if(ticket > m_syncHandled)
            {
                m_syncHandled = ticket;
            }
            m_changed.notify_all();
        }
        else if(message->type == m_atoms.xdndEnter || message->type == m_atoms.xdndPosition ||
                message->type == m_atoms.xdndLeave || message->type == m_atoms.xdndDrop)
        {
            HandleDragMessage(raw);
        }
        else
        {
            HandleClientMessage(raw);
        }
        break;
    }
    case XCB_SELECTION_REQUEST:
        HandleSelectionRequest(raw);
        break;
    case XCB_SELECTION_NOTIFY:
    {
        const auto* notify = static_cast<const xcb_selection_notify_event_t*>(raw);
        if(notify->selection == m_atoms.xdndSelection)
        {
            HandleDropData(raw);
        }
        else
        {
            HandleSelectionNotify(raw);
        }
        break;
    }
    case XCB_SELECTION_CLEAR:
        HandleSelectionClear(raw);
        break;
    case XCB_PROPERTY_NOTIFY:
    {
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(raw);
        NoteServerTime(notify->time);
        if(notify->window == m_root)
        {
            if(notify->atom == m_atoms.netWorkArea || notify->atom == m_atoms.resourceManager ||
               notify->atom == m_atoms.netCurrentDesktop)
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_monitorsValid = false;
            }
            break;
        }
        if((notify->atom == m_atoms.wmState || notify->atom == m_atoms.netWmState) && HandleWindowState(raw))
        {
            break;
        }
        HandlePropertyNotify(raw);
        break;
    }
    case XCB_DESTROY_NOTIFY:
        HandleRequestorGone(reinterpret_cast<const xcb_destroy_notify_event_t*>(raw)->window);
        break;
    case XCB_MAPPING_NOTIFY:
        break;
    default:
        break;
    }
}

void CX11Display::HandleTimeouts(std::uint64_t now)
{
    bool fetchExpired = false;
    bool dropExpired = false;
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        fetchExpired = m_fetch.active && m_fetch.deadline <= now;
        for(auto it = m_outgoing.begin(); it != m_outgoing.end();)
        {
            it = it->deadline <= now ? m_outgoing.erase(it) : it + 1;
        }
        dropExpired = m_drag.dropPending && m_drag.deadline <= now;
    }
    if(fetchExpired)
    {
        // The other program stopped answering: keep what arrived.
        FinishClipboardFetch(false);
    }
    if(dropExpired)
    {
        FinishDrop(false);
    }
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
