// Reading a dialog template in the platform's layout (DLGTEMPLATE or DLGTEMPLATEEX) into a plain
// description of the dialog and its items.
#pragma once

#include <string>
#include <vector>

#include "WinApi.h"

namespace PixoriaLib
{
namespace Win
{
// A menu, class or title field: none, an ordinal, or text.
struct STemplateName
{
    bool present = false;
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::wstring text;
};

struct SDialogItemTemplate
{
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT units{0, 0, 0, 0}; // dialog units
    DWORD id = 0;
    STemplateName className;
    STemplateName title;
    // The creation data as the template holds it (its size word first), null when there is none.
    const void* creationData = nullptr;
};

struct SDialogTemplate
{
    bool extended = false;
    DWORD helpId = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    POINT position{0, 0}; // dialog units; x of 0x8000 (CW_USEDEFAULT) asks for a default place
    SIZE size{0, 0};
    STemplateName menu;
    STemplateName className;
    std::wstring title;
    bool hasFont = false;
    WORD pointSize = 0;
    WORD weight = FW_NORMAL;
    bool italic = false;
    BYTE charSet = DEFAULT_CHARSET;
    std::wstring face;
    std::vector<SDialogItemTemplate> items;
};

// False when the template is null or says it is extended with another version.
bool ReadDialogTemplate(LPCDLGTEMPLATEW data, SDialogTemplate& result);
} // namespace Win
} // namespace PixoriaLib
