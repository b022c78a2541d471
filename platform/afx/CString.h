// The framework's text: wide characters, with the operations windows, dialogs and menus use. Format
// takes printf directives in the Microsoft convention ("%s" is wide text in a wide format).
#pragma once

#include <cstdarg>
#include <string>

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCWSTR text);
    CString(LPCWSTR text, int length);
    explicit CString(wchar_t character, int repeat = 1);
    // Narrow text is read as UTF-8.
    CString(const char* text);
    CString(const std::wstring& text) : m_text(text) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCWSTR text);
    CString& operator=(wchar_t character);
    CString& operator=(const char* text);

    operator LPCWSTR() const { return m_text.c_str(); }
    LPCWSTR GetString() const { return m_text.c_str(); }
    const std::wstring& Str() const { return m_text; }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    wchar_t GetAt(int index) const { return m_text[static_cast<size_t>(index)]; }
    void SetAt(int index, wchar_t character) { m_text[static_cast<size_t>(index)] = character; }
    wchar_t operator[](int index) const { return GetAt(index); }
    void SetString(LPCWSTR text);
    void SetString(LPCWSTR text, int length);
    void Append(LPCWSTR text);
    void AppendChar(wchar_t character) { m_text.push_back(character); }

    CString& operator+=(const CString& text);
    CString& operator+=(LPCWSTR text);
    CString& operator+=(wchar_t character);
    friend CString operator+(const CString& first, const CString& second);
    friend CString operator+(const CString& first, LPCWSTR second);
    friend CString operator+(LPCWSTR first, const CString& second);
    friend CString operator+(const CString& first, wchar_t second);
    friend CString operator+(wchar_t first, const CString& second);
    friend bool operator==(const CString& first, const CString& second) { return first.m_text == second.m_text; }
    friend bool operator==(const CString& first, LPCWSTR second) { return first.Compare(second) == 0; }
    friend bool operator!=(const CString& first, const CString& second) { return !(first == second); }
    friend bool operator!=(const CString& first, LPCWSTR second) { return !(first == second); }
    friend bool operator<(const CString& first, const CString& second) { return first.m_text < second.m_text; }

    // Below 0, 0 or above 0 as the text sorts before, as or after the other (ordinal).
    int Compare(LPCWSTR other) const;
    int CompareNoCase(LPCWSTR other) const;
    // Positions are 0-based; -1 when nothing is found.
    int Find(LPCWSTR text, int start = 0) const;
    int Find(wchar_t character, int start = 0) const;
    int ReverseFind(wchar_t character) const;
    int FindOneOf(LPCWSTR characters) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCWSTR characters) const;
    CString SpanExcluding(LPCWSTR characters) const;
    // The next token after start (which moves past it); an empty text and start -1 at the end.
    CString Tokenize(LPCWSTR separators, int& start) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& Trim(wchar_t character);
    CString& Trim(LPCWSTR characters);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t character);
    CString& TrimLeft(LPCWSTR characters);
    CString& TrimRight();
    CString& TrimRight(wchar_t character);
    CString& TrimRight(LPCWSTR characters);
    // The number of replacements.
    int Replace(LPCWSTR oldText, LPCWSTR newText);
    int Replace(wchar_t oldCharacter, wchar_t newCharacter);
    int Remove(wchar_t character);
    // The new length.
    int Insert(int index, LPCWSTR text);
    int Insert(int index, wchar_t character);
    int Delete(int index, int count = 1);
    void Truncate(int length);

    void Format(LPCWSTR format, ...);
    void AppendFormat(LPCWSTR format, ...);
    void FormatV(LPCWSTR format, va_list args);
    void AppendFormatV(LPCWSTR format, va_list args);
    // A string resource of the program or the library (AfxFindResourceHandle); FALSE when none.
    BOOL LoadString(UINT id);
    BOOL LoadString(HINSTANCE instance, UINT id);

    // Room for at least minLength characters to write into; ReleaseBuffer takes the length back
    // (up to the first zero when -1).
    LPWSTR GetBuffer(int minLength = 0);
    LPWSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

private:
    std::wstring m_text;
};

CString operator+(const CString& first, const CString& second);
CString operator+(const CString& first, LPCWSTR second);
CString operator+(LPCWSTR first, const CString& second);
CString operator+(const CString& first, wchar_t second);
CString operator+(wchar_t first, const CString& second);

PIXORIA_PLATFORM_END_EXPORTS
