// Rectangle and point helpers. A rectangle covers [left, right) x [top, bottom); it is empty when
// right <= left or bottom <= top.
#pragma once

#include "PlatformExport.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL CopyRect(RECT* destination, const RECT* source);
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL EqualRect(const RECT* first, const RECT* second);
// FALSE and an empty result when the rectangles do not overlap.
BOOL IntersectRect(RECT* result, const RECT* first, const RECT* second);
// The bounding rectangle; empty inputs are ignored.
BOOL UnionRect(RECT* result, const RECT* first, const RECT* second);
// first minus second when that leaves a rectangle, else first.
BOOL SubtractRect(RECT* result, const RECT* first, const RECT* second);

PIXORIA_PLATFORM_END_EXPORTS
