// One TIFF directory to one page: classifying the directory, then reading it as bilevel scanlines, as
// samples from strips or tiles (contiguous or planar), or through libtiff's RGBA rendering.
#include "TiffDirectoryDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageExtraDataColor.h"
#include "TiffAdapter.h"

namespace PixoriaLib
{
namespace Base
{
namespace TiffDirectoryDecoder
{
namespace
{
using Tiff::SDirectory;

enum EPath
{
    EPath_Bilevel, // 1-bit gray scanlines
    EPath_Samples, // samples copied from decoded strips or tiles
    EPath_RGBA,    // libtiff's RGBA rendering, 8 bits per channel
};

struct SPlan
{
    EPath path = EPath_Samples;
    int channels = 1;
    int depth = 8;
    EValueType kind = EValueType_Unsigned;
    int samplesPerPixel = 1;
    int sampleMap[4] = {0, 1, 2, 3}; // the file sample of each page channel
    bool logLuv = false;
    bool minIsWhite = false;    // integer gray samples whose 0 is white: inverted into the page
    bool premultiplied = false; // colour samples multiplied by an alpha sample: divided back
};

SOutcome Damaged(EResult code = EResult_FailedToProcess)
{
    return SOutcome{code, true};
}

SOutcome Fatal(const CResult& code)
{
    return SOutcome{code, false};
}

// How the directory becomes a page; EResult_FailedToProcess (this page only) or
// EResult_UnsupportedDepth (ends the decode) when it cannot.
SOutcome Classify(const SDirectory& directory, SPlan& plan)
{
    if(!directory.hasWidth || !directory.hasLength || !directory.hasPhotometric)
        return Damaged();
    const int photometric = directory.photometric;
    const bool gray = photometric == Tiff::PhotometricMinIsWhite || photometric == Tiff::PhotometricMinIsBlack;
    // Without the tag a sample has one bit, as the format defines and libtiff reads the data.
    const int bits = directory.hasBitsPerSample ? directory.bitsPerSample : 1;
    const int samples = directory.hasSamplesPerPixel ? directory.samplesPerPixel : (gray ? 1 : 3);
    plan.samplesPerPixel = samples;
    if(samples < 1)
        return Damaged();
    if(photometric == Tiff::PhotometricLogLuv)
    {
        // Decoded as floating CIE XYZ, converted to linear B, G, R afterwards.
        plan.path = EPath_Samples;
        plan.channels = 3;
        plan.depth = 32;
        plan.kind = EValueType_FloatingPoint;
        plan.samplesPerPixel = 3;
        plan.logLuv = true;
        return SOutcome();
    }
    if(bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 32 && bits != 64)
        return Fatal(EResult_UnsupportedDepth);
    if(bits == 1 && gray && samples == 1)
    {
        plan.path = EPath_Bilevel;
        plan.channels = 1;
        plan.depth = 1;
        return SOutcome();
    }
    const bool plainLayout = (gray && samples >= 1) || (photometric == Tiff::PhotometricRGB && samples >= 3);
    if(plainLayout && bits >= 8)
    {
        plan.path = EPath_Samples;
        plan.depth = bits;
        if(directory.sampleFormat == Tiff::SampleFormatFloat)
        {
            if(bits != 32 && bits != 64)
                return Fatal(EResult_UnsupportedDepth);
            plan.kind = EValueType_FloatingPoint;
        }
        else
        {
            plan.kind = directory.sampleFormat == Tiff::SampleFormatSigned ? EValueType_Signed : EValueType_Unsigned;
        }
        plan.channels = gray ? 1 : std::min(samples, 4);
        if(plan.channels >= 3)
        {
            plan.sampleMap[0] = 2;
            plan.sampleMap[2] = 0;
        }
        plan.minIsWhite = photometric == Tiff::PhotometricMinIsWhite && plan.kind != EValueType_FloatingPoint;
        plan.premultiplied = plan.channels == 4 && directory.extraSample == Tiff::ExtraSampleAssociatedAlpha;
        return SOutcome();
    }
    if(bits > 16)
        return Damaged(); // no rendering of such samples
    plan.path = EPath_RGBA;
    plan.depth = 8;
    plan.kind = EValueType_Unsigned;
    plan.channels = (gray || photometric == 3 /* palette */) ? 1 : std::clamp(samples, 3, 4);
    // libtiff's rendering multiplies the colour by the alpha of both kinds.
    plan.premultiplied = plan.channels == 4 && (directory.extraSample == Tiff::ExtraSampleAssociatedAlpha ||
                                                directory.extraSample == Tiff::ExtraSampleUnassociatedAlpha);
    return SOutcome();
}

bool IsBottomUp(const SDirectory& directory)
{
    const int orientation = directory.orientation;
    return orientation == 3 || orientation == 4 || orientation == 7 || orientation == 8;
}

// The most bytes of samples that one byte of data can decode to under the compression: what each
// scheme reaches at best (PackBits 64 : 1, Deflate 1032 : 1, LZW with 12-bit codes below 4096 : 1,
// JPEG at least one bit per block of 64 samples), four for uncompressed data so that a file cut short
// is still read in part, and a wide bound for the schemes that code a blank row in a few bits (the
// fax codings) or a long run in a few bytes (LZMA, Zstandard).
unsigned long long LargestExpansion(int compression)
{
    switch(compression)
    {
    case Tiff::CompressionNone:
        return 4;
    case Tiff::CompressionPackBits:
        return 64;
    case Tiff::CompressionAdobeDeflate:
    case Tiff::CompressionDeflate:
        return 1032;
    case Tiff::CompressionOldJpeg:
    case Tiff::CompressionJpeg:
        return 1024;
    case Tiff::CompressionLzw:
        return 4096;
    default:
        return 32768;
    }
}

// Whether samples of this many bytes can come out of a file of fileSize bytes. A page or buffer
// beyond that has a damaged or hostile header: allocating for it would let a few bytes claim
// gigabytes, so nothing is allocated for more than a small multiple of what the data can decode to.
// Small buffers are always allowed.
bool IsPlausible(unsigned long long sampleBytes, unsigned long long fileSize, int compression)
{
    constexpr unsigned long long AlwaysAllowed = 1ull << 16;
    return sampleBytes <= AlwaysAllowed || sampleBytes / LargestExpansion(compression) <= fileSize;
}

// The bytes of count rows of width pixels of the directory's samples as the file stores them,
// saturated at the largest value.
unsigned long long StoredBytes(unsigned long long width, unsigned long long rows, int samples, int bits)
{
    unsigned long long rowBits = 0;
    unsigned long long bytes = 0;
    if(__builtin_mul_overflow(width, static_cast<unsigned long long>(std::max(samples, 1)), &rowBits) ||
       __builtin_mul_overflow(rowBits, static_cast<unsigned long long>(std::max(bits, 1)), &rowBits) ||
       __builtin_mul_overflow((rowBits + 7) / 8, rows, &bytes))
        return ~0ull;
    return bytes;
}

// Copies count pixels of one row: channel k of each pixel from sample map[k] of the source pixel,
// pixelStep samples apart (planeStep samples between planes of a planar source).
template<typename T>
void CopyPixels(unsigned char* destination, const unsigned char* source, long long count, int channels, const int* map,
                long long pixelStep, long long planeStep)
{
    T* out = reinterpret_cast<T*>(destination);
    const T* in = reinterpret_cast<const T*>(source);
    if(channels == 1)
    {
        const T* first = in + map[0] * planeStep;
        if(pixelStep == 1)
        {
            std::memcpy(out, first, static_cast<size_t>(count) * sizeof(T));
            return;
        }
        for(long long x = 0; x < count; ++x)
            out[x] = first[x * pixelStep];
        return;
    }
    const T* planes[4];
    for(int k = 0; k < channels; ++k)
        planes[k] = in + map[k] * planeStep;
    for(long long x = 0; x < count; ++x, out += channels)
        for(int k = 0; k < channels; ++k)
            out[k] = planes[k][x * pixelStep];
}

void CopyPixels(int bytesPerSample, unsigned char* destination, const unsigned char* source, long long count,
                int channels, const int* map, long long pixelStep, long long planeStep)
{
    switch(bytesPerSample)
    {
    case 1:
        CopyPixels<uint8_t>(destination, source, count, channels, map, pixelStep, planeStep);
        break;
    case 2:
        CopyPixels<uint16_t>(destination, source, count, channels, map, pixelStep, planeStep);
        break;
    case 4:
        CopyPixels<uint32_t>(destination, source, count, channels, map, pixelStep, planeStep);
        break;
    default:
        CopyPixels<uint64_t>(destination, source, count, channels, map, pixelStep, planeStep);
        break;
    }
}

// Exchanges samples 0 and 2 of count pixels of channels samples each: R, G, B (A) to B, G, R (A).
template<typename T>
void SwapRedBlue(unsigned char* pixels, long long count, int channels)
{
    T* p = reinterpret_cast<T*>(pixels);
    for(long long x = 0; x < count; ++x, p += channels)
    {
        const T first = p[0];
        p[0] = p[2];
        p[2] = first;
    }
}

void SwapRedBlue(int bytesPerSample, unsigned char* pixels, long long count, int channels)
{
    switch(bytesPerSample)
    {
    case 1:
        SwapRedBlue<uint8_t>(pixels, count, channels);
        break;
    case 2:
        SwapRedBlue<uint16_t>(pixels, count, channels);
        break;
    case 4:
        SwapRedBlue<uint32_t>(pixels, count, channels);
        break;
    default:
        SwapRedBlue<uint64_t>(pixels, count, channels);
        break;
    }
}

// Strips whose rows are exactly the page's rows are decoded straight into the page.
SOutcome ReadStripsInPlace(Tiff::CTiffReader& reader, const SDirectory& directory, const SPlan& plan, CQVImage& image,
                           uint32_t bandHeight)
{
    const uint32_t height = directory.length;
    const int bytesPerSample = plan.depth / 8;
    const long long stride = image.GetWidthStepByte();
    unsigned char* const* rows = image.GetYOffsetTable();
    bool damaged = false;
    for(uint32_t band = 0; band < height; band += bandHeight)
    {
        const uint32_t bandRows = std::min(bandHeight, height - band);
        unsigned char* target = rows[band];
        const long long needed = stride * bandRows;
        const long long got = reader.ReadStrip(reader.ComputeStrip(band, 0), target, needed);
        if(got < needed)
        {
            damaged = true;
            const long long kept = std::max<long long>(got, 0);
            std::memset(target + kept, 0, static_cast<size_t>(needed - kept));
        }
        if(plan.channels >= 3)
            SwapRedBlue(bytesPerSample, target, static_cast<long long>(directory.width) * bandRows, plan.channels);
    }
    return damaged ? Damaged() : SOutcome();
}

// The band geometry of a striped or tiled directory: columns per unit and rows per band.
bool BandGeometry(const SDirectory& directory, uint32_t width, uint32_t height, uint32_t& unitWidth,
                  uint32_t& bandHeight)
{
    if(directory.tiled)
    {
        if(!directory.hasTileSize || directory.tileWidth == 0 || directory.tileLength == 0)
            return false;
        unitWidth = directory.tileWidth;
        bandHeight = directory.tileLength;
        return true;
    }
    unitWidth = width;
    bandHeight = directory.rowsPerStrip == 0 || directory.rowsPerStrip > height ? height : directory.rowsPerStrip;
    return true;
}

// The decoded strip or tile (of one sample plane) that starts at column and band into unit, which holds
// unitBytes; rowBytes are the bytes of one of its rows. False when it could not be read whole: the
// bytes that were not decoded are then 0.
bool ReadUnit(Tiff::CTiffReader& reader, const SDirectory& directory, uint32_t column, uint32_t band, uint32_t bandRows,
              int sample, unsigned char* unit, unsigned long long unitBytes, long long rowBytes)
{
    // A strip of the last band holds only its rows; a tile is always whole.
    const long long needed = directory.tiled ? static_cast<long long>(unitBytes) : rowBytes * bandRows;
    const long long got =
        directory.tiled
            ? reader.ReadTile(reader.ComputeTile(column, band, sample), unit, static_cast<long long>(unitBytes))
            : reader.ReadStrip(reader.ComputeStrip(band, sample), unit, static_cast<long long>(unitBytes));
    if(got >= needed)
        return true;
    const long long kept = std::max<long long>(got, 0);
    std::memset(unit + kept, 0, static_cast<size_t>(needed - kept));
    return false;
}

// A buffer of size bytes; false when it cannot be had.
bool Allocate(std::vector<unsigned char>& buffer, unsigned long long size)
{
    try
    {
        buffer.resize(static_cast<size_t>(size));
        return true;
    }
    catch(const std::bad_alloc&)
    {
        return false;
    }
}

// Calls visit with the first sample of every pixel of the page, pixels of channels samples of type T.
template<typename T, int channels, typename TVisit>
void ForEachPixel(CQVImage& image, TVisit visit)
{
    unsigned char* const* rows = image.GetYOffsetTable();
    for(long long y = 0; y < image.GetHeight(); ++y)
    {
        T* pixel = reinterpret_cast<T*>(rows[y]);
        for(long long x = 0; x < image.GetWidth(); ++x, pixel += channels)
            visit(pixel);
    }
}

template<typename T>
void LogLuvToBgr(CQVImage& image)
{
    ForEachPixel<T, 3>(image, [](T* pixel) {
        const T X = pixel[0];
        const T Y = pixel[1];
        const T Z = pixel[2];
        const T r = T(3.2404542) * X - T(1.5371385) * Y - T(0.4985314) * Z;
        const T g = T(-0.969266) * X + T(1.8760108) * Y + T(0.041556) * Z;
        const T b = T(0.0556434) * X - T(0.2040259) * Y + T(1.0572252) * Z;
        pixel[0] = b;
        pixel[1] = g;
        pixel[2] = r;
    });
}

// Gray samples whose 0 is white become samples whose 0 is black: every bit of an integer sample
// flips (for unsigned samples that is maximum - value, for signed ones it exchanges the lowest and
// the highest value).
void InvertSamples(CQVImage& image)
{
    unsigned char* const* rows = image.GetYOffsetTable();
    const long long rowBytes = image.GetWidth() * image.GetChannels() * (image.GetDepth() / 8);
    for(long long y = 0; y < image.GetHeight(); ++y)
        for(long long i = 0; i < rowBytes; ++i)
            rows[y][i] = static_cast<unsigned char>(~rows[y][i]);
}

// Blue, green and red multiplied by alpha (B, G, R, A pixels) divided back, rounded, as straight
// colour; a pixel of alpha 0 keeps its samples.
template<typename T>
void Unpremultiply(CQVImage& image)
{
    ForEachPixel<T, 4>(image, [](T* pixel) {
        const T alpha = pixel[3];
        if(alpha == T(0))
            return;
        for(int k = 0; k < 3; ++k)
        {
            if constexpr(std::is_floating_point_v<T>)
            {
                pixel[k] = pixel[k] / alpha;
            }
            else
            {
                using Wide = unsigned __int128;
                const Wide top = std::numeric_limits<T>::max();
                const Wide value = (Wide(pixel[k]) * top + alpha / 2) / alpha;
                pixel[k] = static_cast<T>(value > top ? top : value);
            }
        }
    });
}

void Unpremultiply(CQVImage& image, const SPlan& plan)
{
    if(plan.kind == EValueType_FloatingPoint)
    {
        if(plan.depth == 32)
            Unpremultiply<float>(image);
        else
            Unpremultiply<double>(image);
        return;
    }
    if(plan.kind != EValueType_Unsigned)
        return; // no alpha of signed samples is known to be multiplied in
    switch(plan.depth)
    {
    case 8:
        Unpremultiply<uint8_t>(image);
        break;
    case 16:
        Unpremultiply<uint16_t>(image);
        break;
    case 32:
        Unpremultiply<uint32_t>(image);
        break;
    default:
        Unpremultiply<uint64_t>(image);
        break;
    }
}

// Samples of strips or tiles, contiguous or one plane per sample.
SOutcome ReadSamples(Tiff::CTiffReader& reader, const SDirectory& directory, const SPlan& plan, CQVImage& image,
                     unsigned long long fileSize)
{
    const uint32_t width = directory.width;
    const uint32_t height = directory.length;
    uint32_t unitWidth = 0;
    uint32_t bandHeight = 0;
    if(!BandGeometry(directory, width, height, unitWidth, bandHeight))
        return Damaged();
    const int bytesPerSample = plan.depth / 8;
    const bool planar = directory.planarConfiguration == Tiff::PlanarSeparate && plan.samplesPerPixel > 1;
    const long long samplesInUnit = planar ? 1 : plan.samplesPerPixel;
    const long long unitRowBytes = static_cast<long long>(unitWidth) * samplesInUnit * bytesPerSample;
    if(!directory.tiled && !planar && !plan.logLuv && !IsBottomUp(directory) && plan.channels == plan.samplesPerPixel &&
       unitRowBytes == image.GetWidthStepByte())
        return ReadStripsInPlace(reader, directory, plan, image, bandHeight);
    const unsigned long long unitBytes = static_cast<unsigned long long>(unitRowBytes) * bandHeight;
    int planes = 1;
    if(planar)
        for(int k = 0; k < plan.channels; ++k)
            planes = std::max(planes, plan.sampleMap[k] + 1);
    if(unitBytes == 0 ||
       !IsPlausible(unitBytes * static_cast<unsigned long long>(planes), fileSize, directory.compression))
        return Damaged();
    std::vector<unsigned char> buffer;
    if(!Allocate(buffer, unitBytes * static_cast<unsigned long long>(planes)))
        return Fatal(EResult_NotEnoughMemory);

    unsigned char* const* rows = image.GetYOffsetTable();
    const bool bottomUp = IsBottomUp(directory);
    const int* map = plan.sampleMap;
    int identity[4] = {0, 1, 2, 3};
    if(plan.logLuv)
        map = identity;
    bool damaged = false;
    for(uint32_t band = 0; band < height; band += bandHeight)
    {
        const uint32_t bandRows = std::min(bandHeight, height - band);
        for(uint32_t column = 0; column < width; column += unitWidth)
        {
            const uint32_t columns = std::min(unitWidth, width - column);
            for(int plane = 0; plane < planes; ++plane)
            {
                unsigned char* unit = buffer.data() + static_cast<size_t>(unitBytes) * static_cast<size_t>(plane);
                if(!ReadUnit(reader, directory, column, band, bandRows, planar ? plane : 0, unit, unitBytes,
                             unitRowBytes))
                    damaged = true;
            }
            for(uint32_t i = 0; i < bandRows; ++i)
            {
                const uint32_t row = bottomUp ? height - 1 - (band + i) : band + i;
                unsigned char* destination =
                    rows[row] + static_cast<size_t>(column) * static_cast<size_t>(plan.channels * bytesPerSample);
                const unsigned char* source = buffer.data() + static_cast<size_t>(unitRowBytes) * i;
                CopyPixels(bytesPerSample, destination, source, columns, plan.channels, map, samplesInUnit,
                           planar ? static_cast<long long>(unitBytes) / bytesPerSample : 1);
            }
        }
    }
    if(plan.logLuv)
        LogLuvToBgr<float>(image);
    return damaged ? Damaged() : SOutcome();
}

unsigned char ReversedBits(unsigned char value)
{
    unsigned char reversed = 0;
    for(int bit = 0; bit < 8; ++bit)
        if(value & (1u << bit))
            reversed = static_cast<unsigned char>(reversed | (0x80u >> bit));
    return reversed;
}

// 1-bit gray from strips or tiles: bit 1 made white and the first pixel moved to the lowest bit.
SOutcome ReadBilevel(Tiff::CTiffReader& reader, const SDirectory& directory, CQVImage& image,
                     unsigned long long fileSize)
{
    unsigned char* const* rows = image.GetYOffsetTable();
    const long long stride = image.GetWidthStepByte();
    for(long long y = 0; y < image.GetHeight(); ++y)
        std::memset(rows[y], 0, static_cast<size_t>(stride));
    const uint32_t width = directory.width;
    const uint32_t height = directory.length;
    uint32_t unitWidth = 0;
    uint32_t bandHeight = 0;
    // Tiles start on whole bytes: the format asks for tile widths of a multiple of 16.
    if(!BandGeometry(directory, width, height, unitWidth, bandHeight) || (unitWidth % 8 != 0 && unitWidth < width))
        return Damaged();
    const long long unitRowBytes = (static_cast<long long>(unitWidth) + 7) / 8;
    const unsigned long long unitBytes = static_cast<unsigned long long>(unitRowBytes) * bandHeight;
    if(!IsPlausible(unitBytes, fileSize, directory.compression))
        return Damaged();
    std::vector<unsigned char> unit;
    if(!Allocate(unit, unitBytes))
        return Fatal(EResult_NotEnoughMemory);

    const bool invert = directory.photometric != Tiff::PhotometricMinIsBlack;
    const long long used = (static_cast<long long>(width) + 7) / 8;
    const int tailBits = static_cast<int>(width % 8);
    const unsigned char tailMask = tailBits == 0 ? 0xFF : static_cast<unsigned char>((1u << tailBits) - 1);
    bool damaged = false;
    for(uint32_t band = 0; band < height; band += bandHeight)
    {
        const uint32_t bandRows = std::min(bandHeight, height - band);
        for(uint32_t column = 0; column < width; column += unitWidth)
        {
            if(!ReadUnit(reader, directory, column, band, bandRows, 0, unit.data(), unitBytes, unitRowBytes))
                damaged = true;
            const long long first = column / 8;
            const long long bytes = std::min<long long>(unitRowBytes, used - first);
            for(uint32_t i = 0; i < bandRows; ++i)
            {
                unsigned char* target = rows[band + i] + first;
                const unsigned char* source = unit.data() + static_cast<size_t>(unitRowBytes) * i;
                for(long long k = 0; k < bytes; ++k)
                    target[k] = ReversedBits(invert ? static_cast<unsigned char>(~source[k]) : source[k]);
            }
        }
    }
    for(uint32_t y = 0; y < height; ++y)
        rows[y][used - 1] &= tailMask;
    return damaged ? Damaged() : SOutcome();
}

// Everything else libtiff can render: bottom-up A, B, G, R words per strip or tile.
SOutcome ReadRendered(Tiff::CTiffReader& reader, const SDirectory& directory, const SPlan& plan, CQVImage& image,
                      unsigned long long fileSize)
{
    if(!reader.CanRenderRGBA())
        return Damaged();
    const uint32_t width = directory.width;
    const uint32_t height = directory.length;
    uint32_t unitWidth = 0;
    uint32_t bandHeight = 0;
    if(!BandGeometry(directory, width, height, unitWidth, bandHeight))
        return Damaged();
    const unsigned long long words = static_cast<unsigned long long>(unitWidth) * bandHeight;
    if(words == 0 || !IsPlausible(StoredBytes(unitWidth, bandHeight, plan.samplesPerPixel, directory.bitsPerSample),
                                  fileSize, directory.compression))
        return Damaged();
    std::vector<uint32_t> raster;
    try
    {
        raster.resize(static_cast<size_t>(words));
    }
    catch(const std::bad_alloc&)
    {
        return Fatal(EResult_NotEnoughMemory);
    }
    unsigned char* const* rows = image.GetYOffsetTable();
    const bool bottomUp = IsBottomUp(directory);
    const int channels = plan.channels;
    bool damaged = false;
    for(uint32_t band = 0; band < height; band += bandHeight)
    {
        const uint32_t bandRows = std::min(bandHeight, height - band);
        const uint32_t bandStart = bottomUp ? height - bandRows - band : band;
        for(uint32_t column = 0; column < width; column += unitWidth)
        {
            const uint32_t columns = std::min(unitWidth, width - column);
            const bool read = directory.tiled ? reader.ReadRGBATile(column, band, raster.data())
                                              : reader.ReadRGBAStrip(band, raster.data());
            if(!read)
            {
                damaged = true;
                for(uint32_t i = 0; i < bandRows; ++i)
                    std::memset(rows[bandStart + i] + static_cast<size_t>(column) * channels, 0,
                                static_cast<size_t>(columns) * channels);
                continue;
            }
            for(uint32_t i = 0; i < bandRows; ++i)
            {
                const uint32_t* source =
                    raster.data() + static_cast<size_t>(directory.tiled ? bandHeight - bandRows + i : i) *
                                        (directory.tiled ? unitWidth : width);
                unsigned char* out = rows[bandStart + bandRows - 1 - i] + static_cast<size_t>(column) * channels;
                for(uint32_t x = 0; x < columns; ++x)
                {
                    const uint32_t word = source[x];
                    const unsigned int r = word & 0xFF;
                    const unsigned int g = (word >> 8) & 0xFF;
                    const unsigned int b = (word >> 16) & 0xFF;
                    if(channels == 1)
                    {
                        *out++ = static_cast<unsigned char>((4899 * r + 9617 * g + 1868 * b + 8192) >> 14);
                        continue;
                    }
                    *out++ = static_cast<unsigned char>(b);
                    *out++ = static_cast<unsigned char>(g);
                    *out++ = static_cast<unsigned char>(r);
                    if(channels == 4)
                        *out++ = static_cast<unsigned char>(word >> 24);
                }
            }
        }
    }
    return damaged ? Damaged() : SOutcome();
}

SOutcome ReadPixels(Tiff::CTiffReader& reader, const SDirectory& directory, const SPlan& plan, CQVImage& image,
                    unsigned long long fileSize)
{
    switch(plan.path)
    {
    case EPath_Bilevel:
        return ReadBilevel(reader, directory, image, fileSize);
    case EPath_Samples:
        return ReadSamples(reader, directory, plan, image, fileSize);
    default:
        return ReadRendered(reader, directory, plan, image, fileSize);
    }
}
} // namespace

SOutcome Decode(Tiff::CTiffReader& reader, CQVImage& image, unsigned long long fileSize)
{
    SDirectory directory = reader.ReadDirectory();
    SPlan plan;
    const SOutcome classified = Classify(directory, plan);
    if(classified.code.IsFail())
        return classified;
    if(plan.logLuv && !reader.SetLogLuvAsFloat())
        return Damaged();
    const EPixelFormat format = CQVImage::MakePixelFormat(plan.channels, plan.depth, plan.kind, false);
    const int bits = directory.hasBitsPerSample ? directory.bitsPerSample : 1;
    const unsigned long long stored = StoredBytes(directory.width, directory.length, plan.samplesPerPixel, bits);
    if(format == EPixelFormat_Invalid || !IsPlausible(stored, fileSize, directory.compression))
        return Damaged();
    const CResult created = image.Create(directory.width, directory.length, CMultiVar<int>(), format, 4);
    if(created.IsFail())
        return Fatal(created);
    if(plan.channels >= 3)
    {
        CQVImageExtraDataColor color;
        color.SetColorSequence(plan.channels == 4 ? EColorSequence_BGRA : EColorSequence_BGR);
        image.AddExtraData(color);
    }
    const SOutcome read = ReadPixels(reader, directory, plan, image, fileSize);
    if(read.goOn)
    {
        if(plan.minIsWhite)
            InvertSamples(image);
        if(plan.premultiplied)
            Unpremultiply(image, plan);
    }
    return read;
}
} // namespace TiffDirectoryDecoder
} // namespace Base
} // namespace PixoriaLib
