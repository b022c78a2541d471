// Which stored channel plays which colour role.
#include "CQVImageDecoder.h"

#include "ThumbnailExtraDataColor.h"

#include <new>

namespace VantoriumThumbnail
{
namespace
{
// The channel count a colour sequence fits: 0 for none, -1 for any.
int ChannelsOfSequence(std::int32_t sequence)
{
    switch(sequence)
    {
    case EColorSequence_Default:
        return -1;
    case EColorSequence_BGR:
    case EColorSequence_RGB:
    case EColorSequence_YCbCr:
    case EColorSequence_YCbCr2:
    case EColorSequence_YCbCr3:
    case EColorSequence_HSV:
    case EColorSequence_VSH:
        return 3;
    case EColorSequence_BGRA:
    case EColorSequence_RGBA:
    case EColorSequence_ABGR:
    case EColorSequence_ARGB:
    case EColorSequence_CMYK:
    case EColorSequence_KYMC:
        return 4;
    default:
        return 0;
    }
}

CQVImageExtraDataColor* FindColorObject(const std::vector<CQVImageExtraDataBase*>& list)
{
    for(CQVImageExtraDataBase* object : list)
        if(object && object->GetExtraDataType() == EImageExtraDataType_Color)
            return dynamic_cast<CQVImageExtraDataColor*>(object);
    return nullptr;
}
} // namespace

bool CQVImageDecoder::DoesColorSequence()
{
    const CQVImageExtraDataColor* color = FindColorObject(m_ExtraData);
    if(!color)
        return false;
    const int channels = ChannelsOfSequence(color->GetColorSequence());
    return channels == -1 || (channels != 0 && channels == m_Channels);
}

void CQVImageDecoder::GetColorSequenceInfo(sColorSequenceInfo& info)
{
    info.m_ChannelCount = m_Channels;
    if(m_Channels > 0)
    {
        info.m_ChannelIndex.reset(new (std::nothrow) std::int32_t[10]());
        if(info.m_ChannelIndex)
            for(int k = 0; k < m_Channels && k < 10; ++k)
                info.m_ChannelIndex[k] = k;
    }
    if(!DoesColorSequence())
        return;
    info.m_ColorSequence = FindColorObject(m_ExtraData)->GetColorSequence();
    std::int32_t* table = info.m_ChannelIndex.get();
    if(!table)
        return;
    auto set = [table](std::initializer_list<std::int32_t> entries) {
        int k = 0;
        for(std::int32_t entry : entries)
            table[k++] = entry;
    };
    switch(info.m_ColorSequence)
    {
    case EColorSequence_RGB:
    case EColorSequence_VSH:
        set({2, 1, 0});
        break;
    case EColorSequence_RGBA:
        set({2, 1, 0, 3});
        break;
    case EColorSequence_ABGR:
        set({1, 2, 3, 0});
        break;
    case EColorSequence_ARGB:
    case EColorSequence_KYMC:
        set({3, 2, 1, 0});
        break;
    default:
        break;
    }
}
} // namespace VantoriumThumbnail
