// Windows of dialog templates bound to their framework objects from their first message on.
#pragma once

#include "CDialogTemplate.h"
#include "CWnd.h"

namespace PixoriaLib
{
namespace Afx
{
// Creates the window of the template for the object (its class made the framework's dialog class
// when the template names none, so that the object sees the creation messages); dialogProcedure runs
// for the dialog messages. FALSE when the window cannot be made.
BOOL CreateDialogWindow(CWnd* object, CDialogTemplate& dialogTemplate, HWND parent, HINSTANCE instance,
                        DLGPROC dialogProcedure);
} // namespace Afx
} // namespace PixoriaLib
