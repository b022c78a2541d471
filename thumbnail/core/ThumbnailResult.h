// The outcome of an operation of the thumbnail library: a 32-bit signed result code.
// The thumbnail library has its own copy of this type and links nothing of PixoriaLib; the codes it
// uses keep PixoriaLib's numbers.
#pragma once

#include "VantoriumThumbnailExport.h"

#include <cstdint>

namespace VantoriumThumbnail
{
enum EResult : std::int32_t
{
    EResult_UnknownError = -1,
    EResult_OK = 0,
    EResult_PartialOK = 1,
    EResult_InvalidParameter = 12,
    EResult_NullPointer = 13,
    EResult_NotEnoughMemory = 14,
    EResult_FailedToOpen = 27,
    EResult_FailedToWrite = 29,
    EResult_InvalidFile = 30,
    EResult_DidNotImplement = 46,
};

class VANTORIUM_API CResult
{
public:
    CResult() = default;
    CResult(std::int32_t code) : m_Code(code) {}

    std::int32_t GetResultCode() const { return m_Code; }
    operator std::int32_t() const { return m_Code; }

    // Codes EResult_OK and EResult_PartialOK succeed; EResult_UnknownError and every code from 2
    // upward fail.
    bool IsFail() const { return static_cast<std::uint32_t>(m_Code) > 1u; }
    bool IsOK() const { return !IsFail(); }

private:
    std::int32_t m_Code = EResult_UnknownError;
};
} // namespace VantoriumThumbnail
