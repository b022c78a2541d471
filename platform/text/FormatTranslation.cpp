#include "FormatTranslation.h"

#include <cwchar>
#include <string.h>
#include <type_traits>

namespace PixoriaLib
{
namespace Text
{
namespace
{
template<typename C>
bool IsDigit(C c)
{
    return c >= C('0') && c <= C('9');
}

template<typename C>
bool IsFlag(C c)
{
    return c == C('-') || c == C('+') || c == C(' ') || c == C('#') || c == C('0') || c == C('\'');
}

// Width, precision or a positional argument: digits, '*', or '*' followed by "n$".
template<typename C>
const C* SkipNumberOrStar(const C* p)
{
    if(*p == C('*'))
    {
        ++p;
        const C* q = p;
        while(IsDigit(*q))
            ++q;
        if(q != p && *q == C('$'))
            p = q + 1;
        return p;
    }
    while(IsDigit(*p))
        ++p;
    return p;
}

// The next '%' or the terminator.
inline const char* NextPercent(const char* p)
{
    return ::strchrnul(p, '%');
}

inline const wchar_t* NextPercent(const wchar_t* p)
{
    const wchar_t* found = std::wcschr(p, L'%');
    return found ? found : p + std::wcslen(p);
}

enum class ESizeRewrite
{
    None,
    LongLong,    // I64
    Drop,        // I32
    PointerSized // I
};

enum class ETextWidth
{
    Default,
    Narrow,
    Wide
};

// Rewrites one format. Returns Unchanged without touching out when no directive needs a change.
template<typename C>
EFormatTranslation Translate(const C* format, std::basic_string<C>& out, bool refuseUnsafe)
{
    constexpr bool WideFormat = std::is_same_v<C, wchar_t>;
    bool changed = false;
    const C* copiedUpTo = format; // text before this is already in out (when changed)
    auto beginChange = [&](const C* directiveStart) {
        if(!changed)
        {
            out.clear();
            changed = true;
        }
        out.append(copiedUpTo, directiveStart);
    };

    const C* p = format;
    while(*p)
    {
        p = NextPercent(p);
        if(!*p)
            break;
        const C* start = p++;
        if(*p == C('%'))
        {
            ++p;
            continue;
        }
        // Optional "n$" argument position.
        {
            const C* q = p;
            while(IsDigit(*q))
                ++q;
            if(q != p && *q == C('$'))
                p = q + 1;
        }
        while(IsFlag(*p))
            ++p;
        p = SkipNumberOrStar(p);
        if(*p == C('.'))
            p = SkipNumberOrStar(p + 1);
        const C* lengthStart = p;

        // Length modifiers of both runtimes.
        ETextWidth width = ETextWidth::Default;
        ESizeRewrite size = ESizeRewrite::None;
        if(p[0] == C('I') && p[1] == C('6') && p[2] == C('4'))
        {
            p += 3;
            size = ESizeRewrite::LongLong;
        }
        else if(p[0] == C('I') && p[1] == C('3') && p[2] == C('2'))
        {
            p += 3;
            size = ESizeRewrite::Drop;
        }
        else if(p[0] == C('I'))
        {
            p += 1;
            size = ESizeRewrite::PointerSized;
        }
        else if(p[0] == C('h') && p[1] == C('h'))
            p += 2;
        else if(p[0] == C('l') && p[1] == C('l'))
            p += 2;
        else if(p[0] == C('h'))
        {
            width = ETextWidth::Narrow;
            p += 1;
        }
        else if(p[0] == C('l') || p[0] == C('w'))
        {
            width = ETextWidth::Wide;
            p += 1;
        }
        else if(p[0] == C('L') || p[0] == C('j') || p[0] == C('z') || p[0] == C('t') || p[0] == C('q'))
            p += 1;
        const C* lengthEnd = p;
        const C conversion = *p;
        if(conversion == C('\0'))
            break; // an unfinished directive at the end passes through as written

        ++p;
        if(refuseUnsafe && (conversion == C('n') || conversion == C('Z')))
            return EFormatTranslation::Refused;

        const bool isString = conversion == C('s') || conversion == C('S');
        const bool isChar = conversion == C('c') || conversion == C('C');
        if(isString || isChar)
        {
            if(width == ETextWidth::Default)
            {
                const bool upper = conversion == C('S') || conversion == C('C');
                // The plain letter takes the format's own width, the capital the other one.
                width = (WideFormat != upper) ? ETextWidth::Wide : ETextWidth::Narrow;
            }
            // Already in the C library's spelling: "%s"/"%c" for narrow, "%ls"/"%lc" for wide.
            const bool lowerCase = conversion == C('s') || conversion == C('c');
            const size_t lengthSize = static_cast<size_t>(lengthEnd - lengthStart);
            const bool asWritten =
                lowerCase && ((width == ETextWidth::Narrow && lengthSize == 0) ||
                              (width == ETextWidth::Wide && lengthSize == 1 && *lengthStart == C('l')));
            if(!asWritten)
            {
                beginChange(start);
                out.append(start, lengthStart);
                if(width == ETextWidth::Wide)
                    out += C('l');
                out += isString ? C('s') : C('c');
                copiedUpTo = p;
            }
        }
        else if(size != ESizeRewrite::None || (lengthStart[0] == C('w') && lengthEnd == lengthStart + 1))
        {
            // A size the C library spells differently ("w" on a number is read as "l").
            beginChange(start);
            out.append(start, lengthStart);
            switch(size)
            {
            case ESizeRewrite::LongLong:
                out += C('l');
                out += C('l');
                break;
            case ESizeRewrite::PointerSized:
                out += C('z');
                break;
            case ESizeRewrite::Drop:
                break;
            case ESizeRewrite::None:
                out += C('l');
                break;
            }
            out += conversion;
            copiedUpTo = p;
        }
    }
    if(!changed)
        return EFormatTranslation::Unchanged;
    out.append(copiedUpTo);
    return EFormatTranslation::Translated;
}

// The translated format without refusing anything; the format itself where nothing changes (empty
// for none).
template<typename C>
std::basic_string<C> TranslatedOrSame(const C* format)
{
    if(!format)
        return {};
    std::basic_string<C> translated;
    if(Translate(format, translated, false) == EFormatTranslation::Unchanged)
        return format;
    return translated;
}
} // namespace

EFormatTranslation TranslateFormat(const char* format, std::string& translated)
{
    return Translate(format, translated, true);
}

EFormatTranslation TranslateFormat(const wchar_t* format, std::wstring& translated)
{
    return Translate(format, translated, true);
}

std::wstring TranslateWideFormat(const wchar_t* format)
{
    return TranslatedOrSame(format);
}

std::string TranslateNarrowFormat(const char* format)
{
    return TranslatedOrSame(format);
}
} // namespace Text
} // namespace PixoriaLib
