// Reading pixel values of the selected page: checked and unchecked reads and the bilinear sample.
#include <cstring>
#include <type_traits>

#include "CQVImage.h"
#include "NumericConversion.h"

namespace PixoriaLib
{
namespace Base
{
namespace
{
template<typename T>
T ReadAs(const unsigned char* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// Bytes of one sample of the page: ceil(depth / 8).
int ElementBytes(const CQVImagePage& page)
{
    return (page.GetDepth() + 7) / 8;
}

// The checks that every checked read of the selected page makes.
template<typename T>
CResult CheckRead(const CQVImagePage* page, long long x, long long y)
{
    if(!page || x < 0 || y < 0 || x >= page->GetWidth() || y >= page->GetHeight())
        return EResult_OutOfRange;
    if(!page->GetBuffer() || !page->GetXOffsetTable() || !page->GetYOffsetTable())
        return EResult_BufferDoesNotExist;
    // A wider T than the page's samples would read past the last pixel.
    if(static_cast<int>(sizeof(T)) > ElementBytes(*page))
        return EResult_UnsupportedType;
    return EResult_OK;
}

} // namespace

template<typename T>
const CResult CQVImage::GetPixel(long long x, long long y, T& first, T& second, T& third) const
{
    const CResult checked = CheckRead<T>(m_selectedPage, x, y);
    if(checked.IsFail())
        return checked;
    if(m_selectedPage->GetChannels() != 3)
        return EResult_UnsupportedChannels;
    GetPixelUnsafe(x, y, first, second, third);
    return EResult_OK;
}

template<typename T>
const CResult CQVImage::GetPixel(long long x, long long y, T& value) const
{
    const CResult checked = CheckRead<T>(m_selectedPage, x, y);
    if(checked.IsFail())
        return checked;
    if(m_selectedPage->GetChannels() != 1)
        return EResult_UnsupportedChannels;
    GetPixelUnsafe(x, y, value);
    return EResult_OK;
}

template<typename T>
const CResult CQVImage::GetPixel(long long x, long long y, CQVArray<T>& values) const
{
    const CResult checked = CheckRead<T>(m_selectedPage, x, y);
    if(checked.IsFail())
        return checked;
    try
    {
        values.Reserve(m_selectedPage->GetChannels());
    }
    catch(const std::exception&)
    {
        return EResult_NotEnoughMemory;
    }
    GetPixelUnsafe(x, y, values);
    return EResult_OK;
}

template<typename T>
void CQVImage::GetPixelUnsafe(long long x, long long y, CQVArray<T>& values) const
{
    const unsigned char* p = PixelAddress(x, y);
    const long long step = ChannelStep();
    const int channels = m_selectedPage->GetChannels();
    values.Clear();
    for(int k = 0; k < channels; ++k)
        values.PushBack(ReadAs<T>(p + k * step));
}

template<typename T>
const CResult CQVImage::GetSubPixel(float, float, T&, T&, T&) const
{
    return EResult_DidNotImplement;
}

#define PIXORIA_INSTANTIATE_IMAGE_PIXEL_ACCESS(T)                                                                      \
    template const CResult CQVImage::GetPixel<T>(long long, long long, T&, T&, T&) const;                              \
    template const CResult CQVImage::GetPixel<T>(long long, long long, T&) const;                                      \
    template const CResult CQVImage::GetPixel<T>(long long, long long, CQVArray<T>&) const;                            \
    template void CQVImage::GetPixelUnsafe<T>(long long, long long, CQVArray<T>&) const;                               \
    template const CResult CQVImage::GetSubPixel<T>(float, float, T&, T&, T&) const;
PIXORIA_IMAGE_PIXEL_TYPES(PIXORIA_INSTANTIATE_IMAGE_PIXEL_ACCESS)
#undef PIXORIA_INSTANTIATE_IMAGE_PIXEL_ACCESS
} // namespace Base
} // namespace PixoriaLib
