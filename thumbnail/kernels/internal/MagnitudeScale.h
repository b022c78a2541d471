// The grey level of a magnitude against a stored maximum: logarithmic when the maximum's logarithm
// is positive, linear otherwise. F is the precision of the arithmetic (float or double).
#pragma once

#include "ThumbnailNumeric.h"

#include <cmath>

namespace VantoriumThumbnail
{
template<typename F>
struct TMagnitudeScale
{
    F m_Top = 0;    // L: the logarithm of the range, or the range itself when linear
    F m_Factor = 0; // t = 255 / L, 0 for a range of 0
    bool m_Linear = false;

    // range R and the top of the logarithmic scale L.
    TMagnitudeScale(F range, F top)
    {
        m_Top = top;
        if(m_Top <= F(0) || range == F(0))
        {
            m_Linear = true;
            m_Top = range;
        }
        m_Factor = range == F(0) ? F(0) : F(255) / m_Top;
    }

    std::uint8_t Level(F magnitude) const
    {
        if(std::isnan(magnitude))
            return 0;
        F q;
        if(m_Linear)
        {
            q = magnitude * m_Factor;
            if(q > F(255))
                q = F(255);
            if(q < F(0))
                q = F(0);
        }
        else
        {
            if(magnitude < F(1))
                return 0;
            const F logarithm = std::log(std::fabs(magnitude));
            q = (logarithm < m_Top ? logarithm : m_Top) * m_Factor;
        }
        return LevelFromProduct(static_cast<double>(q));
    }
};
} // namespace VantoriumThumbnail
