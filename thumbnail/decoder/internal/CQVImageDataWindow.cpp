#include "CQVImageDataWindow.h"

#include <cstring>

namespace VantoriumThumbnail
{
void CQVImageDataWindow::Read(void* buffer, std::int64_t length, std::int64_t offset)
{
    if(!m_Block || !buffer || length <= 0 || offset < 0)
        return;
    const std::uint64_t begin = static_cast<std::uint64_t>(offset);
    if(begin < m_Position || begin - m_Position >= m_Size)
        return;
    const std::uint64_t available = m_Size - (begin - m_Position);
    const std::uint64_t count =
        static_cast<std::uint64_t>(length) < available ? static_cast<std::uint64_t>(length) : available;
    std::memcpy(buffer, m_Block + (begin - m_Position), static_cast<std::size_t>(count));
}
} // namespace VantoriumThumbnail
