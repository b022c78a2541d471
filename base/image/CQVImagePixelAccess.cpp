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

template<typename Element>
float ToSingle(Element value)
{
    if constexpr(std::is_same_v<Element, unsigned int> || sizeof(Element) == 8)
        return static_cast<float>(static_cast<double>(value));
    else
        return static_cast<float>(value);
}

// The weighted sum of the four neighbours, in single precision, the products left to right and the
// terms in this order.
inline float Bilinear(float topLeft, float topRight, float bottomLeft, float bottomRight, float fx, float fy)
{
    const float gx = 1.0f - fx;
    const float gy = 1.0f - fy;
    return topRight * fx * gy + topLeft * gx * gy + bottomLeft * gx * fy + bottomRight * fx * fy;
}

inline double BilinearDouble(double topLeft, double topRight, double bottomLeft, double bottomRight, float fx, float fy)
{
    const double wx = fx;
    const double wy = fy;
    const double gx = 1.0f - fx;
    const double gy = 1.0f - fy;
    return topRight * wx * gy + topLeft * gx * gy + bottomLeft * gx * wy + bottomRight * wx * wy;
}

template<typename T>
T FromSample(float sample)
{
    if constexpr(std::is_floating_point_v<T>)
        return static_cast<T>(sample);
    else
        return ConvertToInteger<T>(static_cast<double>(sample));
}

template<typename T>
T FromSample(double sample)
{
    if constexpr(std::is_same_v<T, double>)
        return sample;
    else if constexpr(std::is_same_v<T, float>)
        return static_cast<float>(sample);
    else
        return ConvertToInteger<T>(sample);
}

template<typename Element>
float SampleSingle(unsigned char* const* rows, const long long* columns, long long ix, long long iy, long long nextX,
                   long long nextY, float fx, float fy)
{
    const unsigned char* top = rows[iy] + columns[ix];
    const unsigned char* bottom = rows[nextY] + columns[ix];
    const long long right = (nextX - ix) * static_cast<long long>(sizeof(Element));
    return Bilinear(ToSingle(ReadAs<Element>(top)), ToSingle(ReadAs<Element>(top + right)),
                    ToSingle(ReadAs<Element>(bottom)), ToSingle(ReadAs<Element>(bottom + right)), fx, fy);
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
const CResult CQVImage::GetSubPixel(float x, float y, T& value) const
{
    const CQVImagePage* page = m_selectedPage;
    const long long width = page->GetWidth();
    const long long height = page->GetHeight();
    // NaN fails every comparison and is refused with the positions outside the page.
    if(!(x >= 0.0f) || !(y >= 0.0f) || x > static_cast<float>(width - 1) || y > static_cast<float>(height - 1))
        return EResult_OutOfRange;
    const long long ix = ConvertToInteger<long long>(x);
    const long long iy = ConvertToInteger<long long>(y);
    // The single-precision limit can round above the last column or row of very wide pages.
    if(ix >= width || iy >= height)
        return EResult_OutOfRange;
    if(!page->GetBuffer() || !page->GetXOffsetTable() || !page->GetYOffsetTable())
        return EResult_BufferDoesNotExist;
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    const long long nextX = (x != static_cast<float>(ix) && ix + 1 < width) ? ix + 1 : ix;
    const long long nextY = (y != static_cast<float>(iy) && iy + 1 < height) ? iy + 1 : iy;
    unsigned char* const* rows = page->GetYOffsetTable();
    const long long* columns = page->GetXOffsetTable();

    const int format =
        static_cast<int>(page->GetPixelFormat()) & ~(PixelFormatSeparatedFlag | PixelFormatUnlimitedFlag);
    float sample = 0.0f;
    switch(format)
    {
    case 8:
        sample = SampleSingle<unsigned char>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        sample = SampleSingle<unsigned short>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 32:
        sample = SampleSingle<unsigned int>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 64:
        sample = SampleSingle<unsigned long long>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 264:
        sample = SampleSingle<signed char>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 265:
    case 266:
    case 267:
    case 268:
    case 269:
    case 270:
    case 271:
    case 272:
        sample = SampleSingle<short>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 288:
        sample = SampleSingle<int>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 320:
        sample = SampleSingle<long long>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 544:
        sample = SampleSingle<float>(rows, columns, ix, iy, nextX, nextY, fx, fy);
        break;
    case 576:
    {
        const unsigned char* top = rows[iy] + columns[ix];
        const unsigned char* bottom = rows[nextY] + columns[ix];
        const long long right = (nextX - ix) * static_cast<long long>(sizeof(double));
        value = FromSample<T>(BilinearDouble(ReadAs<double>(top), ReadAs<double>(top + right), ReadAs<double>(bottom),
                                             ReadAs<double>(bottom + right), fx, fy));
        return EResult_OK;
    }
    default:
        return EResult_UnsupportedFormat;
    }
    value = FromSample<T>(sample);
    return EResult_OK;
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
    template const CResult CQVImage::GetSubPixel<T>(float, float, T&) const;                                           \
    template const CResult CQVImage::GetSubPixel<T>(float, float, T&, T&, T&) const;
PIXORIA_IMAGE_PIXEL_TYPES(PIXORIA_INSTANTIATE_IMAGE_PIXEL_ACCESS)
#undef PIXORIA_INSTANTIATE_IMAGE_PIXEL_ACCESS
} // namespace Base
} // namespace PixoriaLib
