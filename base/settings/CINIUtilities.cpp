#include "CINIUtilities.h"

#include <cwctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <typeinfo>
#include <wctype.h>

#include "TextConversion.h"
#include "TextLocale.h"
#include "internal/IniTextFile.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
using Lines = CINIUtilities::Lines;
using WString = CQVString<wchar_t>;

std::string SystemPath(const WString& path)
{
    return Text::WideToUtf8(std::wstring_view(path.GetString(), static_cast<size_t>(path.GetLength())));
}

std::wstring_view View(const WString& text)
{
    return std::wstring_view(text.GetString(), static_cast<size_t>(text.GetLength()));
}

wchar_t Lower(wchar_t c)
{
    return static_cast<wchar_t>(::towlower_l(static_cast<wint_t>(c), Text::GetTextLocale()));
}

bool EqualNoCase(std::wstring_view a, std::wstring_view b)
{
    if(a.size() != b.size())
        return false;
    for(size_t i = 0; i < a.size(); ++i)
        if(Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

std::wstring WithoutBrackets(std::wstring_view key)
{
    std::wstring text;
    for(const wchar_t c : key)
        if(c != L'[' && c != L']')
            text.push_back(c);
    return text;
}

// A line that ends the section before it: empty, or "[" ... "]\n".
bool EndsSection(std::wstring_view line)
{
    return line.empty() ||
           (line.front() == L'[' && line.size() >= 2 && line.substr(line.size() - 2) == std::wstring_view(L"]\n"));
}

// The header's index and the index one past the section's last line; header == end when missing.
struct CSectionRange
{
    long long header;
    long long end;
    bool Found() const { return header != end; }
};

CSectionRange FindSection(const Lines& lines, std::wstring_view section)
{
    const std::wstring header = L"[" + std::wstring(section) + L"]\n";
    const long long count = lines.GetCount();
    for(long long i = 0; i < count; ++i)
    {
        const std::wstring_view line = View(lines.GetAt(i));
        if(line.size() < header.size() || !EqualNoCase(line.substr(0, header.size()), header))
            continue;
        long long end = i + 1;
        while(end < count && !EndsSection(View(lines.GetAt(end))))
            ++end;
        return {i, end};
    }
    return {count, count};
}

// The index of the key's line inside the section, or -1.
long long FindKey(const Lines& lines, const CSectionRange& range, std::wstring_view key)
{
    for(long long i = range.header + 1; i < range.end; ++i)
    {
        const std::wstring_view line = View(lines.GetAt(i));
        const size_t equals = line.find(L'=');
        if(equals == std::wstring_view::npos || equals == 0)
            continue;
        if(EqualNoCase(line.substr(0, equals), key))
            return i;
    }
    return -1;
}

std::wstring Trimmed(std::wstring_view line)
{
    WString text(std::wstring(line).c_str());
    text.Trim();
    return std::wstring(View(text));
}

WString MakeString(std::wstring_view text)
{
    return WString(text.data(), static_cast<long long>(text.size()));
}
} // namespace

CINIUtilities::CINIUtilities() = default;
CINIUtilities::~CINIUtilities() = default;

long long CINIUtilities::GetClassType() const
{
    return static_cast<long long>(typeid(CINIUtilities).hash_code());
}

CResult CINIUtilities::Load(const WString& path, Lines& lines)
{
    lines.Clear();
    std::wstring text;
    const CResult read = ReadIniText(SystemPath(path), text);
    if(!read.IsOK())
        return read;
    size_t start = 0;
    while(start < text.size())
    {
        size_t end = text.find(L'\n', start);
        end = end == std::wstring::npos ? text.size() : end + 1;
        lines.PushBack(MakeString(std::wstring_view(text).substr(start, end - start)));
        start = end;
    }
    return EResult_OK;
}

CResult CINIUtilities::Save(const WString& path, Lines& lines)
{
    std::wstring text;
    const long long count = lines.GetCount();
    for(long long i = 0; i < count; ++i)
    {
        WString& line = lines.GetAt(i);
        if(line.IsEmpty())
            continue;
        if(line.Back() != L'\n')
            line.PushBack(L'\n');
        text += View(line);
    }
    return WriteIniText(SystemPath(path), text);
}

CResult CINIUtilities::Read(const WString& section, const WString& key, const WString& defaultValue, WString& value,
                            const Lines& lines)
{
    value = defaultValue;
    const std::wstring bareKey = WithoutBrackets(View(key));
    if(bareKey.empty())
        return EResult_InvalidParameter;
    const CSectionRange range = FindSection(lines, View(section));
    if(!range.Found())
        return EResult_OK;
    const long long index = FindKey(lines, range, bareKey);
    if(index < 0)
        return EResult_OK;
    const std::wstring_view line = View(lines.GetAt(index));
    std::wstring found;
    for(const wchar_t c : line.substr(line.find(L'=') + 1))
        if(c != L'\r' && c != L'\n')
            found.push_back(c);
    value = MakeString(found);
    return EResult_OK;
}

CResult CINIUtilities::Read(const WString& section, const WString& key, const WString& defaultValue, WString& value,
                            const WString& path)
{
    value = defaultValue;
    Lines lines;
    const CResult loaded = Load(path, lines);
    if(!loaded.IsOK())
        return loaded;
    return Read(section, key, defaultValue, value, lines);
}

CResult CINIUtilities::Write(const WString& section, const wchar_t* key, const wchar_t* value, Lines& lines)
{
    if(!key)
    {
        const CSectionRange range = FindSection(lines, View(section));
        for(long long i = range.end - 1; i >= range.header && range.Found(); --i)
            lines.RemoveAt(i);
        return EResult_OK;
    }
    const std::wstring bareKey = WithoutBrackets(key);
    if(bareKey.empty())
        return EResult_InvalidParameter;

    CSectionRange range = FindSection(lines, View(section));
    if(!value)
    {
        const long long index = range.Found() ? FindKey(lines, range, bareKey) : -1;
        if(index >= 0)
            lines.RemoveAt(index);
        return EResult_OK;
    }
    if(!range.Found())
    {
        lines.PushBack(MakeString(L"[" + std::wstring(View(section)) + L"]\n"));
        range = FindSection(lines, View(section));
        if(!range.Found())
            return EResult_FailedToProcess;
    }
    const WString line = MakeString(bareKey + L"=" + value + L"\n");
    const long long index = FindKey(lines, range, bareKey);
    if(index >= 0)
        lines.SetAt(index, line);
    else
        lines.InsertAt(range.end, line);
    return EResult_OK;
}

CResult CINIUtilities::Write(const WString& section, const wchar_t* key, const wchar_t* value, const WString& path)
{
    Lines lines;
    const CResult loaded = Load(path, lines);
    if(!loaded.IsOK())
    {
        // Only a file that is not there starts empty; one that cannot be read keeps its content.
        std::error_code error;
        const bool exists = std::filesystem::exists(std::filesystem::path(SystemPath(path)), error);
        if(exists || error)
            return loaded;
        lines.Clear();
    }
    const CResult written = Write(section, key, value, lines);
    if(!written.IsOK())
        return written;
    return Save(path, lines);
}

CResult CINIUtilities::GetSectionList(Lines* sections, const WString& path)
{
    if(!sections)
        return EResult_NullPointer;
    sections->Clear();
    Lines lines;
    const CResult loaded = Load(path, lines);
    if(!loaded.IsOK())
        return loaded;
    for(long long i = 0; i < lines.GetCount(); ++i)
    {
        const std::wstring line = Trimmed(View(lines.GetAt(i)));
        if(!line.empty() && line.front() == L'[' && line.back() == L']')
            sections->PushBack(MakeString(WithoutBrackets(line)));
    }
    return EResult_OK;
}

CResult CINIUtilities::GetParameterList(const WString& section, Lines* keys, Lines* values, const WString& path)
{
    if(!keys || !values)
        return EResult_NullPointer;
    keys->Clear();
    values->Clear();
    Lines lines;
    const CResult loaded = Load(path, lines);
    if(!loaded.IsOK())
        return loaded;
    const CSectionRange range = FindSection(lines, View(section));
    if(!range.Found())
        return EResult_OK;
    for(long long i = range.header + 1; i < range.end; ++i)
    {
        const std::wstring line = Trimmed(View(lines.GetAt(i)));
        const size_t equals = line.find(L'=');
        if(equals == std::wstring::npos)
            continue;
        keys->PushBack(MakeString(std::wstring_view(line).substr(0, equals)));
        values->PushBack(MakeString(std::wstring_view(line).substr(equals + 1)));
    }
    return EResult_OK;
}

CResult CINIUtilities::GetKeyList(const WString& section, Lines* keys, Lines* values, const WString& path)
{
    return GetParameterList(section, keys, values, path);
}
} // namespace Base
} // namespace PixoriaLib
