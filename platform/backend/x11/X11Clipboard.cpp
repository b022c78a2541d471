// The CLIPBOARD selection. When the process's clipboard changes we own the selection and answer
// other programs' requests: text as UTF8_STRING (and the older text targets), device-independent
// bitmaps as image/bmp and image/png, and registered formats under their own names (our other
// processes read those). When another program takes the selection, its content is converted
// target by target (INCR transfers included) and replaces the process's clipboard.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "CX11Display.h"
#include "TextConversion.h"
#include "WinClipboard.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
namespace
{
constexpr std::uint64_t FetchTimeoutMs = 5000;
constexpr std::uint64_t TransferTimeoutMs = 10000;
constexpr size_t IncrementalThreshold = 256 * 1024;

const Win::SClipboardItem* FindItem(const std::vector<Win::SClipboardItem>& items, UINT format)
{
    for(const Win::SClipboardItem& item : items)
    {
        if(item.format == format && item.formatName.empty())
        {
            return &item;
        }
    }
    return nullptr;
}

// The text of the clipboard (wide or narrow, up to the first zero).
bool ClipboardText(const std::vector<Win::SClipboardItem>& items, std::wstring& text)
{
    if(const Win::SClipboardItem* wide = FindItem(items, CF_UNICODETEXT))
    {
        const size_t count = wide->bytes.size() / sizeof(wchar_t);
        text.assign(count, L'\0');
        std::memcpy(text.data(), wide->bytes.data(), count * sizeof(wchar_t));
        text.resize(std::wcslen(text.c_str()));
        return true;
    }
    if(const Win::SClipboardItem* narrow = FindItem(items, CF_TEXT))
    {
        text.clear();
        for(std::uint8_t byte : narrow->bytes)
        {
            if(byte == 0)
            {
                break;
            }
            text.push_back(static_cast<wchar_t>(byte));
        }
        return true;
    }
    return false;
}

const Win::SClipboardItem* ClipboardDib(const std::vector<Win::SClipboardItem>& items)
{
    const Win::SClipboardItem* dib = FindItem(items, CF_DIB);
    return dib != nullptr ? dib : FindItem(items, CF_DIBV5);
}

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return std::vector<std::uint8_t>(text.begin(), text.end());
}
} // namespace

void CX11Display::ClipboardChanged(DWORD sequence)
{
    (void)sequence;
    if(m_connection == nullptr)
    {
        return;
    }
    std::vector<Win::SClipboardItem> items = Win::ReadClipboardContents();
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        m_clipboardItems = std::move(items);
        m_clipboardCache.clear();
        m_ownsClipboard = true;
        ++m_clipboardGeneration;
        m_fetch.active = false;
        m_clipboardChanged.notify_all();
    }
    xcb_set_selection_owner(m_connection, m_utility, m_atoms.clipboard, XCB_CURRENT_TIME);
    Flush();
}

bool CX11Display::WaitForClipboardIdle(std::uint32_t timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_clipboardMutex);
    return m_clipboardChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                       [this]() { return !m_fetch.active; });
}

std::shared_ptr<const std::vector<std::uint8_t>> CX11Display::ClipboardValue(XId target, XId& type)
{
    auto cached = m_clipboardCache.find(target);
    if(cached != m_clipboardCache.end())
    {
        type = cached->second.first;
        return cached->second.second;
    }
    std::vector<std::uint8_t> value;
    type = target;
    bool found = false;
    std::wstring text;
    if((target == m_atoms.utf8String || target == m_atoms.textPlainUtf8 || target == m_atoms.text ||
        target == m_atoms.textPlain) &&
       ClipboardText(m_clipboardItems, text))
    {
        value = Bytes(Text::WideToUtf8(text));
        type = target == m_atoms.text ? m_atoms.utf8String : target;
        found = true;
    }
    else if(target == m_atoms.string && ClipboardText(m_clipboardItems, text))
    {
        for(wchar_t character : text)
        {
            value.push_back(character < 0x100 ? static_cast<std::uint8_t>(character) : static_cast<std::uint8_t>('?'));
        }
        found = true;
    }
    else if((target == m_atoms.imageBmp || target == m_atoms.imagePng) && ClipboardDib(m_clipboardItems) != nullptr)
    {
        const std::vector<std::uint8_t>& dib = ClipboardDib(m_clipboardItems)->bytes;
        value = target == m_atoms.imageBmp ? DibToBmp(dib) : DibToPng(dib);
        found = !value.empty();
    }
    else
    {
        const std::wstring name = Text::Utf8ToWide(AtomName(target));
        for(const Win::SClipboardItem& item : m_clipboardItems)
        {
            if(!item.formatName.empty() && item.formatName == name)
            {
                value = item.bytes;
                found = true;
                break;
            }
        }
    }
    if(!found)
    {
        return nullptr;
    }
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(value));
    m_clipboardCache[target] = std::make_pair(type, shared);
    return shared;
}

