// The clipboard format under which images travel between processes of the product.
#pragma once

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Base
{
// The registered name of the format.
inline constexpr wchar_t ImageClipboardFormatName[] = L"Kestrelvane.ClipboardFormat.CQVImage";

// The format number registered for the name when the library was loaded (0 when it was refused).
extern PIXORIALIB_API const unsigned int g_imageClipboardFormat;
} // namespace Base
} // namespace PixoriaLib
