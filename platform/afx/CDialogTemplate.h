// A dialog template in code: read from the platform's layout (DLGTEMPLATE or DLGTEMPLATEEX data, from
// a resource or memory), built item by item, changed, and written back in the extended layout for
// CreateDialogIndirectParamW. Sizes and places are dialog units.
//
//   CDialogTemplate dialog(L"Settings", DS_MODALFRAME | WS_CAPTION | WS_SYSMENU | WS_POPUP, CRect(0, 0, 180, 90));
//   dialog.AddItem(CDialogTemplate::Button, BS_DEFPUSHBUTTON | WS_TABSTOP, CRect(70, 70, 120, 84), IDOK, L"OK");
//   CDialog settings;
//   settings.InitModalIndirect(dialog.Get());
#pragma once

#include <string>
#include <vector>

#include "CRect.h"
#include "PlatformExport.h"
#include "WinApi.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CDialogTemplate
{
public:
    // Ordinals of the standard control classes in templates.
    enum EClass : WORD
    {
        Button = 0x0080,
        Edit = 0x0081,
        Static = 0x0082,
        ListBox = 0x0083,
        ScrollBar = 0x0084,
        ComboBox = 0x0085
    };

    // A menu, class or title field: none, an ordinal, or a text.
    struct SName
    {
        bool isOrdinal = false;
        WORD ordinal = 0;
        std::wstring text;
        bool IsEmpty() const { return !isOrdinal && text.empty(); }
    };

    struct SItem
    {
        DWORD helpId = 0;
        DWORD style = 0;
        DWORD exStyle = 0;
        CRect units;
        DWORD id = 0;
        SName className;
        SName title;
        std::vector<BYTE> creationData;
    };

    CDialogTemplate() = default;
    // A dialog with the system's dialog font (DS_SETFONT is added).
    CDialogTemplate(LPCWSTR title, DWORD style, const RECT& units, WORD pointSize = 8, LPCWSTR face = L"MS Shell Dlg");

    // Reads a template; FALSE (and the template left empty) for data that is not one.
    BOOL SetTemplate(LPCDLGTEMPLATEW data);
    // Reads the RT_DIALOG resource of that name from the module that has it.
    BOOL Load(LPCWSTR resourceName);

    // Adds an item of a standard class; WS_CHILD and WS_VISIBLE are added to its style.
    SItem& AddItem(EClass control, DWORD style, const RECT& units, DWORD id, LPCWSTR title);
    // An item of a registered class.
    SItem& AddItem(LPCWSTR className, DWORD style, const RECT& units, DWORD id, LPCWSTR title);
    void SetFont(LPCWSTR face, WORD pointSize);

    // The template in the extended layout, valid until the object changes or goes.
    LPCDLGTEMPLATEW Get();
    // The size in bytes of what Get gave last (a multiple of four).
    DWORD GetSize() const { return static_cast<DWORD>(m_data.size() * sizeof(DWORD)); }

    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    DWORD m_helpId = 0;
    CRect m_units;
    SName m_menu;
    SName m_className;
    std::wstring m_title;
    bool m_hasFont = false;
    WORD m_pointSize = 0;
    WORD m_weight = FW_NORMAL;
    BYTE m_italic = 0;
    BYTE m_charSet = DEFAULT_CHARSET;
    std::wstring m_face;
    std::vector<SItem> m_items;

private:
    SItem& AddItem(const SName& className, DWORD style, const RECT& units, DWORD id, LPCWSTR title);

    std::vector<DWORD> m_data; // DWORD-aligned, as the layout asks
};

PIXORIA_PLATFORM_END_EXPORTS
