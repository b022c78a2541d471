// The freedesktop thumbnailer's work: read a QVIF file, make its thumbnail and store it as an RGB
// PNG. The PNG is written to a temporary file beside the output and renamed into place only when
// it is complete, so a failed conversion leaves no output file.
#pragma once

#include "CQVImageDecoder.h"
#include "ThumbnailResult.h"

#include <string>
#include <vector>

namespace VantoriumThumbnail
{
class VANTORIUM_API CThumbnailFileMaker
{
public:
    // EResult_OK when the thumbnail was written; EResult_FailedToOpen when the input cannot be
    // opened; EResult_InvalidFile when it gives no thumbnail (not QVIF, damaged, or a page no
    // conversion draws); EResult_FailedToWrite when the output cannot be written.
    static CResult MakeThumbnailFile(const std::string& inputPath, const std::string& outputPath);

    // The decoder's thumbnail as top-down RGB rows of 3 x width bytes; empty without a thumbnail.
    static std::vector<std::uint8_t> GetRgbRows(const CQVImageDecoder& decoder);

    // Writes the decoder's thumbnail as a PNG to outputPath through a temporary file beside it.
    static CResult WriteThumbnailPng(const CQVImageDecoder& decoder, const std::string& outputPath);
};
} // namespace VantoriumThumbnail
