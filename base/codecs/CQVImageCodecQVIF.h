// The codec of the product's own multi-page image files (QVIF).
#pragma once

#include "CQVImageCodecBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CQVImageCodecQVIF : public CQVImageCodecBase
{
public:
    // The signature that every QVIF file begins with, and its length.
    static constexpr char Signature[] = "KestrelvaneImageFormat!";
    static constexpr int SignatureLength = 23;

    CQVImageCodecQVIF() = default;
    CQVImageCodecQVIF(const CQVImageCodecQVIF& other) = default;
    ~CQVImageCodecQVIF() override;

    PIXORIA_DECLARE_CODEC()

    using CQVImageCodecBase::GetFileVersion;
    // The format version byte that follows the signature (1 to 6). 13 null path or version, 19 empty
    // path, 27 when the file cannot be opened, 30 when it holds 51 bytes or fewer or does not begin with
    // the signature. Changes nothing.
    const CResult GetFileVersion(const wchar_t* path, signed char* version) const override;
};
} // namespace Base
} // namespace PixoriaLib
