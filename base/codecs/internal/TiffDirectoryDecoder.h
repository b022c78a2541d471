// Reading one TIFF directory into the selected page of an image: shared by the TIFF codec's whole
// decode and its single-page decode.
#pragma once

#include "CResult.h"

namespace PixoriaLib
{
namespace Base
{
class CQVImage;
namespace Tiff
{
class CTiffReader;
}

namespace TiffDirectoryDecoder
{
struct SOutcome
{
    CResult code = EResult_OK;
    // False when the code ends a decode (unsupported kind, memory, a page not created); true when
    // only this page is damaged and the next directory may be read.
    bool goOn = true;
};

// Replaces the image's selected page by the reader's current directory. fileSize is the size of the
// whole file, against which the page's size is judged before anything is allocated.
SOutcome Decode(Tiff::CTiffReader& reader, CQVImage& image, unsigned long long fileSize);
} // namespace TiffDirectoryDecoder
} // namespace Base
} // namespace PixoriaLib
