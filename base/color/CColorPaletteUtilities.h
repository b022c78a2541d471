// A fixed palette of 65,536 distinct colours in which neighbouring indices differ clearly.
#pragma once

#include <utility>
#include <vector>

#include "CQVArray.h"
#include "CResult.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// Bit 3i + j of an index (i = 0 to 7, j = 0 to 2) is bit 7 - i of component j: index 1 is
// (128, 0, 0), 8 is (64, 0, 0), 65535 is (252, 248, 248). A colour packs component 0 in bits 0-7,
// component 1 in bits 8-15 and component 2 in bits 16-23. Made once, at first use, then only read.
class PIXORIALIB_API CColorPaletteUtilities
{
public:
    virtual ~CColorPaletteUtilities();

    // 0 for an index outside 0 to 65535.
    static unsigned int GetColor(int index);
    // EResult_OutOfRange for an index outside 0 to 65535.
    static CResult GetColor(int index, unsigned int& color);
    static CResult GetColor(int index, unsigned char& c0, unsigned char& c1, unsigned char& c2);
    // The index of a colour (bits 24-31 zero), or -1.
    static int GetIndex(unsigned int color);
    static int GetIndex(unsigned char c0, unsigned char c1, unsigned char c2);
    static const CQVArray<unsigned int>& GetColorMap();
    static const CQVArray<CQVArray<unsigned char>>& GetColorComponentMap();

private:
    CColorPaletteUtilities();
    static const CColorPaletteUtilities& GetInstance();

    CQVArray<unsigned int> m_colors;
    CQVArray<CQVArray<unsigned char>> m_components;
    std::vector<std::pair<unsigned int, int>> m_indices; // (colour, index) sorted by colour
};
} // namespace Base
} // namespace PixoriaLib
