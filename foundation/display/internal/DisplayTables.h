// The lookup tables of the display conversion, built once per process and then only read.
#pragma once

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
constexpr int DisplayFloatTableSize = 1001;
constexpr int DisplaySegmentationColorTableSize = 1001;
constexpr int DisplayIntensitySpectrumTableSize = 256;

// Each getter builds all three tables on its first call (once, whichever thread comes first).
// Float table: entry i = floor(i x 255 / 1000), the gray level of a value normalised to 0 to 1000.
PIXORIALIB_API const unsigned char* DisplayFloatTable();
// Label colours 0x00BBGGRR of the library's palette, entries 0 to 1000.
PIXORIALIB_API const unsigned int* DisplaySegmentationColorTable();
// Five colour ramps over 256 entries, 0x00BBGGRR.
PIXORIALIB_API const unsigned int* DisplayIntensitySpectrumTable();
} // namespace Foundation
} // namespace PixoriaLib
