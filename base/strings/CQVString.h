// The library's string, for narrow (UTF-8) and wide (UTF-32) text.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <type_traits>

#include "CQVArray.h"
#include "CQVBase.h"
#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
// A string of char or wchar_t. Narrow text is UTF-8, wide text is one wchar_t per character; every
// operation that takes text of the other character type converts it on the way in.
//
// The object owns a std::basic_string and keeps a copy of its start (null when empty) and length in two
// fields that GetCachedData() and GetCachedLength() read without a call; every operation that can
// change the text refreshes them. Code that changes the container from GetContainer() directly must
// call UpdateContainerInfo() afterwards.
//
// Positions and counts are 64-bit; -1 means "not found" in results and "all" in counts. The
// position-tested operations (GetAt, SetAt, operator[], InsertAt, RemoveAt, Delete, Mid, SubStr,
// Right, Tokenize, Back on an empty string) throw std::out_of_range; growing past what the container
// can hold throws std::length_error. Nothing else throws.
//
// Format and AppendFormat follow the Microsoft printf convention: in a wide format "%s" and "%c" take
// wide arguments and "%S"/"%C" narrow ones, in a narrow format the other way round; "%I64d" is
// accepted. One call produces at most GetFormatBufferSize() - 1 characters (narrow) or
// GetFormatBufferSize() / 2 - 1 characters (wide); a longer text is cut to that length. A format that
// cannot be used ("%n", "%Z", a null format, text that cannot be encoded) leaves the string unchanged.
// Numbers are formatted and parsed as in the "C" locale; case mapping and the text conversions inside
// Format use the character tables of C.UTF-8, whatever locale the host program has set.
//
// A string is not guarded by its lock; callers that share one across threads lock it themselves.
template<typename T>
class PIXORIALIB_API CQVString : public CQVBase
{
    static_assert(std::is_same_v<T, char> || std::is_same_v<T, wchar_t>, "CQVString holds char or wchar_t");

public:
    using CharType = T;
    using Container = std::basic_string<T>;

    static constexpr long long DefaultFormatBufferSize = 131072;

    CQVString();
    explicit CQVString(wchar_t c);
    explicit CQVString(char c);
    CQVString(const wchar_t* text, long long count = -1);
    CQVString(const char* text, long long count = -1);
    CQVString(const CQVString& other, long long count = -1);
    CQVString(const CQVString* other, long long count = -1);
    // Takes over the text; the source is left empty.
    CQVString(CQVString&& other) noexcept;
    ~CQVString() override;

    CQVString& operator=(const CQVString& other);
    CQVString& operator=(CQVString&& other) noexcept;
    CQVString& operator=(const wchar_t* text);
    CQVString& operator=(const char* text);

    PIXORIA_DECLARE_OBJECT()

    virtual void Clear();
    virtual bool IsEmpty() const;
    virtual long long GetLength() const;

    virtual T& GetAt(long long position) const;
    virtual void SetAt(long long position, T c);

    // The first character (the terminator of an empty string); the same as GetString().
    virtual T& Front() const;
    // The last character; throws std::out_of_range on an empty string.
    virtual T& Back() const;
    virtual T* GetBuffer();
    virtual const T* GetBuffer() const;
    // Never null: an empty string gives an empty text.
    virtual T* GetString();
    virtual const T* GetString() const;

    // Empties the string, then takes count code units of the source (count < 0: up to its
    // terminator; null: nothing). Converted text: the count applies to the converted characters.
    virtual CQVString& Assign(const wchar_t* text, long long count = -1);
    virtual CQVString& Assign(const char* text, long long count = -1);
    virtual CQVString& Assign(wchar_t c);
    virtual CQVString& Assign(char c);
    virtual CQVString& Assign(const CQVString<wchar_t>* other, long long count = -1);
    virtual CQVString& Assign(const CQVString<char>* other, long long count = -1);
    virtual CQVString& Assign(const CQVString<wchar_t>& other, long long count = -1);
    virtual CQVString& Assign(const CQVString<char>& other, long long count = -1);

