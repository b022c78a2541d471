// The root of nearly every class of the library.
#pragma once

#include <exception>
#include <new>
#include <type_traits>
#include <typeinfo>

#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
class CQVBaseInternal;

// The numeric types that have marker values.
template<typename T>
concept QVMarkerType = std::is_arithmetic_v<T>;
class CProcessingUnitBase;
class CBroadcastMessage;

// Every object gets a lock made on first use (or borrowed from another object), an optional
// processing unit, a free handle and handle type, the broadcast hook, the creation protocol and its
// class identity. A fresh object holds one null pointer and allocates nothing.
//
// Copying an object copies the derived data only: the copy has no lock, no processing unit and
// handle 0, and an assignment keeps the target's own.
class PIXORIALIB_API CQVBase
{
public:
    CQVBase();
    CQVBase(const CQVBase& other);
    CQVBase& operator=(const CQVBase& other);

    // Creation protocol: a new copy / a new default object of the object's own class, owned by
    // the caller. Null for bases and for classes that cannot be created this way.
    virtual CQVBase* DuplicateObject() const;
    virtual CQVBase* CreateNewObject() const;
    virtual ~CQVBase();

    virtual const CProcessingUnitBase* GetProcessingUnit() const;
    virtual const CResult SetProcessingUnit(const CProcessingUnitBase* unit);
    virtual const CResult SetProcessingUnit(const CProcessingUnitBase& unit);
    virtual void ResetProcessingUnit();

    virtual bool IsValid() const;
    virtual void OnReceiveBroadcast(const CBroadcastMessage* message);

    // Identity of the object's class within this run; only compared for equality, never stored.
    virtual long long GetClassType() const = 0;
    // CRC-32 of GetClassNameWithNamespace().
    virtual unsigned int GetClassHash() const;

    // Write one log line naming the class, then throw: a std::exception with the text of e, or the
    // CResult itself. extra may be null.
    [[noreturn]] virtual void Throw(const std::exception& e, const wchar_t* extra = nullptr) const;
    [[noreturn]] virtual void Throw(const CResult& result, const wchar_t* extra = nullptr) const;

    virtual unsigned int GetHandle() const;
    virtual void SetHandle(unsigned int handle);
    virtual unsigned int GetHandleType() const;
    virtual void SetHandleType(unsigned int handleType);

    // The lock is not recursive: Lock by the holder throws std::system_error (resource busy),
    // TryLock by the holder returns false.
    void Lock() const;
    bool TryLock() const;
    void Unlock() const;
    // Use the mutex of other from now on (null: return to a mutex of one's own). Always EResult_OK.
    // The lender must outlive the borrower's use of the mutex.
    const CResult ShareSynchronizationObject(const CQVBase* other) const;
    bool IsSharedSynchronizationObject() const;

    // "PixoriaLib::Base::CQVImage" and "CQVImage"; the texts live as long as the process.
    const char* GetClassNameWithNamespace() const;
    const char* GetClassNameWithoutNamespace() const;

    // Marker values of int, unsigned int, long long, unsigned long long, float and double.
    template<QVMarkerType T>
    static void GenerateMin(T& value);
    template<QVMarkerType T>
    static void GenerateMin(T* value);
    template<QVMarkerType T>
    static void GenerateMax(T& value);
    template<QVMarkerType T>
    static void GenerateMax(T* value);
    template<QVMarkerType T>
    static void GenerateMinInt32(T& value);
    template<QVMarkerType T>
    static void GenerateMinInt32(T* value);
    template<QVMarkerType T>
    static void GenerateMaxInt32(T& value);
    template<QVMarkerType T>
    static void GenerateMaxInt32(T* value);
    template<QVMarkerType T>
    static void GenerateMinInt31(T& value);
    template<QVMarkerType T>
    static void GenerateMinInt31(T* value);
    template<QVMarkerType T>
    static void GenerateMaxInt31(T& value);
    template<QVMarkerType T>
    static void GenerateMaxInt31(T* value);
    // Every byte 0xAA for the integer types, positive infinity for the floating types.
    template<QVMarkerType T>
    static void GenerateInvalid(T& value);
    template<QVMarkerType T>
    static void GenerateInvalid(T* value);
    // False only for the GenerateInvalid value (a NaN is valid) and for a null pointer.
    template<QVMarkerType T>
    static bool IsValid(const T& value);
    template<QVMarkerType T>
    static bool IsValid(const T* value);

protected:
    CQVBaseInternal* GetInternal() const;
    CQVBaseInternal* GetOrCreateInternal() const;

private:
    mutable CQVBaseInternal* m_internal = nullptr;
};

// A new object, or null when memory runs out (also inside its constructor).
template<typename T, typename... Args>
T* NewObjectOrNull(Args&&... args)
{
    try
    {
        return new T(static_cast<Args&&>(args)...);
    }
    catch(const std::bad_alloc&)
    {
        return nullptr;
    }
}
} // namespace Base
} // namespace PixoriaLib

// The three overrides of every concrete class: a new default object, a new copy and the class
// identity. PIXORIA_DECLARE_OBJECT goes into the class, PIXORIA_DEFINE_OBJECT into its source file.
#define PIXORIA_DECLARE_OBJECT()                                                                                       \
    PixoriaLib::Base::CQVBase* DuplicateObject() const override;                                                       \
    PixoriaLib::Base::CQVBase* CreateNewObject() const override;                                                       \
    long long GetClassType() const override;

#define PIXORIA_DEFINE_OBJECT_WITH_PREFIX(Prefix, ClassName)                                                           \
    Prefix PixoriaLib::Base::CQVBase* ClassName::DuplicateObject() const                                               \
    {                                                                                                                  \
        return PixoriaLib::Base::NewObjectOrNull<ClassName>(*this);                                                    \
    }                                                                                                                  \
    Prefix PixoriaLib::Base::CQVBase* ClassName::CreateNewObject() const                                               \
    {                                                                                                                  \
        return PixoriaLib::Base::NewObjectOrNull<ClassName>();                                                         \
    }                                                                                                                  \
    Prefix long long ClassName::GetClassType() const                                                                   \
    {                                                                                                                  \
        return static_cast<long long>(typeid(ClassName).hash_code());                                                  \
    }

#define PIXORIA_DEFINE_OBJECT(ClassName) PIXORIA_DEFINE_OBJECT_WITH_PREFIX(, ClassName)
