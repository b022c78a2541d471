// Presenting top-level pictures. Where the server offers shared memory (MIT-SHM), each window's
// picture is composed straight into a shared memory segment and only the changed rectangles are
// put from it (ShmPutImage). The server reads the segment while it handles the request, so before
// the segment is written again the completion event of the last put must have arrived; the wait is
// nearly always over at once, as the next picture is drawn long after. Without shared memory the
// picture lives in memory of ours and the changed rectangles travel in PutImage requests.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <xcb/shm.h>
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
// How long a completion event may take before a round trip settles whether the put is done.
constexpr auto CompletionPatience = std::chrono::milliseconds(100);

// True when request number 'later' was sent at or after request number 'earlier'.
bool SequenceReached(std::uint32_t later, std::uint32_t earlier)
{
    return static_cast<std::int32_t>(later - earlier) >= 0;
}
} // namespace

void CX11Display::ReleaseSharedImage(SWindowRecord& record)
{
    SPresentImage& image = record.image;
    if(image.segment != 0)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sharedPuts.erase(image.segment);
        }
        // Unmapping at once is safe: the server reads through its own attachment, which it keeps
        // until it handles the detach, after every put sent before it; the segment itself was
        // marked for removal and goes once both sides have let go.
        if(m_connection != nullptr)
        {
            xcb_shm_detach(m_connection, image.segment);
        }
    }
    if(image.address != nullptr)
    {
        shmdt(image.address);
    }
    image.address = nullptr;
    image.size = 0;
    image.segment = 0;
}

bool CX11Display::EnsureSharedImage(SWindowRecord& record, size_t bytes)
{
    SPresentImage& image = record.image;
    if(image.address != nullptr && image.size >= bytes)
    {
        return true;
    }
    ReleaseSharedImage(record);
    // Room to grow a little without a new segment at every resize.
    const size_t size = bytes + bytes / 8 + 4096;
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if(id < 0)
    {
        return false;
    }
    void* address = shmat(id, nullptr, 0);
    if(address == reinterpret_cast<void*>(-1))
    {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    const XId segment = xcb_generate_id(m_connection);
    xcb_generic_error_t* error = xcb_request_check(
        m_connection, xcb_shm_attach_checked(m_connection, segment, static_cast<std::uint32_t>(id), 0));
    // Once attached (or refused) nobody else needs the id: the segment goes when both detach.
    shmctl(id, IPC_RMID, nullptr);
    if(error != nullptr)
    {
        // A server that cannot attach our memory (one on another machine) never will: from now on
        // pictures travel in the requests.
        std::free(error);
        shmdt(address);
        m_sharedMemory = false;
        return false;
    }
    image.address = static_cast<std::uint8_t*>(address);
    image.size = size;
    image.segment = segment;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sharedPuts[segment] = SSharedPuts();
    return true;
}

void CX11Display::WaitForSharedImage(XId segment)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    auto done = [this, segment]() {
        auto it = m_sharedPuts.find(segment);
        return it == m_sharedPuts.end() || !it->second.pending ||
               SequenceReached(it->second.lastCompleted, it->second.lastPut);
    };
    if(m_changed.wait_for(lock, CompletionPatience, done))
    {
        return;
    }
    // The event is late (or was lost with a failed request): the reply to a later request tells
    // that the server has handled the put, since it handles requests in order.
    lock.unlock();
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    lock.lock();
    if(auto it = m_sharedPuts.find(segment); it != m_sharedPuts.end())
    {
        it->second.pending = false;
    }
}

void CX11Display::HandleShmCompletion(const void* raw)
{
    const auto* event = static_cast<const xcb_shm_completion_event_t*>(raw);
    const std::uint32_t sequence = static_cast<const xcb_generic_event_t*>(raw)->full_sequence;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_sharedPuts.find(event->shmseg);
    if(it == m_sharedPuts.end())
    {
        return;
    }
    it->second.lastCompleted = sequence;
    m_changed.notify_all();
}

bool CX11Display::PrepareImage(SWindowRecord& record, int width, int height, Draw::SPixelBuffer& picture, bool& kept)
{
    SPresentImage& image = record.image;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    const bool sameSize = image.width == width && image.height == height;
    image.width = width;
    image.height = height;
    picture.stride = static_cast<std::ptrdiff_t>(width) * 4;
    picture.width = width;
    picture.height = height;
    picture.format = Draw::EPixelFormat::Bgrx32;
    // The request's sizes are 16-bit: larger pictures go the plain way.
    if(m_sharedMemory && width <= 0xFFFF && height <= 0xFFFF)
    {
        const XId before = image.segment;
        if(EnsureSharedImage(record, bytes))
        {
            kept = sameSize && before != 0 && image.segment == before;
            WaitForSharedImage(image.segment);
            std::vector<std::uint8_t>().swap(image.plain);
            picture.top = image.address;
            return true;
        }
    }
    ReleaseSharedImage(record);
    kept = sameSize && image.plain.size() == bytes;
    if(!kept)
    {
        image.plain.assign(bytes, 0);
    }
    picture.top = image.plain.data();
    return picture.IsValid();
}

