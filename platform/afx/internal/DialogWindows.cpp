#include "DialogWindows.h"

#include <mutex>

#include "AfxState.h"

namespace PixoriaLib
{
namespace Afx
{
namespace
{
// The class of dialogs that belong to framework objects: the system's dialog class with the
// framework's procedure (which passes what the object leaves to the default dialog procedure).
LPCWSTR FrameworkDialogClass()
{
    static std::once_flag once;
    std::call_once(once, []() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        if(!::GetClassInfoExW(nullptr, WC_DIALOG, &windowClass))
        {
            windowClass.style = CS_DBLCLKS | CS_SAVEBITS;
            windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        }
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = AfxWndProc;
        windowClass.cbWndExtra = std::max(windowClass.cbWndExtra, DLGWINDOWEXTRA);
        windowClass.hInstance = nullptr;
        windowClass.lpszClassName = L"AfxDialog";
        ::RegisterClassExW(&windowClass);
    });
    return L"AfxDialog";
}
} // namespace

BOOL CreateDialogWindow(CWnd* object, CDialogTemplate& dialogTemplate, HWND parent, HINSTANCE instance,
                        DLGPROC dialogProcedure)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    const bool ownClass = dialogTemplate.m_className.IsEmpty();
    if(ownClass)
    {
        dialogTemplate.m_className.isOrdinal = false;
        dialogTemplate.m_className.text = FrameworkDialogClass();
        // What the object leaves goes to the default dialog procedure.
        *object->GetSuperWndProcAddr() = ::DefDlgProcW;
    }
    CWnd** hook = ownClass ? &state->m_pWndInit : &state->m_pDialogInit;
    CWnd* previous = *hook;
    *hook = object;
    const HWND hwnd = ::CreateDialogIndirectParamW(instance, dialogTemplate.Get(), parent, dialogProcedure, 0);
    *hook = previous;
    return hwnd != nullptr && object->m_hWnd == hwnd ? TRUE : FALSE;
}
} // namespace Afx
} // namespace PixoriaLib
