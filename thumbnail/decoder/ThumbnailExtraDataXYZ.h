// Coordinate extra data: the page's channels are X, Y, Z (and V) in the order the sequence names.
#pragma once

#include "ThumbnailExtraDataBase.h"

namespace VantoriumThumbnail
{
enum EXYZSequence : std::int32_t
{
    EXYZSequence_Default = -1,
    EXYZSequence_XYZ = 0,
    EXYZSequence_ZYX = 1,
    EXYZSequence_XYZV = 2,
    EXYZSequence_VZYX = 3,
    EXYZSequence_VXYZ = 4,
    EXYZSequence_ZYXV = 5,
};

class VANTORIUM_API CQVImageExtraDataXYZ : public CQVImageExtraDataBase
{
public:
    CQVImageExtraDataXYZ();
    const std::uint8_t* GetBuffer() const override;
    CResult SetBuffer(const signed char* buffer, std::int32_t version) override;

    // The stored sequence as it is, also outside the enumeration.
    std::int32_t GetXYZSequence() const;
    void SetXYZSequence(std::int32_t sequence);

private:
    std::int32_t m_XYZSequence = 0;
};
} // namespace VantoriumThumbnail
