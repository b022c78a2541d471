// Decoding every directory of a TIFF held in a file data object into the pages of an image.
#include "CQVImage.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageFileData.h"
#include "CQVImageFileWorkStatus.h"
#include "TiffAdapter.h"
#include "TiffDirectoryDecoder.h"

namespace PixoriaLib
{
namespace Base
{
const CResult CQVImageCodecTIFF::Decode(CQVImageFileData& data, CQVImage& image, CQVImageFileWorkStatus* status) const
{
    const CResult loaded = data.Load(status);
    if(loaded.IsFail())
    {
        SetStatusAction(status, CQVImageFileWorkStatus::EAction_None);
        return loaded;
    }
    const CResult result = [&]() -> CResult {
        signed char* const* bufferField = GetBuffer(data);
        const long long* sizeField = GetBufferSize(data);
        if(!bufferField || !sizeField || data.IsEmpty())
            return EResult_NullPointer;
        const unsigned long long size = static_cast<unsigned long long>(*sizeField);
        Tiff::CTiffReader reader;
        if(!reader.Open(reinterpret_cast<const unsigned char*>(*bufferField), static_cast<size_t>(size)))
            return EResult_FailedToProcess;
        // The first page that could not be read whole decides the code; later pages are still read.
        CResult firstDamage = EResult_OK;
        for(int index = 0;; ++index)
        {
            if(index == 0)
                image.Clear();
            else
                image.SelectPage(image.CreatePage(-1));
            const CResult counted = CountStatusPage(status, CQVImageFileWorkStatus::EAction_Decoding);
            if(counted.IsFail())
                return counted;
            const TiffDirectoryDecoder::SOutcome outcome = TiffDirectoryDecoder::Decode(reader, image, size);
            if(!outcome.goOn)
                return outcome.code;
            if(outcome.code.IsFail() && firstDamage.IsOK())
                firstDamage = outcome.code;
            if(reader.IsLastDirectory())
                break;
            // A link to a further directory that cannot be read is damage too.
            if(!reader.NextDirectory())
                return firstDamage.IsOK() ? CResult(EResult_FailedToProcess) : firstDamage;
        }
        return firstDamage;
    }();
    image.SelectPage(0);
    SetStatusAction(status, CQVImageFileWorkStatus::EAction_None);
    return result;
}
} // namespace Base
} // namespace PixoriaLib
