// Keyboard accelerators: tables of keys that send WM_COMMAND to a window, as frames translate them
// before a key message is dispatched.
#pragma once

#include "PlatformExport.h"
#include "WinMessages.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

struct HACCEL__;
using HACCEL = HACCEL__*;

constexpr BYTE FVIRTKEY = 0x01; // key is a virtual-key code, else a character
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// The number of entries; with a buffer, at most count entries are copied.
int CopyAcceleratorTableW(HACCEL table, ACCEL* entries, int count);
// The RT_ACCELERATOR resource of the module: an array of ACCEL.
HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name);
// A key message that matches an entry becomes WM_COMMAND (the command id in the low word, 1 in the
// high word) sent to the window; TRUE then, and the message is not to be dispatched.
int TranslateAcceleratorW(HWND hwnd, HACCEL table, MSG* message);

PIXORIA_PLATFORM_END_EXPORTS
