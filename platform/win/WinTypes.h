// The basic types, handles and small value structures of the window layer, with the names and
// sizes the window-message code of the GUI is written against. LONG and DWORD are 32 bits wide;
// WPARAM, LPARAM and LRESULT are pointer wide. Handles are opaque pointers whose values fit in 32 bits.
#pragma once

#include <cstddef>
#include <cstdint>

#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef WINAPI
#define WINAPI
#endif

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using COLORREF = DWORD;
using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using HANDLE = void*;
using HGLOBAL = HANDLE;
using HGDIOBJ = void*;

// Other headers (GLib's) may have defined these as macros already; theirs mean the same.
#ifndef TRUE
constexpr BOOL TRUE = 1;
#endif
#ifndef FALSE
constexpr BOOL FALSE = 0;
#endif

#define PIXORIA_DECLARE_HANDLE(name)                                                                                   \
    struct name##__;                                                                                                   \
    using name = name##__*

PIXORIA_DECLARE_HANDLE(HWND);
PIXORIA_DECLARE_HANDLE(HDC);
PIXORIA_DECLARE_HANDLE(HPEN);
PIXORIA_DECLARE_HANDLE(HBRUSH);
PIXORIA_DECLARE_HANDLE(HFONT);
PIXORIA_DECLARE_HANDLE(HBITMAP);
PIXORIA_DECLARE_HANDLE(HRGN);
PIXORIA_DECLARE_HANDLE(HPALETTE);
PIXORIA_DECLARE_HANDLE(HICON);
PIXORIA_DECLARE_HANDLE(HMENU);
PIXORIA_DECLARE_HANDLE(HMONITOR);
PIXORIA_DECLARE_HANDLE(HINSTANCE);
PIXORIA_DECLARE_HANDLE(HDWP);
using HCURSOR = HICON;
using HMODULE = HINSTANCE;

#undef PIXORIA_DECLARE_HANDLE

struct POINT
{
    LONG x;
    LONG y;
};

struct SIZE
{
    LONG cx;
    LONG cy;
};

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

struct POINTS
{
    SHORT x;
    SHORT y;
};

using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPSIZE = SIZE*;

// Window procedures and timer procedures.
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

constexpr WORD LOWORD(DWORD_PTR value)
{
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(DWORD_PTR value)
{
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(DWORD_PTR value)
{
    return static_cast<BYTE>(value & 0xFF);
}
constexpr BYTE HIBYTE(DWORD_PTR value)
{
    return static_cast<BYTE>((value >> 8) & 0xFF);
}
constexpr LONG MAKELONG(WORD low, WORD high)
{
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high)
{
    return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high)
{
    return static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}
constexpr LRESULT MAKELRESULT(WORD low, WORD high)
{
    return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(low, high)));
}
// Signed client or screen coordinates packed into an LPARAM.
constexpr int GET_X_LPARAM(LPARAM value)
{
    return static_cast<int>(static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(value))));
}
constexpr int GET_Y_LPARAM(LPARAM value)
{
    return static_cast<int>(static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(value))));
}
// Packs a point into an LPARAM the way mouse messages carry it.
constexpr LPARAM MAKEPOINTLPARAM(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(x)), static_cast<WORD>(static_cast<SHORT>(y)));
}

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF color)
{
    return static_cast<BYTE>(color & 0xFF);
}
constexpr BYTE GetGValue(COLORREF color)
{
    return static_cast<BYTE>((color >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF color)
{
    return static_cast<BYTE>((color >> 16) & 0xFF);
}

// Integer resource names and predefined resource ids are small values carried in a text pointer.
inline LPCWSTR MAKEINTRESOURCEW(UINT_PTR id)
{
    return reinterpret_cast<LPCWSTR>(id & 0xFFFF);
}
inline bool IS_INTRESOURCE(LPCWSTR name)
{
    return (reinterpret_cast<UINT_PTR>(name) >> 16) == 0;
}
