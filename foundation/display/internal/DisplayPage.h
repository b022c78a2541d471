// What the display conversion reads of an image page, and what it is asked to draw.
//
// The entry turns the selected page of an image into an sDisplayPage once per call, so that the
// kernels read plain fields instead of asking the image object for every row.
#pragma once

#include "sBufferFormat.h"

namespace PixoriaLib
{
namespace Foundation
{
struct sDisplayPage
{
    const unsigned char* buffer = nullptr;
    long long width = 0;
    long long height = 0;
    // Byte distance between two rows (of one plane on a channel-separated page).
    long long widthStepByte = 0;
    int channels = 1;
    int depth = 8;
    // Byte step from one pixel to the next along a row.
    int pixelSizeByte = 1;
    bool isSigned = false;
    bool isFloatingPoint = false;
    bool isChannelSeparated = false;
    // The floating format whose values are not limited to 0 to 1.
    bool isUnlimited = false;

    // The page's first colour block, when it is a colour block, and its sequence.
    bool hasColorBlock = false;
    int colorSequence = 0;
    // The first block of each transform kind and of the point kind, with the values the display reads.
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
