// Version texts major.minor.build.revision and their comparable 64-bit numbers.
#pragma once

#include "CQVString.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// A version number holds the major number in bits 48-63, the minor number in 32-47, the build in
// 16-31 and the revision in 0-15: "7.11.27.4" gives 0x0007000B001B0004.
class PIXORIALIB_API CVersionUtilities
{
public:
    virtual ~CVersionUtilities();

    // The product version text of a shared library's version note (the library is loaded for the
    // call, by name as the dynamic loader finds it or by path); empty for a null name, a library
    // that cannot be loaded or one without a note.
    static CQVString<wchar_t> GetProductVersion(const wchar_t* fileName);
    static unsigned long long GetProductVersionInteger(const wchar_t* fileName);

    // The number of "a.b.c.d": each of a, b, c cut to 16 bits, d (read up to its first non-digit)
    // added as a signed 32-bit number, so a revision above 65535 carries into the build. A text with
    // fewer than three dots gives 0.
    static unsigned long long ConvertVersionStringToInteger(const CQVString<wchar_t>& text);
    // -1, 0 or 1 as the number of a is below, equal to or above that of b.
    static int CompareVersion(const CQVString<wchar_t>& a, const CQVString<wchar_t>& b);

protected:
    CVersionUtilities();
};
} // namespace Base
} // namespace PixoriaLib
