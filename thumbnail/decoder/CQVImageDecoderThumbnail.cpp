// Thumbnail sizing, sampling tables and the choice of the conversion kernel.
#include "CQVImageDecoder.h"

#include "ThumbnailExtraDataCT.h"
#include "ThumbnailExtraDataColor.h"
#include "ThumbnailExtraDataFT.h"
#include "ThumbnailExtraDataXYZ.h"
#include "ValueTypeDispatch.h"

#include <climits>
#include <cmath>
#include <new>

namespace VantoriumThumbnail
{
namespace
{
constexpr std::int64_t ThumbnailSide = 256;

CQVImageExtraDataBase* FindFirstOfType(const std::vector<CQVImageExtraDataBase*>& list, std::int32_t type)
{
    for(CQVImageExtraDataBase* object : list)
        if(object && object->GetExtraDataType() == type)
            return object;
    return nullptr;
}

// Whether the first extra data of the type is an object of the class T.
template<typename T>
bool FirstOfTypeIs(const std::vector<CQVImageExtraDataBase*>& list, std::int32_t type)
{
    CQVImageExtraDataBase* found = FindFirstOfType(list, type);
    return found && dynamic_cast<T*>(found);
}

// Whether the page carries the description of a Fourier transform (full or real).
bool HasFourierData(const std::vector<CQVImageExtraDataBase*>& list)
{
    return FirstOfTypeIs<CQVImageExtraDataFT>(list, EImageExtraDataType_FT) ||
           FirstOfTypeIs<CQVImageExtraDataRFT>(list, EImageExtraDataType_RFT);
}

template<typename T>
std::unique_ptr<T[]> AllocateCleared(std::size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count == 0 ? 1 : count]());
}
} // namespace

void CQVImageDecoder::CalculateThumbnailSize(std::int64_t w, std::int64_t h, std::int32_t& thumbWidth,
                                             std::int32_t& thumbHeight, double& scale)
{
    if(w > ThumbnailSide || h > ThumbnailSide)
    {
        if(w > h)
        {
            scale = static_cast<double>(w) * 0.00390625;
            thumbWidth = static_cast<std::int32_t>(ThumbnailSide);
            thumbHeight = static_cast<std::int32_t>(static_cast<double>(h) / scale);
        }
        else if(w < h)
        {
            scale = static_cast<double>(h) * 0.00390625;
            thumbHeight = static_cast<std::int32_t>(ThumbnailSide);
            const std::int32_t t = static_cast<std::int32_t>(static_cast<double>(w) / scale);
            thumbWidth = t - t % 4;
        }
        else
        {
            scale = static_cast<double>(w) * 0.00390625;
            thumbWidth = thumbHeight = static_cast<std::int32_t>(ThumbnailSide);
        }
        return;
    }
    thumbWidth = static_cast<std::int32_t>(w);
    thumbHeight = static_cast<std::int32_t>(h);
    scale = 1.0;
    const std::int64_t r = w % 4;
    if(r != 0)
    {
        thumbWidth = static_cast<std::int32_t>(w - r + 4);
        scale = static_cast<double>(w) / static_cast<double>(thumbWidth);
        thumbHeight = static_cast<std::int32_t>(static_cast<double>(h) / scale);
    }
}

