#include "ColorSequenceOrder.h"

namespace PixoriaLib
{
namespace Foundation
{
bool ColorSequenceFitsChannels(int sequence, int channels)
{
    using namespace ColorSequenceValue;
    if(sequence == None)
        return true;
    switch(sequence)
    {
    case BGRA:
    case RGBA:
    case ABGR:
    case ARGB:
    case CMYK:
    case KYMC:
        return channels == 4;
    default:
        return sequence >= 0 && sequence <= Ok_hCL && channels == 3;
    }
}

void ApplyColorSequenceOrder(int sequence, int* order)
{
    using namespace ColorSequenceValue;
    switch(sequence)
    {
    case RGB:
    case VSH:
    case baL:
    case ISH:
    case LSH:
    case hCL:
    case Ok_baL:
    case Ok_hCL:
        order[0] = 2;
        order[1] = 1;
        order[2] = 0;
        break;
    case RGBA:
        order[0] = 2;
        order[1] = 1;
        order[2] = 0;
        order[3] = 3;
        break;
    case ABGR:
        order[0] = 1;
        order[1] = 2;
        order[2] = 3;
        order[3] = 0;
        break;
    case ARGB:
    case KYMC:
        order[0] = 3;
        order[1] = 2;
        order[2] = 1;
        order[3] = 0;
        break;
    default:
        break;
    }
}

bool IsDisplayColorSequence(const sDisplayPage& page)
{
    return page.hasColorBlock && ColorSequenceFitsChannels(page.colorSequence, page.channels);
}

sDisplayColorOrder GetDisplayColorOrder(const sDisplayPage& page)
{
    sDisplayColorOrder result;
    if(IsDisplayColorSequence(page))
    {
        result.sequence = page.colorSequence;
        ApplyColorSequenceOrder(page.colorSequence, result.order);
    }
    return result;
}
} // namespace Foundation
} // namespace PixoriaLib
