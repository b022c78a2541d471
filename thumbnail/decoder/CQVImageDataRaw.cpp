#include "CQVImageDataRaw.h"

#include <cstring>

namespace VantoriumThumbnail
{
CQVImageDataRaw::CQVImageDataRaw(std::uint8_t* block, std::int64_t size) : m_Block(block), m_Size(size)
{
}

CQVImageDataRaw::~CQVImageDataRaw() = default;

std::int64_t CQVImageDataRaw::GetDataSize()
{
    return m_Size;
}

void CQVImageDataRaw::Read(void* buffer, std::int64_t length, std::int64_t offset)
{
    if(m_Size <= 0 || !m_Block || !buffer || length <= 0 || offset < 0 || offset >= m_Size)
        return;
    const std::int64_t available = m_Size - offset;
    const std::int64_t count = length < available ? length : available;
    std::memcpy(buffer, m_Block + offset, static_cast<std::size_t>(count));
}

void CQVImageDataRaw::Read(void* buffer, std::int64_t length)
{
    Read(buffer, length, 0);
}
} // namespace VantoriumThumbnail
