// Colour sequences as the display reads them: which channel counts a sequence fits and in which
// source channel each canonical component lies.
#pragma once

#include "DisplayPage.h"

namespace PixoriaLib
{
namespace Foundation
{
// Sequence values (those of the colour extra data).
namespace ColorSequenceValue
{
constexpr int None = -1;
constexpr int BGR = 0;
constexpr int RGB = 1;
constexpr int BGRA = 2;
constexpr int RGBA = 3;
constexpr int ABGR = 4;
constexpr int ARGB = 5;
constexpr int YCbCr444 = 6;
constexpr int HSV = 7;
constexpr int VSH = 8;
constexpr int CMYK = 9;
constexpr int KYMC = 10;
constexpr int Lab = 11;
constexpr int baL = 12;
constexpr int HSI = 13;
constexpr int ISH = 14;
constexpr int HSL = 15;
constexpr int LSH = 16;
constexpr int LCh = 17;
constexpr int hCL = 18;
constexpr int Ok_Lab = 19;
constexpr int Ok_baL = 20;
constexpr int Ok_LCh = 21;
constexpr int Ok_hCL = 22;
} // namespace ColorSequenceValue

// -1 fits any channel count; the four-channel sequences exactly four; the others exactly three.
bool ColorSequenceFitsChannels(int sequence, int channels);

// Entry k of order becomes the source channel of canonical component k (blue, green, red, alpha;
// cyan, magenta, yellow, black; or the components in the order of the sequence's name). Only the
// entries the sequence reorders change.
void ApplyColorSequenceOrder(int sequence, int* order);

// The page's sequence and channel order as the colour kernels read them: sequence 0 and identity
// order unless the page carries a colour block whose sequence fits its channels.
struct sDisplayColorOrder
{
    int sequence = 0;
    int order[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};

// The sequence of the page's first colour block, when that block is a colour block (true when the
// sequence fits the page's channel count).
bool ReadDisplayColorSequence(const Base::CQVImagePage& page, int& sequence);
bool IsDisplayColorSequence(const Base::CQVImagePage& page);
sDisplayColorOrder GetDisplayColorOrder(const Base::CQVImagePage& page);
} // namespace Foundation
} // namespace PixoriaLib