    virtual void PushBack(const CQVString<wchar_t>* other);
    virtual void PushBack(const CQVString<char>* other);
    virtual void PushBack(const CQVString<wchar_t>& other);
    virtual void PushBack(const CQVString<char>& other);
    virtual void PushBack(const wchar_t* text);
    virtual void PushBack(const char* text);
    virtual void PushBack(wchar_t c);
    virtual void PushBack(char c);

    virtual void PushFront(const CQVString<wchar_t>* other);
    virtual void PushFront(const CQVString<char>* other);
    virtual void PushFront(const CQVString<wchar_t>& other);
    virtual void PushFront(const CQVString<char>& other);
    virtual void PushFront(const wchar_t* text);
    virtual void PushFront(const char* text);
    virtual void PushFront(wchar_t c);
    virtual void PushFront(char c);

    // PopBack does nothing on an empty string, nor does PopFront.
    virtual void PopBack();
    virtual void PopFront();

    virtual void Append(const CQVString<wchar_t>* other);
    virtual void Append(const CQVString<char>* other);
    virtual void Append(const CQVString<wchar_t>& other);
    virtual void Append(const CQVString<char>& other);
    virtual void Append(const wchar_t* text);
    virtual void Append(const char* text);
    virtual void Append(wchar_t c);
    virtual void Append(char c);

    // Inserts before position (0 to the length); a converted character may take several units.
    virtual void InsertAt(long long position, wchar_t c);
    virtual void InsertAt(long long position, char c);
    // Removes one character; the length itself removes nothing.
    virtual void RemoveAt(long long position);
    // Removes up to count characters from position (count < 0: to the end).
    virtual void Delete(long long position, long long count);

    // First occurrence beginning at start or later, or -1.
    virtual long long Find(const T* text, long long start = 0) const;
    virtual long long Find(T c, long long start = 0) const;
    virtual long long Find(const CQVString* other, long long start = 0) const;
    virtual long long Find(const CQVString& other, long long start = 0) const;
    // Last occurrence beginning at start or earlier (start past the end, -1 included: anywhere), or -1.
    virtual long long ReverseFind(const T* text, long long start = -1) const;
    virtual long long ReverseFind(T c, long long start = -1) const;
    virtual long long ReverseFind(const CQVString* other, long long start = -1) const;
    virtual long long ReverseFind(const CQVString& other, long long start = -1) const;

    // Negative, 0 or positive by code unit value (narrow: unsigned bytes); null counts as empty.
    virtual long long Compare(const T* text) const;
    virtual long long Compare(const CQVString* other) const;
    virtual long long Compare(const CQVString& other) const;
    virtual long long CompareNoCase(const T* text) const;
    virtual long long CompareNoCase(const CQVString* other) const;
    virtual long long CompareNoCase(const CQVString& other) const;

    // Every occurrence of oldText, left to right without overlap; an empty oldText changes nothing.
    virtual CQVString& Replace(const CQVString& oldText, const CQVString& newText);
    virtual CQVString& Replace(const T* oldText, const CQVString& newText);
    virtual CQVString& Replace(const CQVString& oldText, const T* newText);
    virtual CQVString& Replace(const T* oldText, const T* newText);
    virtual CQVString& Replace(T oldChar, T newChar);

    // The first count characters (all when count is negative or too large).
    virtual CQVString Left(long long count) const;
    // Up to count characters from start (count < 0: to the end); start past the length throws.
    virtual CQVString Mid(long long start, long long count = -1) const;
    // The last count characters; more than the length throws.
    virtual CQVString Right(long long count) const;
    virtual CQVString SubStr(long long start, long long count = -1) const;

    virtual CQVString& MakeUpper();
    virtual CQVString& MakeLower();

    // size > 0: EResult_OK; otherwise EResult_OutOfRange and the size is kept.
    virtual CResult SetFormatBufferSize(long long size);
    virtual long long GetFormatBufferSize() const;

    virtual CQVString& Format(const T* format, ...);
    virtual CQVString& AppendFormat(const T* format, ...);