void CX11Display::HandleSelectionRequest(const void* raw)
{
    const auto* request = static_cast<const xcb_selection_request_event_t*>(raw);
    NoteServerTime(request->time);
    xcb_selection_notify_event_t reply{};
    reply.response_type = XCB_SELECTION_NOTIFY;
    reply.time = request->time;
    reply.requestor = request->requestor;
    reply.selection = request->selection;
    reply.target = request->target;
    reply.property = XCB_NONE;
    const XId property = request->property != XCB_NONE ? request->property : request->target;
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        if(request->selection == m_atoms.clipboard && m_ownsClipboard)
        {
            if(request->target == m_atoms.targets)
            {
                std::vector<XId> targets{m_atoms.targets, m_atoms.timestamp, m_atoms.registeredFormats};
                std::wstring text;
                if(ClipboardText(m_clipboardItems, text))
                {
                    targets.insert(targets.end(), {m_atoms.utf8String, m_atoms.textPlainUtf8, m_atoms.string,
                                                   m_atoms.text, m_atoms.textPlain});
                }
                if(const Win::SClipboardItem* dib = ClipboardDib(m_clipboardItems);
                   dib != nullptr && IsReadableDib(dib->bytes))
                {
                    targets.insert(targets.end(), {m_atoms.imagePng, m_atoms.imageBmp});
                }
                for(const Win::SClipboardItem& item : m_clipboardItems)
                {
                    if(!item.formatName.empty())
                    {
                        if(const XId atom = Atom(Text::WideToUtf8(item.formatName)); atom != 0)
                        {
                            targets.push_back(atom);
                        }
                    }
                }
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM,
                                    32, static_cast<std::uint32_t>(targets.size()), targets.data());
                reply.property = property;
            }
            else if(request->target == m_atoms.timestamp)
            {
                const std::uint32_t time = LastServerTime();
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_INTEGER,
                                    32, 1, &time);
                reply.property = property;
            }
            else if(request->target != m_atoms.multiple)
            {
                XId type = 0;
                std::shared_ptr<const std::vector<std::uint8_t>> value = ClipboardValue(request->target, type);
                if(value)
                {
                    const size_t limit = std::min<size_t>(IncrementalThreshold, m_maxRequestBytes / 2);
                    if(value->size() > limit)
                    {
                        // In pieces: the requestor deletes the property after each one. A transfer
                        // to the same place that never finished (its requestor gave up, and the
                        // server gave a new program the same window id) is dropped; the requestor
                        // going away ends its transfers too.
                        const XId requestor = request->requestor;
                        m_outgoing.erase(std::remove_if(m_outgoing.begin(), m_outgoing.end(),
                                                        [&](const SOutgoingTransfer& transfer) {
                                                            return transfer.requestor == requestor &&
                                                                   transfer.property == property;
                                                        }),
                                         m_outgoing.end());
                        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                        xcb_change_window_attributes(m_connection, request->requestor, XCB_CW_EVENT_MASK, &events);
                        const std::uint32_t size = static_cast<std::uint32_t>(value->size());
                        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor, property,
                                            m_atoms.incr, 32, 1, &size);
                        SOutgoingTransfer transfer;
                        transfer.requestor = request->requestor;
                        transfer.property = property;
                        transfer.type = type;
                        transfer.data = value;
                        transfer.deadline = MonotonicMilliseconds() + TransferTimeoutMs;
                        m_outgoing.push_back(transfer);
                    }
                    else
                    {
                        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request->requestor, property, type, 8,
                                            static_cast<std::uint32_t>(value->size()), value->data());
                    }
                    reply.property = property;
                }
            }
        }
    }
    xcb_send_event(m_connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&reply));
    Flush();
}

