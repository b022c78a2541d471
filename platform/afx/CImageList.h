// An image list as an object (see ImageLists.h); it destroys the list it holds.
#pragma once

#include "CObject.h"
#include "CPoint.h"
#include "ImageLists.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CBitmap;
class CDC;
class CWnd;

class CImageList : public CObject
{
    DECLARE_DYNCREATE(CImageList)

public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;

    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    static CImageList* FromHandle(HIMAGELIST list);
    static void DeleteTempMap();
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    BOOL Create(int width, int height, UINT flags, int initial, int grow);
    // A list of the bitmap resource's images (its height their size, width their width each).
    BOOL Create(UINT bitmapId, int width, int grow, COLORREF maskColor);
    BOOL Create(CImageList* other);

    int GetImageCount() const;
    BOOL SetImageCount(UINT count);
    int Add(CBitmap* image, CBitmap* mask);
    int Add(CBitmap* image, COLORREF maskColor);
    int Add(HICON icon);
    BOOL Replace(int index, CBitmap* image, CBitmap* mask);
    int Replace(int index, HICON icon);
    BOOL Remove(int index);
    BOOL Draw(CDC* dc, int index, POINT point, UINT style);
    BOOL DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF background, COLORREF foreground, UINT style);
    HICON ExtractIcon(int index);
    BOOL GetImageInfo(int index, IMAGEINFO* info) const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    BOOL Copy(int target, int source, UINT flags = ILCF_MOVE);

    BOOL BeginDrag(int index, CPoint hotSpot);
    static BOOL DragEnter(CWnd* lock, CPoint point);
    static BOOL DragMove(CPoint point);
    static BOOL DragLeave(CWnd* lock);
    static void EndDrag();
    static BOOL DragShowNolock(BOOL show);
};

PIXORIA_PLATFORM_END_EXPORTS
