#include "CColorPaletteUtilities.h"

#include <algorithm>

namespace PixoriaLib
{
namespace Base
{
namespace
{
constexpr int ColorCount = 65536;
}

CColorPaletteUtilities::CColorPaletteUtilities()
{
    m_colors.Resize(ColorCount);
    m_components.Resize(ColorCount);
    m_indices.resize(ColorCount);
    for(int k = 0; k < ColorCount; ++k)
    {
        unsigned int component[3] = {};
        for(int i = 0; i < 8; ++i)
            for(int j = 0; j < 3; ++j)
                if(k & (1 << (3 * i + j)))
                    component[j] |= 1u << (7 - i);
        const unsigned int color = component[0] | (component[1] << 8) | (component[2] << 16);
        m_colors[k] = color;
        CQVArray<unsigned char>& bytes = m_components[k];
        bytes.Clear();
        for(const unsigned int value : component)
            bytes.PushBack(static_cast<unsigned char>(value));
        m_indices[k] = {color, k};
    }
    std::sort(m_indices.begin(), m_indices.end());
}

CColorPaletteUtilities::~CColorPaletteUtilities() = default;

const CColorPaletteUtilities& CColorPaletteUtilities::GetInstance()
{
    static const CColorPaletteUtilities instance;
    return instance;
}

unsigned int CColorPaletteUtilities::GetColor(int index)
{
    if(index < 0 || index >= ColorCount)
        return 0;
    return GetInstance().m_colors[index];
}

CResult CColorPaletteUtilities::GetColor(int index, unsigned int& color)
{
    if(index < 0 || index >= ColorCount)
        return EResult_OutOfRange;
    color = GetInstance().m_colors[index];
    return EResult_OK;
}

CResult CColorPaletteUtilities::GetColor(int index, unsigned char& c0, unsigned char& c1, unsigned char& c2)
{
    if(index < 0 || index >= ColorCount)
        return EResult_OutOfRange;
    const CQVArray<unsigned char>& bytes = GetInstance().m_components[index];
    c0 = bytes[0];
    c1 = bytes[1];
    c2 = bytes[2];
    return EResult_OK;
}

int CColorPaletteUtilities::GetIndex(unsigned int color)
{
    const CColorPaletteUtilities& palette = GetInstance();
    const auto end = palette.m_indices.end();
    const auto found = std::lower_bound(
        palette.m_indices.begin(), end, color,
        [](const std::pair<unsigned int, int>& entry, unsigned int value) { return entry.first < value; });
    return found == end || found->first != color ? -1 : found->second;
}

int CColorPaletteUtilities::GetIndex(unsigned char c0, unsigned char c1, unsigned char c2)
{
    return GetIndex(static_cast<unsigned int>(c0) | (static_cast<unsigned int>(c1) << 8) |
                    (static_cast<unsigned int>(c2) << 16));
}

const CQVArray<unsigned int>& CColorPaletteUtilities::GetColorMap()
{
    return GetInstance().m_colors;
}

const CQVArray<CQVArray<unsigned char>>& CColorPaletteUtilities::GetColorComponentMap()
{
    return GetInstance().m_components;
}
} // namespace Base
} // namespace PixoriaLib
