// Image lists: rows of images of one size (icons of tree and list controls, tool bar buttons), drawn
// with their transparency, and the drag image that follows the pointer while something is dragged.
// Each image keeps 32-bit colours with alpha; images added with a mask (a mask bitmap or a colour
// that stands for transparent) become transparent where the mask says so.
#pragma once

#include "PlatformExport.h"
#include "WinGdi.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

struct IMAGELIST__;
using HIMAGELIST = IMAGELIST__*;

// ImageList_Create flags.
constexpr UINT ILC_MASK = 0x00000001;
constexpr UINT ILC_COLOR = 0x00000000;
constexpr UINT ILC_COLORDDB = 0x000000FE;
constexpr UINT ILC_COLOR4 = 0x00000004;
constexpr UINT ILC_COLOR8 = 0x00000008;
constexpr UINT ILC_COLOR16 = 0x00000010;
constexpr UINT ILC_COLOR24 = 0x00000018;
constexpr UINT ILC_COLOR32 = 0x00000020;
// ImageList_Draw styles.
constexpr UINT ILD_NORMAL = 0x00000000;
constexpr UINT ILD_TRANSPARENT = 0x00000001;
constexpr UINT ILD_BLEND25 = 0x00000002;
constexpr UINT ILD_FOCUS = ILD_BLEND25;
constexpr UINT ILD_BLEND50 = 0x00000004;
constexpr UINT ILD_SELECTED = ILD_BLEND50;
constexpr UINT ILD_BLEND = ILD_BLEND50;
constexpr UINT ILD_MASK = 0x00000010;
constexpr UINT ILD_IMAGE = 0x00000020;
// ImageList_Copy.
constexpr UINT ILCF_MOVE = 0x00000000;
constexpr UINT ILCF_SWAP = 0x00000001;

constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

struct IMAGEINFO
{
    HBITMAP hbmImage; // a 32-bit bitmap of the image alone (the caller deletes it)
    HBITMAP hbmMask;  // null
    int Unused1;
    int Unused2;
    RECT rcImage; // the image's place: (0, 0) to its size
};

HIMAGELIST ImageList_Create(int width, int height, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
// The index of the first image added (a bitmap may hold several side by side), -1 on failure.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColor);
// index -1 adds the icon; the index of the image, -1 on failure.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask);
// index -1 removes every image.
BOOL ImageList_Remove(HIMAGELIST list, int index);
int ImageList_GetImageCount(HIMAGELIST list);
// New images are transparent.
BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
// Removes every image.
BOOL ImageList_SetIconSize(HIMAGELIST list, int width, int height);
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
COLORREF ImageList_GetBkColor(HIMAGELIST list);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int width, int height, COLORREF background,
                      COLORREF foreground, UINT style);
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);
BOOL ImageList_GetImageInfo(HIMAGELIST list, int index, IMAGEINFO* info);
// Within one list: ILCF_MOVE copies the source image over the target, ILCF_SWAP swaps them.
BOOL ImageList_Copy(HIMAGELIST target, int targetIndex, HIMAGELIST source, int sourceIndex, UINT flags);
HIMAGELIST ImageList_Duplicate(HIMAGELIST list);

// The drag image of the calling thread: BeginDrag takes an image and its hot spot, DragEnter shows it
// at a point of a window (window coordinates; null or the desktop: the screen), DragMove moves it,
// DragLeave and EndDrag end it.
BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotSpotX, int hotSpotY);
BOOL ImageList_DragEnter(HWND lock, int x, int y);
BOOL ImageList_DragMove(int x, int y);
BOOL ImageList_DragLeave(HWND lock);
void ImageList_EndDrag();
BOOL ImageList_DragShowNolock(BOOL show);
// The drag image list (owned by the drag), its position and hot spot.
HIMAGELIST ImageList_GetDragImage(POINT* position, POINT* hotSpot);

inline int ImageList_AddIcon(HIMAGELIST list, HICON icon)
{
    return ImageList_ReplaceIcon(list, -1, icon);
}

PIXORIA_PLATFORM_END_EXPORTS
