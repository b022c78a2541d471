#include "CMultiVar.h"

#include <climits>
#include <cstddef>
#include <stdexcept>

#include "NumericConversion.h"
#include "TextNumberParsing.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
// One channel value of type S converted to T (see the header).
template<MultiVarChannel T, MultiVarChannel S>
T ConvertChannel(S value)
{
    if constexpr(std::is_same_v<T, S>)
        return value;
    else if constexpr(std::is_integral_v<T> && std::is_floating_point_v<S>)
        return ConvertToInteger<T>(static_cast<double>(value));
    else if constexpr(std::is_same_v<T, float> && std::is_same_v<S, long long>)
        return ConvertInt64ToFloat(value);
    else if constexpr(std::is_same_v<T, float> && std::is_same_v<S, unsigned long long>)
        return static_cast<float>(static_cast<double>(value));
    else
        return static_cast<T>(value); // integers keep their low bits; the rest rounds to nearest
}

// One piece of the text form (not empty) read as T.
template<MultiVarChannel T>
T ReadChannel(const wchar_t* piece)
{
    if constexpr(std::is_same_v<T, float>)
        return TextNumbers::ToFloat(piece);
    else if constexpr(std::is_same_v<T, double>)
        return TextNumbers::ToDouble(piece);
    else
        return TextNumbers::ToIntegerClamped<T>(piece);
}

// The directive that writes one channel of T.
template<MultiVarChannel T>
constexpr const wchar_t* ChannelFormat()
{
    if constexpr(std::is_same_v<T, int>)
        return L"%d";
    else if constexpr(std::is_same_v<T, unsigned int>)
        return L"%u";
    else if constexpr(std::is_same_v<T, long long>)
        return L"%lld";
    else if constexpr(std::is_same_v<T, unsigned long long>)
        return L"%llu";
    else if constexpr(std::is_same_v<T, float>)
        return L"%f";
    else
        return L"%lf";
}

template<MultiVarChannel T>
constexpr typename CMultiVar<T>::ETemplateType TemplateTypeOf()
{
    using Type = typename CMultiVar<T>::ETemplateType;
    if constexpr(std::is_same_v<T, int>)
        return Type::ETemplateType_Int32;
    else if constexpr(std::is_same_v<T, unsigned int>)
        return Type::ETemplateType_UInt32;
    else if constexpr(std::is_same_v<T, long long>)
        return Type::ETemplateType_Int64;
    else if constexpr(std::is_same_v<T, unsigned long long>)
        return Type::ETemplateType_UInt64;
    else if constexpr(std::is_same_v<T, float>)
        return Type::ETemplateType_Float;
    else
        return Type::ETemplateType_Double;
}

bool IndexBelow(long long index, size_t limit)
{
    return index >= 0 && static_cast<unsigned long long>(index) < limit;
}
} // namespace

// ---- construction ------------------------------------------------------------------------------

template<typename T>
CMultiVar<T>::CMultiVar() : m_container(new std::vector<T>())
{
}

template<typename T>
CMultiVar<T>::CMultiVar(const T& value0) : CMultiVar()
{
    Assign(value0);
}

template<typename T>
CMultiVar<T>::CMultiVar(const T& value0, const T& value1) : CMultiVar()
{
    Assign(value0, value1);
}

template<typename T>
CMultiVar<T>::CMultiVar(const T& value0, const T& value1, const T& value2) : CMultiVar()
{
    Assign(value0, value1, value2);
}

template<typename T>
CMultiVar<T>::CMultiVar(const T& value0, const T& value1, const T& value2, const T& value3) : CMultiVar()
{
    Assign(value0, value1, value2, value3);
}

template<typename T>
CMultiVar<T>::CMultiVar(const CMultiVar& other) : CQVBase(other), m_container(new std::vector<T>())
{
    Assign(&other);
}

template<typename T>
CMultiVar<T>::CMultiVar(CMultiVar&& other) noexcept : CQVBase(other), m_container(new std::vector<T>())
{
    m_container->swap(*other.m_container);
    Refresh();
    other.Refresh();
}

