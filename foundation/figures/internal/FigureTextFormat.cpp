#include "FigureTextFormat.h"

namespace PixoriaLib
{
namespace Foundation
{
std::u16string ConvertFigureToText(const CQVFigure&)
{
    return std::u16string();
}

std::unique_ptr<CQVFigure> ConvertTextToFigure(const std::u16string&)
{
    return nullptr;
}
} // namespace Foundation
} // namespace PixoriaLib
