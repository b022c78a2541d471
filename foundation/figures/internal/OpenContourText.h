// The open-contour value of regions and complex regions in the attribute text: the element RT(1).
#pragma once

#include "CQVFigure.h"

namespace PixoriaLib
{
namespace Foundation
{
// ",RT(1)" for the open contour, empty otherwise.
Base::CQVString<wchar_t> OpenContourElement(int openContour);
// The RT value just read into the figure's user values (0 when absent); RT is removed from them.
int TakeOpenContourValue(const CQVFigure& figure);
} // namespace Foundation
} // namespace PixoriaLib
