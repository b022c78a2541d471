// Conversion of image pages into 24-bit display buffers, and the lookup tables it shares.
//
// ConvertQVImageToBuffer draws the selected page of an image, of any pixel format, into a caller's
// buffer of 3-byte pixels for a position and zoom. Only the part of the page that falls inside the
// buffer is written; the rest of the buffer keeps what it held. Conversions keep no state and take no
// lock, so several may run at once on different buffers; the caller keeps the page unchanged while
// one runs.
#pragma once

#include <atomic>

#include "CQVPoint.h"
#include "CResult.h"
#include "PixoriaLibExport.h"
#include "sBufferFormat.h"
#include "sColorSequenceInfo.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImage;
}

namespace Foundation
{
class PIXORIALIB_API CQVImageDisplayUtilities
{
public:
    CQVImageDisplayUtilities(const CQVImageDisplayUtilities&) = delete;
    CQVImageDisplayUtilities& operator=(const CQVImageDisplayUtilities&) = delete;

    // The one object of the class.
    static CQVImageDisplayUtilities& GetObjectW();

    // Builds the three tables (once per process, whichever thread comes first); true.
    static bool Initialize();
    static bool IsInitialized();
    // The tables, built on first use. Float table: 1001 gray levels, entry i = floor(i x 255 / 1000).
    // Intensity spectrum: 256 colours of five ramps. Segmentation colours: the library's label
    // colours 0 to 1000. Colours are 0x00BBGGRR (red in the low byte).
    static const unsigned char* GetFloatTable();
    static const unsigned int* GetIntensitySpectrumTable();
    static const unsigned int* GetSegmentationColorTable();

    // width x bytesPerPixel rounded up to a multiple of 4.
    static long long GetAlignedRowStrideBytes(long long i64Width, long long i64BytesPerPixel);

    // The smallest and largest sample of the selected page of a floating image of unlimited range
    // (0 to the maximum value of a Fourier transform block on a two-channel page).
    // EResult_NullPointer for null, EResult_DifferentType for other pages,
    // EResult_BufferDoesNotExist without a buffer, EResult_UnknownError for a page without pixels;
    // the bounds are written on EResult_OK only.
    static const CResult GetRangeOfFloatImage(const Base::CQVImage* pImage, double& f64Min, double& f64Max);

    // Draws the selected page of pImage into pBuffer, i64Width x i64Height pixels laid out by
    // sFormat. pOffset: where the top-left corner of source pixel (0, 0) falls in destination pixels
    // (fractions are floored; null: (0, 0)). f64ScaleX, f64ScaleY: destination pixels per source
    // pixel. f64RangeMin, f64RangeMax: the floating values shown as 0 to 255. In segmentation mode
    // one-channel pages show label colours; with reduction interpolation a zoomed-out destination
    // pixel shows the mean of the source block it covers. Codes: EResult_OK drawn;
    // EResult_UnknownError for a null image, a scale below 2.220446049250313e-16 in magnitude, a
    // page that no conversion serves or a page that falls wholly outside the buffer
    // (EResult_InvalidParameter for point images); EResult_NullPointer for a null buffer;
    // EResult_BufferDoesNotExist for a page without pixels (EResult_UnknownError below 8 bits and
    // for transform pages); EResult_ZeroSize for a buffer of no pixels and a one-channel or
    // three-channel colour page; EResult_NotEnoughMemory when the conversion's tables cannot be
    // allocated. Nothing is written unless the code is EResult_OK.
    static const CResult ConvertQVImageToBuffer(const Base::CQVImage* pImage, unsigned char* pBuffer,
                                                long long i64Width, long long i64Height,
                                                const CQVPoint<double>* pOffset, double f64ScaleX, double f64ScaleY,
                                                double f64RangeMin, double f64RangeMax, bool bPixelSegmentationMode,
                                                bool bReductionInterpolation, sBufferFormat sFormat = sBufferFormat());
    static const CResult ConvertQVImageToBuffer(const Base::CQVImage& image, unsigned char* pBuffer, long long i64Width,
                                                long long i64Height, const CQVPoint<double>* pOffset, double f64ScaleX,
                                                double f64ScaleY, double f64RangeMin, double f64RangeMax,
                                                bool bPixelSegmentationMode, bool bReductionInterpolation,
                                                sBufferFormat sFormat = sBufferFormat());

    // True when the selected page's first colour block holds a sequence that fits its channel count:
    // "no sequence" (-1) fits any count, the four-channel sequences four, the others three.
    static bool IsColorSequence(const Base::CQVImage* pImage);
    // Fills info for the selected page: its channel count, and, when IsColorSequence holds, its
    // sequence and channel order. Nothing happens for a null image or a page without a buffer.
    static void GetColorSequenceInfo(sColorSequenceInfo& info, const Base::CQVImage* pImage);

private:
    CQVImageDisplayUtilities() = default;

    std::atomic<bool> bInitialized{false};
};
} // namespace Foundation
} // namespace PixoriaLib
