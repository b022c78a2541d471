// Base of the extra data that a QVIF page carries beside its pixels: it tells how to interpret them
// (colour order, coordinate channels, transform results). The thumbnail library has its own copy of
// these classes.
#pragma once

#include "ThumbnailResult.h"

#include <cstdint>

namespace VantoriumThumbnail
{
enum EImageExtraDataType : std::int32_t
{
    EImageExtraDataType_FT = 0,
    EImageExtraDataType_Color = 1,
    EImageExtraDataType_RFT = 2,
    EImageExtraDataType_WT = 3,
    EImageExtraDataType_CT = 4,
    EImageExtraDataType_XYZ = 5,
    EImageExtraDataType_ST = 6,
    EImageExtraDataType_HeightMap = 7,
};

class VANTORIUM_API CQVImageExtraDataBase
{
public:
    CQVImageExtraDataBase();
    CQVImageExtraDataBase(const CQVImageExtraDataBase&) = default;
    CQVImageExtraDataBase& operator=(const CQVImageExtraDataBase&) = default;
    virtual ~CQVImageExtraDataBase();

    virtual std::int32_t GetInstanceVersion() const;
    // The payload length in bytes; the argument is not used.
    virtual std::int64_t GetDataSize(std::int32_t version = 1) const;
    // The payload, or null in the base class.
    virtual const std::uint8_t* GetBuffer() const;
    // Copies GetDataSize() bytes from buffer into the payload when buffer is not null and version is
    // 1; otherwise returns EResult_UnknownError and changes nothing. The base class returns
    // EResult_DidNotImplement and copies nothing.
    virtual CResult SetBuffer(const signed char* buffer, std::int32_t version);
    virtual std::int32_t GetExtraDataType() const;

protected:
    CQVImageExtraDataBase(std::int32_t type, std::int64_t dataSize);
    CResult CopyPayload(std::uint8_t* payload, const signed char* buffer, std::int32_t version);

    std::int32_t m_Type = -1;
    std::int32_t m_InstanceVersion = 1;
    std::int64_t m_DataSize = 0;
};
} // namespace VantoriumThumbnail
