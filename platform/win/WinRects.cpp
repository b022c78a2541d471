#include "WinRects.h"

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom)
{
    if(rect == nullptr)
    {
        return FALSE;
    }
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL CopyRect(RECT* destination, const RECT* source)
{
    if(destination == nullptr || source == nullptr)
    {
        return FALSE;
    }
    *destination = *source;
    return TRUE;
}

BOOL InflateRect(RECT* rect, int dx, int dy)
{
    if(rect == nullptr)
    {
        return FALSE;
    }
    rect->left -= dx;
    rect->top -= dy;
    rect->right += dx;
    rect->bottom += dy;
    return TRUE;
}

BOOL OffsetRect(RECT* rect, int dx, int dy)
{
    if(rect == nullptr)
    {
        return FALSE;
    }
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rect)
{
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    return rect != nullptr && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

BOOL EqualRect(const RECT* first, const RECT* second)
{
    return first != nullptr && second != nullptr && first->left == second->left && first->top == second->top &&
           first->right == second->right && first->bottom == second->bottom;
}

BOOL IntersectRect(RECT* result, const RECT* first, const RECT* second)
{
    if(result == nullptr || first == nullptr || second == nullptr)
    {
        return FALSE;
    }
    RECT overlap{first->left > second->left ? first->left : second->left,
                 first->top > second->top ? first->top : second->top,
                 first->right < second->right ? first->right : second->right,
                 first->bottom < second->bottom ? first->bottom : second->bottom};
    if(IsRectEmpty(&overlap))
    {
        *result = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *result = overlap;
    return TRUE;
}

BOOL UnionRect(RECT* result, const RECT* first, const RECT* second)
{
    if(result == nullptr || first == nullptr || second == nullptr)
    {
        return FALSE;
    }
    const bool firstEmpty = IsRectEmpty(first);
    const bool secondEmpty = IsRectEmpty(second);
    if(firstEmpty && secondEmpty)
    {
        *result = RECT{0, 0, 0, 0};
        return FALSE;
    }
    if(firstEmpty)
    {
        *result = *second;
        return TRUE;
    }
    if(secondEmpty)
    {
        *result = *first;
        return TRUE;
    }
    *result = RECT{first->left < second->left ? first->left : second->left,
                   first->top < second->top ? first->top : second->top,
                   first->right > second->right ? first->right : second->right,
                   first->bottom > second->bottom ? first->bottom : second->bottom};
    return TRUE;
}

BOOL SubtractRect(RECT* result, const RECT* first, const RECT* second)
{
    if(result == nullptr || first == nullptr || second == nullptr)
    {
        return FALSE;
    }
    RECT remainder = *first;
    RECT overlap;
    if(IntersectRect(&overlap, first, second))
    {
        const bool fullWidth = overlap.left == first->left && overlap.right == first->right;
        const bool fullHeight = overlap.top == first->top && overlap.bottom == first->bottom;
        if(fullWidth && fullHeight)
        {
            *result = RECT{0, 0, 0, 0};
            return FALSE;
        }
        if(fullWidth && overlap.top == first->top)
        {
            remainder.top = overlap.bottom;
        }
        else if(fullWidth && overlap.bottom == first->bottom)
        {
            remainder.bottom = overlap.top;
        }
        else if(fullHeight && overlap.left == first->left)
        {
            remainder.left = overlap.right;
        }
        else if(fullHeight && overlap.right == first->right)
        {
            remainder.right = overlap.left;
        }
    }
    *result = remainder;
    return IsRectEmpty(result) ? FALSE : TRUE;
}