void CX11Display::ContinueOutgoing(XId requestor, XId property)
{
    std::lock_guard<std::mutex> lock(m_clipboardMutex);
    for(auto it = m_outgoing.begin(); it != m_outgoing.end(); ++it)
    {
        if(it->requestor != requestor || it->property != property)
        {
            continue;
        }
        const size_t limit = std::min<size_t>(IncrementalThreshold, m_maxRequestBytes / 2);
        const size_t count = std::min(limit, it->data->size() - it->offset);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, it->type, 8,
                            static_cast<std::uint32_t>(count), it->data->data() + it->offset);
        it->offset += count;
        it->deadline = MonotonicMilliseconds() + TransferTimeoutMs;
        if(count == 0)
        {
            // The empty piece ends the transfer.
            const std::uint32_t none = 0;
            xcb_change_window_attributes(m_connection, requestor, XCB_CW_EVENT_MASK, &none);
            m_outgoing.erase(it);
        }
        Flush();
        return;
    }
}

void CX11Display::HandleRequestorGone(XId window)
{
    std::lock_guard<std::mutex> lock(m_clipboardMutex);
    m_outgoing.erase(
        std::remove_if(m_outgoing.begin(), m_outgoing.end(),
                       [window](const SOutgoingTransfer& transfer) { return transfer.requestor == window; }),
        m_outgoing.end());
}

void CX11Display::HandleSelectionClear(const void* raw)
{
    const auto* clear = static_cast<const xcb_selection_clear_event_t*>(raw);
    if(clear->selection != m_atoms.clipboard)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        m_ownsClipboard = false;
    }
    if(!m_xfixes)
    {
        // Without XFIXES this is the only word of a new owner.
        StartClipboardFetch(clear->time);
    }
}

void CX11Display::HandleSelectionOwnerChange(const void* raw)
{
    const auto* notify = static_cast<const xcb_xfixes_selection_notify_event_t*>(raw);
    if(notify->selection != m_atoms.clipboard || notify->owner == m_utility)
    {
        return;
    }
    StartClipboardFetch(notify->selection_timestamp);
}

void CX11Display::StartClipboardFetch(std::uint32_t selectionTime)
{
    std::uint32_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        generation = m_clipboardGeneration;
    }
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, m_atoms.clipboard), nullptr);
    const XId owner = reply != nullptr ? reply->owner : XCB_NONE;
    std::free(reply);
    bool empty = false;
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        if(generation != m_clipboardGeneration)
        {
            // This process put something on the clipboard while the owner was asked for: the answer
            // may be from before, and the new content stays.
            return;
        }
        if(owner == m_utility)
        {
            m_fetch.active = false;
            m_clipboardChanged.notify_all();
            return;
        }
        const bool ownedBefore = m_ownsClipboard;
        m_ownsClipboard = false;
        m_fetch = SClipboardFetch();
        if(owner == XCB_NONE)
        {
            // The program that held the clipboard went away with its content.
            empty = !ownedBefore && !m_clipboardItems.empty();
            m_clipboardItems.clear();
            m_clipboardCache.clear();
            m_clipboardChanged.notify_all();
            if(!empty)
            {
                return;
            }
        }
        else
        {
            m_clipboardItems.clear();
            m_clipboardCache.clear();
            m_fetch.active = true;
            m_fetch.generation = m_clipboardGeneration;
            m_fetch.selectionTime = selectionTime;
            m_fetch.pending.push_back(m_atoms.targets);
            m_fetch.deadline = MonotonicMilliseconds() + FetchTimeoutMs;
        }
    }
    if(empty)
    {
        Win::ReplaceClipboardContents({});
        return;
    }
    xcb_delete_property(m_connection, m_utility, m_atoms.clipboardTargetsProperty);
    xcb_delete_property(m_connection, m_utility, m_atoms.clipboardDataProperty);
    xcb_convert_selection(m_connection, m_utility, m_atoms.clipboard, m_atoms.targets, m_atoms.clipboardTargetsProperty,
                          selectionTime);
    Flush();
}

