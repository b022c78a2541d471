// Files dropped from other programs (XDND, version 5): a drag over one of our windows is accepted
// where a window that accepts files lies under the pointer; the dropped text/uri-list becomes
// WM_DROPFILES for that window.
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include <xcb/xcb.h>

#include "CX11Display.h"
#include "IDisplayBackend.h"
#include "TextConversion.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
namespace
{
constexpr std::uint64_t DropTimeoutMs = 5000;

int HexValue(char character)
{
    if(character >= '0' && character <= '9')
    {
        return character - '0';
    }
    if(character >= 'a' && character <= 'f')
    {
        return character - 'a' + 10;
    }
    if(character >= 'A' && character <= 'F')
    {
        return character - 'A' + 10;
    }
    return -1;
}

// The local paths of a text/uri-list (RFC 2483); other schemes and other hosts are left out.
std::vector<std::wstring> PathsOfUriList(const std::string& list)
{
    char hostName[256] = {};
    gethostname(hostName, sizeof(hostName) - 1);
    std::vector<std::wstring> paths;
    size_t position = 0;
    while(position < list.size())
    {
        size_t end = list.find('\n', position);
        if(end == std::string::npos)
        {
            end = list.size();
        }
        std::string line = list.substr(position, end - position);
        position = end + 1;
        while(!line.empty() && (line.back() == '\r' || line.back() == '\0'))
        {
            line.pop_back();
        }
        if(line.empty() || line[0] == '#' || line.rfind("file://", 0) != 0)
        {
            continue;
        }
        const size_t pathStart = line.find('/', 7);
        if(pathStart == std::string::npos)
        {
            continue;
        }
        const std::string host = line.substr(7, pathStart - 7);
        if(!host.empty() && host != "localhost" && host != hostName)
        {
            continue;
        }
        std::string path;
        bool valid = true;
        for(size_t i = pathStart; i < line.size(); ++i)
        {
            if(line[i] == '%')
            {
                const int high = i + 2 < line.size() ? HexValue(line[i + 1]) : -1;
                const int low = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
                if(high < 0 || low < 0 || (high == 0 && low == 0))
                {
                    valid = false;
                    break;
                }
                path.push_back(static_cast<char>(high * 16 + low));
                i += 2;
            }
            else
            {
                path.push_back(line[i]);
            }
        }
        if(valid && !path.empty())
        {
            paths.push_back(Text::Utf8ToWide(path));
        }
    }
    return paths;
}
} // namespace

void CX11Display::SendDragStatus(bool accept)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = m_drag.source;
    message.type = m_atoms.xdndStatus;
    message.data.data32[0] = m_drag.target;
    message.data.data32[1] = (accept ? 1u : 0u) | 2u; // keep sending positions
    message.data.data32[4] = accept ? m_atoms.xdndActionCopy : XCB_NONE;
    xcb_send_event(m_connection, 0, m_drag.source, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    Flush();
}

void CX11Display::FinishDrop(bool accepted)
{
    if(m_drag.source != 0)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_drag.source;
        message.type = m_atoms.xdndFinished;
        message.data.data32[0] = m_drag.target;
        message.data.data32[1] = accepted ? 1u : 0u;
        message.data.data32[2] = accepted ? m_atoms.xdndActionCopy : XCB_NONE;
        xcb_send_event(m_connection, 0, m_drag.source, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        Flush();
    }
    std::lock_guard<std::mutex> lock(m_clipboardMutex);
    m_drag = SDragState();
}

void CX11Display::HandleDragMessage(const void* raw)
{
    const auto* message = static_cast<const xcb_client_message_event_t*>(raw);
    if(message->format != 32)
    {
        return;
    }
    const std::uint32_t* data = message->data.data32;
    if(message->type == m_atoms.xdndEnter)
    {
        SDragState drag;
        drag.source = data[0];
        drag.target = message->window;
        drag.topLevel = WindowOfNative(message->window);
        std::vector<XId> types(data + 2, data + 5);
        if((data[1] & 1) != 0)
        {
            XId type = 0;
            int format = 0;
            std::vector<std::uint8_t> value;
            if(ReadProperty(drag.source, m_atoms.xdndTypeList, false, type, format, value) && format == 32)
            {
                types.resize(value.size() / 4);
                std::memcpy(types.data(), value.data(), types.size() * 4);
            }
        }
        for(XId offered : types)
        {
            drag.offersFiles |= offered == m_atoms.textUriList;
        }
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        m_drag = drag;
        return;
    }
    if(data[0] != m_drag.source || m_drag.source == 0)
    {
        return;
    }
    if(message->type == m_atoms.xdndPosition)
    {
        m_drag.point = POINT{static_cast<std::int16_t>(data[2] >> 16), static_cast<std::int16_t>(data[2] & 0xFFFF)};
        NoteServerTime(data[3]);
        m_drag.accepted = m_drag.offersFiles && m_drag.topLevel != nullptr &&
                          Win::FindFileDropTarget(m_drag.topLevel, m_drag.point) != nullptr;
        SendDragStatus(m_drag.accepted);
    }
    else if(message->type == m_atoms.xdndLeave)
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        m_drag = SDragState();
    }
    else if(message->type == m_atoms.xdndDrop)
    {
        if(!m_drag.accepted)
        {
            FinishDrop(false);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_clipboardMutex);
            m_drag.dropPending = true;
            m_drag.deadline = MonotonicMilliseconds() + DropTimeoutMs;
        }
        xcb_convert_selection(m_connection, m_utility, m_atoms.xdndSelection, m_atoms.textUriList,
                              m_atoms.xdndDataProperty, data[2]);
        Flush();
    }
}

void CX11Display::HandleDropData(const void* raw)
{
    const auto* notify = static_cast<const xcb_selection_notify_event_t*>(raw);
    if(!m_drag.dropPending || notify->requestor != m_utility)
    {
        return;
    }
    bool delivered = false;
    if(notify->property != XCB_NONE)
    {
        XId type = 0;
        int format = 0;
        std::vector<std::uint8_t> value;
        if(ReadProperty(m_utility, notify->property, true, type, format, value) && type != m_atoms.incr)
        {
            const std::vector<std::wstring> paths =
                PathsOfUriList(std::string(reinterpret_cast<const char*>(value.data()), value.size()));
            delivered = !paths.empty() && Win::DeliverFileDrop(m_drag.topLevel, m_drag.point, paths);
        }
    }
    FinishDrop(delivered);
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
