#include "DisplayTables.h"

#include <mutex>

#include "CColorPaletteUtilities.h"

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
unsigned char g_floatTable[DisplayFloatTableSize];
unsigned int g_segmentationColorTable[DisplaySegmentationColorTableSize];
unsigned int g_intensitySpectrumTable[DisplayIntensitySpectrumTableSize];
std::once_flag g_tablesBuilt;

unsigned int PackColor(int red, int green, int blue)
{
    return static_cast<unsigned int>(red) | static_cast<unsigned int>(green) << 8 |
           static_cast<unsigned int>(blue) << 16;
}

void BuildTables()
{
    // (single-precision i) x 0.001 x 255, truncated: floor(i x 255 / 1000) for every entry.
    for(int i = 0; i < DisplayFloatTableSize; ++i)
        g_floatTable[i] = static_cast<unsigned char>(static_cast<float>(i) * 0.001f * 255.0f);

    for(int i = 0; i < DisplaySegmentationColorTableSize; ++i)
        g_segmentationColorTable[i] = Base::CColorPaletteUtilities::GetColor(i);

    // Ramps of 50, 50, 50, 50 and 56 entries; k counts from 0 in each; components truncated.
    for(int i = 0; i < DisplayIntensitySpectrumTableSize; ++i)
    {
        const int k = i < 200 ? i % 50 : i - 200;
        double red, green, blue;
        if(i < 50)
            red = 128.0 + 2.5 * k, green = 0.0, blue = 0.0;
        else if(i < 100)
            red = 250.0, green = 5.0 * k, blue = 0.0;
        else if(i < 150)
            red = 250.0 - 5.0 * k, green = 250.0, blue = 2.5 * k;
        else if(i < 200)
            red = 2.0 * k, green = 250.0 - k, blue = 125.0 + 2.5 * k;
        else
            red = 100.0 + 2.0 * k, green = 200.0 + k, blue = 250.0;
        g_intensitySpectrumTable[i] = PackColor(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue));
    }
}

void EnsureTables()
{
    std::call_once(g_tablesBuilt, BuildTables);
}
} // namespace

const unsigned char* DisplayFloatTable()
{
    EnsureTables();
    return g_floatTable;
}

const unsigned int* DisplaySegmentationColorTable()
{
    EnsureTables();
    return g_segmentationColorTable;
}

const unsigned int* DisplayIntensitySpectrumTable()
{
    EnsureTables();
    return g_intensitySpectrumTable;
}
} // namespace Foundation
} // namespace PixoriaLib
