// The channel order of a colour page.
#pragma once

namespace PixoriaLib
{
namespace Base
{
enum EColorSequence : int
{
    EColorSequence_Default = -1, // BGR for three channels, else BGRA
    EColorSequence_BGR = 0,
    EColorSequence_RGB = 1,
    EColorSequence_BGRA = 2,
    EColorSequence_RGBA = 3,
    EColorSequence_ABGR = 4,
    EColorSequence_ARGB = 5,
    EColorSequence_YCbCr444 = 6,
    EColorSequence_HSV = 7,
    EColorSequence_VSH = 8,
    EColorSequence_CMYK = 9,
    EColorSequence_KYMC = 10,
    EColorSequence_Lab = 11,
    EColorSequence_baL = 12,
    EColorSequence_HSI = 13,
    EColorSequence_ISH = 14,
    EColorSequence_HSL = 15,
    EColorSequence_LSH = 16,
    EColorSequence_LCh = 17,
    EColorSequence_hCL = 18,
    EColorSequence_Ok_Lab = 19,
    EColorSequence_Ok_baL = 20,
    EColorSequence_Ok_LCh = 21,
    EColorSequence_Ok_hCL = 22,
};
} // namespace Base
} // namespace PixoriaLib
