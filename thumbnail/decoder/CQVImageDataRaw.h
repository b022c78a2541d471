// A byte source over a block of memory that it does not own. It has no read position: the
// sequential Read always reads from the start of the block. A read that would pass the end of the
// block delivers the bytes inside the block and nothing more.
#pragma once

#include "CQVImageDataBase.h"

namespace VantoriumThumbnail
{
class VANTORIUM_API CQVImageDataRaw : public CQVImageDataBase
{
public:
    CQVImageDataRaw(std::uint8_t* block, std::int64_t size);
    CQVImageDataRaw(const CQVImageDataRaw&) = default;
    CQVImageDataRaw& operator=(const CQVImageDataRaw&) = default;
    ~CQVImageDataRaw() override;

    std::int64_t GetDataSize() override;
    void Read(void* buffer, std::int64_t length, std::int64_t offset) override;
    void Read(void* buffer, std::int64_t length) override;

private:
    std::uint8_t* m_Block = nullptr;
    std::int64_t m_Size = 0;
};
} // namespace VantoriumThumbnail
