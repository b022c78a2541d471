// The byte-order marks at the start of text files.
#pragma once

#include "CQVBase.h"
#include "CQVData.h"
#include "CQVString.h"

namespace PixoriaLib
{
namespace Base
{
// The order of the values is fixed.
enum EByteOrderMark : int
{
    EByteOrderMark_None = 0,
    EByteOrderMark_UTF8 = 1,    // EF BB BF
    EByteOrderMark_UTF16BE = 2, // FE FF
    EByteOrderMark_UTF16LE = 3, // FF FE
    EByteOrderMark_UTF32BE = 4, // 00 00 FE FF
    EByteOrderMark_UTF32LE = 5, // FF FE 00 00
};

class PIXORIALIB_API CByteOrderMarkUtilities : public CQVBase
{
public:
    ~CByteOrderMarkUtilities() override;

    long long GetClassType() const override;

    // The mark at the start of the file and its length in bytes (EByteOrderMark_None and 0 for a
    // file without one, also an empty file). EResult_OK; EResult_FailedToOpen when the file cannot
    // be opened (mark and length are then None and 0 too).
    static CResult GetByteOrderMark(const CQVString<wchar_t>& path, EByteOrderMark& mark, int& length);
    static CResult GetByteOrderMark(const wchar_t* path, EByteOrderMark& mark, int& length);
    // An owned copy of the mark's bytes; None clears the target. EResult_InvalidParameter for a
    // value outside the enumeration, target unchanged.
    static CResult GetByteOrderMarkSignature(const EByteOrderMark& mark, CQVData& target);

protected:
    CByteOrderMarkUtilities();
};
} // namespace Base
} // namespace PixoriaLib
