#include "AttributeText.h"

#include <vector>

namespace PixoriaLib
{
namespace Foundation
{
namespace AttributeText
{
namespace
{
constexpr wchar_t EscapeLead = L'\\';
constexpr wchar_t EscapeMark = L'#';

bool IsSpecial(wchar_t c)
{
    switch(c)
    {
    case L'(':
    case L')':
    case L'[':
    case L']':
    case L'{':
    case L'}':
    case L'\\':
    case L'#':
        return true;
    default:
        return false;
    }
}

bool IsEscapeAt(const std::wstring& text, size_t index)
{
    return index + 2 < text.size() && text[index] == EscapeLead && text[index + 1] == EscapeMark &&
           IsSpecial(text[index + 2]);
}

wchar_t ClosingOf(wchar_t open)
{
    switch(open)
    {
    case L'(':
        return L')';
    case L'[':
        return L']';
    case L'{':
        return L'}';
    default:
        return 0;
    }
}

bool IsClosing(wchar_t c)
{
    return c == L')' || c == L']' || c == L'}';
}
} // namespace

std::wstring Escape(const std::wstring& text)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    for(wchar_t c : text)
    {
        if(IsSpecial(c))
        {
            escaped.push_back(EscapeLead);
            escaped.push_back(EscapeMark);
        }
        escaped.push_back(c);
    }
    return escaped;
}

std::wstring RemoveEscapes(const std::wstring& text)
{
    std::wstring plain;
    plain.reserve(text.size());
    for(size_t i = 0; i < text.size(); ++i)
    {
        if(IsEscapeAt(text, i))
            i += 2;
        plain.push_back(text[i]);
    }
    return plain;
}

CResult ExtractBracketBlock(long long& position, const std::wstring& text, std::wstring& block)
{
    block.clear();
    if(position < 0 || static_cast<size_t>(position) >= text.size())
        return EResult_FailedToProcess;
    std::vector<wchar_t> open;
    for(size_t i = static_cast<size_t>(position); i < text.size(); ++i)
    {
        if(IsEscapeAt(text, i))
        {
            block.append(text, i, 3);
            i += 2;
            continue;
        }
        const wchar_t c = text[i];
        block.push_back(c);
        if(ClosingOf(c))
        {
            open.push_back(ClosingOf(c));
        }
        else if(IsClosing(c))
        {
            if(open.empty() || open.back() != c)
                break;
            open.pop_back();
            if(open.empty())
            {
                position = static_cast<long long>(i);
                return EResult_OK;
            }
        }
    }
    block.clear();
    return EResult_FailedToProcess;
}

bool IsFramed(const std::wstring& text)
{
    return text.size() >= 6 && text.compare(0, 5, L"INFO[") == 0 && text.back() == L']';
}

std::wstring Inner(const std::wstring& text)
{
    return text.substr(5, text.size() - 6);
}

CResult ForEachElement(const std::wstring& inner,
                       const std::function<void(const std::wstring& key, const std::wstring& value)>& element)
{
    long long position = 0;
    std::wstring block;
    while(static_cast<size_t>(position) < inner.size())
    {
        const CResult read = ExtractBracketBlock(position, inner, block);
        if(read.IsFail())
            return read;
        const size_t open = block.find(L'(');
        const std::wstring key = open == std::wstring::npos ? std::wstring() : CleanKey(block.substr(0, open));
        if(key.empty())
            return EResult_InvalidVariable;
        element(key, block.substr(open));
        // The character after the closing bracket is the separator; it is skipped unread.
        position += 2;
    }
    return EResult_OK;
}

std::wstring Unbracket(const std::wstring& value)
{
    return value.size() >= 2 ? value.substr(1, value.size() - 2) : std::wstring();
}

std::wstring CleanKey(const std::wstring& key)
{
    std::wstring clean;
    for(wchar_t c : key)
    {
        if(c != L' ' && c != L',')
            clean.push_back(c);
    }
    return clean;
}

std::wstring Frame(const std::wstring& elements)
{
    return elements.empty() ? std::wstring() : L"INFO[" + elements + L"]";
}
} // namespace AttributeText
} // namespace Foundation
} // namespace PixoriaLib
