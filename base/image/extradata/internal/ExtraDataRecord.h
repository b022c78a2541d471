// Fields of the packed little-endian records of the extra data kinds. A kind keeps its fields in one
// byte array, which is at once its memory layout and its stored form; these helpers read and write a
// field at its byte offset.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>

#include "EPixelFormat.h"

namespace PixoriaLib
{
namespace Base
{
namespace ExtraDataRecord
{
static_assert(std::endian::native == std::endian::little, "records are stored little-endian as in memory");

template<typename T>
T Load(const unsigned char* record, size_t offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof(T));
    return value;
}

template<typename T>
void Store(unsigned char* record, size_t offset, const T& value)
{
    std::memcpy(record + offset, &value, sizeof(T));
}

// A flag is one byte, 0 or 1.
inline bool LoadFlag(const unsigned char* record, size_t offset)
{
    return record[offset] != 0;
}

inline void StoreFlag(unsigned char* record, size_t offset, bool value)
{
    record[offset] = value ? 1 : 0;
}

// The description of the image before a transform, at the start of every transform kind's record.
namespace OriginalImage
{
constexpr size_t Width = 0;       // 8-byte signed
constexpr size_t Height = 8;      // 8-byte signed
constexpr size_t AlignByte = 16;  // 4-byte signed
constexpr size_t WidthStep = 20;  // 8-byte signed
constexpr size_t PixelFormat = 28; // 4-byte EPixelFormat
constexpr size_t End = 32;

// Width, height and width step 0, align byte 4, one unsigned 8-bit channel.
inline void SetDefaults(unsigned char* record)
{
    std::memset(record, 0, End);
    Store<int>(record, AlignByte, 4);
    Store<int>(record, PixelFormat, static_cast<int>(EPixelFormat_C1_U8));
}
} // namespace OriginalImage
} // namespace ExtraDataRecord
} // namespace Base
} // namespace PixoriaLib

// The accessors of the original-image fields, for a kind whose record is the array m_record.
#define PIXORIA_DEFINE_ORIGINAL_IMAGE_ACCESSORS(ClassName)                                                   \
    const PixoriaLib::CResult ClassName::SetOriginalWidth(long long width)                                   \
    {                                                                                                        \
        ExtraDataRecord::Store<long long>(m_record, ExtraDataRecord::OriginalImage::Width, width);           \
        return EResult_OK;                                                                                   \
    }                                                                                                        \
    long long ClassName::GetOriginalWidth() const                                                            \
    {                                                                                                        \
        return ExtraDataRecord::Load<long long>(m_record, ExtraDataRecord::OriginalImage::Width);            \
    }                                                                                                        \
    const PixoriaLib::CResult ClassName::SetOriginalHeight(long long height)                                 \
    {                                                                                                        \
        ExtraDataRecord::Store<long long>(m_record, ExtraDataRecord::OriginalImage::Height, height);         \
        return EResult_OK;                                                                                   \
    }                                                                                                        \
    long long ClassName::GetOriginalHeight() const                                                           \
    {                                                                                                        \
        return ExtraDataRecord::Load<long long>(m_record, ExtraDataRecord::OriginalImage::Height);           \
    }                                                                                                        \
    const PixoriaLib::CResult ClassName::SetOriginalAlignByte(int alignByte)                                 \
    {                                                                                                        \
        ExtraDataRecord::Store<int>(m_record, ExtraDataRecord::OriginalImage::AlignByte, alignByte);         \
        return EResult_OK;                                                                                   \
    }                                                                                                        \
    int ClassName::GetOriginalAlignByte() const                                                              \
    {                                                                                                        \
        return ExtraDataRecord::Load<int>(m_record, ExtraDataRecord::OriginalImage::AlignByte);              \
    }                                                                                                        \
    const PixoriaLib::CResult ClassName::SetOriginalWidthStepByte(long long widthStep)                       \
    {                                                                                                        \
        ExtraDataRecord::Store<long long>(m_record, ExtraDataRecord::OriginalImage::WidthStep, widthStep);   \
        return EResult_OK;                                                                                   \
    }                                                                                                        \
    long long ClassName::GetOriginalWidthStepByte() const                                                    \
    {                                                                                                        \
        return ExtraDataRecord::Load<long long>(m_record, ExtraDataRecord::OriginalImage::WidthStep);        \
    }                                                                                                        \
    const PixoriaLib::CResult ClassName::SetOriginalPixelFormat(EPixelFormat format)                         \
    {                                                                                                        \
        ExtraDataRecord::Store<int>(m_record, ExtraDataRecord::OriginalImage::PixelFormat,                   \
                                    static_cast<int>(format));                                               \
        return EResult_OK;                                                                                   \
    }                                                                                                        \
    EPixelFormat ClassName::GetOriginalPixelFormat() const                                                   \
    {                                                                                                        \
        return static_cast<EPixelFormat>(                                                                    \
            ExtraDataRecord::Load<int>(m_record, ExtraDataRecord::OriginalImage::PixelFormat));              \
    }

// The copy operations of a transform kind: the base's three fields through the base Set, and the
// whole record.
#define PIXORIA_DEFINE_TRANSFORM_COPIES(ClassName)                                                           \
    ClassName::ClassName(const ClassName& other) : ClassName()                                               \
    {                                                                                                        \
        Set(&other);                                                                                         \
    }                                                                                                        \
    ClassName::ClassName(const ClassName* other) : ClassName()                                               \
    {                                                                                                        \
        Set(other);                                                                                          \
    }                                                                                                        \
    ClassName& ClassName::operator=(const ClassName& other)                                                  \
    {                                                                                                        \
        Set(&other);                                                                                         \
        return *this;                                                                                        \
    }                                                                                                        \
    const PixoriaLib::CResult ClassName::Set(const ClassName& other)                                         \
    {                                                                                                        \
        return Set(&other);                                                                                  \
    }                                                                                                        \
    const PixoriaLib::CResult ClassName::Set(const ClassName* other)                                         \
    {                                                                                                        \
        if(!other)                                                                                           \
            return EResult_NullPointer;                                                                      \
        if(other != this)                                                                                    \
        {                                                                                                    \
            CQVImageExtraDataBase::Set(other);                                                               \
            std::memcpy(m_record, other->m_record, sizeof(m_record));                                       \
        }                                                                                                    \
        return EResult_OK;                                                                                   \
    }                                                                                                        \
    long long ClassName::GetDataSize(int) const                                                              \
    {                                                                                                        \
        return static_cast<long long>(sizeof(m_record));                                                     \
    }                                                                                                        \
    const unsigned char* ClassName::GetBuffer() const                                                        \
    {                                                                                                        \
        return m_record;                                                                                     \
    }                                                                                                        \
    const PixoriaLib::CResult ClassName::SetBuffer(const unsigned char* data, int version)                   \
    {                                                                                                        \
        if(!data || version != 1)                                                                            \
            return EResult_UnknownError;                                                                     \
        std::memcpy(m_record, data, sizeof(m_record));                                                       \
        return EResult_OK;                                                                                   \
    }
