// A byte source over an open input file stream. The stream is not owned: the source never closes
// or deletes it, and never clears its error state.
#pragma once

#include "CQVImageDataBase.h"

#include <fstream>

namespace VantoriumThumbnail
{
class VANTORIUM_API CQVImageDataFile : public CQVImageDataBase
{
public:
    explicit CQVImageDataFile(std::ifstream* file);
    CQVImageDataFile(const CQVImageDataFile&) = default;
    CQVImageDataFile& operator=(const CQVImageDataFile&) = default;
    ~CQVImageDataFile() override;

    // Seeks to the end for the size and leaves the stream at position 0.
    std::int64_t GetDataSize() override;
    void Read(void* buffer, std::int64_t length, std::int64_t offset) override;
    void Read(void* buffer, std::int64_t length) override;

private:
    std::ifstream* m_File = nullptr;
};
} // namespace VantoriumThumbnail
