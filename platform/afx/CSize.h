// An extent (cx, cy), usable wherever a SIZE is.
#pragma once

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CSize : public SIZE
{
public:
    CSize() : SIZE{0, 0} {}
    CSize(int width, int height) : SIZE{width, height} {}
    CSize(SIZE size) : SIZE(size) {}
    CSize(POINT point) : SIZE{point.x, point.y} {}
    // Width in the low, height in the high 16 bits.
    explicit CSize(DWORD packed) : SIZE{static_cast<SHORT>(LOWORD(packed)), static_cast<SHORT>(HIWORD(packed))} {}

    bool operator==(SIZE other) const { return cx == other.cx && cy == other.cy; }
    bool operator!=(SIZE other) const { return !(*this == other); }
    void operator+=(SIZE other)
    {
        cx += other.cx;
        cy += other.cy;
    }
    void operator-=(SIZE other)
    {
        cx -= other.cx;
        cy -= other.cy;
    }
    void SetSize(int width, int height)
    {
        cx = width;
        cy = height;
    }
    CSize operator+(SIZE other) const { return CSize(cx + other.cx, cy + other.cy); }
    CSize operator-(SIZE other) const { return CSize(cx - other.cx, cy - other.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};

PIXORIA_PLATFORM_END_EXPORTS
