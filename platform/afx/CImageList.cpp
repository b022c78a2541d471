#include "CImageList.h"

#include "AfxResources.h"
#include "CBitmap.h"
#include "CDC.h"
#include "CHandleMap.h"
#include "CWnd.h"

namespace
{
PixoriaLib::Afx::CHandleMap<HIMAGELIST, CImageList>& ImageListHandleMap()
{
    static PixoriaLib::Afx::CHandleMap<HIMAGELIST, CImageList> map(
        [](HIMAGELIST handle) {
            auto* list = new CImageList;
            list->m_hImageList = handle;
            return list;
        },
        [](CImageList* list) {
            list->m_hImageList = nullptr; // a temporary object never destroys its list
            delete list;
        });
    return map;
}
} // namespace

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST list)
{
    return ImageListHandleMap().FromHandle(list);
}

void CImageList::DeleteTempMap()
{
    ImageListHandleMap().DeleteTemporary();
}

BOOL CImageList::Attach(HIMAGELIST list)
{
    if(list == nullptr || m_hImageList != nullptr || !ImageListHandleMap().SetPermanent(list, this))
    {
        return FALSE;
    }
    m_hImageList = list;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST list = m_hImageList;
    if(list != nullptr)
    {
        ImageListHandleMap().RemovePermanent(list, this);
    }
    m_hImageList = nullptr;
    return list;
}

BOOL CImageList::DeleteImageList()
{
    return m_hImageList != nullptr ? ImageList_Destroy(Detach()) : FALSE;
}

BOOL CImageList::Create(int width, int height, UINT flags, int initial, int grow)
{
    return Attach(ImageList_Create(width, height, flags, initial, grow));
}

BOOL CImageList::Create(UINT bitmapId, int width, int grow, COLORREF maskColor)
{
    CBitmap bitmap;
    if(!bitmap.LoadBitmap(bitmapId))
    {
        return FALSE;
    }
    BITMAP header{};
    bitmap.GetBitmap(&header);
    if(!Create(width, header.bmHeight, ILC_COLOR32 | (maskColor != CLR_NONE ? ILC_MASK : 0), 0, grow))
    {
        return FALSE;
    }
    return Add(&bitmap, maskColor) >= 0 ? TRUE : FALSE;
}

BOOL CImageList::Create(CImageList* other)
{
    return other != nullptr ? Attach(ImageList_Duplicate(other->m_hImageList)) : FALSE;
}

int CImageList::GetImageCount() const
{
    return ImageList_GetImageCount(m_hImageList);
}

BOOL CImageList::SetImageCount(UINT count)
{
    return ImageList_SetImageCount(m_hImageList, count);
}

int CImageList::Add(CBitmap* image, CBitmap* mask)
{
    return ImageList_Add(m_hImageList, image != nullptr ? static_cast<HBITMAP>(*image) : nullptr,
                         mask != nullptr ? static_cast<HBITMAP>(*mask) : nullptr);
}

int CImageList::Add(CBitmap* image, COLORREF maskColor)
{
    return ImageList_AddMasked(m_hImageList, image != nullptr ? static_cast<HBITMAP>(*image) : nullptr, maskColor);
}

int CImageList::Add(HICON icon)
{
    return ImageList_AddIcon(m_hImageList, icon);
}

BOOL CImageList::Replace(int index, CBitmap* image, CBitmap* mask)
{
    return ImageList_Replace(m_hImageList, index, image != nullptr ? static_cast<HBITMAP>(*image) : nullptr,
                             mask != nullptr ? static_cast<HBITMAP>(*mask) : nullptr);
}

int CImageList::Replace(int index, HICON icon)
{
    return ImageList_ReplaceIcon(m_hImageList, index, icon);
}

BOOL CImageList::Remove(int index)
{
    return ImageList_Remove(m_hImageList, index);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style)
{
    return dc != nullptr ? ImageList_Draw(m_hImageList, index, dc->m_hDC, point.x, point.y, style) : FALSE;
}

BOOL CImageList::DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF background, COLORREF foreground,
                        UINT style)
{
    return dc != nullptr ? ImageList_DrawEx(m_hImageList, index, dc->m_hDC, point.x, point.y, size.cx, size.cy,
                                            background, foreground, style)
                         : FALSE;
}

HICON CImageList::ExtractIcon(int index)
{
    return ImageList_GetIcon(m_hImageList, index, ILD_NORMAL);
}

BOOL CImageList::GetImageInfo(int index, IMAGEINFO* info) const
{
    return ImageList_GetImageInfo(m_hImageList, index, info);
}

COLORREF CImageList::SetBkColor(COLORREF color)
{
    return ImageList_SetBkColor(m_hImageList, color);
}

COLORREF CImageList::GetBkColor() const
{
    return ImageList_GetBkColor(m_hImageList);
}

BOOL CImageList::Copy(int target, int source, UINT flags)
{
    return ImageList_Copy(m_hImageList, target, m_hImageList, source, flags);
}

BOOL CImageList::BeginDrag(int index, CPoint hotSpot)
{
    return ImageList_BeginDrag(m_hImageList, index, hotSpot.x, hotSpot.y);
}

BOOL CImageList::DragEnter(CWnd* lock, CPoint point)
{
    return ImageList_DragEnter(lock != nullptr ? lock->m_hWnd : nullptr, point.x, point.y);
}

BOOL CImageList::DragMove(CPoint point)
{
    return ImageList_DragMove(point.x, point.y);
}

BOOL CImageList::DragLeave(CWnd* lock)
{
    return ImageList_DragLeave(lock != nullptr ? lock->m_hWnd : nullptr);
}

void CImageList::EndDrag()
{
    ImageList_EndDrag();
}

BOOL CImageList::DragShowNolock(BOOL show)
{
    return ImageList_DragShowNolock(show);
}
