#include "MagnitudeLevels.h"

#include "DisplayInstructionLevel.h"

namespace PixoriaLib
{
namespace Foundation
{
void DrawMagnitudeRow(const sMagnitudeParameters& p, const unsigned char* row, const long long* columns,
                      long long count, unsigned char* destination)
{
    long long done = 0;
    switch(DisplayInstructionLevel())
    {
    case EDisplayInstructionLevel::AVX2:
        done = DrawMagnitudeBlocksAVX2(p, row, columns, count, destination);
        break;
    case EDisplayInstructionLevel::SSE4:
        done = DrawMagnitudeBlocksSSE4(p, row, columns, count, destination);
        break;
    default:
        break;
    }
    // The rest one at a time; a pixel of the same source column as the one before repeats its level.
    long long previousColumn = -1;
    unsigned char level = 0;
    for(long long i = done; i < count; ++i)
    {
        if(columns[i] != previousColumn)
        {
            level = MagnitudeLevel(p, row + columns[i]);
            previousColumn = columns[i];
        }
        PutGray(destination + 3 * i, level);
    }
}
} // namespace Foundation
} // namespace PixoriaLib
