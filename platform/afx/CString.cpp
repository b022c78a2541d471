#include "CString.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "AfxResources.h"
#include "BoundedFormat.h"
#include "TextConversion.h"

namespace
{
bool Contains(LPCWSTR characters, wchar_t character)
{
    return characters != nullptr && character != 0 && std::wcschr(characters, character) != nullptr;
}

bool IsBlank(wchar_t character)
{
    return std::iswspace(static_cast<wint_t>(character)) != 0;
}

void AppendFormatted(std::wstring& text, LPCWSTR format, va_list args)
{
    if(format == nullptr)
    {
        return;
    }
    PixoriaLib::Text::FormatBounded(
        static_cast<size_t>(-1) / sizeof(wchar_t) / 2,
        [](void* context, const wchar_t* formatted, size_t length) {
            static_cast<std::wstring*>(context)->append(formatted, length);
        },
        &text, format, args);
}
} // namespace

CString::CString(LPCWSTR text) : m_text(text != nullptr ? text : L"")
{
}

CString::CString(LPCWSTR text, int length)
    : m_text(text != nullptr && length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring())
{
}

CString::CString(wchar_t character, int repeat) : m_text(static_cast<size_t>(std::max(repeat, 0)), character)
{
}

CString::CString(const char* text) : m_text(text != nullptr ? PixoriaLib::Text::Utf8ToWide(text) : std::wstring())
{
}

CString& CString::operator=(LPCWSTR text)
{
    SetString(text);
    return *this;
}

CString& CString::operator=(wchar_t character)
{
    m_text.assign(1, character);
    return *this;
}

CString& CString::operator=(const char* text)
{
    m_text = text != nullptr ? PixoriaLib::Text::Utf8ToWide(text) : std::wstring();
    return *this;
}

void CString::SetString(LPCWSTR text)
{
    m_text = text != nullptr ? text : L"";
}

void CString::SetString(LPCWSTR text, int length)
{
    m_text = text != nullptr && length > 0 ? std::wstring(text, static_cast<size_t>(length)) : std::wstring();
}

