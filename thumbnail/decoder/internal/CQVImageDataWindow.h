// A byte source over a block of memory that stands at a given position of a larger, virtual source:
// the decompressed parts of a compressed QVIF page, read at the positions they would have in a plain
// file. Positions before the block, or past its end, deliver nothing.
#pragma once

#include "CQVImageDataBase.h"

namespace VantoriumThumbnail
{
class CQVImageDataWindow : public CQVImageDataBase
{
public:
    CQVImageDataWindow(const std::uint8_t* block, std::uint64_t position, std::uint64_t size)
        : m_Block(block), m_Position(position), m_Size(size)
    {
    }

    std::int64_t GetDataSize() override { return static_cast<std::int64_t>(m_Position + m_Size); }

    void Read(void* buffer, std::int64_t length, std::int64_t offset) override;
    void Read(void* buffer, std::int64_t length) override
    {
        Read(buffer, length, static_cast<std::int64_t>(m_Position));
    }

private:
    const std::uint8_t* m_Block = nullptr;
    std::uint64_t m_Position = 0;
    std::uint64_t m_Size = 0;
};
} // namespace VantoriumThumbnail