bool CX11Display::ReadProperty(XId window, XId property, bool remove, XId& type, int& format,
                               std::vector<std::uint8_t>& value)
{
    value.clear();
    type = 0;
    format = 0;
    std::uint32_t offset = 0;
    for(;;)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, offset, 1u << 20), nullptr);
        if(reply == nullptr)
        {
            return false;
        }
        type = reply->type;
        format = reply->format;
        const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
        const int length = xcb_get_property_value_length(reply);
        value.insert(value.end(), bytes, bytes + length);
        const std::uint32_t after = reply->bytes_after;
        std::free(reply);
        if(after == 0)
        {
            break;
        }
        offset = static_cast<std::uint32_t>(value.size() / 4);
    }
    if(remove)
    {
        xcb_delete_property(m_connection, window, property);
    }
    return type != XCB_NONE;
}

void CX11Display::HandleSelectionNotify(const void* raw)
{
    const auto* notify = static_cast<const xcb_selection_notify_event_t*>(raw);
    if(notify->selection != m_atoms.clipboard || notify->requestor != m_utility)
    {
        return;
    }
    XId expected = 0;
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        if(!m_fetch.active || m_fetch.pending.empty() || m_fetch.pending.front() != notify->target)
        {
            return;
        }
        expected = notify->target;
    }
    if(notify->property == XCB_NONE)
    {
        // Refused: go on with the next target.
        RequestNextClipboardTarget();
        return;
    }
    XId type = 0;
    int format = 0;
    std::vector<std::uint8_t> value;
    ReadProperty(m_utility, notify->property, true, type, format, value);
    Flush();
    if(type == m_atoms.incr)
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        m_fetch.incremental = true;
        m_fetch.incoming.clear();
        m_fetch.deadline = MonotonicMilliseconds() + FetchTimeoutMs;
        return;
    }
    TakeClipboardValue(expected, std::move(value));
    RequestNextClipboardTarget();
}

void CX11Display::HandlePropertyNotify(const void* raw)
{
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(raw);
    if(notify->state == XCB_PROPERTY_DELETE && notify->window != m_utility)
    {
        ContinueOutgoing(notify->window, notify->atom);
        return;
    }
    if(notify->window != m_utility || notify->state != XCB_PROPERTY_NEW_VALUE)
    {
        return;
    }
    XId target = 0;
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        if(!m_fetch.active || !m_fetch.incremental || m_fetch.pending.empty())
        {
            return;
        }
        const XId property = m_fetch.pending.front() == m_atoms.targets ? m_atoms.clipboardTargetsProperty
                                                                        : m_atoms.clipboardDataProperty;
        if(notify->atom != property)
        {
            return;
        }
        target = m_fetch.pending.front();
    }
    XId type = 0;
    int format = 0;
    std::vector<std::uint8_t> piece;
    ReadProperty(m_utility, notify->atom, true, type, format, piece);
    Flush();
    std::vector<std::uint8_t> complete;
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        m_fetch.deadline = MonotonicMilliseconds() + FetchTimeoutMs;
        if(!piece.empty())
        {
            m_fetch.incoming.insert(m_fetch.incoming.end(), piece.begin(), piece.end());
            return;
        }
        complete.swap(m_fetch.incoming);
        m_fetch.incremental = false;
    }
    TakeClipboardValue(target, std::move(complete));
    RequestNextClipboardTarget();
}

