#include "CPen.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen(int style, int width, COLORREF color)
{
    CreatePen(style, width, color);
}

CPen* CPen::FromHandle(HPEN pen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(pen));
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    return Attach(::CreatePen(style, width, color));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* pen)
{
    return Attach(::CreatePenIndirect(pen));
}

int CPen::GetLogPen(LOGPEN* pen) const
{
    return GetObject(static_cast<int>(sizeof(LOGPEN)), pen);
}
