// The kinds of extra data blocks that an image page can carry.
#pragma once

namespace PixoriaLib
{
namespace Base
{
enum EImageExtraDataType : int
{
    EImageExtraDataType_Unknown = -1,
    EImageExtraDataType_FT = 0,
    EImageExtraDataType_Color = 1,
    EImageExtraDataType_RFT = 2,
    EImageExtraDataType_WT = 3,
    EImageExtraDataType_CT = 4,
    EImageExtraDataType_XYZ = 5,
    EImageExtraDataType_ST = 6,
    EImageExtraDataType_HeightMap = 7,
    EImageExtraDataType_RadonTransform = 8,
};
} // namespace Base
} // namespace PixoriaLib
