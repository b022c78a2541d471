#include "CThumbnailFileMaker.h"

#include "CQVImageDataFile.h"
#include "PngFileWriter.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace VantoriumThumbnail
{
std::vector<std::uint8_t> CThumbnailFileMaker::GetRgbRows(const CQVImageDecoder& decoder)
{
    const std::uint8_t* bits = decoder.GetThumbBits();
    const std::int32_t width = decoder.GetThumbWidth();
    const std::int32_t height = decoder.GetThumbHeight();
    if(!bits || width <= 0 || height <= 0)
        return {};
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * 3u * static_cast<std::size_t>(height));
    for(std::int32_t y = 0; y < height; ++y)
    {
        // The buffer is bottom-up: the picture's top row is the last row in memory.
        const std::uint8_t* source =
            bits + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(decoder.GetThumbStride());
        std::uint8_t* target = rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3u;
        for(std::int32_t x = 0; x < width; ++x)
        {
            target[3 * x + 0] = source[3 * x + 2];
            target[3 * x + 1] = source[3 * x + 1];
            target[3 * x + 2] = source[3 * x + 0];
        }
    }
    return rows;
}

CResult CThumbnailFileMaker::WriteThumbnailPng(const CQVImageDecoder& decoder, const std::string& outputPath)
{
    if(outputPath.empty())
        return EResult_InvalidParameter;
    const std::vector<std::uint8_t> rows = GetRgbRows(decoder);
    if(rows.empty())
        return EResult_InvalidFile;

    std::string temporaryPath = outputPath + ".XXXXXX";
    const int descriptor = mkstemp(temporaryPath.data());
    if(descriptor < 0)
        return EResult_FailedToWrite;
    std::FILE* file = fdopen(descriptor, "wb");
    if(!file)
    {
        close(descriptor);
        unlink(temporaryPath.c_str());
        return EResult_FailedToWrite;
    }
    const std::uint32_t width = static_cast<std::uint32_t>(decoder.GetThumbWidth());
    const std::uint32_t height = static_cast<std::uint32_t>(decoder.GetThumbHeight());
    bool written = WriteRgbPng(file, width, height, rows.data(), static_cast<std::size_t>(width) * 3u);
    written = (std::fflush(file) == 0) && written;
    written = (std::fclose(file) == 0) && written;
    // mkstemp creates the file readable by its owner only; a thumbnail is an ordinary file.
    if(written)
    {
        const mode_t mask = umask(0);
        umask(mask);
        written = chmod(temporaryPath.c_str(), 0666 & ~mask) == 0;
    }
    if(!written || std::rename(temporaryPath.c_str(), outputPath.c_str()) != 0)
    {
        unlink(temporaryPath.c_str());
        return EResult_FailedToWrite;
    }
    return EResult_OK;
}

CResult CThumbnailFileMaker::MakeThumbnailFile(const std::string& inputPath, const std::string& outputPath)
{
    if(inputPath.empty() || outputPath.empty())
        return EResult_InvalidParameter;
    std::ifstream input(inputPath, std::ios::binary);
    if(!input.is_open())
        return EResult_FailedToOpen;
    CQVImageDataFile source(&input);
    CQVImageDecoder decoder(&source);
    if(!decoder.GetThumbBits())
        return EResult_InvalidFile;
    return WriteThumbnailPng(decoder, outputPath);
}
} // namespace VantoriumThumbnail
