// Region-of-interest operations on figures and raster regions.
#pragma once

#include "CQVBase.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
class CInternalROIState;

// Owns the working state of its operations, made with the object.
class PIXORIALIB_API CROIUtilities : public Base::CQVBase
{
public:
    CROIUtilities();
    CROIUtilities(const CROIUtilities& other);
    CROIUtilities& operator=(const CROIUtilities& other);
    ~CROIUtilities() override;
    long long GetClassType() const override;

    // Discards the working state and starts with a fresh, empty one.
    virtual void Reset();

    // The present working state; a new object after every Reset.
    const CInternalROIState* GetState() const { return m_state; }

private:
    CInternalROIState* m_state;
};
} // namespace Foundation
} // namespace PixoriaLib
