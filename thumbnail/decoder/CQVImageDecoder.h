// The thumbnail library's own QVIF reader and thumbnail maker. One decoder serves one request: its
// constructor reads the page that the QVIF data stores first and leaves a 24-bit thumbnail of it
// (rows bottom-up, 3 bytes a pixel in the order blue, green, red, each row padded to a multiple of
// 4 bytes), 256 pixels on the longer side of a large page. Nothing is reported and nothing throws:
// a decoder without thumbnail bits is the only sign of a failure.
#pragma once

#include "CQVImageDataBase.h"
#include "ThumbnailExtraDataBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VantoriumThumbnail
{
// A 32-bit pixel-format value: bits 0 to 7 depth, 8 to 11 value kind, 12 to 15 channels minus 1,
// bit 20 planar.
using EPixelFormat = std::int32_t;

enum EValueType : std::uint32_t
{
    EValueType_Unsigned = 0,
    EValueType_Signed = 1,
    EValueType_Floating = 2,
};

// Position of a packed low-depth value: a byte offset and the bit inside that byte (0 to 7).
struct sLowBitImagePosition
{
    std::int64_t m_ByteOffset = 0;
    std::int64_t m_BitOffset = 0;
};

// Channel count, colour sequence and the table of which stored channel plays each role.
struct sColorSequenceInfo
{
    std::int32_t m_ChannelCount = 0;
    std::int32_t m_ColorSequence = 0;
    std::unique_ptr<std::int32_t[]> m_ChannelIndex;
};

// Renumbers the colour sequence of a colour object read from a QVIF file of versions 1 to 3.
VANTORIUM_API void ConvertOldColorSequence(CQVImageExtraDataBase* object);

class VANTORIUM_API CQVImageDecoder
{
public:
    explicit CQVImageDecoder(CQVImageDataBase* source);
    CQVImageDecoder();
    CQVImageDecoder(const CQVImageDecoder&) = delete;
    CQVImageDecoder& operator=(const CQVImageDecoder&) = delete;
    virtual ~CQVImageDecoder();

    // Releases what the previous decode built and decodes the new source.
    void Attatch(CQVImageDataBase* source);

    // The thumbnail: null bits when none was made.
    std::int32_t GetThumbWidth() const { return m_ThumbWidth; }
    std::int32_t GetThumbHeight() const { return m_ThumbHeight; }
    std::int32_t GetThumbStride() const { return m_ThumbStride; }
    std::int64_t GetThumbSize() const { return m_ThumbSize; }
    const std::uint8_t* GetThumbBits() const { return m_ThumbBits.get(); }

    // Page fields of the last decode.
    std::int64_t GetWidth() const { return m_Width; }
    std::int64_t GetHeight() const { return m_Height; }
    EPixelFormat GetPixelFormat() const { return m_PixelFormat; }

    // Thumbnail size and sampling scale (source pixels per thumbnail pixel) of a page of width w and
    // height h: 256 on the longer side of a page larger than 256; a smaller page keeps its size with
    // the width rounded up to a multiple of 4 and the height stretched by the same factor.
    static void CalculateThumbnailSize(std::int64_t w, std::int64_t h, std::int32_t& thumbWidth,
                                       std::int32_t& thumbHeight, double& scale);

protected:
    virtual int CalculatePixelSizeBit(EPixelFormat format);
    virtual int CalculatePixelSizeBit(int channels, int depth);
    virtual int CalculatePixelSizeByte(EPixelFormat format);
    virtual int CalculatePixelSizeByte(int channels, int depth);
    virtual std::int64_t CalculateWidthStep(std::int64_t width, EPixelFormat format, int alignByte);

    // Reading (page readers).
    void Decode();
    void DecodeVer1();
    void DecodeVer2();
    void DecodeVer3();
    void DecodeVer4();
    void DecodeVer5();
    void DecodeVer6();
    CQVImageExtraDataBase* InternalMakeImageExtraData(const std::uint8_t* block);
    bool AddExtraData(CQVImageExtraDataBase* object);

    // Sizing and kernel choice.
    void MakeThumbnail3();
    void MakeThumbnail2();
    void MakeThumbnail();

    // Colour sequence.
    bool DoesColorSequence();
    void GetColorSequenceInfo(sColorSequenceInfo& info);

    // Pixel-format helpers.
    static void ConvertPixelFormat(EPixelFormat format, EValueType& valueType, int& channels, int& depth, bool& planar);
    static float ConvertPolynomialToLinear(float x);
    static int GetPixelSizeByte(int channels, int depth);
    static int GetPixelValueSizeByte(int depth);
    static std::uint32_t GetWidthBytes(int width);
    static int GetWidthStep(int width, int pixelBytes, int alignByte);
    static sLowBitImagePosition Get1BitImagePosition(std::int64_t index, std::int64_t count, std::int64_t baseByte,
                                                     std::int64_t baseBit);
    static sLowBitImagePosition Get4BitImagePosition(std::int64_t index, std::int64_t count, std::int64_t baseByte,
                                                     std::int64_t baseNibble);

    // Conversion kernels over the stored value type T.
    template<typename T>
    void InternalConvertQVImageCh1ToDIB();
    template<typename T>
    void InternalConvertQVImageCh2ToDIB();
    template<typename T>
    void InternalConvertQVImageCh3ToDIB();
    template<typename T>
    void InternalConvertQVImageCh4ToDIB();
    template<typename T>
    void InternalConvertQVImageChOver5ToDIB();
    template<typename T>
    void InternalConvertQVImageXYZToDIB();

    // Low-depth, Fourier and log-scale converters.
    void InternalConvertQVImageCh1D1ToDIB();
    void InternalConvertQVImageCh1D4ToDIB();
    void InternalConvertQVImageCh3D1ToDIB();
    void InternalConvertQVImageCh3D4ToDIB();
    void InternalConvertQVImageCh4D1ToDIB();
    void InternalConvertQVImageCh4D4ToDIB();
    void InternalConvertQVImageChOver5D1ToDIB();
    void InternalConvertQVImageChOver5D4ToDIB();
    void InternalConvertQVImageFTToDIB();
    void InternalConvertQVImageLogScaleCh2ToDIB();

    // Transform extra-data kernels.
    void InternalConvertQVImageCTToDIB();
    void InternalConvertQVImageSTToDIB();

    // Direct draw members of MakeThumbnail.
    void InternalDrawFloatImageCh1();
    void InternalDrawFloatImageCh2();
    void InternalDrawFloatImageCh3();
    void InternalDrawFloatImageCh4();
    void InternalDrawFloatImageChOver5();
    void InternalDrawSignedImageCh1();
    void InternalDrawSignedImageCh2();
    void InternalDrawSignedImageCh3();
    void InternalDrawSignedImageChOver5();
    void InternalDrawUnsignedImageCh1();
    void InternalDrawUnsignedImageCh2();
    void InternalDrawUnsignedImageCh3();
    void InternalDrawUnsignedImageChOver5();
    void InternalDrawLogScaleCh2();

    // Fields shared by the readers, the sizing and the kernels.
    std::uint8_t m_LevelTable[1001] = {};
    CQVImageDataBase* m_Source = nullptr;
    std::uint64_t m_Offset = 0;
    std::int64_t m_Width = 0;
    std::int64_t m_Height = 0;
    EPixelFormat m_PixelFormat = 0;
    std::uint32_t m_AlignByte = 0;
    std::int64_t m_ImageSize = 0;
    std::uint32_t m_ValueType = 0;
    std::int32_t m_Channels = 0;
    std::int32_t m_Depth = 0;
    bool m_IsPlanar = false;
    std::int32_t m_ValueBytes = 0;
    std::int32_t m_PixelBytes = 0;
    std::int32_t m_WidthStep = 0;
    std::int64_t m_PlaneSize = 0;
    std::int32_t m_ThumbStride = 0;
    std::unique_ptr<std::int64_t[]> m_ColumnOffsets;
    std::unique_ptr<std::int64_t[]> m_RowOffsets;
    std::unique_ptr<std::int64_t[]> m_TargetOffsets;
    std::uint8_t* m_LastRow = nullptr;
    std::vector<CQVImageExtraDataBase*> m_ExtraData;
    std::int32_t m_ThumbWidth = 0;
    std::int32_t m_ThumbHeight = 0;
    std::int64_t m_ThumbSize = 0;
    std::unique_ptr<std::uint8_t[]> m_ThumbBits;

    // Bytes of the current source, known to the readers; every read is bounded by it.
    std::int64_t m_SourceSize = 0;
    // End of the page's pixel data in the source: pixel reads of the kernels stay below it.
    std::uint64_t m_PixelEnd = 0;
    // Set by a kernel that has written every pixel of the thumbnail.
    bool m_KernelDrew = false;
    // Whether the readers check the SHA-256 digests of the file. Only a tool that must reach past
    // them (the fuzz target) clears it, on a decoder made without a source, before Attatch.
    bool m_CheckDigests = true;

    // Clears dst, then reads the part of [position, position + length) that lies inside the page's
    // pixel data; bytes outside it read as 0.
    void ReadPixelBytes(void* dst, std::int64_t length, std::uint64_t position);
    // The level of a floating value in [0, 1] (product with 1000 in the value's own precision).
    template<typename F>
    std::uint8_t FloatLevel(F value) const;
    // The level of a stored value of the page shown as it is (s = depth - 8).
    template<typename T>
    std::uint8_t DirectLevel(T value, int shift) const;
    // The value (0 .. 1 or 0 .. 15) of channel ch of source column j of a page of 1 or 4 bits per
    // sample, in the row that starts at rowPosition.
    int ReadPackedValue(std::uint64_t rowPosition, int depth, std::int64_t j, int ch);
    // The values of the listed channels of the pixel at a source position.
    template<typename T, int N>
    void ReadChannelValues(std::uint64_t position, const int (&channels)[N], std::uint8_t* pixel, T (&values)[N]);
    // Start of thumbnail row y (row 0 the top of the picture) in the bottom-up buffer.
    std::uint8_t* ThumbRow(std::int32_t y) const { return m_LastRow - static_cast<std::int64_t>(y) * m_ThumbStride; }

private:
    void BuildLevelTable();
    void ReleaseThumbnail();
    void ReleaseExtraData();
    bool PrepareThumbnail(bool addDefaultColor);
    void FinishThumbnail();
    void SelectKernel3();
    void SelectKernel2();
    void SelectKernel1();
    // Shared bodies of the Fourier and the transform converters.
    void DrawFourierMagnitude(bool fromPlaneSize);
    template<typename F>
    void DrawFourierMagnitudeIn(float maximum, std::uint64_t planeDistance);
    void DrawTransformMagnitude(std::int32_t type);
    template<typename F, typename S>
    void DrawTransformMagnitudeIn(F range, F top, std::uint64_t planeDistance);
    // Direct draw frame: depthOk tells whether the member draws the page's depth.
    template<typename Pixel>
    void DrawDirect(bool depthOk, Pixel&& pixel);
    std::uint64_t ReadDirectRaw(int channel, std::uint64_t rowPosition, std::int64_t column,
                                const std::uint8_t* scratch, bool whole);

    // The image information of a page as the readers collect it.
    struct sPageInformation
    {
        std::int64_t m_Width = 0;
        std::int64_t m_Height = 0;
        EPixelFormat m_PixelFormat = 0;
        std::uint32_t m_AlignByte = 0;
        std::int64_t m_ImageSize = 0;
    };

    // Page-reader steps; each returns false when the page cannot be read.
    bool ReadField(void* dst, std::int64_t length);
    bool SkipBytes(std::int64_t length);
    bool HashRange(std::uint64_t begin, std::uint64_t end, std::uint8_t* digest);
    bool VerifyFileDigest();
    bool VerifyHeaderDigest();
    bool ReadPlainPage(int version, std::uint64_t pageStart);
    bool ReadCompressedPage(int version, std::uint64_t pageStart);
    bool ReadPageHead(int version, sPageInformation& info);
    bool ReadImageInformation(int version, sPageInformation& info);
    bool ReadExtraDataSection(int version);
    bool ReadFigureSection(int version);
    void HandOver(const sPageInformation& info);
    void DecodeVersion(int version);
};

// The kernels are defined and instantiated for the ten value types in the kernel sources.
#define VANTORIUM_DECLARE_KERNEL_INSTANCES(Kernel)                                                                     \
    extern template void CQVImageDecoder::Kernel<std::int8_t>();                                                       \
    extern template void CQVImageDecoder::Kernel<std::uint8_t>();                                                      \
    extern template void CQVImageDecoder::Kernel<std::int16_t>();                                                      \
    extern template void CQVImageDecoder::Kernel<std::uint16_t>();                                                     \
    extern template void CQVImageDecoder::Kernel<std::int32_t>();                                                      \
    extern template void CQVImageDecoder::Kernel<std::uint32_t>();                                                     \
    extern template void CQVImageDecoder::Kernel<float>();                                                             \
    extern template void CQVImageDecoder::Kernel<double>();                                                            \
    extern template void CQVImageDecoder::Kernel<std::int64_t>();                                                      \
    extern template void CQVImageDecoder::Kernel<std::uint64_t>();

VANTORIUM_DECLARE_KERNEL_INSTANCES(InternalConvertQVImageCh1ToDIB)
VANTORIUM_DECLARE_KERNEL_INSTANCES(InternalConvertQVImageCh2ToDIB)
VANTORIUM_DECLARE_KERNEL_INSTANCES(InternalConvertQVImageCh3ToDIB)
VANTORIUM_DECLARE_KERNEL_INSTANCES(InternalConvertQVImageCh4ToDIB)
VANTORIUM_DECLARE_KERNEL_INSTANCES(InternalConvertQVImageChOver5ToDIB)
VANTORIUM_DECLARE_KERNEL_INSTANCES(InternalConvertQVImageXYZToDIB)

// An empty class kept in the library's interface.
class VANTORIUM_API CQVImageDecoderT
{
public:
    virtual ~CQVImageDecoderT();
};
} // namespace VantoriumThumbnail
