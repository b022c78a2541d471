// Defaults that compute through a region made from the figure.
#pragma once

#include "CQVRegion.h"

namespace PixoriaLib
{
namespace Foundation
{
// Calls compute with a region made from figure. A region that reaches a root default has no
// operation of its own yet: EResult_DidNotImplement, instead of asking a region made from itself
// the same question again.
template<typename Compute>
CResult ThroughRegion(const CQVFigure& figure, Compute&& compute)
{
    if(figure.GetDeclType() == EFigureDeclType_Region)
        return EResult_DidNotImplement;
    const CQVRegion region(&figure);
    return compute(region);
}
} // namespace Foundation
} // namespace PixoriaLib