template<typename T>
CMultiVar<T>::CMultiVar(const CQVString<wchar_t>& text) : CMultiVar()
{
    Assign(text);
}

template<typename T>
CMultiVar<T>::~CMultiVar()
{
    delete m_container;
}

PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, CMultiVar<T>)

template<typename T>
void CMultiVar<T>::Refresh() noexcept
{
    const size_t count = m_container->size();
    m_cachedData = m_container->data();
    m_cachedCount = count > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
}

// ---- assignment --------------------------------------------------------------------------------

template<typename T>
typename CMultiVar<T>::ETemplateType CMultiVar<T>::GetTemplateType() const
{
    return TemplateTypeOf<T>();
}

template<typename T>
void CMultiVar<T>::Clear()
{
    m_container->clear();
    Refresh();
}

template<typename T>
CResult CMultiVar<T>::Assign(const CQVString<wchar_t>& text)
{
    m_container->clear();
    Refresh();
    const long long length = text.GetLength();
    long long start = 0;
    for(;;)
    {
        const long long comma = text.Find(L',', start);
        const long long end = comma < 0 ? length : comma;
        if(end > start)
        {
            const CQVString<wchar_t> piece = text.Mid(start, end - start);
            m_container->push_back(ReadChannel<T>(piece.GetString()));
        }
        if(comma < 0)
            break;
        start = comma + 1;
    }
    Refresh();
    return EResult_OK;
}

