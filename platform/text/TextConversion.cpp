#include "TextConversion.h"

namespace PixoriaLib
{
namespace Text
{
namespace
{
constexpr char32_t Replacement = 0xFFFD;

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

char32_t Sanitize(char32_t c)
{
    return (c > 0x10FFFF || IsSurrogate(c)) ? Replacement : c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    c = Sanitize(c);
    if(c < 0x80)
        out += static_cast<char>(c);
    else if(c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if(c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string WideToUtf8(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    for(wchar_t c : text)
        AppendUtf8(out, static_cast<char32_t>(c));
    return out;
}

std::wstring Utf8ToWide(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while(i < size)
    {
        const unsigned char lead = bytes[i];
        int extra = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if(lead < 0x80)
        {
            out += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        if((lead & 0xE0) == 0xC0)
        {
            extra = 1;
            c = lead & 0x1F;
            minimum = 0x80;
        }
        else if((lead & 0xF0) == 0xE0)
        {
            extra = 2;
            c = lead & 0x0F;
            minimum = 0x800;
        }
        else if((lead & 0xF8) == 0xF0)
        {
            extra = 3;
            c = lead & 0x07;
            minimum = 0x10000;
        }
        else
        {
            out += static_cast<wchar_t>(Replacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for(int k = 0; k < extra; ++k, ++j)
        {
            if(j >= size || (bytes[j] & 0xC0) != 0x80)
            {
                ok = false;
                break;
            }
            c = (c << 6) | (bytes[j] & 0x3F);
        }
        if(!ok || c < minimum)
        {
            out += static_cast<wchar_t>(Replacement);
            i = ok ? j : (j > i + 1 ? j : i + 1);
            continue;
        }
        out += static_cast<wchar_t>(Sanitize(c));
        i = j;
    }
    return out;
}

std::u16string WideToUtf16(std::wstring_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for(wchar_t w : text)
    {
        const char32_t c = Sanitize(static_cast<char32_t>(w));
        if(c < 0x10000)
            out += static_cast<char16_t>(c);
        else
        {
            const char32_t v = c - 0x10000;
            out += static_cast<char16_t>(0xD800 | (v >> 10));
            out += static_cast<char16_t>(0xDC00 | (v & 0x3FF));
        }
    }
    return out;
}

std::wstring Utf16ToWide(std::u16string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for(size_t i = 0; i < text.size(); ++i)
    {
        const char16_t u = text[i];
        if(u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
        {
            const char32_t c = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            out += static_cast<wchar_t>(c);
            ++i;
        }
        else if(u >= 0xD800 && u <= 0xDFFF)
            out += static_cast<wchar_t>(Replacement);
        else
            out += static_cast<wchar_t>(u);
    }
    return out;
}

size_t Utf16Length(std::wstring_view text)
{
    size_t units = 0;
    for(wchar_t w : text)
        units += (static_cast<char32_t>(w) >= 0x10000 && static_cast<char32_t>(w) <= 0x10FFFF) ? 2 : 1;
    return units;
}

std::string Utf16ToLittleEndianBytes(std::u16string_view text)
{
    std::string out;
    out.resize(text.size() * 2);
    for(size_t i = 0; i < text.size(); ++i)
    {
        out[2 * i] = static_cast<char>(text[i] & 0xFF);
        out[2 * i + 1] = static_cast<char>(text[i] >> 8);
    }
    return out;
}

std::u16string LittleEndianBytesToUtf16(const void* bytes, size_t size)
{
    const auto* b = static_cast<const unsigned char*>(bytes);
    std::u16string out(size / 2, u'\0');
    for(size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(b[2 * i] | (b[2 * i + 1] << 8));
    return out;
}
} // namespace Text
} // namespace PixoriaLib
