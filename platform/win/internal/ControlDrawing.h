// Small pictures the layer draws in its own parts (scroll bars, menus, buttons, message boxes):
// arrows, check marks, bullets and the message box icons, in the colour given.
#pragma once

#include "WinApi.h"

namespace PixoriaLib
{
namespace Win
{
enum class EArrowDirection
{
    Left,
    Up,
    Right,
    Down
};

// A filled triangle centred in rect, pointing in the direction given.
void DrawArrowGlyph(HDC dc, const RECT& rect, EArrowDirection direction, COLORREF color);
// A check mark centred in rect.
void DrawCheckGlyph(HDC dc, const RECT& rect, COLORREF color);
// A filled dot centred in rect (the mark of a radio item).
void DrawBulletGlyph(HDC dc, const RECT& rect, COLORREF color);
} // namespace Win
} // namespace PixoriaLib
