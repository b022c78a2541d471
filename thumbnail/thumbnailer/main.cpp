// pixoria-qvif-thumbnailer: the freedesktop thumbnailer for QVIF images.
//
//   pixoria-qvif-thumbnailer [-s SIZE] INPUT OUTPUT
//
// INPUT is a path or a file:// URI, OUTPUT the PNG to write. The thumbnail is always made by the
// QVIF reader's own rule (256 pixels on the longer side of a large page); SIZE is checked but does
// not change it, and the file manager scales the picture to the size it shows. Exit status 0 when
// the PNG was written, 1 when the input gave no thumbnail or the output could not be written (no
// output file is left), 2 for a wrong command line.
#include "CThumbnailFileMaker.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
void PrintUsage(std::FILE* stream)
{
    std::fputs("usage: pixoria-qvif-thumbnailer [-s SIZE] INPUT OUTPUT\n"
               "Writes a PNG thumbnail of the QVIF image INPUT (a path or a file:// URI) to OUTPUT.\n",
               stream);
}

int HexValue(char c)
{
    if(c >= '0' && c <= '9')
        return c - '0';
    if(c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if(c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A local file:// URI becomes its path; anything else is taken as a path already.
bool InputPath(std::string_view argument, std::string& path)
{
    constexpr std::string_view scheme = "file://";
    if(argument.substr(0, scheme.size()) != scheme)
    {
        path.assign(argument.data(), argument.size());
        return true;
    }
    std::string_view rest = argument.substr(scheme.size());
    if(rest.substr(0, 9) == "localhost")
        rest.remove_prefix(9);
    if(rest.empty() || rest.front() != '/')
        return false;
    path.clear();
    for(std::size_t i = 0; i < rest.size(); ++i)
    {
        if(rest[i] != '%')
        {
            path.push_back(rest[i]);
            continue;
        }
        const int high = i + 1 < rest.size() ? HexValue(rest[i + 1]) : -1;
        const int low = i + 2 < rest.size() ? HexValue(rest[i + 2]) : -1;
        if(high < 0 || low < 0)
            return false;
        path.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return true;
}

bool ParseSize(const char* text)
{
    char* end = nullptr;
    const long size = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && size > 0 && size <= 4096;
}
} // namespace

int main(int argc, char** argv)
{
    std::string positional[2];
    int positionalCount = 0;
    for(int i = 1; i < argc; ++i)
    {
        if(std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0)
        {
            PrintUsage(stdout);
            return 0;
        }
        if(std::strcmp(argv[i], "-s") == 0 || std::strcmp(argv[i], "--size") == 0)
        {
            if(i + 1 >= argc || !ParseSize(argv[i + 1]))
            {
                std::fputs("pixoria-qvif-thumbnailer: -s needs a size in pixels\n", stderr);
                return 2;
            }
            ++i;
            continue;
        }
        if(positionalCount == 2)
        {
            PrintUsage(stderr);
            return 2;
        }
        positional[positionalCount++] = argv[i];
    }
    if(positionalCount != 2)
    {
        PrintUsage(stderr);
        return 2;
    }
    std::string inputPath;
    if(!InputPath(positional[0], inputPath))
    {
        std::fprintf(stderr, "pixoria-qvif-thumbnailer: not a local file: %s\n", positional[0].c_str());
        return 2;
    }
    const VantoriumThumbnail::CResult result =
        VantoriumThumbnail::CThumbnailFileMaker::MakeThumbnailFile(inputPath, positional[1]);
    if(result.IsFail())
    {
        std::fprintf(stderr, "pixoria-qvif-thumbnailer: no thumbnail of %s (code %d)\n", inputPath.c_str(),
                     static_cast<int>(result.GetResultCode()));
        return 1;
    }
    return 0;
}
