// One value per image channel: fill values, pixel values, palette colours.
#pragma once

#include <type_traits>
#include <vector>

#include "CQVArray.h"
#include "CQVBase.h"
#include "CQVString.h"
#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
// The channel types of CMultiVar.
template<typename T>
concept MultiVarChannel = std::is_same_v<T, int> || std::is_same_v<T, unsigned int> || std::is_same_v<T, long long> ||
    std::is_same_v<T, unsigned long long> || std::is_same_v<T, float> || std::is_same_v<T, double>;

// A variable number of channels of one numeric type T. Converts from every other channel type and
// reads and writes a comma-separated text form ("1,2,3"; floating channels with six decimals,
// "1.500000,2.000000").
//
// The channels live in an owned std::vector; a copy of its start and of the count (32-bit) is kept in
// two fields that every change refreshes. After Clear the start still points at the kept buffer.
//
// Conversion from another channel type: floating to integer truncates toward zero (a value outside
// the integer type gives what the processor's conversion gives, see NumericConversion.h); integer to
// floating rounds to nearest (64-bit integers to float through double); double to float rounds to
// nearest; between integers the low bits are kept and 32-bit values sign-extend from int and
// zero-extend from unsigned int.
//
// Reading text: the pieces between commas are read like wcstol, wcstoul, wcstoll, wcstoull (base 10,
// a value outside the type gives its nearest limit), wcstof or wcstod in the "C" locale; an empty
// piece adds no channel and a piece without a number adds 0. Reading never fails.
//
// GetAt throws std::out_of_range outside [0, count); SetAt, InsertAt and DeleteAt answer
// EResult_UnknownError without change; operator[] does not check. No operation locks.
template<typename T>
class PIXORIALIB_API CMultiVar : public CQVBase
{
    static_assert(MultiVarChannel<T>,
                  "CMultiVar holds int, unsigned int, long long, unsigned long long, float or double");

public:
    using ChannelType = T;

    enum ETemplateType
    {
        ETemplateType_Int32 = 0,
        ETemplateType_UInt32 = 1,
        ETemplateType_Int64 = 2,
        ETemplateType_UInt64 = 3,
        ETemplateType_Float = 4,
        ETemplateType_Double = 5
    };

    CMultiVar();
    explicit CMultiVar(const T& value0);
    CMultiVar(const T& value0, const T& value1);
    CMultiVar(const T& value0, const T& value1, const T& value2);
    CMultiVar(const T& value0, const T& value1, const T& value2, const T& value3);
    CMultiVar(const CMultiVar& other);
    // Empty, then Assign from other (converting each channel).
    template<MultiVarChannel S>
    requires(!std::is_same_v<S, T>) CMultiVar(const CMultiVar<S>& other) : CMultiVar() { Assign(&other); }
    // Takes over the channels; the source is left without channels.
    CMultiVar(CMultiVar&& other) noexcept;
    explicit CMultiVar(const CQVString<wchar_t>& text);
    ~CMultiVar() override;

    PIXORIA_DECLARE_OBJECT()

    virtual ETemplateType GetTemplateType() const;
    // Removes every channel; the buffer is kept.
    virtual void Clear();
    // Reads the text form; always EResult_OK.
    virtual CResult Assign(const CQVString<wchar_t>& text);
    // Replaces the channels by other's, converted: EResult_OK when other has a channel,
    // EResult_UnknownError (and no channel) when it has none, EResult_NullPointer (no change) for
    // null. Assigning a value to itself keeps it.
    virtual CResult Assign(const CMultiVar<double>* other);
    virtual CResult Assign(const CMultiVar<float>* other);
    virtual CResult Assign(const CMultiVar<unsigned long long>* other);
    virtual CResult Assign(const CMultiVar<long long>* other);
    virtual CResult Assign(const CMultiVar<unsigned int>* other);
    virtual CResult Assign(const CMultiVar<int>* other);
    virtual CResult Assign(const CMultiVar<double>& other);
    virtual CResult Assign(const CMultiVar<float>& other);
    virtual CResult Assign(const CMultiVar<unsigned long long>& other);
    virtual CResult Assign(const CMultiVar<long long>& other);
    virtual CResult Assign(const CMultiVar<unsigned int>& other);
    virtual CResult Assign(const CMultiVar<int>& other);
    // Replaces the channels by the given values; EResult_OK.
    virtual CResult Assign(const T& value0, const T& value1, const T& value2, const T& value3);
    virtual CResult Assign(const T& value0, const T& value1, const T& value2);
    virtual CResult Assign(const T& value0, const T& value1);
    virtual CResult Assign(const T& value0);
    // 0 <= index < count: stores the value, EResult_OK; otherwise EResult_UnknownError and no
    // change.
    virtual CResult SetAt(long long index, const T& value);
    // The channel at index; std::out_of_range outside [0, count).
    virtual T& GetAt(long long index) const;
    // 0 <= index <= count: inserts before index, EResult_OK; otherwise EResult_UnknownError and no
    // change.
    virtual CResult InsertAt(long long index, const T& value);
    // 0 <= index < count: removes the channel, EResult_OK; otherwise EResult_UnknownError and no
    // change.
    virtual CResult DeleteAt(long long index);
    virtual void PushBack(const T& value);
    virtual long long GetCount() const;
    virtual T* GetBuffer() const;
    // Same count and every channel equal (floating: plain ==, so NaN never equals); null: false.
    virtual bool Equal(const CMultiVar* other) const;
    virtual bool Equal(const CMultiVar& other) const;
    // The text form; no channel gives the empty text.
    virtual CQVString<wchar_t> ToString() const;

    // One channel holding value.
    const CMultiVar& operator=(const T& value);
    const CMultiVar& operator=(const CMultiVar& other);
    const CMultiVar& operator=(CMultiVar&& other) noexcept;
    template<MultiVarChannel S>
    requires(!std::is_same_v<S, T>) const CMultiVar& operator=(const CMultiVar<S>& other)
    {
        Assign(&other);
        return *this;
    }
    bool operator==(const CMultiVar& other) const;
    bool operator!=(const CMultiVar& other) const;
    // Unchecked access: the index must lie in [0, count).
    T& operator[](long long index);
    T operator[](long long index) const;
    operator CQVString<wchar_t>() const;

    // The copies of the buffer start and of the count, as last refreshed.
    const T* GetCachedData() const noexcept { return m_cachedData; }
    int GetCachedCount() const noexcept { return m_cachedCount; }

protected:
    T* m_cachedData = nullptr;
    int m_cachedCount = 0;
    std::vector<T>* m_container;

private:
    void Refresh() noexcept;
    template<MultiVarChannel S>
    CResult AssignConverted(const CMultiVar<S>* other);
};

extern template class CMultiVar<int>;
extern template class CMultiVar<unsigned int>;
extern template class CMultiVar<long long>;
extern template class CMultiVar<unsigned long long>;
extern template class CMultiVar<float>;
extern template class CMultiVar<double>;
} // namespace Base
} // namespace PixoriaLib

PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<int>)
PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<unsigned int>)
PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<long long>)
PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<unsigned long long>)
PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<float>)
PIXORIA_DECLARE_ARRAY_INSTANCES(PixoriaLib::Base::CMultiVar<double>)
