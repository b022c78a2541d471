#include "TemporaryObjects.h"

#include "CDC.h"
#include "CGdiObject.h"
#include "CWnd.h"

namespace PixoriaLib
{
namespace Afx
{
void DeleteTemporaryObjects()
{
    CWnd::DeleteTempMap();
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
}
} // namespace Afx
} // namespace PixoriaLib