bool CQVImageDecoder::PrepareThumbnail(bool addDefaultColor)
{
    ReleaseThumbnail();
    m_KernelDrew = false;
    if(!m_Source || m_Width <= 0 || m_Height <= 0 || m_ImageSize <= 0)
        return false;

    double scale = 1.0;
    std::int32_t thumbWidth = 0;
    std::int32_t thumbHeight = 0;
    CalculateThumbnailSize(m_Width, m_Height, thumbWidth, thumbHeight, scale);

    const std::int32_t format = m_PixelFormat;
    m_IsPlanar = (format & (1 << 20)) != 0;
    m_Depth = format & 0xFF;
    m_ValueType = static_cast<std::uint32_t>((format >> 8) & 0xF);
    m_Channels = ((format >> 12) & 0xF) + 1;
    m_PixelBytes = m_Depth > 7 ? m_Channels * static_cast<int>(std::ceil(m_Depth * 0.125)) : 1;

    if(addDefaultColor && (m_Channels == 3 || m_Channels == 4) && m_ExtraData.empty())
    {
        auto* color = new (std::nothrow) CQVImageExtraDataColor();
        if(!color)
            return false;
        color->SetColorSequence(m_Channels == 3 ? EColorSequence_BGR : EColorSequence_BGRA);
        AddExtraData(color);
    }

    if(m_IsPlanar)
    {
        m_PixelBytes /= m_Channels;
        if(m_PixelBytes == 0)
            m_PixelBytes = 1;
    }
    m_ValueBytes = m_Depth > 7 ? static_cast<int>(std::ceil(m_Depth * 0.125)) : 1;
    if(m_ValueBytes < 1)
        m_ValueBytes = 1;

    // The row stride is kept in 32 bits: a page whose stride does not fit is refused, as is one
    // whose rows together do not fit in 64 bits.
    const std::int64_t widthStep = CalculateWidthStep(m_Width, m_PixelFormat, static_cast<int>(m_AlignByte));
    std::int64_t allRows = 0;
    if(widthStep <= 0 || widthStep > INT32_MAX || __builtin_mul_overflow(widthStep, m_Height, &allRows))
        return false;
    m_WidthStep = static_cast<std::int32_t>(widthStep);
    m_PlaneSize = m_ImageSize / m_Channels;

    m_ThumbWidth = thumbWidth;
    m_ThumbHeight = thumbHeight;
    m_ThumbStride = static_cast<std::int32_t>(GetWidthBytes(thumbWidth));
    m_ThumbSize = static_cast<std::int64_t>(m_ThumbStride) * thumbHeight;
    // A thumbnail without pixels is no thumbnail.
    if(thumbWidth <= 0 || thumbHeight <= 0)
        return false;

    m_ThumbBits = AllocateCleared<std::uint8_t>(static_cast<std::size_t>(m_ThumbSize));
    if(!m_ThumbBits)
        return false;
    m_ColumnOffsets = AllocateCleared<std::int64_t>(static_cast<std::size_t>(thumbWidth));
    m_RowOffsets = AllocateCleared<std::int64_t>(static_cast<std::size_t>(thumbHeight));
    m_TargetOffsets = AllocateCleared<std::int64_t>(static_cast<std::size_t>(thumbWidth));
    m_LastRow = m_ThumbBits.get() + static_cast<std::int64_t>(thumbHeight - 1) * m_ThumbStride;
    if(!m_ColumnOffsets || !m_RowOffsets || !m_TargetOffsets)
        return false;

    for(std::int32_t i = 0; i < thumbWidth; ++i)
    {
        const std::int64_t column = static_cast<std::int64_t>(i * scale);
        m_ColumnOffsets[i] = m_Depth < 8 ? column : column * m_PixelBytes;
        m_TargetOffsets[i] = 3 * static_cast<std::int64_t>(i);
    }
    for(std::int32_t j = 0; j < thumbHeight; ++j)
        m_RowOffsets[j] = static_cast<std::int64_t>(j * scale) * m_WidthStep;
    return true;
}

void CQVImageDecoder::FinishThumbnail()
{
    // A page that no kernel drew has no thumbnail: the buffer is never shown unwritten.
    if(!m_KernelDrew)
        ReleaseThumbnail();
}

void CQVImageDecoder::MakeThumbnail3()
{
    if(PrepareThumbnail(true))
        SelectKernel3();
    FinishThumbnail();
}

void CQVImageDecoder::MakeThumbnail2()
{
    if(PrepareThumbnail(false))
        SelectKernel2();
    FinishThumbnail();
}

void CQVImageDecoder::MakeThumbnail()
{
    if(PrepareThumbnail(false))
        SelectKernel1();
    FinishThumbnail();
}

