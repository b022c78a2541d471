// Menus from templates: RT_MENU resources and templates in memory in the platform's layouts (the
// plain one, MENUITEMTEMPLATEHEADER, and the extended one, version 1), and CMenuTemplate, which
// builds a template in code for a program's resources.
//
//   static CMenuTemplate g_menu = CMenuTemplate()
//       .Popup(L"&File").Item(ID_FILE_NEW, L"&New\tCtrl+N").Separator().Item(ID_APP_EXIT, L"E&xit").End()
//       .Popup(L"&View").Item(ID_VIEW_STATUS_BAR, L"&Status Bar").End();
//   AFX_RESOURCE resource{RT_MENU, MAKEINTRESOURCEW(IDR_MAINFRAME), g_menu.Get(), g_menu.GetSize()};
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlatformExport.h"
#include "WinApi.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

// The end of a level in a plain menu template (the last item of a menu or submenu).
constexpr WORD MF_END = 0x0080;

struct MENUITEMTEMPLATEHEADER
{
    WORD versionNumber;
    WORD offset;
};

// A menu bar (CreateMenu) with the template's items; null for data that is not a menu template.
HMENU LoadMenuIndirectW(const void* menuTemplate);
// The RT_MENU resource of the module.
HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name);

class CMenuTemplate
{
public:
    // Opens a submenu: the items that follow, up to End, are its items.
    CMenuTemplate& Popup(LPCWSTR text, UINT flags = MF_STRING);
    CMenuTemplate& Item(UINT id, LPCWSTR text, UINT flags = MF_STRING);
    CMenuTemplate& Separator();
    // Closes the submenu opened last.
    CMenuTemplate& End();

    // The template in the plain layout, valid until the object changes or goes; its size in bytes.
    const void* Get();
    DWORD GetSize() const { return static_cast<DWORD>(m_data.size() * sizeof(WORD)); }

private:
    struct SEntry
    {
        UINT flags = 0;
        UINT id = 0;
        std::wstring text;
        std::vector<SEntry> items; // of a submenu
    };
    void Write(const std::vector<SEntry>& items);

    std::vector<SEntry> m_items;
    std::vector<std::vector<SEntry>*> m_open; // the submenus being filled, innermost last
    std::vector<WORD> m_data;
};

PIXORIA_PLATFORM_END_EXPORTS
