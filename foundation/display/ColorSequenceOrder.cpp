#include "ColorSequenceOrder.h"

#include "CQVImageExtraDataColor.h"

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

bool ReadDisplayColorSequence(const Base::CQVImagePage& page, int& sequence)
{
    const auto* color =
        dynamic_cast<const Base::CQVImageExtraDataColor*>(page.GetExtraData(Base::EImageExtraDataType_Color, 0));
    if(!color)
        return false;
    sequence = color->GetColorSequence();
    return ColorSequenceFitsChannels(sequence, page.GetChannels());
}

bool IsDisplayColorSequence(const Base::CQVImagePage& page)
{
    int sequence = 0;
    return ReadDisplayColorSequence(page, sequence);
}

sDisplayColorOrder GetDisplayColorOrder(const Base::CQVImagePage& page)
{
    sDisplayColorOrder result;
    int sequence = 0;
    if(ReadDisplayColorSequence(page, sequence))
    {
        result.sequence = sequence;
        ApplyColorSequenceOrder(sequence, result.order);
    }
    return result;
}
} // namespace Foundation
} // namespace PixoriaLib
