// Edges and glyphs drawn with the system colours.
#include "ControlDrawing.h"

#include <algorithm>

namespace PixoriaLib
{
namespace Win
{
namespace
{
// One line of an edge: the top and left sides in one colour, the bottom and right in another.
void DrawEdgeLine(HDC dc, const RECT& rect, UINT sides, int topLeftColor, int bottomRightColor)
{
    HBRUSH topLeft = GetSysColorBrush(topLeftColor);
    HBRUSH bottomRight = GetSysColorBrush(bottomRightColor);
    if((sides & BF_TOP) != 0)
    {
        const RECT line{rect.left, rect.top, rect.right, rect.top + 1};
        FillRect(dc, &line, topLeft);
    }
    if((sides & BF_LEFT) != 0)
    {
        const RECT line{rect.left, rect.top, rect.left + 1, rect.bottom};
        FillRect(dc, &line, topLeft);
    }
    if((sides & BF_BOTTOM) != 0)
    {
        const RECT line{rect.left, rect.bottom - 1, rect.right, rect.bottom};
        FillRect(dc, &line, bottomRight);
    }
    if((sides & BF_RIGHT) != 0)
    {
        const RECT line{rect.right - 1, rect.top, rect.right, rect.bottom};
        FillRect(dc, &line, bottomRight);
    }
}

void ShrinkSides(RECT& rect, UINT sides)
{
    rect.left += (sides & BF_LEFT) != 0 ? 1 : 0;
    rect.top += (sides & BF_TOP) != 0 ? 1 : 0;
    rect.right -= (sides & BF_RIGHT) != 0 ? 1 : 0;
    rect.bottom -= (sides & BF_BOTTOM) != 0 ? 1 : 0;
}

// Draws a filled polygon in one colour with the DC's own pen and brush left as they were.
void FillPolygon(HDC dc, const POINT* points, int count, COLORREF color)
{
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
    const COLORREF oldPenColor = SetDCPenColor(dc, color);
    const COLORREF oldBrushColor = SetDCBrushColor(dc, color);
    Polygon(dc, points, count);
    SetDCPenColor(dc, oldPenColor);
    SetDCBrushColor(dc, oldBrushColor);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}
} // namespace

void DrawArrowGlyph(HDC dc, const RECT& rect, EArrowDirection direction, COLORREF color)
{
    const int size = std::max(2, std::min(rect.right - rect.left, rect.bottom - rect.top) / 4);
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    POINT points[3];
    switch(direction)
    {
    case EArrowDirection::Up:
        points[0] = POINT{cx - size, cy + size / 2};
        points[1] = POINT{cx + size, cy + size / 2};
        points[2] = POINT{cx, cy - size / 2 - 1};
        break;
    case EArrowDirection::Down:
        points[0] = POINT{cx - size, cy - size / 2};
        points[1] = POINT{cx + size, cy - size / 2};
        points[2] = POINT{cx, cy + size / 2 + 1};
        break;
    case EArrowDirection::Left:
        points[0] = POINT{cx + size / 2, cy - size};
        points[1] = POINT{cx + size / 2, cy + size};
        points[2] = POINT{cx - size / 2 - 1, cy};
        break;
    case EArrowDirection::Right:
    default:
        points[0] = POINT{cx - size / 2, cy - size};
        points[1] = POINT{cx - size / 2, cy + size};
        points[2] = POINT{cx + size / 2 + 1, cy};
        break;
    }
    FillPolygon(dc, points, 3, color);
}

void DrawCheckGlyph(HDC dc, const RECT& rect, COLORREF color)
{
    const int size = std::max(4, std::min(rect.right - rect.left, rect.bottom - rect.top) / 2);
    const int left = (rect.left + rect.right - size) / 2;
    const int top = (rect.top + rect.bottom - size) / 2;
    // A thick tick: a short stroke down to the right, then a long one up to the right.
    const POINT points[6] = {POINT{left, top + size / 2},
                             POINT{left + size / 3, top + size - size / 6 - 2},
                             POINT{left + size, top},
                             POINT{left + size, top + 3},
                             POINT{left + size / 3, top + size - size / 6 + 1},
                             POINT{left, top + size / 2 + 3}};
    FillPolygon(dc, points, 6, color);
}

void DrawBulletGlyph(HDC dc, const RECT& rect, COLORREF color)
{
    const int size = std::max(3, std::min(rect.right - rect.left, rect.bottom - rect.top) / 3);
    const int left = (rect.left + rect.right - size) / 2;
    const int top = (rect.top + rect.bottom - size) / 2;
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(DC_BRUSH));
    const COLORREF oldPenColor = SetDCPenColor(dc, color);
    const COLORREF oldBrushColor = SetDCBrushColor(dc, color);
    Ellipse(dc, left, top, left + size, top + size);
    SetDCPenColor(dc, oldPenColor);
    SetDCBrushColor(dc, oldBrushColor);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}
} // namespace Win
} // namespace PixoriaLib

using namespace PixoriaLib::Win;

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags)
{
    if(dc == nullptr || rect == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT inner = *rect;
    const UINT sides = flags & BF_RECT;
    if((flags & (BF_FLAT | BF_MONO)) != 0)
    {
        const int color = (flags & BF_MONO) != 0 ? COLOR_WINDOWFRAME : COLOR_3DSHADOW;
        if((edge & BDR_OUTER) != 0)
        {
            DrawEdgeLine(dc, inner, sides, color, color);
            ShrinkSides(inner, sides);
        }
        if((edge & BDR_INNER) != 0)
        {
            DrawEdgeLine(dc, inner, sides, (flags & BF_MONO) != 0 ? COLOR_WINDOW : COLOR_3DFACE,
                         (flags & BF_MONO) != 0 ? COLOR_WINDOW : COLOR_3DFACE);
            ShrinkSides(inner, sides);
        }
    }
    else
    {
        if((edge & BDR_RAISEDOUTER) != 0)
        {
            DrawEdgeLine(dc, inner, sides, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
            ShrinkSides(inner, sides);
        }
        else if((edge & BDR_SUNKENOUTER) != 0)
        {
            DrawEdgeLine(dc, inner, sides, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
            ShrinkSides(inner, sides);
        }
        if((edge & BDR_RAISEDINNER) != 0)
        {
            DrawEdgeLine(dc, inner, sides, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
            ShrinkSides(inner, sides);
        }
        else if((edge & BDR_SUNKENINNER) != 0)
        {
            DrawEdgeLine(dc, inner, sides, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
            ShrinkSides(inner, sides);
        }
    }
    if((flags & BF_MIDDLE) != 0 && inner.right > inner.left && inner.bottom > inner.top)
    {
        FillRect(dc, &inner, GetSysColorBrush((flags & BF_MONO) != 0 ? COLOR_WINDOW : COLOR_3DFACE));
    }
    if((flags & BF_ADJUST) != 0)
    {
        *rect = inner;
    }
    return TRUE;
}
