// The one file that talks to libpng.
#include "PngFileWriter.h"

#include <png.h>

#include <csetjmp>

namespace VantoriumThumbnail
{
bool WriteRgbPng(std::FILE* file, std::uint32_t width, std::uint32_t height, const std::uint8_t* rows,
                 std::size_t stride)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if(!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if(!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if(setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for(std::uint32_t y = 0; y < height; ++y)
        png_write_row(png, rows + static_cast<std::size_t>(y) * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
} // namespace VantoriumThumbnail
