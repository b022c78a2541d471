// Key symbols and evdev key codes to virtual-key codes and scan codes.
#include <xkbcommon/xkbcommon-keysyms.h>

#include "CX11Display.h"
#include "IDisplayBackend.h"
#include "WinKeys.h"

namespace PixoriaLib
{
namespace Backend
{
namespace X11
{
int VirtualKeyOfKeySym(std::uint32_t sym)
{
    if(sym >= XKB_KEY_a && sym <= XKB_KEY_z)
    {
        return static_cast<int>('A' + (sym - XKB_KEY_a));
    }
    if(sym >= XKB_KEY_A && sym <= XKB_KEY_Z)
    {
        return static_cast<int>(sym);
    }
    if(sym >= XKB_KEY_0 && sym <= XKB_KEY_9)
    {
        return static_cast<int>(sym);
    }
    if(sym >= XKB_KEY_F1 && sym <= XKB_KEY_F24)
    {
        return VK_F1 + static_cast<int>(sym - XKB_KEY_F1);
    }
    if(sym >= XKB_KEY_KP_0 && sym <= XKB_KEY_KP_9)
    {
        return VK_NUMPAD0 + static_cast<int>(sym - XKB_KEY_KP_0);
    }
    switch(sym)
    {
    case XKB_KEY_BackSpace:
        return VK_BACK;
    case XKB_KEY_Tab:
    case XKB_KEY_ISO_Left_Tab:
        return VK_TAB;
    case XKB_KEY_Clear:
    case XKB_KEY_KP_Begin:
        return VK_CLEAR;
    case XKB_KEY_Return:
    case XKB_KEY_KP_Enter:
        return VK_RETURN;
    case XKB_KEY_Shift_L:
        return VK_LSHIFT;
    case XKB_KEY_Shift_R:
        return VK_RSHIFT;
    case XKB_KEY_Control_L:
        return VK_LCONTROL;
    case XKB_KEY_Control_R:
        return VK_RCONTROL;
    case XKB_KEY_Alt_L:
    case XKB_KEY_Meta_L:
        return VK_LMENU;
    case XKB_KEY_Alt_R:
    case XKB_KEY_Meta_R:
    case XKB_KEY_ISO_Level3_Shift:
    case XKB_KEY_Mode_switch:
        return VK_RMENU;
    case XKB_KEY_Pause:
    case XKB_KEY_Break:
        return VK_PAUSE;
    case XKB_KEY_Caps_Lock:
        return VK_CAPITAL;
    case XKB_KEY_Escape:
        return VK_ESCAPE;
    case XKB_KEY_space:
    case XKB_KEY_KP_Space:
        return VK_SPACE;
    case XKB_KEY_Prior:
    case XKB_KEY_KP_Prior:
        return VK_PRIOR;
    case XKB_KEY_Next:
    case XKB_KEY_KP_Next:
        return VK_NEXT;
    case XKB_KEY_End:
    case XKB_KEY_KP_End:
        return VK_END;
    case XKB_KEY_Home:
    case XKB_KEY_KP_Home:
        return VK_HOME;
    case XKB_KEY_Left:
    case XKB_KEY_KP_Left:
        return VK_LEFT;
    case XKB_KEY_Up:
    case XKB_KEY_KP_Up:
        return VK_UP;
    case XKB_KEY_Right:
    case XKB_KEY_KP_Right:
        return VK_RIGHT;
    case XKB_KEY_Down:
    case XKB_KEY_KP_Down:
        return VK_DOWN;
    case XKB_KEY_Select:
        return VK_SELECT;
    case XKB_KEY_Print:
        return VK_SNAPSHOT;
    case XKB_KEY_Execute:
        return VK_EXECUTE;
    case XKB_KEY_Insert:
    case XKB_KEY_KP_Insert:
        return VK_INSERT;
    case XKB_KEY_Delete:
    case XKB_KEY_KP_Delete:
        return VK_DELETE;
    case XKB_KEY_Help:
        return VK_HELP;
    case XKB_KEY_Super_L:
        return VK_LWIN;
    case XKB_KEY_Super_R:
        return VK_RWIN;
    case XKB_KEY_Menu:
        return VK_APPS;
    case XKB_KEY_KP_Multiply:
        return VK_MULTIPLY;
    case XKB_KEY_KP_Add:
        return VK_ADD;
    case XKB_KEY_KP_Separator:
        return VK_SEPARATOR;
    case XKB_KEY_KP_Subtract:
        return VK_SUBTRACT;
    case XKB_KEY_KP_Decimal:
        return VK_DECIMAL;
    case XKB_KEY_KP_Divide:
        return VK_DIVIDE;
    case XKB_KEY_Num_Lock:
        return VK_NUMLOCK;
    case XKB_KEY_Scroll_Lock:
        return VK_SCROLL;
    case XKB_KEY_semicolon:
    case XKB_KEY_colon:
        return VK_OEM_1;
    case XKB_KEY_equal:
    case XKB_KEY_plus:
        return VK_OEM_PLUS;
    case XKB_KEY_comma:
    case XKB_KEY_less:
        return VK_OEM_COMMA;
    case XKB_KEY_minus:
    case XKB_KEY_underscore:
        return VK_OEM_MINUS;
    case XKB_KEY_period:
    case XKB_KEY_greater:
        return VK_OEM_PERIOD;
    case XKB_KEY_slash:
    case XKB_KEY_question:
        return VK_OEM_2;
    case XKB_KEY_grave:
    case XKB_KEY_asciitilde:
        return VK_OEM_3;
    case XKB_KEY_bracketleft:
    case XKB_KEY_braceleft:
        return VK_OEM_4;
    case XKB_KEY_backslash:
    case XKB_KEY_bar:
        return VK_OEM_5;
    case XKB_KEY_bracketright:
    case XKB_KEY_braceright:
        return VK_OEM_6;
    case XKB_KEY_apostrophe:
    case XKB_KEY_quotedbl:
        return VK_OEM_7;
    default:
        return 0;
    }
}

int VirtualKeyOfEvdevCode(std::uint32_t code)
{
    // The main block of a US keyboard, by evdev code (KEY_1 = 2 ... KEY_SLASH = 53).
    static const int main[] = {
        0,        VK_ESCAPE, '1',         '2',          '3',         '4',      '5',          '6',           '7',
        '8',      '9',       '0',         VK_OEM_MINUS, VK_OEM_PLUS, VK_BACK,  VK_TAB,       'Q',           'W',
        'E',      'R',       'T',         'Y',          'U',         'I',      'O',          'P',           VK_OEM_4,
        VK_OEM_6, VK_RETURN, VK_LCONTROL, 'A',          'S',         'D',      'F',          'G',           'H',
        'J',      'K',       'L',         VK_OEM_1,     VK_OEM_7,    VK_OEM_3, VK_LSHIFT,    VK_OEM_5,      'Z',
        'X',      'C',       'V',         'B',          'N',         'M',      VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2};
    if(code < sizeof(main) / sizeof(main[0]))
    {
        return main[code];
    }
    if(code == 86)
    {
        return VK_OEM_102;
    }
    return 0;
}

bool IsExtendedEvdevCode(std::uint32_t code)
{
    switch(code)
    {
    case 96:  // keypad Enter
    case 97:  // right Ctrl
    case 98:  // keypad /
    case 99:  // Print Screen
    case 100: // right Alt
    case 102: // Home
    case 103: // Up
    case 104: // Page Up
    case 105: // Left
    case 106: // Right
    case 107: // End
    case 108: // Down
    case 109: // Page Down
    case 110: // Insert
    case 111: // Delete
    case 125: // left Windows key
    case 126: // right Windows key
    case 127: // Menu
        return true;
    default:
        return false;
    }
}

UINT ScanCodeOfEvdevCode(std::uint32_t code, int virtualKey)
{
    // Below 89 the evdev codes are the keyboard's own (set 1) scan codes.
    if(code > 0 && code < 89)
    {
        return code;
    }
    switch(code)
    {
    case 96:
        return 0x1C;
    case 97:
        return 0x1D;
    case 98:
        return 0x35;
    case 99:
        return 0x37;
    case 100:
        return 0x38;
    case 125:
        return 0x5B;
    case 126:
        return 0x5C;
    case 127:
        return 0x5D;
    default:
        return Win::DefaultScanCode(virtualKey);
    }
}
} // namespace X11
} // namespace Backend
} // namespace PixoriaLib
