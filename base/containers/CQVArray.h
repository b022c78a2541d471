// The library's dynamic array.
#pragma once

#include <climits>
#include <complex>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CQVBase.h"
#include "PixoriaLibExport.h"
#include "TLine.h"
#include "TLine3.h"
#include "TPoint.h"
#include "TPoint3.h"
#include "TPoint4.h"
#include "TQuad.h"
#include "TQuad3.h"
#include "TQuadrilateralSolid3.h"
#include "TRange.h"
#include "TRange3.h"
#include "TRange4.h"
#include "TRect.h"
#include "TTriangle3.h"
#include "TTriangularSolid3.h"

namespace PixoriaLib
{
namespace Base
{
namespace Detail
{
// The failures of the arrays, shared by every element type.
[[noreturn]] PIXORIALIB_API void ThrowArrayIndexOutOfRange(long long index, long long count);
[[noreturn]] PIXORIALIB_API void ThrowArrayEmpty(const char* operation);
[[noreturn]] PIXORIALIB_API void ThrowArrayLengthError(const char* operation, long long count);
} // namespace Detail

template<typename T>
class CQVArrayCacheView;

// A CQVBase object owning one contiguous, growable buffer of T (a std::vector<T>), with a copy of
// the buffer start and the element count in two plain fields that every changing operation
// refreshes (UpdateContainerInfo). Elements are owned by value; pointer elements are stored as plain
// values and never freed or dereferenced. Indices and counts are signed 64-bit.
//
// Failures:
//   - GetAt, operator[] and SetAt throw std::out_of_range for an index outside [0, count); Front and
//     Back throw it on an empty array. Nothing changes.
//   - Reserve, Resize and every insertion that would need more elements than the container can
//     address throw std::length_error (a negative count given to Reserve or Resize is such a
//     request); a failed allocation throws std::bad_alloc. The array keeps its contents.
//   - Misuse at the limits is rejected without any change: InsertAt with an index outside
//     [0, count] returns null; RemoveAt outside [0, count), PopBack and PopFront on an empty array
//     do nothing; Reverse and Sort do nothing unless 0 <= start <= end <= count (after an end < 0
//     has been read as the count).
//   - An insertion or assignment whose source lies inside the array itself works on a copy of the
//     source, so an array can be appended to itself.
//
// The cached count is a signed 32-bit copy; for arrays of more than INT_MAX elements it holds
// INT_MAX, and GetCount() gives the true count.
//
// No operation takes the object's lock: an array shared between threads is guarded by its user.
//
// Instances exist for the element types listed at the end of this header (three levels of nesting
// each); other element types add theirs with PIXORIA_DECLARE_ARRAY_INSTANCES (see there).
template<typename T>
class PIXORIALIB_API CQVArray : public CQVBase
{
public:
    using ElementType = T;
    // A strict less-than: true when the first element must come before the second.
    using CompareFunction = bool (*)(const T&, const T&);

    CQVArray();
    // Empty, then Assign from other.
    CQVArray(const CQVArray& other);
    // Empty, then Assign from the pointed-to array (null leaves it empty).
    explicit CQVArray(const CQVArray* other);
    // Destroys every element, frees the buffer and the container.
    ~CQVArray() override;
    // The virtual Assign(const CQVArray&).
    const CQVArray& operator=(const CQVArray& other);

    PIXORIA_DECLARE_OBJECT()

    // Removes every element (class elements are destroyed) and keeps the capacity.
    virtual void Clear();
    virtual bool IsEmpty() const;
    virtual long long GetCount() const;
    // The element at index; std::out_of_range outside [0, count).
    virtual T& GetAt(long long index) const;
    // Copies value into the element at index; std::out_of_range outside [0, count).
    virtual void SetAt(long long index, const T& value);
    // The first / last element; std::out_of_range on an empty array.
    virtual T& Front() const;
    virtual T& Back() const;
    // The start of the buffer, null when no buffer is allocated (a cleared array keeps its buffer).
    virtual T* GetBuffer() const;

