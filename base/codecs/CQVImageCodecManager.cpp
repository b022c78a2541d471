#include "CQVImageCodecManager.h"

#include <typeinfo>

#include "CQVImageCodecBase.h"
#include "CQVImageCodecList.h"
#include "CQVImageFileData.h"
#include "LibraryStaticObjects.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
const CQVImageCodecList* CodecList()
{
    // The list made at load; asked for directly when a static initialiser of another file runs first.
    return g_codecList ? g_codecList : CQVImageCodecList::GetInstance();
}
} // namespace

CQVImageCodecManager::~CQVImageCodecManager() = default;

long long CQVImageCodecManager::GetClassType() const
{
    return static_cast<long long>(typeid(CQVImageCodecManager).hash_code());
}

const CResult CQVImageCodecManager::Encode(const CQVImage& image, CQVImageFileData& data, EImageCodecType type,
                                           bool compress, int compressionLevel, CQVImageFileWorkStatus* status)
{
    const std::vector<CQVImageCodecBase*>* list = CodecList()->GetList();
    if(!list || static_cast<unsigned int>(type) >= list->size())
        return EResult_InvalidParameter;
    const CQVImageCodecBase* codec = (*list)[static_cast<size_t>(type)];
    if(!codec)
        return EResult_InvalidParameter;
    return codec->Encode(image, data, compress, compressionLevel, status);
}

const CResult CQVImageCodecManager::Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status)
{
    const std::vector<CQVImageCodecBase*>* list = CodecList()->GetList();
    if(!list || data.IsEmpty())
        return EResult_NullPointer;
    for(const CQVImageCodecBase* codec : *list)
    {
        if(!codec)
            continue;
        if(codec->CheckSignature(data).IsOK())
            return codec->Decode(data, image, status);
    }
    return EResult_FailedToProcess;
}

const CResult CQVImageCodecManager::AddImageFormat(const CQVImageCodecBase& codec)
{
    return CQVImageCodecList::AddImageCodec(codec);
}
} // namespace Base
} // namespace PixoriaLib
