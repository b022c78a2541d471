#include "TemporaryObjects.h"

#include "CDC.h"
#include "CGdiObject.h"
#include "CImageList.h"
#include "CMenu.h"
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
    CImageList::DeleteTempMap();
    CMenu::DeleteTempMap();
}
} // namespace Afx
} // namespace PixoriaLib
