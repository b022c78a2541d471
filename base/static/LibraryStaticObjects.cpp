// The tables and objects that the library builds when it is loaded, in this order, before any of its
// functions can be called; they are destroyed in the reverse order when it is unloaded.
#include "LibraryStaticObjects.h"

#include "CQVImageCodecList.h"
#include "ClipboardFormatRegistry.h"
#include "ImageClipboardFormat.h"

namespace PixoriaLib
{
namespace Base
{
const unsigned int g_imageClipboardFormat = Sys::RegisterClipboardFormatName(ImageClipboardFormatName);

CQVImageCodecList* const g_codecList = CQVImageCodecList::GetInstance();
} // namespace Base
} // namespace PixoriaLib
