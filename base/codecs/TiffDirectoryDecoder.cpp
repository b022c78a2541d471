// One TIFF directory to one page: classifying the directory, then reading it as bilevel scanlines, as
// samples from strips or tiles (contiguous or planar), or through libtiff's RGBA rendering.
#include "TiffDirectoryDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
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
        return SOutcome();
    }
    if(bits > 16)
        return Damaged(); // no rendering of such samples
    plan.path = EPath_RGBA;
    plan.depth = 8;
    plan.kind = EValueType_Unsigned;
    plan.channels = (gray || photometric == 3 /* palette */) ? 1 : std::clamp(samples, 3, 4);
    return SOutcome();
}

bool IsBottomUp(const SDirectory& directory)
{
    const int orientation = directory.orientation;
    return orientation == 3 || orientation == 4 || orientation == 7 || orientation == 8;
}

// A page or buffer this large from a file this small would be a damaged header: no compression of
// image data reaches such ratios, and allocating for it would let a few bytes claim gigabytes.
bool IsPlausible(unsigned long long bytes, unsigned long long fileSize)
{
    return bytes <= (1ull << 28) || bytes / 16384 <= fileSize;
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

template<typename T>
void LogLuvToBgr(CQVImage& image)
{
    unsigned char* const* rows = image.GetYOffsetTable();
    for(long long y = 0; y < image.GetHeight(); ++y)
    {
        T* pixel = reinterpret_cast<T*>(rows[y]);
        for(long long x = 0; x < image.GetWidth(); ++x, pixel += 3)
        {
            const T X = pixel[0];
            const T Y = pixel[1];
            const T Z = pixel[2];
            const T r = T(3.2404542) * X - T(1.5371385) * Y - T(0.4985314) * Z;
            const T g = T(-0.969266) * X + T(1.8760108) * Y + T(0.041556) * Z;
            const T b = T(0.0556434) * X - T(0.2040259) * Y + T(1.0572252) * Z;
            pixel[0] = b;
            pixel[1] = g;
            pixel[2] = r;
        }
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
    if(unitBytes == 0 || !IsPlausible(unitBytes * static_cast<unsigned long long>(planes), fileSize))
        return Damaged();
    std::vector<unsigned char> buffer;
    try
    {
        buffer.resize(static_cast<size_t>(unitBytes) * static_cast<size_t>(planes));
    }
    catch(const std::bad_alloc&)
    {
        return Fatal(EResult_NotEnoughMemory);
    }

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
            // A strip of the last band holds only its rows; a tile is always whole.
            const long long needed = directory.tiled ? static_cast<long long>(unitBytes) : unitRowBytes * bandRows;
            for(int plane = 0; plane < planes; ++plane)
            {
                unsigned char* unit = buffer.data() + static_cast<size_t>(unitBytes) * static_cast<size_t>(plane);
                const int sample = planar ? plane : 0;
                const long long got = directory.tiled ? reader.ReadTile(reader.ComputeTile(column, band, sample), unit,
                                                                        static_cast<long long>(unitBytes))
                                                      : reader.ReadStrip(reader.ComputeStrip(band, sample), unit,
                                                                         static_cast<long long>(unitBytes));
                if(got < needed)
                {
                    damaged = true;
                    const long long kept = std::max<long long>(got, 0);
                    std::memset(unit + kept, 0, static_cast<size_t>(needed - kept));
                }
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

// 1-bit gray: scanlines straight into the page, then bit 1 made white and the first pixel moved to
// the lowest bit.
SOutcome ReadBilevel(Tiff::CTiffReader& reader, const SDirectory& directory, CQVImage& image)
{
    unsigned char* const* rows = image.GetYOffsetTable();
    const long long stride = image.GetWidthStepByte();
    const long long scanline = reader.ScanlineSize();
    const long long used = (static_cast<long long>(directory.width) + 7) / 8;
    for(long long y = 0; y < image.GetHeight(); ++y)
        std::memset(rows[y], 0, static_cast<size_t>(stride));
    if(scanline < used || scanline > stride)
        return Damaged();
    const bool invert = directory.photometric != Tiff::PhotometricMinIsBlack;
    const int tailBits = static_cast<int>(directory.width % 8);
    const unsigned char tailMask = tailBits == 0 ? 0xFF : static_cast<unsigned char>((1u << tailBits) - 1);
    for(uint32_t y = 0; y < directory.length; ++y)
    {
        unsigned char* row = rows[y];
        if(!reader.ReadScanline(row, y))
        {
            std::memset(row, 0, static_cast<size_t>(stride));
            return Damaged();
        }
        for(long long i = 0; i < used; ++i)
        {
            unsigned char v = invert ? static_cast<unsigned char>(~row[i]) : row[i];
            row[i] = ReversedBits(v);
        }
        row[used - 1] &= tailMask;
        std::memset(row + used, 0, static_cast<size_t>(stride - used));
    }
    return SOutcome();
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
    if(words == 0 || !IsPlausible(words * 4, fileSize))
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
    const unsigned long long rowBytes =
        ((static_cast<unsigned long long>(directory.width) * plan.channels * plan.depth + 7) / 8 + 3) & ~3ull;
    const unsigned long long pageBytes = rowBytes * directory.length;
    if(format == EPixelFormat_Invalid || !IsPlausible(pageBytes, fileSize))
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
    switch(plan.path)
    {
    case EPath_Bilevel:
        return ReadBilevel(reader, directory, image);
    case EPath_Samples:
        return ReadSamples(reader, directory, plan, image, fileSize);
    default:
        return ReadRendered(reader, directory, plan, image, fileSize);
    }
}
} // namespace TiffDirectoryDecoder
} // namespace Base
} // namespace PixoriaLib