    // Without argument: space, line feed, carriage return and tab. A set removes any of its
    // characters (an empty set nothing).
    virtual CQVString& Trim(const T* set);
    virtual CQVString& Trim(T c);
    virtual CQVString& Trim();
    virtual CQVString& TrimLeft(const T* set);
    virtual CQVString& TrimLeft(T c);
    virtual CQVString& TrimLeft();
    virtual CQVString& TrimRight(const T* set);
    virtual CQVString& TrimRight(T c);
    virtual CQVString& TrimRight();

    // The token from position up to the next delimiter; position moves behind the delimiter, or to -1
    // when there is none (a negative position gives an empty token). A position past the end throws.
    // An empty delimiter string matches nowhere.
    virtual CQVString Tokenize(T delimiter, long long& position) const;
    virtual CQVString Tokenize(const CQVString& delimiter, long long& position) const;

    // This string followed by every element (a null array: a copy of this string).
    virtual CQVString Concatenate(const CQVArray<CQVString>* array) const;
    virtual CQVString Concatenate(const CQVArray<CQVString>& array) const;
    // The elements joined with this string between each two of them.
    virtual CQVString ConcatenateWithDelimiter(const CQVArray<CQVString>& array) const;
    virtual CQVString ConcatenateWithDelimiter(const CQVArray<CQVString>* array) const;

    // Like strtol and friends in the "C" locale with base 2 to 36; every error (no number, bad base,
    // value outside the type) gives 0.
    virtual int ToInt32(int base = 10) const;
    virtual unsigned int ToUint32(int base = 10) const;
    virtual long long ToInt64(int base = 10) const;
    virtual unsigned long long ToUint64(int base = 10) const;
    virtual float ToFloat() const;
    virtual double ToDouble() const;

    virtual void Reserve(long long capacity);
    // Shortens, or extends with zero characters; returns the start of the text.
    virtual T* Resize(long long length);
    virtual void ShrinkToFit();

    virtual Container* GetContainer() const;
    virtual void UpdateContainerInfo();

    CQVString& operator+=(const CQVString& other);
    CQVString& operator+=(const wchar_t* text);
    CQVString& operator+=(const char* text);
    CQVString& operator+=(wchar_t c);
    CQVString& operator+=(char c);

    T& operator[](int position) const;
    T& operator[](unsigned int position) const;
    T& operator[](long position) const;
    T& operator[](unsigned long position) const;
    T& operator[](long long position) const;
    T& operator[](unsigned long long position) const;

    operator T*();
    operator const T*() const;

    // Strings have no ordering operator (compare them with Compare): without this the conversion
    // to a character pointer would quietly compare addresses.
    bool operator<(const CQVString& other) const = delete;

    // The elements joined with the delimiter between each two neighbours (also around empty
    // elements); a null array gives an empty string, a null or empty delimiter the plain
    // concatenation. Each element is read through its cached start and length.
    static CQVString ConcatenateWithDelimiter(const CQVArray<CQVString>* array, const CQVString* delimiter);
    static CQVString ConcatenateWithDelimiter(const CQVArray<CQVString>* array, const CQVString& delimiter);
    static CQVString ConcatenateWithDelimiter(const CQVArray<CQVString>& array, const CQVString* delimiter);
    static CQVString ConcatenateWithDelimiter(const CQVArray<CQVString>& array, const CQVString& delimiter);

    // The copies of the container's start (null when empty) and length, as last refreshed.
    const T* GetCachedData() const noexcept { return m_cachedData; }
    size_t GetCachedLength() const noexcept { return m_cachedLength; }

protected:
    T* m_cachedData = nullptr;
    size_t m_cachedLength = 0;
    long long m_formatBufferSize = DefaultFormatBufferSize;
    Container* m_container;

private:
    template<typename C>
    void AppendConverted(const C* text, long long count);
    template<typename C>
    void AppendConverted(C c);
    template<typename C>
    void InsertConverted(size_t position, C c);
    void FormatArguments(bool replace, const T* format, va_list args);
    size_t CheckedPosition(long long position, size_t limit) const;
};

extern template class CQVString<char>;
extern template class CQVString<wchar_t>;
} // namespace Base
} // namespace PixoriaLib

PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CQVString<char>)
PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CQVString<wchar_t>)
