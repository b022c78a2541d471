// The byte source that the QVIF reader reads through. Reads report nothing: bytes that a read does
// not deliver are left as they were in the caller's buffer.
#pragma once

#include "VantoriumThumbnailExport.h"

#include <cstdint>

namespace VantoriumThumbnail
{
class VANTORIUM_API CQVImageDataBase
{
public:
    CQVImageDataBase() = default;
    CQVImageDataBase(const CQVImageDataBase&) = default;
    CQVImageDataBase& operator=(const CQVImageDataBase&) = default;
    virtual ~CQVImageDataBase();

    // Total number of bytes of the source.
    virtual std::int64_t GetDataSize() = 0;
    // Copies length bytes starting at byte offset of the source.
    virtual void Read(void* buffer, std::int64_t length, std::int64_t offset) = 0;
    // Copies length bytes from the source's current read position.
    virtual void Read(void* buffer, std::int64_t length) = 0;
};
} // namespace VantoriumThumbnail