    // The virtual InsertAt(GetCount(), value): a pointer to the new element.
    virtual T* PushBack(const T& value)
    {
        if(IsPlainArray()) // same behaviour as below, without two calls through the table
        {
            m_container->push_back(value);
            RefreshCachedFields();
            return &m_container->back();
        }
        return PushBackThroughTable(value);
    }
    // The virtual InsertAt(GetCount(), values, count): the first new element, or null when nothing
    // was inserted (null values, count <= 0, or an empty other).
    virtual T* PushBack(const T* values, long long count);
    virtual T* PushBack(const CQVArray& other);
    // Insertion at index 0 through the virtual InsertAt of the same form.
    virtual T* PushFront(const T& value);
    virtual T* PushFront(const T* values, long long count);
    virtual T* PushFront(const CQVArray& other);
    // Remove the last / first element; nothing on an empty array.
    virtual void PopBack();
    virtual void PopFront();
    // The virtual PushBack of the same form (the array form passes other's buffer and count).
    virtual T* Append(const T& value);
    virtual T* Append(const T* values, long long count);
    virtual T* Append(const CQVArray& other);
    // Inserts a copy of value before position index (index == count appends) and returns a pointer to
    // it. The value may be an element of this array. Null, and no change, for an index outside
    // [0, count].
    virtual T* InsertAt(long long index, const T& value);
    // Inserts copies of count elements at index: the first inserted element, or null (no change) for
    // null values, count <= 0 or an index outside [0, count].
    virtual T* InsertAt(long long index, const T* values, long long count);
    // Inserts copies of all of other's elements at index: the buffer start plus index afterwards
    // (null when no buffer is allocated or the index is outside [0, count]).
    virtual T* InsertAt(long long index, const CQVArray& other);
    // Removes the element at index; later elements move down. Nothing outside [0, count).
    virtual void RemoveAt(long long index);
    // Capacity of at least count elements; never shrinks.
    virtual void Reserve(long long count);
    // Shortens or lengthens to count elements and returns the buffer start (null when none is
    // allocated). New elements are 0 for scalars, pairs and complex numbers, unset for geometry
    // values and default-constructed for class elements.
    virtual T* Resize(long long count);
    // Capacity becomes the count; an empty array frees its buffer.
    virtual void ShrinkToFit();
    // Reverses [start, end); end < 0 means the array's end.
    virtual void Reverse(long long start = 0, long long end = -1);
    // Copies other's elements (null: empties the array). Assigning an array to itself changes nothing.
    virtual const CQVArray& Assign(const CQVArray* other);
    virtual const CQVArray& Assign(const CQVArray& other);
    // The owned vector, for direct work on the buffer; call UpdateContainerInfo afterwards.
    virtual std::vector<T>* GetContainer() const;
    // Refreshes the cached buffer start and count from the container.
    virtual void UpdateContainerInfo();

    // Same test and result as GetAt.
    T& operator[](int index) const { return At(static_cast<long long>(index)); }
    T& operator[](unsigned int index) const { return At(static_cast<long long>(index)); }
    T& operator[](long long index) const { return At(index); }
    T& operator[](unsigned long long index) const
    {
        if(index >= m_container->size())
            Detail::ThrowArrayIndexOutOfRange(static_cast<long long>(index),
                                              static_cast<long long>(m_container->size()));
        return (*m_container)[static_cast<std::size_t>(index)];
    }

    // The virtual Clear, then copies of count elements (none for null values or count <= 0).
    const CQVArray& Assign(const T* values, long long count);

    // Sorts [start, end) (end < 0: the array's end) by compare with an unstable introsort:
    // equal elements may end in any order. A null compare sorts ascending by the element's own
    // ordering where it has one (numbers, pairs, pointers) and leaves other element types as they
    // are. The cached fields are not touched: count and buffer do not change.
    void Sort(long long start = 0, long long end = -1, CompareFunction compare = nullptr);

    // Exchanges the buffers of the two arrays (no element is copied); null does nothing.
    void Swap(CQVArray* other);
    void Swap(CQVArray& other);

    friend void swap(CQVArray& a, CQVArray& b) { a.Swap(&b); }

protected:
    T* m_cachedData = nullptr;
    int m_cachedCount = 0;
    std::vector<T>* m_container;

private:
    friend class CQVArrayCacheView<T>;

