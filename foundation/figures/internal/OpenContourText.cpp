#include "OpenContourText.h"

namespace PixoriaLib
{
namespace Foundation
{
Base::CQVString<wchar_t> OpenContourElement(int openContour)
{
    return Base::CQVString<wchar_t>(openContour == 1 ? L",RT(1)" : L"");
}

int TakeOpenContourValue(const CQVFigure& figure)
{
    const Base::CQVString<wchar_t> key(L"RT");
    Base::CQVString<wchar_t> value;
    figure.GetAttributeValue(key, value);
    figure.RemoveAttributeValue(key);
    return value.ToInt32(10);
}
} // namespace Foundation
} // namespace PixoriaLib
