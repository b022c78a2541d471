// Settings files of the "[section]" / "key=value" form, read and written as lists of lines.
#pragma once

#include "CQVArray.h"
#include "CQVBase.h"
#include "CQVString.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Every file operation loads the whole file into a list of lines (each with its line feed, the last
// one may lack it), works on the list and, when it changed something, writes the whole list back.
// A file keeps its encoding, told by its byte-order mark: none (UTF-8 text), UTF-8 or UTF-16LE; a new
// file is UTF-16LE with a mark. Lines end in CR LF on disk and in a line feed in memory.
//
// A section header is a line "[name]" with nothing around it; section names and keys are compared
// without regard to case, keys without trimming. There are no comments and no quoting.
class PIXORIALIB_API CINIUtilities : public CQVBase
{
public:
    using Lines = CQVArray<CQVString<wchar_t>>;

    ~CINIUtilities() override;
    long long GetClassType() const override;

    // EResult_FailedToOpen when the file cannot be opened; EResult_UnsupportedFormat for a UTF-16BE
    // or UTF-32 file.
    static CResult Load(const CQVString<wchar_t>& path, Lines& lines);
    // Writes every non-empty line, adding the line feed a line lacks (also in the list);
    // EResult_FailedToOpen when the file cannot be opened, EResult_FailedToWrite when it cannot be
    // written whole (an existing file then keeps its content: it is replaced only by a complete new
    // copy), EResult_UnsupportedFormat for a UTF-16BE or UTF-32 file.
    static CResult Save(const CQVString<wchar_t>& path, Lines& lines);

    // value := the value of the key in the section, without its line end, or the default when
    // either is missing (still EResult_OK); EResult_InvalidParameter for a key that is empty
    // without its square brackets.
    static CResult Read(const CQVString<wchar_t>& section, const CQVString<wchar_t>& key,
                        const CQVString<wchar_t>& defaultValue, CQVString<wchar_t>& value, const Lines& lines);
    // As above after Load, whose failure is returned (value then holds the default).
    static CResult Read(const CQVString<wchar_t>& section, const CQVString<wchar_t>& key,
                        const CQVString<wchar_t>& defaultValue, CQVString<wchar_t>& value,
                        const CQVString<wchar_t>& path);

    // Sets or adds the parameter (the section is appended when missing); a null value removes the
    // key's line, a null key the whole section. EResult_InvalidParameter for a key that is empty
    // without its brackets.
    static CResult Write(const CQVString<wchar_t>& section, const wchar_t* key, const wchar_t* value, Lines& lines);
    // Load (a missing file starts empty), Write on the list, Save. A file that exists but cannot be
    // read is left as it is and its load failure returned.
    static CResult Write(const CQVString<wchar_t>& section, const wchar_t* key, const wchar_t* value,
                         const CQVString<wchar_t>& path);

    // The names of every line that, trimmed, is enclosed in square brackets; EResult_NullPointer
    // for a null list.
    static CResult GetSectionList(Lines* sections, const CQVString<wchar_t>& path);
    // The keys and values of the trimmed lines of the section that hold "="; EResult_NullPointer
    // for a null list.
    static CResult GetParameterList(const CQVString<wchar_t>& section, Lines* keys, Lines* values,
                                    const CQVString<wchar_t>& path);
    static CResult GetKeyList(const CQVString<wchar_t>& section, Lines* keys, Lines* values,
                              const CQVString<wchar_t>& path);

protected:
    CINIUtilities();
};
} // namespace Base
} // namespace PixoriaLib