void CQVImageDecoder::SelectKernel3()
{
    const std::uint32_t K = m_ValueType;
    const int D = m_Depth;
    const int C = m_Channels;
    const bool floating = K == 2;

    if(FirstOfTypeIs<CQVImageExtraDataCT>(m_ExtraData, EImageExtraDataType_CT))
    {
        if(floating && (D == 32 || D == 64))
            InternalConvertQVImageCTToDIB();
        return;
    }
    if(FirstOfTypeIs<CQVImageExtraDataST>(m_ExtraData, EImageExtraDataType_ST))
    {
        if(floating && (D == 32 || D == 64))
            InternalConvertQVImageSTToDIB();
        return;
    }
    if(FirstOfTypeIs<CQVImageExtraDataXYZ>(m_ExtraData, EImageExtraDataType_XYZ))
    {
        DispatchValueType(K, D, [this](auto tag) { InternalConvertQVImageXYZToDIB<typename decltype(tag)::Type>(); });
        return;
    }
    if(C < 1 || C > 10)
        return;

    if(C == 2 && floating)
    {
        if(HasFourierData(m_ExtraData))
        {
            InternalConvertQVImageFTToDIB();
            return;
        }
    }

    enum class EFamily
    {
        Ch1,
        Ch2,
        Ch3,
        Ch4,
        Over5
    };
    EFamily family = EFamily::Over5;
    if(C == 1)
        family = EFamily::Ch1;
    else if(C == 2)
        family = EFamily::Ch2;
    else if(C == 3 && DoesColorSequence())
        family = EFamily::Ch3;
    else if(C == 4 && DoesColorSequence())
        family = EFamily::Ch4;

    if(!floating && (D == 1 || D == 4))
    {
        const bool d1 = D == 1;
        switch(family)
        {
        case EFamily::Ch1:
            d1 ? InternalConvertQVImageCh1D1ToDIB() : InternalConvertQVImageCh1D4ToDIB();
            break;
        case EFamily::Ch3:
            d1 ? InternalConvertQVImageCh3D1ToDIB() : InternalConvertQVImageCh3D4ToDIB();
            break;
        case EFamily::Ch4:
            d1 ? InternalConvertQVImageCh4D1ToDIB() : InternalConvertQVImageCh4D4ToDIB();
            break;
        default:
            d1 ? InternalConvertQVImageChOver5D1ToDIB() : InternalConvertQVImageChOver5D4ToDIB();
            break;
        }
        return;
    }
    DispatchValueType(K, D, [this, family](auto tag) {
        using T = typename decltype(tag)::Type;
        switch(family)
        {
        case EFamily::Ch1:
            InternalConvertQVImageCh1ToDIB<T>();
            break;
        case EFamily::Ch2:
            InternalConvertQVImageCh2ToDIB<T>();
            break;
        case EFamily::Ch3:
            InternalConvertQVImageCh3ToDIB<T>();
            break;
        case EFamily::Ch4:
            InternalConvertQVImageCh4ToDIB<T>();
            break;
        case EFamily::Over5:
            InternalConvertQVImageChOver5ToDIB<T>();
            break;
        }
    });
}

void CQVImageDecoder::SelectKernel2()
{
    const std::uint32_t K = m_ValueType;
    const int D = m_Depth;
    const int C = m_Channels;
    const bool floating = K == 2;
    if(C < 1 || C > 10)
        return;
    if(C == 2 && floating)
    {
        if(HasFourierData(m_ExtraData))
        {
            InternalConvertQVImageLogScaleCh2ToDIB();
            return;
        }
    }
    const bool colour3 = C == 3 && DoesColorSequence();
    const bool colour4 = C == 4 && DoesColorSequence();
    if(!floating && (D == 1 || D == 4))
    {
        const bool d1 = D == 1;
        if(C == 1)
            d1 ? InternalConvertQVImageCh1D1ToDIB() : InternalConvertQVImageCh1D4ToDIB();
        else if(colour3)
            d1 ? InternalConvertQVImageCh3D1ToDIB() : InternalConvertQVImageCh3D4ToDIB();
        else if(colour4)
            d1 ? InternalConvertQVImageCh4D1ToDIB() : InternalConvertQVImageCh4D4ToDIB();
        else
            d1 ? InternalConvertQVImageChOver5D1ToDIB() : InternalConvertQVImageChOver5D4ToDIB();
        return;
    }
    DispatchValueType(K, D, [this, C, colour3, colour4](auto tag) {
        using T = typename decltype(tag)::Type;
        if(C == 1)
            InternalConvertQVImageCh1ToDIB<T>();
        else if(C == 2)
            InternalConvertQVImageCh2ToDIB<T>();
        else if(colour3)
            InternalConvertQVImageCh3ToDIB<T>();
        else if(colour4)
            InternalConvertQVImageCh4ToDIB<T>();
        else
            InternalConvertQVImageChOver5ToDIB<T>();
    });
}

void CQVImageDecoder::SelectKernel1()
{
    const std::uint32_t K = m_ValueType;
    const int C = m_Channels;
    if(C < 1 || C > 10)
        return;
    if(K == 2)
    {
        if(C == 1)
            InternalDrawFloatImageCh1();
        else if(C == 2)
            InternalDrawFloatImageCh2();
        else if(C == 3)
            InternalDrawFloatImageCh3();
        else if(C == 4)
            InternalDrawFloatImageCh4();
        else
            InternalDrawFloatImageChOver5();
    }
    else if(K == 1)
    {
        if(C == 1)
            InternalDrawSignedImageCh1();
        else if(C == 2)
            InternalDrawSignedImageCh2();
        else if(C <= 4)
            InternalDrawSignedImageCh3();
        else
            InternalDrawSignedImageChOver5();
    }
    else
    {
        if(C == 1)
            InternalDrawUnsignedImageCh1();
        else if(C == 2)
            InternalDrawUnsignedImageCh2();
        else if(C <= 4)
            InternalDrawUnsignedImageCh3();
        else
            InternalDrawUnsignedImageChOver5();
    }
}
} // namespace VantoriumThumbnail
