// The temporary objects FromHandle made for the calling thread.
#pragma once

namespace PixoriaLib
{
namespace Afx
{
// Frees the calling thread's temporary window, device-context, drawing-object and menu objects.
void DeleteTemporaryObjects();
} // namespace Afx
} // namespace PixoriaLib
