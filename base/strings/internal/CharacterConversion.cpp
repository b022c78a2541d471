#include "CharacterConversion.h"

#include <cstring>
#include <cwchar>
#include <string_view>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace CharacterConversion
{
namespace
{
// Number of bytes of the UTF-8 sequence that starts at text[0], as far as it is well-formed in shape
// (a lead byte and its continuation bytes); a stray byte is a sequence of one.
size_t SequenceLength(const char* text, size_t available)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t extra = 0;
    if((lead & 0xE0) == 0xC0)
        extra = 1;
    else if((lead & 0xF0) == 0xE0)
        extra = 2;
    else if((lead & 0xF8) == 0xF0)
        extra = 3;
    size_t length = 1;
    while(extra-- > 0 && length < available && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

bool HasUtf8Form(wchar_t c)
{
    const auto code = static_cast<unsigned int>(c);
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}
} // namespace

void AppendConverted(std::string& out, const wchar_t* text, size_t length, long long maxUnits)
{
    if(!text)
        return;
    if(maxUnits < 0)
    {
        if(length == std::string::npos)
            length = std::wcslen(text);
        out += Text::WideToUtf8(std::wstring_view(text, length));
        return;
    }
    const auto limit = static_cast<size_t>(maxUnits);
    size_t added = 0;
    for(size_t i = 0; i < length && text[i] != L'\0'; ++i)
    {
        const std::string bytes = Text::WideToUtf8(std::wstring_view(text + i, 1));
        if(added + bytes.size() > limit)
            break;
        out += bytes;
        added += bytes.size();
    }
}

void AppendConverted(std::wstring& out, const char* text, size_t length, long long maxUnits)
{
    if(!text)
        return;
    if(maxUnits < 0)
    {
        if(length == std::string::npos)
            length = std::strlen(text);
        out += Text::Utf8ToWide(std::string_view(text, length));
        return;
    }
    const auto limit = static_cast<size_t>(maxUnits);
    size_t added = 0;
    size_t i = 0;
    // Each sequence gives exactly one wide character, so the source is read only as far as needed.
    while(added < limit && i < length && text[i] != '\0')
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        if(lead < 0x80)
        {
            out += static_cast<wchar_t>(lead);
            ++i;
        }
        else
        {
            const size_t sequence = SequenceLength(text + i, length - i);
            out += Text::Utf8ToWide(std::string_view(text + i, sequence));
            i += sequence;
        }
        ++added;
    }
}

void AppendConverted(std::string& out, wchar_t c)
{
    if(HasUtf8Form(c))
        out += Text::WideToUtf8(std::wstring_view(&c, 1));
}

void AppendConverted(std::wstring& out, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x80 ? static_cast<wchar_t>(byte) : static_cast<wchar_t>(0xFFFD);
}
} // namespace CharacterConversion
} // namespace Base
} // namespace PixoriaLib