void CString::Append(LPCWSTR text)
{
    if(text != nullptr)
    {
        m_text += text;
    }
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(LPCWSTR text)
{
    Append(text);
    return *this;
}

CString& CString::operator+=(wchar_t character)
{
    m_text.push_back(character);
    return *this;
}

CString operator+(const CString& first, const CString& second)
{
    return CString(first.m_text + second.m_text);
}

CString operator+(const CString& first, LPCWSTR second)
{
    CString result(first);
    result.Append(second);
    return result;
}

CString operator+(LPCWSTR first, const CString& second)
{
    CString result(first);
    result += second;
    return result;
}

CString operator+(const CString& first, wchar_t second)
{
    CString result(first);
    result += second;
    return result;
}

CString operator+(wchar_t first, const CString& second)
{
    CString result(first);
    result += second;
    return result;
}

int CString::Compare(LPCWSTR other) const
{
    return std::wcscmp(m_text.c_str(), other != nullptr ? other : L"");
}

int CString::CompareNoCase(LPCWSTR other) const
{
    const wchar_t* second = other != nullptr ? other : L"";
    for(size_t i = 0;; ++i)
    {
        const wint_t a = std::towlower(static_cast<wint_t>(i < m_text.size() ? m_text[i] : 0));
        const wint_t b = std::towlower(static_cast<wint_t>(second[i]));
        if(a != b)
        {
            return a < b ? -1 : 1;
        }
        if(a == 0)
        {
            return 0;
        }
    }
}

int CString::Find(LPCWSTR text, int start) const
{
    if(text == nullptr || start < 0 || static_cast<size_t>(start) > m_text.size())
    {
        return -1;
    }
    const size_t found = m_text.find(text, static_cast<size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::Find(wchar_t character, int start) const
{
    if(start < 0 || static_cast<size_t>(start) > m_text.size())
    {
        return -1;
    }
    const size_t found = m_text.find(character, static_cast<size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(wchar_t character) const
{
    const size_t found = m_text.rfind(character);
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::FindOneOf(LPCWSTR characters) const
{
    if(characters == nullptr)
    {
        return -1;
    }
    const size_t found = m_text.find_first_of(characters);
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength() - std::max(first, 0));
}

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(LPCWSTR characters) const
{
    int length = 0;
    while(length < GetLength() && Contains(characters, m_text[static_cast<size_t>(length)]))
    {
        ++length;
    }
    return Left(length);
}

CString CString::SpanExcluding(LPCWSTR characters) const
{
    const int found = FindOneOf(characters);
    return found < 0 ? *this : Left(found);
}

CString CString::Tokenize(LPCWSTR separators, int& start) const
{
    if(start < 0)
    {
        return CString();
    }
    int position = start;
    while(position < GetLength() && Contains(separators, m_text[static_cast<size_t>(position)]))
    {
        ++position;
    }
    if(position >= GetLength())
    {
        start = -1;
        return CString();
    }
    int end = position;
    while(end < GetLength() && !Contains(separators, m_text[static_cast<size_t>(end)]))
    {
        ++end;
    }
    start = end + 1;
    return Mid(position, end - position);
}

CString& CString::MakeUpper()
{
    for(wchar_t& character : m_text)
    {
        character = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(character)));
    }
    return *this;
}

CString& CString::MakeLower()
{
    for(wchar_t& character : m_text)
    {
        character = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(character)));
    }
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

CString& CString::Trim()
{
    return TrimLeft().TrimRight();
}

CString& CString::Trim(wchar_t character)
{
    return TrimLeft(character).TrimRight(character);
}

CString& CString::Trim(LPCWSTR characters)
{
    return TrimLeft(characters).TrimRight(characters);
}

CString& CString::TrimLeft()
{
    size_t first = 0;
    while(first < m_text.size() && IsBlank(m_text[first]))
    {
        ++first;
    }
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimLeft(wchar_t character)
{
    const wchar_t characters[2] = {character, 0};
    return TrimLeft(characters);
}

CString& CString::TrimLeft(LPCWSTR characters)
{
    size_t first = 0;
    while(first < m_text.size() && Contains(characters, m_text[first]))
    {
        ++first;
    }
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight()
{
    while(!m_text.empty() && IsBlank(m_text.back()))
    {
        m_text.pop_back();
    }
    return *this;
}

CString& CString::TrimRight(wchar_t character)
{
    const wchar_t characters[2] = {character, 0};
    return TrimRight(characters);
}

CString& CString::TrimRight(LPCWSTR characters)
{
    while(!m_text.empty() && Contains(characters, m_text.back()))
    {
        m_text.pop_back();
    }
    return *this;
}

int CString::Replace(LPCWSTR oldText, LPCWSTR newText)
{
    if(oldText == nullptr || *oldText == 0)
    {
        return 0;
    }
    const std::wstring from(oldText);
    const std::wstring to(newText != nullptr ? newText : L"");
    int count = 0;
    for(size_t position = m_text.find(from); position != std::wstring::npos;
        position = m_text.find(from, position + to.size()))
    {
        m_text.replace(position, from.size(), to);
        ++count;
    }
    return count;
}

int CString::Replace(wchar_t oldCharacter, wchar_t newCharacter)
{
    int count = 0;
    for(wchar_t& character : m_text)
    {
        if(character == oldCharacter)
        {
            character = newCharacter;
            ++count;
        }
    }
    return count;
}

int CString::Remove(wchar_t character)
{
    const size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), character), m_text.end());
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, LPCWSTR text)
{
    if(text != nullptr)
    {
        m_text.insert(static_cast<size_t>(std::clamp(index, 0, GetLength())), text);
    }
    return GetLength();
}

int CString::Insert(int index, wchar_t character)
{
    m_text.insert(m_text.begin() + std::clamp(index, 0, GetLength()), character);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    if(index < GetLength() && count > 0)
    {
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(std::min(count, GetLength() - index)));
    }
    return GetLength();
}

void CString::Truncate(int length)
{
    if(length >= 0 && length < GetLength())
    {
        m_text.resize(static_cast<size_t>(length));
    }
}

void CString::Format(LPCWSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(LPCWSTR format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCWSTR format, va_list args)
{
    std::wstring text;
    AppendFormatted(text, format, args);
    m_text = std::move(text);
}

void CString::AppendFormatV(LPCWSTR format, va_list args)
{
    std::wstring text;
    AppendFormatted(text, format, args);
    m_text += text;
}

BOOL CString::LoadString(UINT id)
{
    return LoadString(AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_STRING), id);
}

BOOL CString::LoadString(HINSTANCE instance, UINT id)
{
    LPCWSTR text = nullptr;
    const int length = ::LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
    if(length <= 0)
    {
        return FALSE;
    }
    SetString(text, length);
    return TRUE;
}

LPWSTR CString::GetBuffer(int minLength)
{
    if(minLength > GetLength())
    {
        m_text.resize(static_cast<size_t>(minLength));
    }
    return m_text.data();
}

LPWSTR CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if(newLength < 0)
    {
        newLength = static_cast<int>(std::wcslen(m_text.c_str()));
    }
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}