void CX11Display::TakeClipboardValue(XId target, std::vector<std::uint8_t> value)
{
    if(target == m_atoms.targets)
    {
        std::vector<XId> offered(value.size() / 4);
        std::memcpy(offered.data(), value.data(), offered.size() * 4);
        auto has = [&offered](XId atom) { return std::find(offered.begin(), offered.end(), atom) != offered.end(); };
        std::vector<XId> wanted;
        for(XId text : {m_atoms.utf8String, m_atoms.textPlainUtf8, m_atoms.string})
        {
            if(has(text))
            {
                wanted.push_back(text);
                break;
            }
        }
        for(XId image : {m_atoms.imageBmp, m_atoms.imagePng})
        {
            if(has(image))
            {
                wanted.push_back(image);
                break;
            }
        }
        // Registered formats travel under their names. From another process of ours every other
        // target is one (taken even when this process has not registered it yet); from other
        // programs only the names this process registered too are taken.
        const bool fromOurProcess = has(m_atoms.registeredFormats);
        const XId known[] = {m_atoms.targets,    m_atoms.timestamp,        m_atoms.multiple,
                             m_atoms.utf8String, m_atoms.string,           m_atoms.textPlainUtf8,
                             m_atoms.text,       m_atoms.textPlain,        m_atoms.imageBmp,
                             m_atoms.imagePng,   m_atoms.registeredFormats};
        for(XId atom : offered)
        {
            if(std::find(std::begin(known), std::end(known), atom) != std::end(known) || atom == XCB_NONE)
            {
                continue;
            }
            const std::string name = AtomName(atom);
            if(!name.empty() && (fromOurProcess || Win::FindRegisteredClipboardFormat(Text::Utf8ToWide(name)) != 0))
            {
                wanted.push_back(atom);
            }
        }
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        // The TARGETS entry at the front is dropped by RequestNextClipboardTarget.
        m_fetch.pending.insert(m_fetch.pending.end(), wanted.begin(), wanted.end());
        return;
    }
    Win::SClipboardItem item;
    if(target == m_atoms.utf8String || target == m_atoms.textPlainUtf8 || target == m_atoms.string)
    {
        std::wstring text;
        if(target == m_atoms.string)
        {
            for(std::uint8_t byte : value)
            {
                text.push_back(static_cast<wchar_t>(byte));
            }
        }
        else
        {
            text = Text::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(value.data()), value.size()));
        }
        text.resize(std::wcslen(text.c_str()));
        item.format = CF_UNICODETEXT;
        item.bytes.resize((text.size() + 1) * sizeof(wchar_t));
        std::memcpy(item.bytes.data(), text.c_str(), item.bytes.size());
    }
    else if(target == m_atoms.imageBmp || target == m_atoms.imagePng)
    {
        item.format = CF_DIB;
        item.bytes = target == m_atoms.imageBmp ? BmpToDib(value) : PngToDib(value);
        if(item.bytes.empty())
        {
            return;
        }
    }
    else
    {
        item.formatName = Text::Utf8ToWide(AtomName(target));
        item.format = Win::FindRegisteredClipboardFormat(item.formatName);
        item.bytes = std::move(value);
    }
    std::lock_guard<std::mutex> lock(m_clipboardMutex);
    m_fetch.items.push_back(std::move(item));
}

void CX11Display::RequestNextClipboardTarget()
{
    XId next = 0;
    std::uint32_t time = 0;
    {
        std::lock_guard<std::mutex> lock(m_clipboardMutex);
        if(!m_fetch.active)
        {
            return;
        }
        if(!m_fetch.pending.empty())
        {
            m_fetch.pending.erase(m_fetch.pending.begin());
        }
        m_fetch.incremental = false;
        m_fetch.incoming.clear();
        m_fetch.deadline = MonotonicMilliseconds() + FetchTimeoutMs;
        if(!m_fetch.pending.empty())
        {
            next = m_fetch.pending.front();
            time = m_fetch.selectionTime;
        }
    }
    if(next == 0)
    {
        FinishClipboardFetch(true);
        return;
    }
    xcb_convert_selection(m_connection, m_utility, m_atoms.clipboard, next, m_atoms.clipboardDataProperty, time);
    Flush();
}

void CX11Display::FinishClipboardFetch(bool complete)
{
    (void)complete;
    std::lock_guard<std::mutex> lock(m_clipboardMutex);
    if(!m_fetch.active)
    {
        return;
    }
    m_fetch.active = false;
    if(m_fetch.generation == m_clipboardGeneration)
    {
        // Under our lock, so that a copy made in this process meanwhile cannot be overwritten.
        Win::ReplaceClipboardContents(m_fetch.items);
    }
    m_fetch.items.clear();
    m_clipboardChanged.notify_all();
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
