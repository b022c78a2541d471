#include "CCanvasBinding.h"

#include <algorithm>
#include <cstring>

#include "WinRects.h"

namespace PixoriaLib
{
namespace Draw
{
CCanvasBinding::~CCanvasBinding()
{
    End();
}

void CCanvasBinding::Bind(const std::shared_ptr<IPixelTarget>& target, const RECT& area, const CRectRegion& clip)
{
    End();
    m_target = target;
    m_memory = SPixelBuffer();
    m_area = area;
    m_targetClip = clip;
}

void CCanvasBinding::Bind(const SPixelBuffer& buffer)
{
    End();
    m_target.reset();
    m_memory = buffer;
    m_area = RECT{0, 0, buffer.width, buffer.height};
    m_targetClip = CRectRegion(m_area);
}

void CCanvasBinding::Unbind()
{
    End();
    m_target.reset();
    m_memory = SPixelBuffer();
}

bool CCanvasBinding::Begin()
{
    End();
    if(m_target)
    {
        if(!m_target->LockPixels(m_buffer))
        {
            return false;
        }
        m_locked = true;
    }
    else if(m_memory.IsValid())
    {
        m_buffer = m_memory;
    }
    else
    {
        return false;
    }
    RECT area = m_area;
    const RECT bounds{0, 0, m_buffer.width, m_buffer.height};
    if(!IntersectRect(&area, &area, &bounds))
    {
        area = RECT{m_area.left, m_area.top, m_area.left, m_area.top};
    }
    m_clip = m_targetClip.Intersect(CRectRegion(area));
    m_clip.Offset(-m_area.left, -m_area.top);
    const int width = std::max(1, static_cast<int>(m_area.right - m_area.left));
    const int height = std::max(1, static_cast<int>(m_area.bottom - m_area.top));
    m_direct = m_buffer.format != EPixelFormat::Bgr24 && m_buffer.stride > 0 && m_area.left >= 0 && m_area.top >= 0 &&
               m_area.right <= m_buffer.width && m_area.bottom <= m_buffer.height;
    SPixelBuffer view;
    if(m_direct)
    {
        view = m_buffer;
        view.top = m_buffer.At(m_area.left, m_area.top);
        view.width = width;
        view.height = height;
    }
    else
    {
        m_scratch.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        m_scratchView.top = m_scratch.data();
        m_scratchView.stride = static_cast<std::ptrdiff_t>(width) * 4;
        m_scratchView.width = width;
        m_scratchView.height = height;
        m_scratchView.format = m_buffer.format == EPixelFormat::Bgra32 ? EPixelFormat::Bgra32 : EPixelFormat::Bgrx32;
        view = m_scratchView;
        m_tilesAcross = (width + TileSize - 1) / TileSize;
        m_tilesDown = (height + TileSize - 1) / TileSize;
        m_converted.assign(static_cast<size_t>(m_tilesAcross) * static_cast<size_t>(m_tilesDown), false);
        m_anyConverted = false;
    }
    m_canvas = std::make_unique<CVectorCanvas>(view);
    m_touched = RECT{0, 0, 0, 0};
    // Clipping costs the rasteriser time; it is set only when it removes something.
    if(!(m_clip == CRectRegion(RECT{0, 0, width, height})))
    {
        m_canvas->ClipRegion(m_clip);
    }
    return true;
}

RECT CCanvasBinding::TileRun(int row, int firstColumn, int lastColumn) const
{
    RECT run{firstColumn * TileSize, row * TileSize, (lastColumn + 1) * TileSize, (row + 1) * TileSize};
    RECT inside{-m_area.left, -m_area.top, m_buffer.width - m_area.left, m_buffer.height - m_area.top};
    const RECT canvas{0, 0, m_scratchView.width, m_scratchView.height};
    IntersectRect(&inside, &inside, &canvas);
    if(!IntersectRect(&run, &run, &inside))
    {
        return RECT{0, 0, 0, 0};
    }
    return run;
}

void CCanvasBinding::Prepare(const RECT& bounds)
{
    if(m_canvas)
    {
        UnionRect(&m_touched, &m_touched, &bounds);
    }
    if(!m_canvas || m_direct || bounds.right <= bounds.left || bounds.bottom <= bounds.top || bounds.right <= 0 ||
       bounds.bottom <= 0)
    {
        return;
    }
    const int firstColumn = std::max(0, static_cast<int>(bounds.left) / TileSize);
    const int firstRow = std::max(0, static_cast<int>(bounds.top) / TileSize);
    const int lastColumn = std::min(m_tilesAcross - 1, static_cast<int>(bounds.right - 1) / TileSize);
    const int lastRow = std::min(m_tilesDown - 1, static_cast<int>(bounds.bottom - 1) / TileSize);
    for(int row = firstRow; row <= lastRow; ++row)
    {
        int column = firstColumn;
        while(column <= lastColumn)
        {
            if(IsConverted(row, column))
            {
                ++column;
                continue;
            }
            // Neighbouring tiles are taken in one pass.
            const int runStart = column;
            while(column <= lastColumn && !IsConverted(row, column))
            {
                m_converted[static_cast<size_t>(row) * static_cast<size_t>(m_tilesAcross) +
                            static_cast<size_t>(column)] = true;
                ++column;
            }
            m_anyConverted = true;
            const RECT run = TileRun(row, runStart, column - 1);
            if(run.right > run.left && run.bottom > run.top)
            {
                ConvertIn(run);
            }
        }
    }
}

void CCanvasBinding::ConvertIn(const RECT& rect)
{
    const int bytes = BytesPerPixel(m_buffer.format);
    for(int y = rect.top; y < rect.bottom; ++y)
    {
        const std::uint8_t* from = m_buffer.At(m_area.left + rect.left, m_area.top + y);
        std::uint8_t* to = m_scratchView.At(rect.left, y);
        if(bytes == 4)
        {
            std::memcpy(to, from, static_cast<size_t>(rect.right - rect.left) * 4);
            continue;
        }
        for(int x = rect.left; x < rect.right; ++x, from += 3, to += 4)
        {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            to[3] = 0xFF;
        }
    }
}

void CCanvasBinding::ConvertOut(const RECT& rect)
{
    const int bytes = BytesPerPixel(m_buffer.format);
    for(int y = rect.top; y < rect.bottom; ++y)
    {
        const std::uint8_t* from = m_scratchView.At(rect.left, y);
        std::uint8_t* to = m_buffer.At(m_area.left + rect.left, m_area.top + y);
        if(bytes == 4)
        {
            std::memcpy(to, from, static_cast<size_t>(rect.right - rect.left) * 4);
            continue;
        }
        for(int x = rect.left; x < rect.right; ++x, from += 4, to += 3)
        {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

void CCanvasBinding::End()
{
    if(m_canvas)
    {
        m_canvas->Flush();
        m_canvas.reset();
        if(!m_direct && m_anyConverted)
        {
            for(int row = 0; row < m_tilesDown; ++row)
            {
                int column = 0;
                while(column < m_tilesAcross)
                {
                    if(!IsConverted(row, column))
                    {
                        ++column;
                        continue;
                    }
                    const int runStart = column;
                    while(column < m_tilesAcross && IsConverted(row, column))
                    {
                        ++column;
                    }
                    const RECT run = TileRun(row, runStart, column - 1);
                    if(run.right > run.left && run.bottom > run.top)
                    {
                        ConvertOut(run);
                    }
                }
            }
        }
        m_anyConverted = false;
    }
    if(m_locked && m_target)
    {
        // What drawing was prepared for, as far as the clip let it reach, in target pixels.
        CRectRegion changed = m_clip.Intersect(CRectRegion(m_touched));
        changed.Offset(m_area.left, m_area.top);
        m_target->UnlockPixels(changed);
    }
    m_locked = false;
}
} // namespace Draw
} // namespace PixoriaLib