    // True when this object is a CQVArray<T> itself, so that its virtual operations are the ones of
    // this class. (A false answer only costs the way through the table.)
    bool IsPlainArray() const noexcept { return &typeid(*this) == &typeid(CQVArray); }

    void RefreshCachedFields() noexcept
    {
        const std::size_t count = m_container->size();
        m_cachedData = count ? m_container->data() : nullptr;
        m_cachedCount = count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(count);
    }

    // PushBack for derived classes: the virtual InsertAt(GetCount(), value).
    T* PushBackThroughTable(const T& value);

    T& At(long long index) const
    {
        const std::size_t count = m_container->size();
        if(static_cast<unsigned long long>(index) >= count)
            Detail::ThrowArrayIndexOutOfRange(index, static_cast<long long>(count));
        return (*m_container)[static_cast<std::size_t>(index)];
    }
};

// Read access to the cached fields, for diagnostics and tests.
template<typename T>
class CQVArrayCacheView
{
public:
    static T* GetCachedData(const CQVArray<T>& array) { return array.m_cachedData; }
    static int GetCachedCount(const CQVArray<T>& array) { return array.m_cachedCount; }
    static const void* GetContainerAddress(const CQVArray<T>& array) { return array.m_container; }
};
} // namespace Base
} // namespace PixoriaLib

// ---- instances ----------------------------------------------------------------------------------
//
// The class body lives in the library; every element type is instantiated there explicitly.
//
// PIXORIA_DECLARE_ARRAY_LEVELS(E): CQVArray<E>, CQVArray<CQVArray<E>> and
// CQVArray<CQVArray<CQVArray<E>>>.
// PIXORIA_DECLARE_ARRAY_INSTANCES(T): the three levels of T and of T*.
//
// A new element class declares its arrays in its own header, after the class, with
// PIXORIA_DECLARE_ARRAY_INSTANCES(CMyClass), and instantiates them in a .cpp next to it with
// PIXORIA_INSTANTIATE_ARRAY_INSTANCES(CMyClass) from "CQVArrayImpl.h". Both take the type as it is
// written at global scope (with its namespaces); commas inside template arguments are fine.
#define PIXORIA_DECLARE_ARRAY_LEVELS(...)                                                                              \
    extern template class PIXORIALIB_API PixoriaLib::Base::CQVArray<__VA_ARGS__>;                                      \
    extern template class PIXORIALIB_API PixoriaLib::Base::CQVArray<PixoriaLib::Base::CQVArray<__VA_ARGS__>>;          \
    extern template class PIXORIALIB_API                                                                               \
        PixoriaLib::Base::CQVArray<PixoriaLib::Base::CQVArray<PixoriaLib::Base::CQVArray<__VA_ARGS__>>>;

#define PIXORIA_DECLARE_ARRAY_INSTANCES(...)                                                                           \
    PIXORIA_DECLARE_ARRAY_LEVELS(__VA_ARGS__)                                                                          \
    PIXORIA_DECLARE_ARRAY_LEVELS(__VA_ARGS__*)

