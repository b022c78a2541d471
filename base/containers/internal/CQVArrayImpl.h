// The body of CQVArray<T>, included only by the source files that instantiate arrays.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "ArrayElementSort.h"
#include "CQVArray.h"

namespace PixoriaLib
{
namespace Base
{
namespace Detail
{
template<typename T>
struct IsArrayOfArrays : std::false_type
{
};
template<typename E>
struct IsArrayOfArrays<CQVArray<E>> : std::true_type
{
};

// How an element type behaves inside an array:
//   scalars, pointers, pairs and complex numbers: copied bitwise, new elements of Resize are 0
//     (the container value-initialises them);
//   geometry values: copied field by field, new elements are left unset (their default
//     constructors set nothing);
//   class elements (strings, multi-channel values, images, nested arrays): built, copied, assigned
//     and destroyed through their own operations, new elements are default-constructed.
// Nested arrays in addition exchange their buffers instead of copying when two of them trade places.
template<typename T>
inline constexpr bool ArrayElementIsArray = IsArrayOfArrays<T>::value;

// Elements that are objects with operations of their own (strings, multi-channel values, images,
// nested arrays).
template<typename T>
inline constexpr bool ArrayElementIsObject = std::is_base_of_v<CQVBase, T>;

template<typename T>
concept ArrayElementOrdered = std::is_pointer_v<T> || requires(const T& a, const T& b)
{
    {
        a < b
        } -> std::convertible_to<bool>;
};

// True when [values, values + count) starts inside the buffer of container.
template<typename T>
bool IsInsideContainer(const std::vector<T>& container, const T* values)
{
    if(container.empty())
        return false;
    const std::less<const T*> less;
    const T* first = container.data();
    return !less(values, first) && less(values, first + container.size());
}

// Throws std::length_error when count more elements do not fit into container.
template<typename T>
void CheckGrowth(const std::vector<T>& container, long long count, const char* operation)
{
    if(count < 0 || static_cast<unsigned long long>(count) > container.max_size() - container.size())
        ThrowArrayLengthError(operation, count);
}

// Two elements trade places: nested arrays exchange their buffers, other elements go through a
// temporary copy and two assignments (or their own moves where they have them).
template<typename T>
void ExchangeElements(T& a, T& b)
{
    if constexpr(ArrayElementIsArray<T>)
        a.Swap(&b);
    else
        std::swap(a, b);
}

// Sorts [first, last) of object elements: their addresses are sorted by the shared sort, then the
// elements move into place along the cycles of the permutation, each step one ExchangeElements.
template<typename T, typename Compare>
void SortObjectElements(T* first, T* last, Compare compare)
{
    const std::size_t count = static_cast<std::size_t>(last - first);
    std::vector<const void*> order(count);
    for(std::size_t i = 0; i < count; ++i)
        order[i] = first + i;
    SortElementAddresses(
        order.data(), order.data() + count,
        [](const void* context, const void* a, const void* b) -> bool {
            return (*static_cast<const Compare*>(context))(*static_cast<const T*>(a), *static_cast<const T*>(b));
        },
        &compare);
    // source[i]: the position whose element belongs at i.
    std::vector<std::size_t> source(count);
    for(std::size_t i = 0; i < count; ++i)
        source[i] = static_cast<std::size_t>(static_cast<const T*>(order[i]) - first);
    for(std::size_t start = 0; start < count; ++start)
    {
        std::size_t at = start;
        while(source[at] != start)
        {
            const std::size_t from = source[at];
            ExchangeElements(first[at], first[from]); // first[at] is final, first[from] holds the carried one
            source[at] = at;
            at = from;
        }
        source[at] = at;
    }
}
} // namespace Detail

// ---- construction ------------------------------------------------------------------------------

template<typename T>
CQVArray<T>::CQVArray() : CQVBase(), m_container(new std::vector<T>())
{
}

template<typename T>
CQVArray<T>::CQVArray(const CQVArray& other) : CQVBase(), m_container(new std::vector<T>())
{
    try
    {
        CQVArray::Assign(&other);
    }
    catch(...)
    {
        delete m_container;
        throw;
    }
}

template<typename T>
CQVArray<T>::CQVArray(const CQVArray* other) : CQVBase(), m_container(new std::vector<T>())
{
    try
    {
        CQVArray::Assign(other);
    }
    catch(...)
    {
        delete m_container;
        throw;
    }
}

template<typename T>
CQVArray<T>::~CQVArray()
{
    delete m_container;
}

template<typename T>
const CQVArray<T>& CQVArray<T>::operator=(const CQVArray& other)
{
    return Assign(other);
}

PIXORIA_DEFINE_OBJECT_WITH_PREFIX(template<typename T>, CQVArray<T>)

// ---- queries -----------------------------------------------------------------------------------

template<typename T>
void CQVArray<T>::Clear()
{
    m_container->clear();
    UpdateContainerInfo();
}

template<typename T>
bool CQVArray<T>::IsEmpty() const
{
    return m_container->empty();
}

template<typename T>
long long CQVArray<T>::GetCount() const
{
    return static_cast<long long>(m_container->size());
}

template<typename T>
T& CQVArray<T>::GetAt(long long index) const
{
    return At(index);
}

template<typename T>
void CQVArray<T>::SetAt(long long index, const T& value)
{
    At(index) = value;
    UpdateContainerInfo();
}

template<typename T>
T& CQVArray<T>::Front() const
{
    if(m_container->empty())
        Detail::ThrowArrayEmpty("Front");
    return m_container->front();
}

template<typename T>
T& CQVArray<T>::Back() const
{
    if(m_container->empty())
        Detail::ThrowArrayEmpty("Back");
    return m_container->back();
}

template<typename T>
T* CQVArray<T>::GetBuffer() const
{
    return m_container->data();
}

// ---- insertion ---------------------------------------------------------------------------------

template<typename T>
T* CQVArray<T>::PushBackThroughTable(const T& value)
{
    return InsertAt(GetCount(), value);
}

template<typename T>
T* CQVArray<T>::PushBack(const T* values, long long count)
{
    return InsertAt(GetCount(), values, count);
}

template<typename T>
T* CQVArray<T>::PushBack(const CQVArray& other)
{
    return InsertAt(GetCount(), other.GetBuffer(), other.GetCount());
}

template<typename T>
T* CQVArray<T>::PushFront(const T& value)
{
    return InsertAt(0, value);
}

template<typename T>
T* CQVArray<T>::PushFront(const T* values, long long count)
{
    return InsertAt(0, values, count);
}

template<typename T>
T* CQVArray<T>::PushFront(const CQVArray& other)
{
    return InsertAt(0, other);
}

template<typename T>
T* CQVArray<T>::Append(const T& value)
{
    return PushBack(value);
}

template<typename T>
T* CQVArray<T>::Append(const T* values, long long count)
{
    return PushBack(values, count);
}

template<typename T>
T* CQVArray<T>::Append(const CQVArray& other)
{
    return PushBack(other.GetBuffer(), other.GetCount());
}

template<typename T>
T* CQVArray<T>::InsertAt(long long index, const T& value)
{
    std::vector<T>& container = *m_container;
    const long long count = static_cast<long long>(container.size());
    if(index < 0 || index > count)
        return nullptr;
    // Both forms read the value before anything moves, so it may be an element of this array.
    if(index == count)
        container.push_back(value);
    else
        container.insert(container.begin() + index, value);
    UpdateContainerInfo();
    return container.data() + index;
}

template<typename T>
T* CQVArray<T>::InsertAt(long long index, const T* values, long long count)
{
    if(!values || count <= 0)
        return nullptr;
    std::vector<T>& container = *m_container;
    if(index < 0 || index > static_cast<long long>(container.size()))
        return nullptr;
    Detail::CheckGrowth(container, count, "InsertAt");
    if(Detail::IsInsideContainer(container, values))
    {
        const std::vector<T> copy(values, values + count);
        container.insert(container.begin() + index, copy.begin(), copy.end());
    }
    else
    {
        container.insert(container.begin() + index, values, values + count);
    }
    UpdateContainerInfo();
    return container.data() + index;
}

template<typename T>
T* CQVArray<T>::InsertAt(long long index, const CQVArray& other)
{
    std::vector<T>& container = *m_container;
    if(index < 0 || index > static_cast<long long>(container.size()))
        return nullptr;
    const std::vector<T>& source = *other.m_container;
    if(!source.empty())
    {
        Detail::CheckGrowth(container, static_cast<long long>(source.size()), "InsertAt");
        if(&source == &container)
        {
            const std::vector<T> copy(source);
            container.insert(container.begin() + index, copy.begin(), copy.end());
        }
        else
        {
            container.insert(container.begin() + index, source.begin(), source.end());
        }
    }
    UpdateContainerInfo();
    return container.data() ? container.data() + index : nullptr;
}

// ---- removal -----------------------------------------------------------------------------------

template<typename T>
void CQVArray<T>::PopBack()
{
    if(!m_container->empty())
        m_container->pop_back();
    UpdateContainerInfo();
}

template<typename T>
void CQVArray<T>::PopFront()
{
    if(!m_container->empty())
        m_container->erase(m_container->begin());
    UpdateContainerInfo();
}

template<typename T>
void CQVArray<T>::RemoveAt(long long index)
{
    std::vector<T>& container = *m_container;
    if(index >= 0 && index < static_cast<long long>(container.size()))
        container.erase(container.begin() + index);
    UpdateContainerInfo();
}

// ---- size and capacity -------------------------------------------------------------------------

template<typename T>
void CQVArray<T>::Reserve(long long count)
{
    if(count < 0 || static_cast<unsigned long long>(count) > m_container->max_size())
        Detail::ThrowArrayLengthError("Reserve", count);
    m_container->reserve(static_cast<std::size_t>(count));
    UpdateContainerInfo();
}

template<typename T>
T* CQVArray<T>::Resize(long long count)
{
    if(count < 0 || static_cast<unsigned long long>(count) > m_container->max_size())
        Detail::ThrowArrayLengthError("Resize", count);
    // Value-initialisation gives the zeros of numbers, pairs and complex numbers, runs the empty
    // default constructors of geometry values and the default constructors of class elements.
    m_container->resize(static_cast<std::size_t>(count));
    UpdateContainerInfo();
    return m_container->data();
}

template<typename T>
void CQVArray<T>::ShrinkToFit()
{
    if(m_container->empty())
        std::vector<T>().swap(*m_container);
    else
        m_container->shrink_to_fit();
    UpdateContainerInfo();
}

// ---- order -------------------------------------------------------------------------------------

template<typename T>
void CQVArray<T>::Reverse(long long start, long long end)
{
    std::vector<T>& container = *m_container;
    const long long count = static_cast<long long>(container.size());
    if(end < 0)
        end = count;
    if(start >= 0 && start <= end && end <= count)
    {
        T* data = container.data();
        for(long long low = start, high = end - 1; low < high; ++low, --high)
            Detail::ExchangeElements(data[low], data[high]);
    }
    UpdateContainerInfo();
}

template<typename T>
void CQVArray<T>::Sort(long long start, long long end, CompareFunction compare)
{
    std::vector<T>& container = *m_container;
    const long long count = static_cast<long long>(container.size());
    if(end < 0)
        end = count;
    if(start < 0 || start > end || end > count || end - start < 2)
        return;
    T* first = container.data() + start;
    T* last = container.data() + end;
    // std::sort is an introsort: median-of-three quicksort with a depth budget of twice
    // the binary logarithm, a heap sort when the budget runs out and insertion sort for short runs.
    if constexpr(Detail::ArrayElementIsObject<T>)
    {
        if(compare)
            Detail::SortObjectElements(first, last, compare);
        else if constexpr(Detail::ArrayElementOrdered<T>)
            Detail::SortObjectElements(first, last, std::less<T>());
    }
    else
    {
        if(compare)
            std::sort(first, last, compare);
        else if constexpr(Detail::ArrayElementOrdered<T>)
            std::sort(first, last, std::less<T>());
    }
}

template<typename T>
void CQVArray<T>::Swap(CQVArray* other)
{
    if(!other)
        return;
    m_container->swap(*other->m_container);
    UpdateContainerInfo();
    other->UpdateContainerInfo();
}

template<typename T>
void CQVArray<T>::Swap(CQVArray& other)
{
    Swap(&other);
}

// ---- assignment --------------------------------------------------------------------------------

template<typename T>
const CQVArray<T>& CQVArray<T>::Assign(const CQVArray* other)
{
    if(other == this)
        return *this;
    Clear();
    if(other)
    {
        const std::vector<T>& source = *other->m_container;
        m_container->insert(m_container->end(), source.begin(), source.end());
    }
    UpdateContainerInfo();
    return *this;
}

template<typename T>
const CQVArray<T>& CQVArray<T>::Assign(const CQVArray& other)
{
    return Assign(&other);
}

template<typename T>
const CQVArray<T>& CQVArray<T>::Assign(const T* values, long long count)
{
    if(values && count > 0)
    {
        if(static_cast<unsigned long long>(count) > m_container->max_size())
            Detail::ThrowArrayLengthError("Assign", count);
        if(Detail::IsInsideContainer(*m_container, values))
        {
            // The source would be destroyed by Clear: copy it first.
            std::vector<T> copy(values, values + count);
            Clear();
            m_container->insert(m_container->end(), copy.begin(), copy.end());
            UpdateContainerInfo();
            return *this;
        }
    }
    Clear();
    if(values && count > 0)
        m_container->insert(m_container->end(), values, values + count);
    UpdateContainerInfo();
    return *this;
}

// ---- container ---------------------------------------------------------------------------------

template<typename T>
std::vector<T>* CQVArray<T>::GetContainer() const
{
    return m_container;
}

template<typename T>
void CQVArray<T>::UpdateContainerInfo()
{
    RefreshCachedFields();
}
} // namespace Base
} // namespace PixoriaLib

