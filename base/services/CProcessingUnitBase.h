// The root of the processing units: where and how an algorithm runs.
#pragma once

#include <typeinfo>

#include "CQVBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CProcessingUnitBase : public CQVBase
{
public:
    CProcessingUnitBase() = default;
    CProcessingUnitBase(const CProcessingUnitBase& other) = default;
    explicit CProcessingUnitBase(const CProcessingUnitBase* other);
    ~CProcessingUnitBase() override;

    PIXORIA_DECLARE_OBJECT()

    // EResult_NullPointer for null, otherwise EResult_OK; the base copies nothing.
    virtual CResult Assign(const CProcessingUnitBase* unit);
    virtual CResult Assign(const CProcessingUnitBase& unit);
    virtual CProcessingUnitBase& operator=(const CProcessingUnitBase& unit);
    virtual const std::type_info& GetTypeInfo() const;
    // Equal when both units are of the same class; false for null.
    virtual bool IsEqual(const CProcessingUnitBase* unit) const;
    virtual bool IsEqual(const CProcessingUnitBase& unit) const;
};
} // namespace Base
} // namespace PixoriaLib
