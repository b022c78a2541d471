// The body of CQVString<T>; included only by the files that instantiate it.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "BoundedFormat.h"
#include "CQVString.h"
#include "CharacterConversion.h"
#include "TextLocale.h"
#include "TextNumberParsing.h"
#include "TextReplacement.h"

namespace PixoriaLib
{
namespace Base
{
namespace StringDetail
{
template<typename T>
using View = std::basic_string_view<T>;

template<typename T>
size_t TextLength(const T* text)
{
    if constexpr(std::is_same_v<T, char>)
        return std::strlen(text);
    else
        return std::wcslen(text);
}

template<typename T>
T ToUpper(T c)
{
    if constexpr(std::is_same_v<T, char>)
        return static_cast<char>(toupper_l(static_cast<unsigned char>(c), Text::GetTextLocale()));
    else
        return static_cast<wchar_t>(towupper_l(static_cast<wint_t>(c), Text::GetTextLocale()));
}

template<typename T>
T ToLower(T c)
{
    if constexpr(std::is_same_v<T, char>)
        return static_cast<char>(tolower_l(static_cast<unsigned char>(c), Text::GetTextLocale()));
    else
        return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), Text::GetTextLocale()));
}

// -1, 0 or 1 by code unit value, both character types read as unsigned.
template<typename T>
long long CompareUnits(View<T> a, View<T> b)
{
    using Unit = std::make_unsigned_t<T>;
    const size_t common = std::min(a.size(), b.size());
    for(size_t i = 0; i < common; ++i)
    {
        const auto x = static_cast<Unit>(a[i]);
        const auto y = static_cast<Unit>(b[i]);
        if(x != y)
            return x < y ? -1 : 1;
    }
    if(a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

template<typename T>
void MakeLowerInPlace(std::basic_string<T>& text)
{
    for(T& c : text)
        c = ToLower(c);
}

template<typename T>
long long CompareNoCase(View<T> a, View<T> b)
{
    std::basic_string<T> lowerA(a);
    std::basic_string<T> lowerB(b);
    MakeLowerInPlace(lowerA);
    MakeLowerInPlace(lowerB);
    return CompareUnits<T>(lowerA, lowerB);
}

template<typename T>
constexpr const T* DefaultTrimSet()
{
    if constexpr(std::is_same_v<T, char>)
        return " \n\r\t";
    else
        return L" \n\r\t";
}

template<typename T>
long long ToResult(size_t position)
{
    return position == std::basic_string<T>::npos ? -1 : static_cast<long long>(position);
}

// A start position for the searches: negative means past any end.
inline size_t SearchStart(long long start)
{
    return start < 0 ? std::string::npos : static_cast<size_t>(start);
}

// Sizes for Reserve and Resize: negative counts as huge, which the container refuses with
// std::length_error.
inline size_t SizeArgument(long long size)
{
    return static_cast<size_t>(size);
}

template<typename T>
struct CFormatTarget
{
    std::basic_string<T>* container;
    bool replace;
};

template<typename T>
void TakeFormatted(void* context, const T* text, size_t length)
{
    auto* target = static_cast<CFormatTarget<T>*>(context);
    if(target->replace)
        target->container->assign(text, length);
    else
        target->container->append(text, length);
}
} // namespace StringDetail

// ---- construction ------------------------------------------------------------------------------

template<typename T>
CQVString<T>::CQVString() : m_container(new Container())
{
}

template<typename T>
CQVString<T>::CQVString(wchar_t c) : CQVString()
{
    Assign(c);
}

template<typename T>
CQVString<T>::CQVString(char c) : CQVString()
{
    Assign(c);
}

template<typename T>
CQVString<T>::CQVString(const wchar_t* text, long long count) : CQVString()
{
    Assign(text, count);
}

template<typename T>
CQVString<T>::CQVString(const char* text, long long count) : CQVString()
{
    Assign(text, count);
}

template<typename T>
CQVString<T>::CQVString(const CQVString& other, long long count) : CQVBase(other), m_container(new Container())
{
    Assign(&other, count);
}

template<typename T>
CQVString<T>::CQVString(const CQVString* other, long long count) : CQVString()
{
    Assign(other, count);
}

template<typename T>
CQVString<T>::CQVString(CQVString&& other) noexcept : CQVBase(other), m_container(new Container())
{
    m_container->swap(*other.m_container);
    UpdateContainerInfo();
    other.UpdateContainerInfo();
}

template<typename T>
CQVString<T>::~CQVString()
{
    delete m_container;
}

template<typename T>
CQVString<T>& CQVString<T>::operator=(const CQVString& other)
{
    CQVBase::operator=(other);
    return Assign(&other);
}

template<typename T>
CQVString<T>& CQVString<T>::operator=(CQVString&& other) noexcept
{
    if(&other != this)
    {
        CQVBase::operator=(other);
        m_container->swap(*other.m_container);
        other.m_container->clear();
        UpdateContainerInfo();
        other.UpdateContainerInfo();
    }
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::operator=(const wchar_t* text)
{
    return Assign(text, -1);
}

template<typename T>
CQVString<T>& CQVString<T>::operator=(const char* text)
{
    return Assign(text, -1);
}

PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, CQVString<T>)

// ---- size and element access -------------------------------------------------------------------

template<typename T>
void CQVString<T>::Clear()
{
    m_container->clear();
    UpdateContainerInfo();
}

template<typename T>
bool CQVString<T>::IsEmpty() const
{
    return m_container->empty();
}

template<typename T>
long long CQVString<T>::GetLength() const
{
    return static_cast<long long>(m_container->size());
}

template<typename T>
size_t CQVString<T>::CheckedPosition(long long position, size_t limit) const
{
    if(position < 0 || static_cast<unsigned long long>(position) > limit)
        throw std::out_of_range("CQVString: position out of range");
    return static_cast<size_t>(position);
}

template<typename T>
T& CQVString<T>::GetAt(long long position) const
{
    if(position < 0 || static_cast<unsigned long long>(position) >= m_container->size())
        throw std::out_of_range("CQVString: position out of range");
    return (*m_container)[static_cast<size_t>(position)];
}

template<typename T>
void CQVString<T>::SetAt(long long position, T c)
{
    GetAt(position) = c;
    UpdateContainerInfo();
}

template<typename T>
T& CQVString<T>::Front() const
{
    return m_container->data()[0];
}

template<typename T>
T& CQVString<T>::Back() const
{
    if(m_container->empty())
        throw std::out_of_range("CQVString: Back of an empty string");
    return m_container->back();
}

template<typename T>
T* CQVString<T>::GetBuffer()
{
    return m_container->data();
}

template<typename T>
const T* CQVString<T>::GetBuffer() const
{
    return m_container->data();
}

template<typename T>
T* CQVString<T>::GetString()
{
    return m_container->data();
}

template<typename T>
const T* CQVString<T>::GetString() const
{
    return m_container->data();
}

// ---- assignment --------------------------------------------------------------------------------

template<typename T>
template<typename C>
void CQVString<T>::AppendConverted(const C* text, long long count)
{
    if(!text)
        return;
    if constexpr(std::is_same_v<C, T>)
    {
        if(count < 0)
            m_container->append(text);
        else
            m_container->append(text, static_cast<size_t>(count));
    }
    else
    {
        // A separate text first: the container must not change while the source is read.
        Container converted;
        CharacterConversion::AppendConverted(converted, text, std::basic_string<C>::npos, count);
        m_container->append(converted);
    }
}

template<typename T>
template<typename C>
void CQVString<T>::AppendConverted(C c)
{
    if constexpr(std::is_same_v<C, T>)
        m_container->push_back(c);
    else
        CharacterConversion::AppendConverted(*m_container, c);
}

template<typename T>
template<typename C>
void CQVString<T>::InsertConverted(size_t position, C c)
{
    if constexpr(std::is_same_v<C, T>)
        m_container->insert(position, 1, c);
    else
    {
        Container converted;
        CharacterConversion::AppendConverted(converted, c);
        m_container->insert(position, converted);
    }
}

template<typename T>
CQVString<T>& CQVString<T>::Assign(const wchar_t* text, long long count)
{
    if constexpr(std::is_same_v<T, wchar_t>)
    {
        // The standard assignment copes with a source inside this string.
        if(!text)
            m_container->clear();
        else if(count < 0)
            m_container->assign(text);
        else
            m_container->assign(text, static_cast<size_t>(count));
    }
    else
    {
        m_container->clear();
        AppendConverted(text, count);
    }
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Assign(const char* text, long long count)
{
    if constexpr(std::is_same_v<T, char>)
    {
        if(!text)
            m_container->clear();
        else if(count < 0)
            m_container->assign(text);
        else
            m_container->assign(text, static_cast<size_t>(count));
    }
    else
    {
        m_container->clear();
        AppendConverted(text, count);
    }
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Assign(wchar_t c)
{
    m_container->clear();
    AppendConverted(c);
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Assign(char c)
{
    m_container->clear();
    AppendConverted(c);
    UpdateContainerInfo();
    return *this;
}

namespace StringDetail
{
// Assigns the first count units of other (all when count < 0 or more than it holds) to target.
template<typename T, typename C>
void AssignFrom(std::basic_string<T>& target, const std::basic_string<C>& source, long long count)
{
    if constexpr(std::is_same_v<T, C>)
    {
        const size_t take = count < 0 ? source.size() : std::min(source.size(), static_cast<size_t>(count));
        target.assign(source, 0, take);
    }
    else
    {
        target.clear();
        CharacterConversion::AppendConverted(target, source.data(), source.size(), count);
    }
}
} // namespace StringDetail

template<typename T>
CQVString<T>& CQVString<T>::Assign(const CQVString<wchar_t>* other, long long count)
{
    if(static_cast<const void*>(other) == static_cast<const void*>(this))
        return *this;
    if(!other)
        m_container->clear();
    else
        StringDetail::AssignFrom(*m_container, *other->GetContainer(), count);
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Assign(const CQVString<char>* other, long long count)
{
    if(static_cast<const void*>(other) == static_cast<const void*>(this))
        return *this;
    if(!other)
        m_container->clear();
    else
        StringDetail::AssignFrom(*m_container, *other->GetContainer(), count);
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Assign(const CQVString<wchar_t>& other, long long count)
{
    return Assign(&other, count);
}

template<typename T>
CQVString<T>& CQVString<T>::Assign(const CQVString<char>& other, long long count)
{
    return Assign(&other, count);
}

// ---- appending and prepending ------------------------------------------------------------------

template<typename T>
void CQVString<T>::PushBack(const CQVString<wchar_t>* other)
{
    if(!other)
        return;
    if constexpr(std::is_same_v<T, wchar_t>)
        m_container->append(*other->GetContainer()); // also right when other is this string
    else
        CharacterConversion::AppendConverted(*m_container, other->GetContainer()->data(), other->GetContainer()->size(),
                                             -1);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushBack(const CQVString<char>* other)
{
    if(!other)
        return;
    if constexpr(std::is_same_v<T, char>)
        m_container->append(*other->GetContainer());
    else
        CharacterConversion::AppendConverted(*m_container, other->GetContainer()->data(), other->GetContainer()->size(),
                                             -1);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushBack(const CQVString<wchar_t>& other)
{
    PushBack(&other);
}

template<typename T>
void CQVString<T>::PushBack(const CQVString<char>& other)
{
    PushBack(&other);
}

template<typename T>
void CQVString<T>::PushBack(const wchar_t* text)
{
    AppendConverted(text, -1);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushBack(const char* text)
{
    AppendConverted(text, -1);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushBack(wchar_t c)
{
    AppendConverted(c);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushBack(char c)
{
    AppendConverted(c);
    UpdateContainerInfo();
}

namespace StringDetail
{
// text converted to T, as a separate string.
template<typename T, typename C>
std::basic_string<T> Converted(const C* text, size_t length)
{
    std::basic_string<T> out;
    if constexpr(std::is_same_v<T, C>)
    {
        if(length == std::basic_string<C>::npos)
            out.assign(text);
        else
            out.assign(text, length);
    }
    else
        CharacterConversion::AppendConverted(out, text, length, -1);
    return out;
}
} // namespace StringDetail

template<typename T>
void CQVString<T>::PushFront(const CQVString<wchar_t>* other)
{
    if(!other)
        return;
    if constexpr(std::is_same_v<T, wchar_t>)
        m_container->insert(0, *other->GetContainer()); // also right when other is this string
    else
        m_container->insert(0,
                            StringDetail::Converted<T>(other->GetContainer()->data(), other->GetContainer()->size()));
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushFront(const CQVString<char>* other)
{
    if(!other)
        return;
    if constexpr(std::is_same_v<T, char>)
        m_container->insert(0, *other->GetContainer());
    else
        m_container->insert(0,
                            StringDetail::Converted<T>(other->GetContainer()->data(), other->GetContainer()->size()));
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushFront(const CQVString<wchar_t>& other)
{
    PushFront(&other);
}

template<typename T>
void CQVString<T>::PushFront(const CQVString<char>& other)
{
    PushFront(&other);
}

template<typename T>
void CQVString<T>::PushFront(const wchar_t* text)
{
    if(!text)
        return;
    if constexpr(std::is_same_v<T, wchar_t>)
        m_container->insert(0, text);
    else
        m_container->insert(0, StringDetail::Converted<T>(text, std::wstring::npos));
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushFront(const char* text)
{
    if(!text)
        return;
    if constexpr(std::is_same_v<T, char>)
        m_container->insert(0, text);
    else
        m_container->insert(0, StringDetail::Converted<T>(text, std::string::npos));
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushFront(wchar_t c)
{
    InsertConverted(0, c);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PushFront(char c)
{
    InsertConverted(0, c);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PopBack()
{
    if(!m_container->empty())
        m_container->pop_back();
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::PopFront()
{
    if(!m_container->empty())
        m_container->erase(0, 1);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::Append(const CQVString<wchar_t>* other)
{
    PushBack(other);
}

template<typename T>
void CQVString<T>::Append(const CQVString<char>* other)
{
    PushBack(other);
}

template<typename T>
void CQVString<T>::Append(const CQVString<wchar_t>& other)
{
    PushBack(&other);
}

template<typename T>
void CQVString<T>::Append(const CQVString<char>& other)
{
    PushBack(&other);
}

template<typename T>
void CQVString<T>::Append(const wchar_t* text)
{
    PushBack(text);
}

template<typename T>
void CQVString<T>::Append(const char* text)
{
    PushBack(text);
}

template<typename T>
void CQVString<T>::Append(wchar_t c)
{
    PushBack(c);
}

template<typename T>
void CQVString<T>::Append(char c)
{
    PushBack(c);
}

// ---- insertion and removal ---------------------------------------------------------------------

template<typename T>
void CQVString<T>::InsertAt(long long position, wchar_t c)
{
    InsertConverted(CheckedPosition(position, m_container->size()), c);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::InsertAt(long long position, char c)
{
    InsertConverted(CheckedPosition(position, m_container->size()), c);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::RemoveAt(long long position)
{
    const size_t at = CheckedPosition(position, m_container->size());
    m_container->erase(at, 1);
    UpdateContainerInfo();
}

template<typename T>
void CQVString<T>::Delete(long long position, long long count)
{
    const size_t at = CheckedPosition(position, m_container->size());
    m_container->erase(at, count < 0 ? Container::npos : static_cast<size_t>(count));
    UpdateContainerInfo();
}

// ---- search ------------------------------------------------------------------------------------

template<typename T>
long long CQVString<T>::Find(const T* text, long long start) const
{
    if(!text)
        return -1;
    return StringDetail::ToResult<T>(m_container->find(text, StringDetail::SearchStart(start)));
}

template<typename T>
long long CQVString<T>::Find(T c, long long start) const
{
    return StringDetail::ToResult<T>(m_container->find(c, StringDetail::SearchStart(start)));
}

template<typename T>
long long CQVString<T>::Find(const CQVString* other, long long start) const
{
    if(!other)
        return -1;
    return StringDetail::ToResult<T>(m_container->find(*other->m_container, StringDetail::SearchStart(start)));
}

template<typename T>
long long CQVString<T>::Find(const CQVString& other, long long start) const
{
    return Find(&other, start);
}

template<typename T>
long long CQVString<T>::ReverseFind(const T* text, long long start) const
{
    if(!text)
        return -1;
    return StringDetail::ToResult<T>(m_container->rfind(text, StringDetail::SearchStart(start)));
}

template<typename T>
long long CQVString<T>::ReverseFind(T c, long long start) const
{
    return StringDetail::ToResult<T>(m_container->rfind(c, StringDetail::SearchStart(start)));
}

template<typename T>
long long CQVString<T>::ReverseFind(const CQVString* other, long long start) const
{
    if(!other)
        return -1;
    return StringDetail::ToResult<T>(m_container->rfind(*other->m_container, StringDetail::SearchStart(start)));
}

template<typename T>
long long CQVString<T>::ReverseFind(const CQVString& other, long long start) const
{
    return ReverseFind(&other, start);
}

// ---- comparison --------------------------------------------------------------------------------

template<typename T>
long long CQVString<T>::Compare(const T* text) const
{
    const StringDetail::View<T> other = text ? StringDetail::View<T>(text) : StringDetail::View<T>();
    return StringDetail::CompareUnits<T>(*m_container, other);
}

template<typename T>
long long CQVString<T>::Compare(const CQVString* other) const
{
    if(!other)
        return StringDetail::CompareUnits<T>(*m_container, StringDetail::View<T>());
    return StringDetail::CompareUnits<T>(*m_container, *other->m_container);
}

template<typename T>
long long CQVString<T>::Compare(const CQVString& other) const
{
    return Compare(&other);
}

template<typename T>
long long CQVString<T>::CompareNoCase(const T* text) const
{
    return StringDetail::CompareNoCase<T>(*m_container, text ? StringDetail::View<T>(text) : StringDetail::View<T>());
}

template<typename T>
long long CQVString<T>::CompareNoCase(const CQVString* other) const
{
    return StringDetail::CompareNoCase<T>(*m_container,
                                          other ? StringDetail::View<T>(*other->m_container) : StringDetail::View<T>());
}

template<typename T>
long long CQVString<T>::CompareNoCase(const CQVString& other) const
{
    return CompareNoCase(&other);
}

// ---- replacement -------------------------------------------------------------------------------

template<typename T>
CQVString<T>& CQVString<T>::Replace(const CQVString& oldText, const CQVString& newText)
{
    ReplaceAll(*m_container, *oldText.m_container, *newText.m_container);
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Replace(const T* oldText, const CQVString& newText)
{
    if(oldText)
        ReplaceAll(*m_container, oldText, *newText.m_container);
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Replace(const CQVString& oldText, const T* newText)
{
    ReplaceAll(*m_container, *oldText.m_container, newText ? StringDetail::View<T>(newText) : StringDetail::View<T>());
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Replace(const T* oldText, const T* newText)
{
    if(oldText)
        ReplaceAll(*m_container, oldText, newText ? StringDetail::View<T>(newText) : StringDetail::View<T>());
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::Replace(T oldChar, T newChar)
{
    std::replace(m_container->begin(), m_container->end(), oldChar, newChar);
    UpdateContainerInfo();
    return *this;
}

// ---- substrings --------------------------------------------------------------------------------

template<typename T>
CQVString<T> CQVString<T>::Left(long long count) const
{
    const size_t length = m_container->size();
    const size_t take =
        (count < 0 || static_cast<unsigned long long>(count) > length) ? length : static_cast<size_t>(count);
    return CQVString(m_container->data(), static_cast<long long>(take));
}

template<typename T>
CQVString<T> CQVString<T>::Mid(long long start, long long count) const
{
    const size_t length = m_container->size();
    const size_t from = CheckedPosition(start, length);
    const size_t available = length - from;
    const size_t take =
        (count < 0 || static_cast<unsigned long long>(count) > available) ? available : static_cast<size_t>(count);
    return CQVString(m_container->data() + from, static_cast<long long>(take));
}

template<typename T>
CQVString<T> CQVString<T>::Right(long long count) const
{
    const size_t length = m_container->size();
    const size_t take = CheckedPosition(count, length);
    return CQVString(m_container->data() + (length - take), static_cast<long long>(take));
}

template<typename T>
CQVString<T> CQVString<T>::SubStr(long long start, long long count) const
{
    return Mid(start, count);
}

// ---- case --------------------------------------------------------------------------------------

template<typename T>
CQVString<T>& CQVString<T>::MakeUpper()
{
    for(T& c : *m_container)
        c = StringDetail::ToUpper(c);
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::MakeLower()
{
    StringDetail::MakeLowerInPlace(*m_container);
    UpdateContainerInfo();
    return *this;
}

// ---- formatting --------------------------------------------------------------------------------

template<typename T>
CResult CQVString<T>::SetFormatBufferSize(long long size)
{
    if(size <= 0)
        return EResult_OutOfRange;
    m_formatBufferSize = size;
    return EResult_OK;
}

template<typename T>
long long CQVString<T>::GetFormatBufferSize() const
{
    return m_formatBufferSize;
}

template<typename T>
void CQVString<T>::FormatArguments(bool replace, const T* format, va_list args)
{
    // Narrow text may fill the buffer but its terminator, wide text half of it. A text that does not
    // fit is cut to the limit; a format that cannot be used changes nothing.
    const long long limit = std::is_same_v<T, char> ? m_formatBufferSize - 1 : m_formatBufferSize / 2 - 1;
    if(limit < 0)
        return;
    StringDetail::CFormatTarget<T> target{m_container, replace};
    Text::FormatBounded(static_cast<size_t>(limit), &StringDetail::TakeFormatted<T>, &target, format, args);
    UpdateContainerInfo();
}

template<typename T>
CQVString<T>& CQVString<T>::Format(const T* format, ...)
{
    va_list args;
    va_start(args, format);
    try
    {
        FormatArguments(true, format, args);
    }
    catch(...)
    {
        va_end(args);
        throw;
    }
    va_end(args);
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::AppendFormat(const T* format, ...)
{
    va_list args;
    va_start(args, format);
    try
    {
        FormatArguments(false, format, args);
    }
    catch(...)
    {
        va_end(args);
        throw;
    }
    va_end(args);
    return *this;
}

// ---- trimming ----------------------------------------------------------------------------------

template<typename T>
CQVString<T>& CQVString<T>::TrimLeft(const T* set)
{
    if(set && *set)
    {
        const size_t first = m_container->find_first_not_of(set);
        m_container->erase(0, first); // npos erases everything
    }
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::TrimLeft(T c)
{
    m_container->erase(0, m_container->find_first_not_of(c));
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::TrimLeft()
{
    return TrimLeft(StringDetail::DefaultTrimSet<T>());
}

template<typename T>
CQVString<T>& CQVString<T>::TrimRight(const T* set)
{
    if(set && *set)
    {
        const size_t last = m_container->find_last_not_of(set);
        m_container->erase(last == Container::npos ? 0 : last + 1);
    }
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::TrimRight(T c)
{
    const size_t last = m_container->find_last_not_of(c);
    m_container->erase(last == Container::npos ? 0 : last + 1);
    UpdateContainerInfo();
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::TrimRight()
{
    return TrimRight(StringDetail::DefaultTrimSet<T>());
}

template<typename T>
CQVString<T>& CQVString<T>::Trim(const T* set)
{
    TrimLeft(set);
    return TrimRight(set);
}

template<typename T>
CQVString<T>& CQVString<T>::Trim(T c)
{
    TrimLeft(c);
    return TrimRight(c);
}

template<typename T>
CQVString<T>& CQVString<T>::Trim()
{
    TrimLeft();
    return TrimRight();
}

// ---- tokenising --------------------------------------------------------------------------------

template<typename T>
CQVString<T> CQVString<T>::Tokenize(T delimiter, long long& position) const
{
    if(position < 0)
    {
        position = -1;
        return CQVString();
    }
    CheckedPosition(position, m_container->size());
    const long long found = Find(delimiter, position);
    CQVString token = Mid(position, found < 0 ? -1 : found - position);
    position = found < 0 ? -1 : found + 1;
    return token;
}

template<typename T>
CQVString<T> CQVString<T>::Tokenize(const CQVString& delimiter, long long& position) const
{
    if(position < 0)
    {
        position = -1;
        return CQVString();
    }
    CheckedPosition(position, m_container->size());
    // An empty delimiter would match at the position itself and never move on.
    const long long found = delimiter.IsEmpty() ? -1 : Find(delimiter, position);
    CQVString token = Mid(position, found < 0 ? -1 : found - position);
    position = found < 0 ? -1 : found + delimiter.GetLength();
    return token;
}

// ---- joining ----------------------------------------------------------------------------------

template<typename T>
CQVString<T> CQVString<T>::Concatenate(const CQVArray<CQVString>* array) const
{
    CQVString joined(*this);
    if(!array)
        return joined;
    for(const CQVString& element : *array->GetContainer())
        joined.m_container->append(*element.m_container);
    joined.UpdateContainerInfo();
    return joined;
}

template<typename T>
CQVString<T> CQVString<T>::Concatenate(const CQVArray<CQVString>& array) const
{
    return Concatenate(&array);
}

template<typename T>
CQVString<T> CQVString<T>::ConcatenateWithDelimiter(const CQVArray<CQVString>& array) const
{
    return ConcatenateWithDelimiter(&array, this);
}

template<typename T>
CQVString<T> CQVString<T>::ConcatenateWithDelimiter(const CQVArray<CQVString>* array) const
{
    return ConcatenateWithDelimiter(array, this);
}

template<typename T>
CQVString<T> CQVString<T>::ConcatenateWithDelimiter(const CQVArray<CQVString>* array, const CQVString* delimiter)
{
    CQVString joined;
    if(!array)
        return joined;
    const std::vector<CQVString>& elements = *array->GetContainer();
    const StringDetail::View<T> separator =
        delimiter ? StringDetail::View<T>(*delimiter->m_container) : StringDetail::View<T>();
    size_t total = 0;
    for(const CQVString& element : elements)
        total += element.m_cachedLength;
    if(!elements.empty())
        total += separator.size() * (elements.size() - 1);
    joined.m_container->reserve(total);
    bool first = true;
    for(const CQVString& element : elements)
    {
        if(!first)
            joined.m_container->append(separator);
        first = false;
        if(element.m_cachedData)
            joined.m_container->append(element.m_cachedData, element.m_cachedLength);
    }
    joined.UpdateContainerInfo();
    return joined;
}

template<typename T>
CQVString<T> CQVString<T>::ConcatenateWithDelimiter(const CQVArray<CQVString>* array, const CQVString& delimiter)
{
    return ConcatenateWithDelimiter(array, &delimiter);
}

template<typename T>
CQVString<T> CQVString<T>::ConcatenateWithDelimiter(const CQVArray<CQVString>& array, const CQVString* delimiter)
{
    return ConcatenateWithDelimiter(&array, delimiter);
}

template<typename T>
CQVString<T> CQVString<T>::ConcatenateWithDelimiter(const CQVArray<CQVString>& array, const CQVString& delimiter)
{
    return ConcatenateWithDelimiter(&array, &delimiter);
}

// ---- numbers -----------------------------------------------------------------------------------

template<typename T>
int CQVString<T>::ToInt32(int base) const
{
    return TextNumbers::ToIntegerOrZero<int>(m_container->c_str(), base);
}

template<typename T>
unsigned int CQVString<T>::ToUint32(int base) const
{
    return TextNumbers::ToIntegerOrZero<unsigned int>(m_container->c_str(), base);
}

template<typename T>
long long CQVString<T>::ToInt64(int base) const
{
    return TextNumbers::ToIntegerOrZero<long long>(m_container->c_str(), base);
}

template<typename T>
unsigned long long CQVString<T>::ToUint64(int base) const
{
    return TextNumbers::ToIntegerOrZero<unsigned long long>(m_container->c_str(), base);
}

template<typename T>
float CQVString<T>::ToFloat() const
{
    return static_cast<float>(ToDouble());
}

template<typename T>
double CQVString<T>::ToDouble() const
{
    return TextNumbers::ToDoubleOrZero(m_container->c_str());
}

// ---- capacity and the container ----------------------------------------------------------------

template<typename T>
void CQVString<T>::Reserve(long long capacity)
{
    m_container->reserve(StringDetail::SizeArgument(capacity));
    UpdateContainerInfo();
}

template<typename T>
T* CQVString<T>::Resize(long long length)
{
    m_container->resize(StringDetail::SizeArgument(length), T(0));
    UpdateContainerInfo();
    return m_container->data();
}

template<typename T>
void CQVString<T>::ShrinkToFit()
{
    m_container->shrink_to_fit();
    UpdateContainerInfo();
}

template<typename T>
typename CQVString<T>::Container* CQVString<T>::GetContainer() const
{
    return m_container;
}

template<typename T>
void CQVString<T>::UpdateContainerInfo()
{
    if(m_container->empty())
    {
        m_cachedData = nullptr;
        m_cachedLength = 0;
    }
    else
    {
        m_cachedData = m_container->data();
        m_cachedLength = m_container->size();
    }
}

// ---- operators ---------------------------------------------------------------------------------

template<typename T>
CQVString<T>& CQVString<T>::operator+=(const CQVString& other)
{
    PushBack(&other);
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::operator+=(const wchar_t* text)
{
    PushBack(text);
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::operator+=(const char* text)
{
    PushBack(text);
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::operator+=(wchar_t c)
{
    PushBack(c);
    return *this;
}

template<typename T>
CQVString<T>& CQVString<T>::operator+=(char c)
{
    PushBack(c);
    return *this;
}

template<typename T>
T& CQVString<T>::operator[](int position) const
{
    return GetAt(position);
}

template<typename T>
T& CQVString<T>::operator[](unsigned int position) const
{
    return GetAt(static_cast<long long>(position));
}

template<typename T>
T& CQVString<T>::operator[](long position) const
{
    return GetAt(static_cast<long long>(position));
}

template<typename T>
T& CQVString<T>::operator[](unsigned long position) const
{
    // Past the 63-bit range the position turns negative, which GetAt refuses like any other.
    return GetAt(static_cast<long long>(position));
}

template<typename T>
T& CQVString<T>::operator[](long long position) const
{
    return GetAt(position);
}

template<typename T>
T& CQVString<T>::operator[](unsigned long long position) const
{
    return GetAt(static_cast<long long>(position));
}

template<typename T>
CQVString<T>::operator T*()
{
    return m_container->data();
}

template<typename T>
CQVString<T>::operator const T*() const
{
    return m_container->data();
}
} // namespace Base
} // namespace PixoriaLib
