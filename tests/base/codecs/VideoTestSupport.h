// Helpers of the video codec tests: pages with a moving pattern, and the ffmpeg and ffprobe command
// line tools as the independent reference (tests skip when they are missing).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CMultiVar.h"
#include "CQVImage.h"
#include "CQVImageFileData.h"

namespace VideoTest
{
using namespace PixoriaLib;
using namespace PixoriaLib::Base;

inline bool HasTool(const char* name)
{
    const std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

inline bool HasFFmpegTools()
{
    return HasTool("ffmpeg") && HasTool("ffprobe");
}

// The standard output of a shell command, and whether it ended with 0.
inline bool RunCommand(const std::string& command, std::string* output = nullptr)
{
    FILE* pipe = popen(command.c_str(), "r");
    if(!pipe)
        return false;
    std::string text;
    char chunk[65536];
    size_t read = 0;
    while((read = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0)
        text.append(chunk, read);
    const int status = pclose(pipe);
    if(output)
        *output = text;
    return status == 0;
}

inline std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

// The value of key=value in ffprobe's default output, or empty.
inline std::string ProbeValue(const std::string& text, const std::string& key)
{
    const std::string needle = key + "=";
    size_t at = 0;
    while((at = text.find(needle, at)) != std::string::npos)
    {
        if(at == 0 || text[at - 1] == '\n')
        {
            const size_t begin = at + needle.size();
            const size_t end = text.find('\n', begin);
            return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        }
        at += needle.size();
    }
    return std::string();
}

// The pixel value of channel c at (x, y) on frame f of a pattern that moves from frame to frame:
// gradients plus a bright square that walks to the right, so neighbouring frames differ.
inline unsigned char PatternValue(int f, long long x, long long y, int c, long long width, long long height)
{
    const long long square = width / 4;
    const long long left = (f * 7) % (width - square > 0 ? width - square : 1);
    const bool inSquare = x >= left && x < left + square && y >= height / 4 && y < height / 4 + square;
    if(inSquare)
        return c == 2 ? 230 : 40;
    const long long value = c == 0 ? x * 255 / width : c == 1 ? y * 255 / height : (x + y) * 255 / (width + height);
    return static_cast<unsigned char>(value);
}

// count pages of width x height in the given format (1, 3 or 4 channels of 8 bits) with the pattern.
inline void MakePatternPages(CQVImage& image, int count, long long width, long long height,
                             EPixelFormat format = EPixelFormat_C3_U8)
{
    image.Clear();
    for(int f = 0; f < count; ++f)
    {
        if(f > 0)
            image.SelectPage(image.CreatePage(-1));
        image.Create(width, height, CMultiVar<double>(), format, 4);
        unsigned char* pixels = const_cast<unsigned char*>(image.GetBuffer());
        const int channels = image.GetChannels();
        for(long long y = 0; y < height; ++y)
            for(long long x = 0; x < width; ++x)
                for(int c = 0; c < channels; ++c)
                    pixels[y * image.GetWidthStepByte() + x * channels + c] =
                        channels == 1 ? PatternValue(f, x, y, 1, width, height)
                        : c < 3       ? PatternValue(f, x, y, c, width, height)
                                      : 255;
    }
    image.SelectPage(0);
}

inline std::string BytesOf(const CQVImageFileData& data)
{
    return std::string(reinterpret_cast<const char*>(data.GetBuffer()), static_cast<size_t>(data.GetBufferSize()));
}

inline void SetBytes(CQVImageFileData& data, const std::string& bytes)
{
    data.Alloc(static_cast<long long>(bytes.size()));
    if(!bytes.empty())
        std::memcpy(data.GetBuffer(), bytes.data(), bytes.size());
}

// Mean absolute difference of two 3-channel 8-bit pages over their B, G, R samples.
inline double MeanDifference(const CQVImagePage& page, const unsigned char* bgr, long long pitch)
{
    double sum = 0;
    for(long long y = 0; y < page.GetHeight(); ++y)
        for(long long x = 0; x < page.GetWidth() * 3; ++x)
        {
            const int a = page.GetBuffer()[y * page.GetWidthStepByte() + x];
            const int b = bgr[y * pitch + x];
            sum += a > b ? a - b : b - a;
        }
    return sum / static_cast<double>(page.GetWidth() * page.GetHeight() * 3);
}
} // namespace VideoTest
