// Normalisation of the query language: every written form of an operator becomes one internal
// character, implied products become "*", prefix signs become the negation or disappear.
#include <cwctype>

#include "CInternalExpressionParser.h"
#include "TextLocale.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// The placeholders that live through the middle steps; no upper-case letter is left after the text
// has been turned to lower case.
constexpr wchar_t BackquotePlaceholder = L'Q';
constexpr wchar_t NotEqualPlaceholder = L'N';

bool IsOperator(const SMarkedCharacter& c)
{
    return !c.quoted && CInternalExpressionParser::IsOperatorCharacter(c.character);
}

bool Is(const SMarkedCharacter& c, wchar_t character)
{
    return !c.quoted && c.character == character;
}

bool MatchesAt(const MarkedText& text, size_t position, const std::wstring& pattern)
{
    if(position + pattern.size() > text.size())
        return false;
    for(size_t i = 0; i < pattern.size(); ++i)
        if(!Is(text[position + i], pattern[i]))
            return false;
    return true;
}

// Where a word may be rewritten: "standsBefore" asks that no name character precede the match,
// "standsAfter" that none follow it.
struct SWordBoundary
{
    bool standsBefore = false;
    bool standsAfter = false;
};

// Replaces every occurrence of from outside quoted texts, left to right without overlap, in one pass.
void Replace(MarkedText& text, const std::wstring& from, const std::wstring& to, SWordBoundary boundary = {})
{
    MarkedText result;
    result.reserve(text.size());
    size_t i = 0;
    while(i < text.size())
    {
        bool matches = MatchesAt(text, i, from);
        if(matches && boundary.standsBefore && i > 0 && IsNameCharacter(text[i - 1]))
            matches = false;
        if(matches && boundary.standsAfter && i + from.size() < text.size() && IsNameCharacter(text[i + from.size()]))
            matches = false;
        if(!matches)
        {
            result.push_back(text[i++]);
            continue;
        }
        for(const wchar_t c : to)
            result.push_back({c, false});
        i += from.size();
    }
    text.swap(result);
}

// Repeats the replacements until the length no longer changes.
void ReplaceUntilStable(MarkedText& text, const std::vector<std::pair<std::wstring, std::wstring>>& replacements)
{
    size_t length = 0;
    do
    {
        length = text.size();
        for(const auto& [from, to] : replacements)
            Replace(text, from, to);
    } while(text.size() != length);
}

// A space between two operands multiplies them; every other space goes.
void ImplyProductsAtSpaces(MarkedText& text)
{
    for(size_t i = 1; i < text.size(); ++i)
    {
        if(!Is(text[i], L' '))
            continue;
        const SMarkedCharacter& before = text[i - 1];
        if(Is(before, L'(') || IsOperator(before) || i + 1 >= text.size())
            continue;
        const SMarkedCharacter& after = text[i + 1];
        if(Is(after, L'(') || Is(after, L')') || IsOperator(after))
            continue;
        text[i].character = L'*';
    }
    MarkedText result;
    result.reserve(text.size());
    for(const SMarkedCharacter& c : text)
        if(!Is(c, L' '))
            result.push_back(c);
    text.swap(result);
}

// A "-" or "+" at the start or after "(" or an operator is a sign: "-" becomes the negation (the grave
// accent), "+" goes.
void RewriteSigns(MarkedText& text)
{
    size_t i = 0;
    while(i < text.size())
    {
        const bool sign = Is(text[i], L'-') || Is(text[i], L'+');
        const bool prefix = i == 0 || Is(text[i - 1], L'(') || IsOperator(text[i - 1]);
        if(sign && prefix && text[i].character == L'+')
        {
            text.erase(text.begin() + static_cast<long>(i));
            continue;
        }
        if(sign && prefix)
            text[i].character = L'`';
        ++i;
    }
}

// "2(x)" and ")(" multiply before "(", "(x)y" after ")".
void ImplyProductsAtParentheses(MarkedText& text)
{
    for(size_t i = 1; i < text.size(); ++i)
        if(Is(text[i], L'(') && !Is(text[i - 1], L'(') && !IsOperator(text[i - 1]))
            text.insert(text.begin() + static_cast<long>(i++), {L'*', false});
    for(size_t i = 1; i + 1 < text.size(); ++i)
        if(Is(text[i], L')') && !Is(text[i + 1], L')') && !IsOperator(text[i + 1]))
            text.insert(text.begin() + static_cast<long>(i + 1), {L'*', false});
}
} // namespace

