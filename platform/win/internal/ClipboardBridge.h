// How a display backend exchanges the process clipboard with the display's own clipboard.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

namespace PixoriaLib
{
namespace Win
{
struct SClipboardItem
{
    UINT format = 0;
    std::wstring formatName; // registered formats only
    std::vector<std::uint8_t> bytes;
};

// The memory-block formats now on the clipboard, with their bytes.
std::vector<SClipboardItem> ReadClipboardContents();
// The number of a format registered in this process under the name (RegisterClipboardFormatW), 0 when none.
UINT FindRegisteredClipboardFormat(const std::wstring& name);
// Replaces the clipboard with content that came from the display (another program), as one change.
void ReplaceClipboardContents(const std::vector<SClipboardItem>& items);
} // namespace Win
} // namespace PixoriaLib

PIXORIA_PLATFORM_END_EXPORTS
