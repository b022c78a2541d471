// The processing unit with which the library chooses where an algorithm runs.
#pragma once

#include "CProcessingUnitBase.h"

namespace PixoriaLib
{
namespace Base
{
class PIXORIALIB_API CProcessingUnitOptimal : public CProcessingUnitBase
{
public:
    CProcessingUnitOptimal() = default;
    CProcessingUnitOptimal(const CProcessingUnitOptimal& other) = default;
    explicit CProcessingUnitOptimal(const CProcessingUnitOptimal* other);
    ~CProcessingUnitOptimal() override;

    PIXORIA_DECLARE_OBJECT()

    using CProcessingUnitBase::Assign;
    virtual CResult Assign(const CProcessingUnitOptimal* unit);
    virtual CResult Assign(const CProcessingUnitOptimal& unit);
    CProcessingUnitBase& operator=(const CProcessingUnitBase& unit) override;
    CProcessingUnitOptimal& operator=(const CProcessingUnitOptimal& unit) = default;
    const std::type_info& GetTypeInfo() const override;
    // Compared by reference an optimal unit is never equal; the pointer form is the base's.
    using CProcessingUnitBase::IsEqual;
    bool IsEqual(const CProcessingUnitBase& unit) const override;
};
} // namespace Base
} // namespace PixoriaLib
