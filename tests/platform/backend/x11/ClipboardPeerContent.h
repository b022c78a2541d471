// What the clipboard tests put on the clipboard (text, a 24-bit picture and a registered format
// large enough to travel in pieces), and a description of the process clipboard that both the test
// program and its peer process print, so that the two can be compared line by line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "WinApi.h"

namespace ClipboardPeer
{
constexpr const wchar_t* PrivateFormatName = L"Pixoria.Test.PrivateImage";
constexpr int PictureWidth = 5; // rows of 15 bytes padded to 16
constexpr int PictureHeight = 3;

inline std::wstring SampleText(int seed)
{
    std::wstring text = L"Grüße ";
    text += std::to_wstring(seed);
    text += L" – 測試 🙂\tline\nsecond";
    return text;
}

// 0x00RRGGBB of the picture's pixel, rows top-down.
inline std::uint32_t SamplePixel(int x, int y, int seed)
{
    return (static_cast<std::uint32_t>((x * 50 + seed) & 0xFF) << 16) |
           (static_cast<std::uint32_t>((y * 90 + seed * 7) & 0xFF) << 8) |
           static_cast<std::uint32_t>((x * y * 30 + 5) & 0xFF);
}

// A packed DIB: BITMAPINFOHEADER and bottom-up 24-bit rows.
inline std::vector<std::uint8_t> SampleDib(int seed)
{
    const size_t rowBytes = ((PictureWidth * 3 + 3) / 4) * 4;
    std::vector<std::uint8_t> dib(sizeof(BITMAPINFOHEADER) + rowBytes * PictureHeight, 0);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = PictureWidth;
    header.biHeight = PictureHeight;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(rowBytes * PictureHeight);
    std::memcpy(dib.data(), &header, sizeof(header));
    for(int y = 0; y < PictureHeight; ++y)
    {
        std::uint8_t* row = dib.data() + sizeof(header) + rowBytes * static_cast<size_t>(PictureHeight - 1 - y);
        for(int x = 0; x < PictureWidth; ++x)
        {
            const std::uint32_t pixel = SamplePixel(x, y, seed);
            row[x * 3] = static_cast<std::uint8_t>(pixel);
            row[x * 3 + 1] = static_cast<std::uint8_t>(pixel >> 8);
            row[x * 3 + 2] = static_cast<std::uint8_t>(pixel >> 16);
        }
    }
    return dib;
}

// More than one X request can carry: it is handed over in pieces (INCR).
inline std::vector<std::uint8_t> SamplePrivate(int seed)
{
    std::vector<std::uint8_t> bytes(700001);
    std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u + 1;
    for(std::uint8_t& byte : bytes)
    {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

// UTF-8 of wide text (an encoder of the tests' own, independent of the library's).
inline std::string Utf8(const std::wstring& text)
{
    std::string result;
    for(wchar_t wide : text)
    {
        const auto code = static_cast<std::uint32_t>(wide);
        if(code < 0x80)
        {
            result.push_back(static_cast<char>(code));
        }
        else if(code < 0x800)
        {
            result.push_back(static_cast<char>(0xC0 | (code >> 6)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
        else if(code < 0x10000)
        {
            result.push_back(static_cast<char>(0xE0 | (code >> 12)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
        else
        {
            result.push_back(static_cast<char>(0xF0 | (code >> 18)));
            result.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return result;
}

inline std::string Hex(std::uint64_t value, int digits)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

inline std::uint64_t Fnv(const std::uint8_t* bytes, size_t size)
{
    std::uint64_t hash = 14695981039346656037ull;
    for(size_t i = 0; i < size; ++i)
    {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

inline std::string DescribeText(const std::wstring& text)
{
    std::string line = "text";
    for(wchar_t character : text)
    {
        line += ' ';
        line += Hex(static_cast<std::uint32_t>(character), 4);
    }
    return line;
}

// The pixels of a 24- or 32-bit BI_RGB DIB, top-down 0xRRGGBB; empty for another kind.
inline std::vector<std::uint32_t> DibPixels(const std::uint8_t* dib, size_t size, int& width, int& height)
{
    BITMAPINFOHEADER header{};
    if(size < sizeof(header))
    {
        return {};
    }
    std::memcpy(&header, dib, sizeof(header));
    width = header.biWidth;
    height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    const int bytesPerPixel = header.biBitCount / 8;
    if(header.biCompression != BI_RGB || (bytesPerPixel != 3 && bytesPerPixel != 4) || width <= 0 || height <= 0)
    {
        return {};
    }
    const size_t rowBytes = ((static_cast<size_t>(width) * bytesPerPixel + 3) / 4) * 4;
    if(size < header.biSize + rowBytes * height)
    {
        return {};
    }
    std::vector<std::uint32_t> pixels;
    for(int y = 0; y < height; ++y)
    {
        const int stored = header.biHeight < 0 ? y : height - 1 - y;
        const std::uint8_t* row = dib + header.biSize + rowBytes * static_cast<size_t>(stored);
        for(int x = 0; x < width; ++x)
        {
            const std::uint8_t* pixel = row + x * bytesPerPixel;
            pixels.push_back((static_cast<std::uint32_t>(pixel[2]) << 16) |
                             (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0]);
        }
    }
    return pixels;
}

inline std::string DescribePicture(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    std::string line = "picture ";
    line += std::to_string(width);
    line += 'x';
    line += std::to_string(height);
    for(std::uint32_t pixel : pixels)
    {
        line += ' ';
        line += Hex(pixel, 6);
    }
    return line;
}

inline std::string DescribePrivate(const std::vector<std::uint8_t>& bytes)
{
    std::string line = "private ";
    line += std::to_string(bytes.size());
    line += ' ';
    line += Hex(Fnv(bytes.data(), bytes.size()), 16);
    return line;
}

// The lines the clipboard of the seed gives.
inline std::string Expected(int seed)
{
    std::vector<std::uint32_t> pixels;
    for(int y = 0; y < PictureHeight; ++y)
    {
        for(int x = 0; x < PictureWidth; ++x)
        {
            pixels.push_back(SamplePixel(x, y, seed));
        }
    }
    std::string lines = DescribeText(SampleText(seed));
    lines += '\n';
    lines += DescribePicture(PictureWidth, PictureHeight, pixels);
    lines += '\n';
    lines += DescribePrivate(SamplePrivate(seed));
    lines += '\n';
    return lines;
}

// The same lines from the process clipboard as it is now (missing formats give "no ..." lines).
inline std::string Describe()
{
    std::string result;
    if(!OpenClipboard(nullptr))
    {
        return "the clipboard cannot be opened\n";
    }
    if(HANDLE text = GetClipboardData(CF_UNICODETEXT))
    {
        result += DescribeText(static_cast<const wchar_t*>(GlobalLock(text))) + "\n";
        GlobalUnlock(text);
    }
    else
    {
        result += "no text\n";
    }
    if(HANDLE dib = GetClipboardData(CF_DIB))
    {
        int width = 0;
        int height = 0;
        const std::vector<std::uint32_t> pixels =
            DibPixels(static_cast<const std::uint8_t*>(GlobalLock(dib)), GlobalSize(dib), width, height);
        GlobalUnlock(dib);
        result += DescribePicture(width, height, pixels) + "\n";
    }
    else
    {
        result += "no picture\n";
    }
    if(HANDLE data = GetClipboardData(RegisterClipboardFormatW(PrivateFormatName)))
    {
        const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(data));
        result += DescribePrivate(std::vector<std::uint8_t>(bytes, bytes + GlobalSize(data))) + "\n";
        GlobalUnlock(data);
    }
    else
    {
        result += "no private data\n";
    }
    CloseClipboard();
    return result;
}

inline HGLOBAL Block(const void* bytes, size_t size)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), bytes, size);
    GlobalUnlock(block);
    return block;
}

// Puts the seed's content on the clipboard of the process (and so of the display).
inline bool Copy(int seed)
{
    if(!OpenClipboard(nullptr))
    {
        return false;
    }
    EmptyClipboard();
    const std::wstring text = SampleText(seed);
    SetClipboardData(CF_UNICODETEXT, Block(text.c_str(), (text.size() + 1) * sizeof(wchar_t)));
    const std::vector<std::uint8_t> dib = SampleDib(seed);
    SetClipboardData(CF_DIB, Block(dib.data(), dib.size()));
    const std::vector<std::uint8_t> data = SamplePrivate(seed);
    SetClipboardData(RegisterClipboardFormatW(PrivateFormatName), Block(data.data(), data.size()));
    return CloseClipboard() != FALSE;
}

// True once the clipboard holds text equal to the seed's.
inline bool HasSampleText(int seed)
{
    if(!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(nullptr))
    {
        return false;
    }
    bool same = false;
    if(HANDLE text = GetClipboardData(CF_UNICODETEXT))
    {
        same = SampleText(seed) == static_cast<const wchar_t*>(GlobalLock(text));
        GlobalUnlock(text);
    }
    CloseClipboard();
    return same;
}
} // namespace ClipboardPeer
