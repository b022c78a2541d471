#include "FormatTranslation.h"

namespace PixoriaLib
{
namespace Text
{
namespace
{
template<typename Char>
bool IsFlag(Char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}

template<typename Char>
bool IsDigit(Char c)
{
    return c >= '0' && c <= '9';
}

// Copies one directive starting after its '%' and returns the position after it.
template<typename Char>
const Char* TranslateDirective(const Char* p, std::basic_string<Char>& out, bool wideFormat)
{
    while(IsFlag(*p))
        out.push_back(*p++);
    if(*p == '*')
        out.push_back(*p++);
    while(IsDigit(*p))
        out.push_back(*p++);
    if(*p == '.')
    {
        out.push_back(*p++);
        if(*p == '*')
            out.push_back(*p++);
        while(IsDigit(*p))
            out.push_back(*p++);
    }

    // Size prefix: 0 none, 'h' narrow, 'l' wide (for strings and characters), or copied as C99.
    char textSize = 0;
    std::basic_string<Char> sizePrefix;
    for(;;)
    {
        if(p[0] == 'I' && p[1] == '6' && p[2] == '4')
        {
            sizePrefix.assign(2, Char('l'));
            p += 3;
        }
        else if(p[0] == 'I' && p[1] == '3' && p[2] == '2')
        {
            sizePrefix.clear();
            p += 3;
        }
        else if(p[0] == 'I')
        {
            sizePrefix.assign(1, Char('z'));
            ++p;
        }
        else if(p[0] == 'w')
        {
            textSize = 'l';
            sizePrefix.assign(1, Char('l'));
            ++p;
        }
        else if(p[0] == 'h' || p[0] == 'l' || p[0] == 'L' || p[0] == 'j' || p[0] == 'z' || p[0] == 't' ||
                p[0] == 'q')
        {
            if(p[0] == 'h')
                textSize = 'h';
            else if(p[0] == 'l')
                textSize = 'l';
            sizePrefix.push_back(p[0]);
            ++p;
        }
        else
            break;
    }

    const Char conversion = *p;
    if(conversion == 0)
    {
        out += sizePrefix;
        return p;
    }
    ++p;
    const bool isText = conversion == 's' || conversion == 'c' || conversion == 'S' || conversion == 'C';
    if(!isText)
    {
        out += sizePrefix;
        out.push_back(conversion);
        return p;
    }
    bool wideArgument = false;
    if(textSize == 'h')
        wideArgument = false;
    else if(textSize == 'l')
        wideArgument = true;
    else if(conversion == 's' || conversion == 'c')
        wideArgument = wideFormat;
    else
        wideArgument = !wideFormat;
    const bool isString = conversion == 's' || conversion == 'S';
    if(wideArgument)
        out.push_back('l');
    out.push_back(isString ? 's' : 'c');
    return p;
}

template<typename Char>
std::basic_string<Char> Translate(const Char* format, bool wideFormat)
{
    std::basic_string<Char> out;
    if(!format)
        return out;
    for(const Char* p = format; *p;)
    {
        if(*p != '%')
        {
            out.push_back(*p++);
            continue;
        }
        out.push_back(*p++);
        if(*p == '%')
        {
            out.push_back(*p++);
            continue;
        }
        p = TranslateDirective(p, out, wideFormat);
    }
    return out;
}
} // namespace

std::wstring TranslateWideFormat(const wchar_t* format)
{
    return Translate(format, true);
}

std::string TranslateNarrowFormat(const char* format)
{
    return Translate(format, false);
}
} // namespace Text
} // namespace PixoriaLib