void CX11Display::PutSharedRectangles(SWindowRecord& record, const std::vector<RECT>& rectangles)
{
    const SPresentImage& image = record.image;
    std::uint32_t lastPut = 0;
    for(size_t i = 0; i < rectangles.size(); ++i)
    {
        const RECT& area = rectangles[i];
        // Only the last put asks for a completion event: the server handles them in order.
        const bool last = i + 1 == rectangles.size();
        lastPut =
            xcb_shm_put_image(m_connection, record.id, record.gc, static_cast<std::uint16_t>(image.width),
                              static_cast<std::uint16_t>(image.height), static_cast<std::uint16_t>(area.left),
                              static_cast<std::uint16_t>(area.top), static_cast<std::uint16_t>(area.right - area.left),
                              static_cast<std::uint16_t>(area.bottom - area.top), static_cast<std::int16_t>(area.left),
                              static_cast<std::int16_t>(area.top), m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, last ? 1 : 0,
                              image.segment, 0)
                .sequence;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if(auto it = m_sharedPuts.find(image.segment); it != m_sharedPuts.end())
    {
        it->second.pending = true;
        it->second.lastPut = lastPut;
    }
}

void CX11Display::PutPlainRectangles(SWindowRecord& record, const std::vector<RECT>& rectangles)
{
    const SPresentImage& image = record.image;
    const size_t pictureRowBytes = static_cast<size_t>(image.width) * 4;
    const size_t limit = m_maxRequestBytes > 1024 ? m_maxRequestBytes - 1024 : 4096;
    std::vector<std::uint8_t> band;
    for(const RECT& area : rectangles)
    {
        // Bands of rows small enough for one request each. xcb has sent or copied a request's
        // bytes when the call returns, so the band can be filled again at once.
        const size_t bandBytes = static_cast<size_t>(area.right - area.left) * 4;
        const int rowsPerBand = std::max(1, static_cast<int>(limit / std::max<size_t>(bandBytes, 1)));
        for(int top = area.top; top < area.bottom; top += rowsPerBand)
        {
            const int rows = std::min(rowsPerBand, static_cast<int>(area.bottom) - top);
            const std::uint8_t* first =
                image.plain.data() + pictureRowBytes * static_cast<size_t>(top) + static_cast<size_t>(area.left) * 4;
            const size_t bytes = bandBytes * static_cast<size_t>(rows);
            // Rows as wide as the picture lie one after the other already.
            if(bandBytes != pictureRowBytes)
            {
                band.resize(bytes);
                for(int y = 0; y < rows; ++y)
                {
                    std::memcpy(band.data() + bandBytes * static_cast<size_t>(y),
                                first + pictureRowBytes * static_cast<size_t>(y), bandBytes);
                }
                first = band.data();
            }
            xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, record.id, record.gc,
                          static_cast<std::uint16_t>(area.right - area.left), static_cast<std::uint16_t>(rows),
                          static_cast<std::int16_t>(area.left), static_cast<std::int16_t>(top), 0, m_depth,
                          static_cast<std::uint32_t>(bytes), first);
        }
    }
}

void CX11Display::Present(HWND hwnd, int width, int height, IPictureComposer& composer)
{
    std::shared_ptr<SWindowRecord> record = FindRecord(hwnd);
    if(!record || width <= 0 || height <= 0)
    {
        return;
    }
    std::lock_guard<std::mutex> presentLock(record->presentMutex);
    if(record->gc == 0)
    {
        return;
    }
    Draw::SPixelBuffer picture;
    bool kept = false;
    if(!PrepareImage(*record, width, height, picture, kept))
    {
        return;
    }
    // The X window is at most 32767 pixels wide and high: nothing beyond is shown.
    const RECT shown{0, 0, std::min(width, 32767), std::min(height, 32767)};
    std::vector<RECT> rectangles;
    for(const RECT& changed : composer.Compose(picture, kept))
    {
        RECT area;
        if(IntersectRect(&area, &changed, &shown))
        {
            rectangles.push_back(area);
        }
    }
    if(rectangles.empty())
    {
        return;
    }
    if(record->image.address != nullptr)
    {
        PutSharedRectangles(*record, rectangles);
    }
    else
    {
        PutPlainRectangles(*record, rectangles);
    }
    Flush();
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
