// LogLuv TIFF files (CIE XYZ in a logarithmic encoding), written here with libtiff itself: the codec
// decodes them to linear B, G, R floats by the sRGB matrix, from the XYZ values that libtiff reads
// back from the same file.
#include <gtest/gtest.h>

#include <tiffio.h>

#include <string>
#include <vector>

#include "CQVImage.h"
#include "CQVImageCodecTIFF.h"
#include "CQVImageExtraDataColor.h"
#include "CQVImageFileData.h"
#include "ScratchFolder.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
constexpr int Width = 23;
constexpr int Height = 9;

// Writes a LogLuv file of XYZ values; false when libtiff cannot.
bool WriteLogLuv(const std::string& path, int compression)
{
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    if(!tif)
        return false;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(Width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(Height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(3));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(16));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, static_cast<uint16_t>(PHOTOMETRIC_LOGLUV));
    TIFFSetField(tif, TIFFTAG_COMPRESSION, static_cast<uint16_t>(compression));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, static_cast<uint16_t>(PLANARCONFIG_CONTIG));
    TIFFSetField(tif, TIFFTAG_SGILOGDATAFMT, SGILOGDATAFMT_FLOAT);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(4));
    std::vector<float> row(static_cast<size_t>(Width) * 3);
    bool ok = true;
    for(int y = 0; y < Height && ok; ++y)
    {
        for(int x = 0; x < Width; ++x)
        {
            row[3 * x] = 0.05f + 0.03f * static_cast<float>(x);
            row[3 * x + 1] = 0.10f + 0.05f * static_cast<float>(y);
            row[3 * x + 2] = 0.20f + 0.01f * static_cast<float>(x + y);
        }
        ok = TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0) == 1;
    }
    TIFFClose(tif);
    return ok;
}

// The XYZ values libtiff reads back from the file.
std::vector<float> ReadXyz(const std::string& path)
{
    std::vector<float> values;
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if(!tif)
        return values;
    TIFFSetField(tif, TIFFTAG_SGILOGDATAFMT, SGILOGDATAFMT_FLOAT);
    std::vector<float> row(static_cast<size_t>(Width) * 3);
    for(int y = 0; y < Height; ++y)
    {
        if(TIFFReadScanline(tif, row.data(), static_cast<uint32_t>(y), 0) != 1)
            break;
        values.insert(values.end(), row.begin(), row.end());
    }
    TIFFClose(tif);
    return values;
}
} // namespace

TEST(TiffLogLuvTest, XyzBecomesLinearBgr)
{
    for(const int compression : {COMPRESSION_SGILOG, COMPRESSION_SGILOG24})
    {
        ScratchFolder scratch;
        const std::string path = scratch.File("logluv.tif");
        ASSERT_TRUE(WriteLogLuv(path, compression));
        const std::vector<float> xyz = ReadXyz(path);
        ASSERT_EQ(xyz.size(), static_cast<size_t>(Width) * Height * 3);

        CQVImageFileData data;
        ASSERT_EQ(data.Read(CQVString<wchar_t>(scratch.WideFile("logluv.tif").c_str())).GetResultCode(), EResult_OK);
        CQVImage image;
        ASSERT_EQ(CQVImageCodecTIFF().Decode(data, image, nullptr).GetResultCode(), EResult_OK);
        ASSERT_EQ(image.GetPixelFormat(), EPixelFormat_C3_F32);
        ASSERT_TRUE(image.IsColor());
        for(int y = 0; y < Height; ++y)
        {
            const float* pixel = reinterpret_cast<const float*>(image.GetBuffer() + y * image.GetWidthStepByte());
            for(int x = 0; x < Width; ++x, pixel += 3)
            {
                const float* v = &xyz[(static_cast<size_t>(y) * Width + x) * 3];
                const float r = 3.2404542f * v[0] - 1.5371385f * v[1] - 0.4985314f * v[2];
                const float g = -0.969266f * v[0] + 1.8760108f * v[1] + 0.041556f * v[2];
                const float b = 0.0556434f * v[0] - 0.2040259f * v[1] + 1.0572252f * v[2];
                EXPECT_FLOAT_EQ(pixel[0], b) << x << "," << y;
                EXPECT_FLOAT_EQ(pixel[1], g) << x << "," << y;
                EXPECT_FLOAT_EQ(pixel[2], r) << x << "," << y;
            }
        }
    }
}
