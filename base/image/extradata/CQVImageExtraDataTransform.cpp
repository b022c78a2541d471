#include "CQVImageExtraDataTransform.h"

#include <cstring>

#include "ExtraDataRecord.h"

namespace PixoriaLib
{
namespace Base
{
template<int RecordBytes>
CQVImageExtraDataTransform<RecordBytes>::CQVImageExtraDataTransform(EImageExtraDataType type)
    : CQVImageExtraDataBase(type, 1, RecordBytes)
{
    static_assert(RecordBytes >= static_cast<int>(ExtraDataRecord::OriginalImage::End));
    ExtraDataRecord::OriginalImage::SetDefaults(m_record);
}

template<int RecordBytes>
CQVImageExtraDataTransform<RecordBytes>::~CQVImageExtraDataTransform() = default;

template<int RecordBytes>
const CResult CQVImageExtraDataTransform<RecordBytes>::CopyFrom(const CQVImageExtraDataTransform* other)
{
    if(!other)
        return EResult_NullPointer;
    if(other != this)
    {
        CQVImageExtraDataBase::Set(other);
        std::memcpy(m_record, other->m_record, sizeof(m_record));
    }
    return EResult_OK;
}

template<int RecordBytes>
long long CQVImageExtraDataTransform<RecordBytes>::GetDataSize(int) const
{
    return static_cast<long long>(sizeof(m_record));
}

template<int RecordBytes>
const unsigned char* CQVImageExtraDataTransform<RecordBytes>::GetBuffer() const
{
    return m_record;
}

template<int RecordBytes>
const CResult CQVImageExtraDataTransform<RecordBytes>::SetBuffer(const unsigned char* data, int version)
{
    if(!data || version != 1)
        return EResult_UnknownError;
    std::memcpy(m_record, data, sizeof(m_record));
    return EResult_OK;
}

template<int RecordBytes>
const CResult CQVImageExtraDataTransform<RecordBytes>::SetOriginalWidth(long long width)
{
    ExtraDataRecord::Store<long long>(m_record, ExtraDataRecord::OriginalImage::Width, width);
    return EResult_OK;
}

template<int RecordBytes>
long long CQVImageExtraDataTransform<RecordBytes>::GetOriginalWidth() const
{
    return ExtraDataRecord::Load<long long>(m_record, ExtraDataRecord::OriginalImage::Width);
}

template<int RecordBytes>
const CResult CQVImageExtraDataTransform<RecordBytes>::SetOriginalHeight(long long height)
{
    ExtraDataRecord::Store<long long>(m_record, ExtraDataRecord::OriginalImage::Height, height);
    return EResult_OK;
}

template<int RecordBytes>
long long CQVImageExtraDataTransform<RecordBytes>::GetOriginalHeight() const
{
    return ExtraDataRecord::Load<long long>(m_record, ExtraDataRecord::OriginalImage::Height);
}

template<int RecordBytes>
const CResult CQVImageExtraDataTransform<RecordBytes>::SetOriginalAlignByte(int alignByte)
{
    ExtraDataRecord::Store<int>(m_record, ExtraDataRecord::OriginalImage::AlignByte, alignByte);
    return EResult_OK;
}

template<int RecordBytes>
int CQVImageExtraDataTransform<RecordBytes>::GetOriginalAlignByte() const
{
    return ExtraDataRecord::Load<int>(m_record, ExtraDataRecord::OriginalImage::AlignByte);
}

template<int RecordBytes>
const CResult CQVImageExtraDataTransform<RecordBytes>::SetOriginalWidthStepByte(long long widthStep)
{
    ExtraDataRecord::Store<long long>(m_record, ExtraDataRecord::OriginalImage::WidthStep, widthStep);
    return EResult_OK;
}

template<int RecordBytes>
long long CQVImageExtraDataTransform<RecordBytes>::GetOriginalWidthStepByte() const
{
    return ExtraDataRecord::Load<long long>(m_record, ExtraDataRecord::OriginalImage::WidthStep);
}

template<int RecordBytes>
const CResult CQVImageExtraDataTransform<RecordBytes>::SetOriginalPixelFormat(EPixelFormat format)
{
    ExtraDataRecord::Store<int>(m_record, ExtraDataRecord::OriginalImage::PixelFormat, static_cast<int>(format));
    return EResult_OK;
}

template<int RecordBytes>
EPixelFormat CQVImageExtraDataTransform<RecordBytes>::GetOriginalPixelFormat() const
{
    return static_cast<EPixelFormat>(ExtraDataRecord::Load<int>(m_record, ExtraDataRecord::OriginalImage::PixelFormat));
}

template class CQVImageExtraDataTransform<40>;
template class CQVImageExtraDataTransform<41>;
template class CQVImageExtraDataTransform<48>;
template class CQVImageExtraDataTransform<51>;
} // namespace Base
} // namespace PixoriaLib
