#include "ColorSequenceSupport.h"

#include "DisplayRowCopy.h"
#include "NearestDrawing.h"

namespace PixoriaLib
{
namespace Foundation
{
void DrawInterleavedColorBytes(const Base::CQVImagePage& page, const sDisplayView& view, const sSamplingTables& tables,
                               const sDisplayColorOrder& colorOrder, bool signedSamples, bool bgrOrder)
{
    const unsigned char flip = signedSamples ? 0x80 : 0x00;
    const int byte0 = bgrOrder ? colorOrder.order[0] : colorOrder.order[2];
    const int byte1 = colorOrder.order[1];
    const int byte2 = bgrOrder ? colorOrder.order[2] : colorOrder.order[0];
    const bool contiguous = view.scaleX == 1.0 && page.GetPixelSizeByte() == 3 && flip == 0 && byte1 == 1 &&
                            ((byte0 == 0 && byte2 == 2) || (byte0 == 2 && byte2 == 0));
    // The columns are the same on every row.
    const long long wide =
        WideReadableCount(tables.sourceColumn.get(), tables.Columns(), page.GetWidth() * page.GetPixelSizeByte());
    DrawNearestRows(
        page, view, tables,
        [=](const unsigned char* row, const long long* columns, long long count, unsigned char* destination) {
            if(contiguous)
                CopyColorBytes(row + columns[0], count, byte0 == 2, destination);
            else
                GatherColorBytes(row, columns, count, byte0, byte1, byte2, flip, wide, destination);
        });
}
} // namespace Foundation
} // namespace PixoriaLib
