// The handle map of drawing objects and of device contexts.
#pragma once

#include "CDC.h"
#include "CGdiObject.h"
#include "CHandleMap.h"

namespace PixoriaLib
{
namespace Afx
{
CHandleMap<HGDIOBJ, CGdiObject>& GdiObjectHandleMap();
CHandleMap<HDC, CDC>& DeviceContextHandleMap();
} // namespace Afx
} // namespace PixoriaLib
