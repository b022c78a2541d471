// The figure text format as the .fig files need it: a figure to its text and a text to a new figure.
//
// The format itself (writer and parser of every kind) is not built yet: until it is, no figure has a
// text (an empty result) and no text gives a figure (null), so Save and Load answer
// EResult_FailedToProcess.
#pragma once

#include <memory>
#include <string>

#include "CQVFigure.h"

namespace PixoriaLib
{
namespace Foundation
{
std::u16string ConvertFigureToText(const CQVFigure& figure);
std::unique_ptr<CQVFigure> ConvertTextToFigure(const std::u16string& text);
} // namespace Foundation
} // namespace PixoriaLib
