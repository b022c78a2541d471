#include "CQVImageCodecList.h"

#include <new>
#include <typeinfo>

#include "CQVImageCodecBMP.h"
#include "CQVImageCodecJPEG.h"
#include "CQVImageCodecPNG.h"
#include "CQVImageCodecQVIF.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageCodecVideo.h"

namespace PixoriaLib
{
namespace Base
{
CQVImageCodecList::CQVImageCodecList()
{
    m_list = new (std::nothrow) std::vector<CQVImageCodecBase*>();
    if(!m_list)
        return;
    try
    {
        m_list->assign(6, nullptr);
    }
    catch(const std::bad_alloc&)
    {
        delete m_list;
        m_list = nullptr;
        return;
    }
    (*m_list)[0] = new (std::nothrow) CQVImageCodecBMP();
    (*m_list)[1] = new (std::nothrow) CQVImageCodecJPEG();
    (*m_list)[2] = new (std::nothrow) CQVImageCodecTIFF();
    (*m_list)[3] = new (std::nothrow) CQVImageCodecPNG();
    (*m_list)[4] = new (std::nothrow) CQVImageCodecQVIF();
    (*m_list)[5] = new (std::nothrow) CQVImageCodecVideo();
}

CQVImageCodecList::~CQVImageCodecList()
{
    if(m_list)
    {
        for(CQVImageCodecBase* codec : *m_list)
            delete codec;
        delete m_list;
        m_list = nullptr;
    }
}

long long CQVImageCodecList::GetClassType() const
{
    return static_cast<long long>(typeid(CQVImageCodecList).hash_code());
}

CQVImageCodecList* CQVImageCodecList::GetInstance()
{
    static CQVImageCodecList instance;
    return &instance;
}

const std::vector<CQVImageCodecBase*>* CQVImageCodecList::GetList() const
{
    return m_list;
}

const CResult CQVImageCodecList::AddImageCodec(const CQVImageCodecBase& codec)
{
    return AddImageCodec(&codec);
}

const CResult CQVImageCodecList::AddImageCodec(const CQVImageCodecBase* codec)
{
    if(!codec)
        return EResult_UnknownError;
    CQVImageCodecList* list = GetInstance();
    if(!list->m_list)
        return EResult_UnknownError;
    CQVBase* duplicate = codec->DuplicateObject();
    CQVImageCodecBase* copy = dynamic_cast<CQVImageCodecBase*>(duplicate);
    if(!copy)
    {
        delete duplicate;
        return EResult_UnknownError;
    }
    try
    {
        list->m_list->push_back(copy);
    }
    catch(const std::bad_alloc&)
    {
        delete copy;
        return EResult_UnknownError;
    }
    return EResult_OK;
}
} // namespace Base
} // namespace PixoriaLib
