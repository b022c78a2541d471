// The sine and cosine of a rotation in degrees, exact for whole quarter turns, so that turning a
// figure by 90, 180 or 270 degrees (or by -90, 450, ...) moves integer coordinates to integers.
#pragma once

#include <cmath>

namespace PixoriaLib
{
namespace Foundation
{
inline void RotationSineCosine(double angle, double& sine, double& cosine)
{
    constexpr double RadiansPerDegree = 0.017453292519943295;
    double reduced = std::fmod(angle, 360.0);
    if(reduced < 0.0)
        reduced += 360.0;
    if(reduced == 0.0)
    {
        cosine = 1.0;
        sine = 0.0;
    }
    else if(reduced == 90.0)
    {
        cosine = 0.0;
        sine = 1.0;
    }
    else if(reduced == 180.0)
    {
        cosine = -1.0;
        sine = 0.0;
    }
    else if(reduced == 270.0)
    {
        cosine = 0.0;
        sine = -1.0;
    }
    else
    {
        sine = std::sin(angle * RadiansPerDegree);
        cosine = std::cos(angle * RadiansPerDegree);
    }
}
} // namespace Foundation
} // namespace PixoriaLib
