// Base64 between byte blocks, raw bytes and text.
#pragma once

#include "CQVBase.h"
#include "CQVData.h"
#include "CQVString.h"

namespace PixoriaLib
{
namespace Base
{
// The standard alphabet (A-Z, a-z, 0-9, '+', '/') with "=" padding and no line breaks.
//
// Encoding into a block stores the text followed by one zero byte (4 * ceil(n / 3) + 1 bytes).
// Decoding reads the text up to its first zero byte and never reports bad text: one line feed in
// front of every character is skipped, any other character outside the alphabet (bytes from 0x80
// on included) decodes as the value 127, and each "=" at the end shortens the result by one byte.
//
// Block to block: EResult_UnknownError and the target unchanged for a null block, a source without
// bytes or when memory runs out. Source and target may be the same block. Into a string (its text
// is replaced): EResult_UnknownError for a source without bytes, EResult_NullPointer for a null
// source or target; the string is only written when the encoding succeeded. Raw bytes: length 0
// gives an empty text, EResult_NullPointer for null bytes or a null target. A wide string is
// converted to narrow text before it is decoded.
class PIXORIALIB_API CBase64 : public CQVBase
{
public:
    CBase64();
    ~CBase64() override;

    long long GetClassType() const override;

    static CResult Encode(const CQVData* source, CQVData* target);
    static CResult Encode(const CQVData& source, CQVData& target);

    static CResult Encode(const CQVData* source, CQVString<wchar_t>* target);
    static CResult Encode(const CQVData& source, CQVString<wchar_t>& target);
    static CResult Encode(const CQVData* source, CQVString<char>* target);
    static CResult Encode(const CQVData& source, CQVString<char>& target);
    static CResult Encode(const unsigned char* bytes, unsigned int length, CQVString<wchar_t>* target);
    static CResult Encode(const unsigned char* bytes, unsigned int length, CQVString<char>* target);

    static CResult Decode(const CQVData* source, CQVData* target);
    static CResult Decode(const CQVData& source, CQVData& target);
    static CResult Decode(const CQVString<char>& source, CQVData& target);
    static CResult Decode(const CQVString<wchar_t>& source, CQVData& target);
};
} // namespace Base
} // namespace PixoriaLib
