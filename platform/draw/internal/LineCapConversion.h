// The rasteriser's line cap for a cap style of the drawing interfaces.
#pragma once

#include "CVectorCanvas.h"
#include "DrawTypes.h"

namespace PixoriaLib
{
namespace Draw
{
inline ELineCap LineCapOf(ECapStyle cap)
{
    switch(cap)
    {
    case ECapStyle::Square:
        return ELineCap::Square;
    case ECapStyle::Round:
        return ELineCap::Round;
    case ECapStyle::Triangle:
        return ELineCap::Triangle;
    default:
        return ELineCap::Flat;
    }
}
} // namespace Draw
} // namespace PixoriaLib