// The element types whose arrays this header declares, one X(group, type) line each. The group
// only chooses the source files that instantiate the type (CQVArray<Group><Level>.cpp and
// CQVArray<Group>Pointer<Level>.cpp, a dozen classes each so that they build in parallel); every
// type except those of the group Opaque is instantiated with its pointer type too.
// clang-format off
#define PIXORIA_ARRAY_ELEMENT_TYPES(X)                                        \
    X(Scalar, char)                                                           \
    X(Scalar, signed char)                                                    \
    X(Scalar, unsigned char)                                                  \
    X(Scalar, short)                                                          \
    X(Scalar, unsigned short)                                                 \
    X(Scalar, int)                                                            \
    X(Scalar, unsigned int)                                                   \
    X(Scalar, long long)                                                      \
    X(Scalar, unsigned long long)                                             \
    X(Scalar, float)                                                          \
    X(Scalar, double)                                                         \
    X(Scalar, wchar_t)                                                        \
    X(Pair, std::pair<signed char, signed char>)                              \
    X(Pair, std::pair<unsigned char, unsigned char>)                          \
    X(Pair, std::pair<short, short>)                                          \
    X(Pair, std::pair<unsigned short, unsigned short>)                        \
    X(Pair, std::pair<int, int>)                                              \
    X(Pair, std::pair<unsigned int, unsigned int>)                            \
    X(Pair, std::pair<long long, long long>)                                  \
    X(Pair, std::pair<unsigned long long, unsigned long long>)                \
    X(Pair, std::pair<float, float>)                                          \
    X(Pair, std::pair<double, double>)                                        \
    X(Pair, std::complex<float>)                                              \
    X(Pair, std::complex<double>)                                             \
    PIXORIA_ARRAY_TEN_KINDS(X, Point, PixoriaLib::Base::TPoint)               \
    PIXORIA_ARRAY_TEN_KINDS(X, Point3, PixoriaLib::Base::TPoint3)             \
    PIXORIA_ARRAY_TEN_KINDS(X, Point4, PixoriaLib::Base::TPoint4)             \
    PIXORIA_ARRAY_TEN_KINDS(X, Line, PixoriaLib::Base::TLine)                 \
    PIXORIA_ARRAY_TEN_KINDS(X, Rect, PixoriaLib::Base::TRect)                 \
    PIXORIA_ARRAY_TEN_KINDS(X, Quad, PixoriaLib::Base::TQuad)                 \
    PIXORIA_ARRAY_EIGHT_KINDS(X, Range, PixoriaLib::Base::TRange)             \
    PIXORIA_ARRAY_FOUR_KINDS(X, Space, PixoriaLib::Base::TLine3)              \
    PIXORIA_ARRAY_FOUR_KINDS(X, Space, PixoriaLib::Base::TQuad3)              \
    PIXORIA_ARRAY_FOUR_KINDS(X, Space, PixoriaLib::Base::TRange3)             \
    PIXORIA_ARRAY_FOUR_KINDS(X, Solid, PixoriaLib::Base::TRange4)             \
    PIXORIA_ARRAY_FOUR_KINDS(X, Solid, PixoriaLib::Base::TTriangularSolid3)   \
    PIXORIA_ARRAY_FOUR_KINDS(X, Solid, PixoriaLib::Base::TQuadrilateralSolid3) \
    X(Opaque, void*)                                                          \
    X(Opaque, PixoriaLib::Base::CQVBase*)

// A geometry template over the coordinate kinds it is instantiated for.
#define PIXORIA_ARRAY_FOUR_KINDS(X, Group, Template)                          \
    X(Group, Template<int>)                                                   \
    X(Group, Template<long long>)                                             \
    X(Group, Template<float>)                                                 \
    X(Group, Template<double>)
#define PIXORIA_ARRAY_EIGHT_KINDS(X, Group, Template)                         \
    PIXORIA_ARRAY_FOUR_KINDS(X, Group, Template)                              \
    X(Group, Template<short>)                                                 \
    X(Group, Template<unsigned short>)                                        \
    X(Group, Template<unsigned int>)                                          \
    X(Group, Template<unsigned long long>)
#define PIXORIA_ARRAY_TEN_KINDS(X, Group, Template)                           \
    PIXORIA_ARRAY_EIGHT_KINDS(X, Group, Template)                             \
    X(Group, Template<signed char>)                                           \
    X(Group, Template<unsigned char>)
// clang-format on

#define PIXORIA_DECLARE_ARRAY_ELEMENT(Group, ...) PIXORIA_DECLARE_ARRAY_ELEMENT_##Group(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Scalar(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Pair(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Point(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Point3(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Point4(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Line(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Rect(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Quad(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Range(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Space(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Solid(...) PIXORIA_DECLARE_ARRAY_INSTANCES(__VA_ARGS__)
#define PIXORIA_DECLARE_ARRAY_ELEMENT_Opaque(...) PIXORIA_DECLARE_ARRAY_LEVELS(__VA_ARGS__)

PIXORIA_ARRAY_ELEMENT_TYPES(PIXORIA_DECLARE_ARRAY_ELEMENT)
