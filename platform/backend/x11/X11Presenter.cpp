// Presenting composed pictures: copied into a shared memory segment that the server reads
// (MIT-SHM), or sent in the request itself when the server cannot share memory.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include "CX11Display.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
void CX11Display::ReleaseSharedImage(SWindowRecord& record)
{
    SSharedImage& shared = record.shared;
    if(shared.segment != 0 && m_connection != nullptr)
    {
        xcb_shm_detach(m_connection, shared.segment);
        // The server must have let go of the memory before it is unmapped here.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    if(shared.address != nullptr)
    {
        shmdt(shared.address);
    }
    shared = SSharedImage();
}

bool CX11Display::EnsureSharedImage(SWindowRecord& record, size_t bytes)
{
    SSharedImage& shared = record.shared;
    if(shared.address != nullptr && shared.size >= bytes)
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
        std::free(error);
        shmdt(address);
        return false;
    }
    shared.id = id;
    shared.address = static_cast<std::uint8_t*>(address);
    shared.size = size;
    shared.segment = segment;
    return true;
}

void CX11Display::Present(HWND hwnd, const Draw::SPixelBuffer& picture, const RECT& changed)
{
    std::shared_ptr<SWindowRecord> record = FindRecord(hwnd);
    if(!record || !picture.IsValid() || picture.format != Draw::EPixelFormat::Bgrx32)
    {
        return;
    }
    // The X window is at most 32767 pixels wide and high: nothing beyond is shown.
    const LONG shownWidth = std::min<LONG>(picture.width, 32767);
    const LONG shownHeight = std::min<LONG>(picture.height, 32767);
    RECT area{std::max<LONG>(changed.left, 0), std::max<LONG>(changed.top, 0),
              std::min<LONG>(changed.right, shownWidth), std::min<LONG>(changed.bottom, shownHeight)};
    if(area.right <= area.left || area.bottom <= area.top)
    {
        return;
    }
    std::lock_guard<std::mutex> presentLock(record->presentMutex);
    if(record->gc == 0)
    {
        return;
    }
    const int width = picture.width;
    const int height = picture.height;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    if(m_sharedMemory && width <= 0xFFFF && height <= 0xFFFF &&
       EnsureSharedImage(*record, rowBytes * static_cast<size_t>(height)))
    {
        for(int y = area.top; y < area.bottom; ++y)
        {
            std::memcpy(record->shared.address + rowBytes * static_cast<size_t>(y) + static_cast<size_t>(area.left) * 4,
                        picture.At(area.left, y), static_cast<size_t>(area.right - area.left) * 4);
        }
        xcb_shm_put_image(m_connection, record->id, record->gc, static_cast<std::uint16_t>(width),
                          static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(area.left),
                          static_cast<std::uint16_t>(area.top), static_cast<std::uint16_t>(area.right - area.left),
                          static_cast<std::uint16_t>(area.bottom - area.top), static_cast<std::int16_t>(area.left),
                          static_cast<std::int16_t>(area.top), m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                          record->shared.segment, 0);
        // The segment is written again by the next picture: wait until the server has read it.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return;
    }
    // Without shared memory: bands of rows small enough for one request each.
    const size_t bandBytes = static_cast<size_t>(area.right - area.left) * 4;
    const size_t limit = m_maxRequestBytes > 1024 ? m_maxRequestBytes - 1024 : 4096;
    const int rowsPerBand = std::max(1, static_cast<int>(limit / std::max<size_t>(bandBytes, 1)));
    std::vector<std::uint8_t> band;
    for(int top = area.top; top < area.bottom; top += rowsPerBand)
    {
        const int rows = std::min(rowsPerBand, static_cast<int>(area.bottom) - top);
        band.resize(bandBytes * static_cast<size_t>(rows));
        for(int y = 0; y < rows; ++y)
        {
            std::memcpy(band.data() + bandBytes * static_cast<size_t>(y), picture.At(area.left, top + y), bandBytes);
        }
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, record->id, record->gc,
                      static_cast<std::uint16_t>(area.right - area.left), static_cast<std::uint16_t>(rows),
                      static_cast<std::int16_t>(area.left), static_cast<std::int16_t>(top), 0, m_depth,
                      static_cast<std::uint32_t>(band.size()), band.data());
    }
    Flush();
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