bool CInternalExpressionParser::IsOperatorCharacter(wchar_t character)
{
    switch(character)
    {
    case L'!':
    case L'#':
    case L'%':
    case L'&':
    case L'*':
    case L'+':
    case L'-':
    case L'/':
    case L'<':
    case L'=':
    case L'>':
    case L'@':
    case L'^':
    case L'{':
    case L'}':
    case L'~':
    case L'\\':
    case L'|':
    case L'`':
        return true;
    default:
        return false;
    }
}

int CInternalExpressionParser::GetOperatorPriority(wchar_t character)
{
    switch(character)
    {
    case L'@':
        return 10;
    case L'^':
        return 9;
    case L'`':
    case L'~':
        return 8;
    case L'*':
    case L'/':
    case L'%':
    case L'#':
        return 6;
    case L'+':
    case L'-':
        return 5;
    case L'<':
    case L'>':
    case L'{':
    case L'}':
        return 4;
    case L'=':
    case L'!':
        return 3;
    case L'\\':
        return 2;
    case L'&':
        return 1;
    default:
        return 0;
    }
}

CResult CInternalExpressionParser::NormalizeExpression(const std::wstring& source, MarkedText& out)
{
    // Quote marking: every character between two apostrophes belongs to a quoted text.
    MarkedText text;
    text.reserve(source.size());
    bool inside = false;
    for(const wchar_t c : source)
    {
        if(c == L'\'')
        {
            inside = !inside;
            text.push_back({c, false});
        }
        else
        {
            text.push_back({c, inside});
        }
    }
    if(inside)
        return Fail(EResult_SyntaxError, L"'");
    for(const SMarkedCharacter& c : text)
        if(Is(c, L'@'))
            return Fail(EResult_SyntaxError, L"@");

    const locale_t locale = Text::GetTextLocale();
    for(SMarkedCharacter& c : text)
        c.character = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c.character), locale));
    for(SMarkedCharacter& c : text)
        if(!c.quoted && (c.character == L'\t' || c.character == L'\r' || c.character == L'\n' || c.character == L'\f' ||
                         c.character == L'\b' || c.character == L'\a'))
            c.character = L' ';
    Replace(text, L"`", std::wstring(1, BackquotePlaceholder));
    Replace(text, L"{", L"(");
    Replace(text, L"[", L"(");
    Replace(text, L"}", L")");
    Replace(text, L"]", L")");
    Replace(text, L"**", L"^");
    Replace(text, L"//", L"#");
    Replace(text, L"=>", L"}");
    Replace(text, L">=", L"}");
    Replace(text, L"=<", L"{");
    Replace(text, L"<=", L"{");
    Replace(text, L"!=", std::wstring(1, NotEqualPlaceholder));
    Replace(text, L"=!", std::wstring(1, NotEqualPlaceholder));
    Replace(text, L"==", L"=");
    // The logical words, between spaces or touching a parenthesis. A word inside a name
    // ("floor(", ")order") stays.
    Replace(text, L" xor ", L"\\");
    Replace(text, L" and ", L"&");
    Replace(text, L" or ", L"|");
    Replace(text, L")xor", L")\\", {false, true});
    Replace(text, L")and", L")&", {false, true});
    Replace(text, L")or", L")|", {false, true});
    Replace(text, L"xor(", L"\\(", {true, false});
    Replace(text, L"and(", L"&(", {true, false});
    Replace(text, L"or(", L"|(", {true, false});
    Replace(text, L"!", L"~");
    Replace(text, std::wstring(1, NotEqualPlaceholder), L"!");
    ReplaceUntilStable(text, {{L"&&", L"&"}, {L"||", L"|"}, {L"--", L"+"}, {L"++", L"+"}});
    ReplaceUntilStable(text, {{L"  ", L" "}});
    ImplyProductsAtSpaces(text);
    RewriteSigns(text);
    ImplyProductsAtParentheses(text);
    Replace(text, std::wstring(1, BackquotePlaceholder), L"'");
    out.swap(text);
    return EResult_OK;
}

CResult CInternalExpressionParser::NormalizeExpression(const CQVString<wchar_t>& source, CQVString<wchar_t>& out)
{
    MarkedText text;
    const CResult result =
        NormalizeExpression(std::wstring(source.GetString(), static_cast<size_t>(source.GetLength())), text);
    if(!result.IsOK())
        return result;
    std::wstring plain;
    plain.reserve(text.size());
    for(const SMarkedCharacter& c : text)
        plain.push_back(c.character);
    out = plain.c_str();
    return result;
}
} // namespace Base
} // namespace PixoriaLib