// Explicit instantiation of the arrays of one element type, at global scope in a .cpp file of the
// library. PIXORIA_INSTANTIATE_ARRAY_INSTANCES(T) matches PIXORIA_DECLARE_ARRAY_INSTANCES(T):
// three levels of T and of T*. The single levels allow spreading a large set over several files.
#define PIXORIA_INSTANTIATE_ARRAY_LEVEL1(...) template class PixoriaLib::Base::CQVArray<__VA_ARGS__>;
#define PIXORIA_INSTANTIATE_ARRAY_LEVEL2(...)                                                                          \
    template class PixoriaLib::Base::CQVArray<PixoriaLib::Base::CQVArray<__VA_ARGS__>>;
#define PIXORIA_INSTANTIATE_ARRAY_LEVEL3(...)                                                                          \
    template class PixoriaLib::Base::CQVArray<PixoriaLib::Base::CQVArray<PixoriaLib::Base::CQVArray<__VA_ARGS__>>>;
#define PIXORIA_INSTANTIATE_ARRAY_LEVELS(...)                                                                          \
    PIXORIA_INSTANTIATE_ARRAY_LEVEL1(__VA_ARGS__)                                                                      \
    PIXORIA_INSTANTIATE_ARRAY_LEVEL2(__VA_ARGS__)                                                                      \
    PIXORIA_INSTANTIATE_ARRAY_LEVEL3(__VA_ARGS__)
#define PIXORIA_INSTANTIATE_ARRAY_INSTANCES(...)                                                                       \
    PIXORIA_INSTANTIATE_ARRAY_LEVELS(__VA_ARGS__)                                                                      \
    PIXORIA_INSTANTIATE_ARRAY_LEVELS(__VA_ARGS__*)
