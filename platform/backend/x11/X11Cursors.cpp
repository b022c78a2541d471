// Pointer shapes: the stock cursors by their names in the cursor theme (or the server's cursor
// font), cursors made from images through RENDER, and an empty cursor for a hidden pointer.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <xcb/render.h>
#include <xcb/xcb.h>
#include <xcb/xcb_cursor.h>

#include "CX11Display.h"
#include "IDisplayBackend.h"
#include "WinInput.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
namespace
{
// Names to try for each stock cursor: the freedesktop name, older theme names, the cursor font's.
std::vector<const char*> CursorNames(UINT id)
{
    switch(id)
    {
    case 32513:
        return {"text", "xterm"};
    case 32514:
        return {"wait", "watch"};
    case 32515:
        return {"crosshair", "cross"};
    case 32516:
        return {"up-arrow", "sb_up_arrow"};
    case 32642:
        return {"nwse-resize", "size_fdiag", "bottom_right_corner"};
    case 32643:
        return {"nesw-resize", "size_bdiag", "bottom_left_corner"};
    case 32644:
        return {"ew-resize", "sb_h_double_arrow"};
    case 32645:
        return {"ns-resize", "sb_v_double_arrow"};
    case 32646:
        return {"move", "fleur"};
    case 32648:
        return {"not-allowed", "crossed_circle", "X_cursor"};
    case 32649:
        return {"pointer", "hand2"};
    case 32650:
        return {"progress", "left_ptr_watch", "watch"};
    case 32651:
        return {"help", "question_arrow"};
    default:
        return {"default", "left_ptr"};
    }
}
} // namespace

XId CX11Display::StockCursor(UINT id)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_stockCursors.find(id);
        if(it != m_stockCursors.end())
        {
            return it->second;
        }
    }
    XId cursor = 0;
    xcb_screen_t* screen = nullptr;
    for(xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection)); it.rem > 0;
        xcb_screen_next(&it))
    {
        if(it.data->root == m_root)
        {
            screen = it.data;
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if(m_cursorContext == nullptr && screen != nullptr)
    {
        xcb_cursor_context_t* context = nullptr;
        if(xcb_cursor_context_new(m_connection, screen, &context) >= 0)
        {
            m_cursorContext = context;
        }
    }
    if(m_cursorContext != nullptr)
    {
        for(const char* name : CursorNames(id))
        {
            cursor = xcb_cursor_load_cursor(static_cast<xcb_cursor_context_t*>(m_cursorContext), name);
            if(cursor != XCB_CURSOR_NONE)
            {
                break;
            }
        }
    }
    m_stockCursors[id] = cursor;
    return cursor;
}

XId CX11Display::ImageCursor(HCURSOR handle)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_imageCursors.find(handle);
        if(it != m_imageCursors.end())
        {
            return it->second;
        }
    }
    Win::SIconPicture picture;
    if(!m_render || !Win::GetIconPicture(handle, picture) || picture.width <= 0 || picture.height <= 0 ||
       picture.width > 0x7FFF || picture.height > 0x7FFF)
    {
        return 0;
    }
    // RENDER takes premultiplied alpha.
    std::vector<std::uint32_t> pixels(picture.pixels.size());
    for(size_t i = 0; i < pixels.size(); ++i)
    {
        const std::uint32_t value = picture.pixels[i];
        const std::uint32_t alpha = value >> 24;
        auto scale = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
        pixels[i] = (alpha << 24) | (scale((value >> 16) & 0xFF) << 16) | (scale((value >> 8) & 0xFF) << 8) |
                    scale(value & 0xFF);
    }
    const auto width = static_cast<std::uint16_t>(picture.width);
    const auto height = static_cast<std::uint16_t>(picture.height);
    const XId pixmap = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, 32, pixmap, m_root, width, height);
    const XId gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, gc, pixmap, 0, nullptr);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t limit = m_maxRequestBytes > 1024 ? m_maxRequestBytes - 1024 : 4096;
    const int rowsPerBand = std::max(1, static_cast<int>(limit / rowBytes));
    for(int top = 0; top < height; top += rowsPerBand)
    {
        const int rows = std::min(rowsPerBand, height - top);
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(top), 0, 32, static_cast<std::uint32_t>(rowBytes * rows),
                      reinterpret_cast<const std::uint8_t*>(pixels.data() + static_cast<size_t>(top) * width));
    }
    const XId pictureId = xcb_generate_id(m_connection);
    xcb_render_create_picture(m_connection, pictureId, pixmap, m_argbFormat, 0, nullptr);
    const XId cursor = xcb_generate_id(m_connection);
    xcb_render_create_cursor(m_connection, cursor, pictureId, static_cast<std::uint16_t>(picture.hotspot.x),
                             static_cast<std::uint16_t>(picture.hotspot.y));
    xcb_render_free_picture(m_connection, pictureId);
    xcb_free_gc(m_connection, gc);
    xcb_free_pixmap(m_connection, pixmap);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_imageCursors[handle] = cursor;
    return cursor;
}

XId CX11Display::BlankCursor()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if(m_blankCursor == 0)
    {
        const XId pixmap = xcb_generate_id(m_connection);
        xcb_create_pixmap(m_connection, 1, pixmap, m_root, 1, 1);
        m_blankCursor = xcb_generate_id(m_connection);
        xcb_create_cursor(m_connection, m_blankCursor, pixmap, pixmap, 0, 0, 0, 0, 0, 0, 0, 0);
        xcb_free_pixmap(m_connection, pixmap);
    }
    return m_blankCursor;
}

void CX11Display::SetCursorShape(HWND topLevel, HCURSOR handle)
{
    if(m_connection == nullptr)
    {
        return;
    }
    XId cursor = 0;
    if(handle == nullptr)
    {
        cursor = BlankCursor();
    }
    else if(const UINT id = GetStockCursorId(handle); id != 0)
    {
        cursor = StockCursor(id);
    }
    else
    {
        cursor = ImageCursor(handle);
        if(cursor == 0)
        {
            cursor = StockCursor(32512);
        }
    }
    std::vector<std::shared_ptr<SWindowRecord>> targets;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        HWND window = topLevel != nullptr ? topLevel : m_pointerWindow;
        auto it = m_windows.find(window);
        if(it != m_windows.end())
        {
            targets.push_back(it->second);
        }
    }
    for(const auto& record : targets)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if(record->cursor == cursor)
            {
                continue;
            }
            record->cursor = cursor;
        }
        xcb_change_window_attributes(m_connection, record->id, XCB_CW_CURSOR, &cursor);
    }
    Flush();
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
