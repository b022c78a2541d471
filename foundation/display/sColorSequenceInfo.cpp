#include "sColorSequenceInfo.h"

#include <cstring>

namespace PixoriaLib
{
namespace Foundation
{
namespace
{
constexpr int OrderEntries = 10;

bool IsOneOf(Base::EColorSequence sequence, Base::EColorSequence first, Base::EColorSequence second)
{
    return sequence == first || sequence == second;
}
} // namespace

sColorSequenceInfo::sColorSequenceInfo()
    : i32Channels(0), eColorSequence(Base::EColorSequence_BGR), pi32ChannelOrder(nullptr)
{
}

sColorSequenceInfo::sColorSequenceInfo(const sColorSequenceInfo& other)
    : i32Channels(other.i32Channels), eColorSequence(other.eColorSequence), pi32ChannelOrder(nullptr)
{
    if(other.pi32ChannelOrder)
    {
        pi32ChannelOrder = new int[OrderEntries];
        std::memcpy(pi32ChannelOrder, other.pi32ChannelOrder, sizeof(int) * OrderEntries);
    }
}

sColorSequenceInfo& sColorSequenceInfo::operator=(const sColorSequenceInfo& other)
{
    if(this != &other)
    {
        sColorSequenceInfo copy(other);
        i32Channels = copy.i32Channels;
        eColorSequence = copy.eColorSequence;
        int* order = pi32ChannelOrder;
        pi32ChannelOrder = copy.pi32ChannelOrder;
        copy.pi32ChannelOrder = order;
    }
    return *this;
}

sColorSequenceInfo::~sColorSequenceInfo()
{
    delete[] pi32ChannelOrder;
}

void sColorSequenceInfo::Assign(int count)
{
    i32Channels = count;
    if(count <= 0)
        return;
    delete[] pi32ChannelOrder;
    pi32ChannelOrder = new int[OrderEntries]();
    for(int k = 0; k < count && k < OrderEntries; ++k)
        pi32ChannelOrder[k] = k;
}

bool sColorSequenceInfo::IsRGB() const
{
    if(eColorSequence == Base::EColorSequence_Default)
        return i32Channels == 3 || i32Channels == 4;
    return eColorSequence >= Base::EColorSequence_BGR && eColorSequence <= Base::EColorSequence_ARGB;
}

bool sColorSequenceInfo::IsYCbCr() const
{
    return eColorSequence == Base::EColorSequence_YCbCr444;
}

bool sColorSequenceInfo::IsCMYK() const
{
    return IsOneOf(eColorSequence, Base::EColorSequence_CMYK, Base::EColorSequence_KYMC);
}

bool sColorSequenceInfo::IsHSV() const
{
    return IsOneOf(eColorSequence, Base::EColorSequence_HSV, Base::EColorSequence_VSH);
}

bool sColorSequenceInfo::IsLab() const
{
    return IsOneOf(eColorSequence, Base::EColorSequence_Lab, Base::EColorSequence_baL);
}

bool sColorSequenceInfo::IsHSI() const
{
    return IsOneOf(eColorSequence, Base::EColorSequence_HSI, Base::EColorSequence_ISH);
}

bool sColorSequenceInfo::IsHSL() const
{
    return IsOneOf(eColorSequence, Base::EColorSequence_HSL, Base::EColorSequence_LSH);
}

bool sColorSequenceInfo::IsLCh() const
{
    return IsOneOf(eColorSequence, Base::EColorSequence_LCh, Base::EColorSequence_hCL);
}

bool sColorSequenceInfo::IsOk_Lab() const
{
    return IsOneOf(eColorSequence, Base::EColorSequence_Ok_Lab, Base::EColorSequence_Ok_baL);
}

bool sColorSequenceInfo::IsOk_LCh() const
{
    return IsOneOf(eColorSequence, Base::EColorSequence_Ok_LCh, Base::EColorSequence_Ok_hCL);
}
} // namespace Foundation
} // namespace PixoriaLib
