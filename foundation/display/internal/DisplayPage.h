// What the display conversion reads of an image page besides its pixels, and what it is asked to draw.
#pragma once

#include "CQVImagePage.h"
#include "sBufferFormat.h"

namespace PixoriaLib
{
namespace Foundation
{
// What the entry reads of a page's transform and point-image blocks: the first block of each kind
// that is an object of its class, with the value the display uses. The page's colour block is read
// from the page itself (ColorSequenceOrder.h).
struct sDisplayExtraData
{
    bool hasCT = false;
    double ctMaxValue = 0.0;
    bool hasST = false;
    double stMaxValue = 0.0;
    bool hasFT = false;
    double ftMaxValue = 0.0;
    bool hasRFT = false;
    double rftMaxValue = 0.0;
    bool hasXYZ = false;
    int xyzSequence = 0;
};

// The blocks of page that the display reads.
sDisplayExtraData ReadDisplayExtraData(const Base::CQVImagePage& page);

struct sDisplayView
{
    // The whole destination: width x height pixels of 3 bytes laid out by format.
    unsigned char* buffer = nullptr;
    long long width = 0;
    long long height = 0;
    // Where the top-left corner of source pixel (0, 0) lies, in destination pixels.
    bool hasOffset = false;
    double offsetX = 0.0;
    double offsetY = 0.0;
    // Destination pixels per source pixel.
    double scaleX = 1.0;
    double scaleY = 1.0;
    // The values shown as 0 to 255 on floating pages.
    double rangeMin = 0.0;
    double rangeMax = 1.0;
    bool pixelSegmentationMode = false;
    bool reductionInterpolation = false;
    sBufferFormat format;
};
} // namespace Foundation
} // namespace PixoriaLib
