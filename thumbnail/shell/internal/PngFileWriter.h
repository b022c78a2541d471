// Writing an 8-bit RGB PNG.
#pragma once

#include <cstdint>
#include <cstdio>

namespace VantoriumThumbnail
{
// Writes a width x height RGB image whose rows lie top-down, stride bytes apart, to an open file.
// Returns false when libpng reports an error.
bool WriteRgbPng(std::FILE* file, std::uint32_t width, std::uint32_t height, const std::uint8_t* rows,
                 std::size_t stride);
} // namespace VantoriumThumbnail
