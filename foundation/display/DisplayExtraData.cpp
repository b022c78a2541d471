// The transform and point-image blocks of a page as the display reads them.
#include "DisplayPage.h"

namespace PixoriaLib
{
namespace Foundation
{
sDisplayExtraData ReadDisplayExtraData(const Base::CQVImagePage& page)
{
    // The library has no block classes of the transform and point-image kinds yet, so no page can
    // carry one: a block of those type numbers that is not an object of the kind's class is ignored.
    (void)page;
    return sDisplayExtraData();
}
} // namespace Foundation
} // namespace PixoriaLib