template<typename T>
template<MultiVarChannel S>
CResult CMultiVar<T>::AssignConverted(const CMultiVar<S>* other)
{
    if(!other)
        return EResult_NullPointer;
    if constexpr(std::is_same_v<S, T>)
    {
        if(other == this)
            return m_container->empty() ? EResult_UnknownError : EResult_OK;
    }
    CResult result = EResult_UnknownError;
    m_container->clear();
    const long long count = other->GetCount();
    if(count > 0)
    {
        const S* source = other->GetBuffer();
        m_container->reserve(static_cast<size_t>(count));
        for(long long i = 0; i < count; ++i)
            m_container->push_back(ConvertChannel<T>(source[i]));
        result = EResult_OK;
    }
    Refresh();
    return result;
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<double>* other)
{
    return AssignConverted(other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<float>* other)
{
    return AssignConverted(other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<unsigned long long>* other)
{
    return AssignConverted(other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<long long>* other)
{
    return AssignConverted(other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<unsigned int>* other)
{
    return AssignConverted(other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<int>* other)
{
    return AssignConverted(other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<double>& other)
{
    return Assign(&other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<float>& other)
{
    return Assign(&other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<unsigned long long>& other)
{
    return Assign(&other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<long long>& other)
{
    return Assign(&other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<unsigned int>& other)
{
    return Assign(&other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const CMultiVar<int>& other)
{
    return Assign(&other);
}

template<typename T>
CResult CMultiVar<T>::Assign(const T& value0, const T& value1, const T& value2, const T& value3)
{
    // The values may be channels of this object: read them before anything changes.
    const T values[] = {value0, value1, value2, value3};
    m_container->assign(values, values + 4);
    Refresh();
    return EResult_OK;
}

template<typename T>
CResult CMultiVar<T>::Assign(const T& value0, const T& value1, const T& value2)
{
    const T values[] = {value0, value1, value2};
    m_container->assign(values, values + 3);
    Refresh();
    return EResult_OK;
}

template<typename T>
CResult CMultiVar<T>::Assign(const T& value0, const T& value1)
{
    const T values[] = {value0, value1};
    m_container->assign(values, values + 2);
    Refresh();
    return EResult_OK;
}

template<typename T>
CResult CMultiVar<T>::Assign(const T& value0)
{
    const T value = value0;
    m_container->assign(1, value);
    Refresh();
    return EResult_OK;
}

// ---- channels ----------------------------------------------------------------------------------

template<typename T>
CResult CMultiVar<T>::SetAt(long long index, const T& value)
{
    CResult result = EResult_UnknownError;
    if(IndexBelow(index, m_container->size()))
    {
        (*m_container)[static_cast<size_t>(index)] = value;
        result = EResult_OK;
    }
    Refresh();
    return result;
}

template<typename T>
T& CMultiVar<T>::GetAt(long long index) const
{
    if(!IndexBelow(index, m_container->size()))
        throw std::out_of_range("CMultiVar: channel index out of range");
    return (*m_container)[static_cast<size_t>(index)];
}

template<typename T>
CResult CMultiVar<T>::InsertAt(long long index, const T& value)
{
    CResult result = EResult_UnknownError;
    if(IndexBelow(index, m_container->size() + 1))
    {
        m_container->insert(m_container->begin() + static_cast<std::ptrdiff_t>(index), value);
        result = EResult_OK;
    }
    Refresh();
    return result;
}

template<typename T>
CResult CMultiVar<T>::DeleteAt(long long index)
{
    CResult result = EResult_UnknownError;
    if(IndexBelow(index, m_container->size()))
    {
        m_container->erase(m_container->begin() + static_cast<std::ptrdiff_t>(index));
        result = EResult_OK;
    }
    Refresh();
    return result;
}

template<typename T>
void CMultiVar<T>::PushBack(const T& value)
{
    m_container->push_back(value);
    Refresh();
}

template<typename T>
long long CMultiVar<T>::GetCount() const
{
    return static_cast<long long>(m_container->size());
}

template<typename T>
T* CMultiVar<T>::GetBuffer() const
{
    return m_container->data();
}

template<typename T>
bool CMultiVar<T>::Equal(const CMultiVar* other) const
{
    if(!other)
        return false;
    const std::vector<T>& mine = *m_container;
    const std::vector<T>& theirs = *other->m_container;
    if(mine.size() != theirs.size())
        return false;
    for(size_t i = 0; i < mine.size(); ++i)
        if(!(mine[i] == theirs[i]))
            return false;
    return true;
}

template<typename T>
bool CMultiVar<T>::Equal(const CMultiVar& other) const
{
    return Equal(&other);
}

template<typename T>
CQVString<wchar_t> CMultiVar<T>::ToString() const
{
    CQVString<wchar_t> text;
    bool first = true;
    for(const T value : *m_container)
    {
        if(!first)
            text.PushBack(L',');
        first = false;
        if constexpr(std::is_same_v<T, float>)
            text.AppendFormat(ChannelFormat<T>(), static_cast<double>(value));
        else
            text.AppendFormat(ChannelFormat<T>(), value);
    }
    return text;
}

// ---- operators ---------------------------------------------------------------------------------

template<typename T>
const CMultiVar<T>& CMultiVar<T>::operator=(const T& value)
{
    Assign(value);
    return *this;
}

template<typename T>
const CMultiVar<T>& CMultiVar<T>::operator=(const CMultiVar& other)
{
    CQVBase::operator=(other);
    Assign(&other);
    return *this;
}

template<typename T>
const CMultiVar<T>& CMultiVar<T>::operator=(CMultiVar&& other) noexcept
{
    if(&other != this)
    {
        CQVBase::operator=(other);
        m_container->swap(*other.m_container);
        other.m_container->clear();
        Refresh();
        other.Refresh();
    }
    return *this;
}

template<typename T>
bool CMultiVar<T>::operator==(const CMultiVar& other) const
{
    return Equal(&other);
}

template<typename T>
bool CMultiVar<T>::operator!=(const CMultiVar& other) const
{
    return !Equal(&other);
}

template<typename T>
T& CMultiVar<T>::operator[](long long index)
{
    return (*m_container)[static_cast<size_t>(index)];
}

template<typename T>
T CMultiVar<T>::operator[](long long index) const
{
    return (*m_container)[static_cast<size_t>(index)];
}

template<typename T>
CMultiVar<T>::operator CQVString<wchar_t>() const
{
    return ToString();
}

template class CMultiVar<int>;
template class CMultiVar<unsigned int>;
template class CMultiVar<long long>;
template class CMultiVar<unsigned long long>;
template class CMultiVar<float>;
template class CMultiVar<double>;
} // namespace Base
} // namespace PixoriaLib
