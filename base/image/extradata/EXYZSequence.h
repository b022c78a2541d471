// The order of the coordinate channels of a point image (V: a value channel).
#pragma once

namespace PixoriaLib
{
namespace Base
{
enum EXYZSequence : int
{
    EXYZSequence_Default = -1,
    EXYZSequence_XYZ = 0,
    EXYZSequence_ZYX = 1,
    EXYZSequence_XYZV = 2,
    EXYZSequence_VZYX = 3,
    EXYZSequence_VXYZ = 4,
    EXYZSequence_ZYXV = 5,
};
} // namespace Base
} // namespace PixoriaLib
