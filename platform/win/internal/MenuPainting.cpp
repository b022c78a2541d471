// Laying out and drawing menu items: the columns of a popup menu and the rows of a menu bar.
#include <algorithm>

#include "ControlDrawing.h"
#include "GdiInternal.h"
#include "MenuInternals.h"

using namespace PixoriaLib::Win;

namespace
{
int Scaled(int value)
{
    return MulDiv(value, static_cast<int>(GetDpiForSystem()), 96);
}

// The menu font of the system, and its bold form for default items; made once for the process.
HFONT MenuFont(bool bold)
{
    const auto make = [](LONG weight) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
        metrics.lfMenuFont.lfWeight = weight;
        return PixoriaLib::Draw::CreatePermanentFont(metrics.lfMenuFont);
    };
    static const HFONT normal = make(FW_NORMAL);
    static const HFONT heavy = make(FW_BOLD);
    return bold ? heavy : normal;
}

struct SMetrics
{
    int itemHeight;
    int separatorHeight;
    int checkColumn;
    int arrowColumn;
    int acceleratorGap;
    int barPadding;
    int barRowHeight;
    int popupMargin;
};

SMetrics Metrics()
{
    return SMetrics{Scaled(22),
                    Scaled(9),
                    GetSystemMetrics(SM_CXMENUCHECK) + Scaled(12),
                    Scaled(20),
                    Scaled(24),
                    Scaled(8),
                    GetSystemMetrics(SM_CYMENU),
                    Scaled(2)};
}

// A device context for measuring text; deleted when it goes.
class CMeasuringDC
{
public:
    CMeasuringDC() : m_dc(CreateCompatibleDC(nullptr)) {}
    ~CMeasuringDC() { DeleteDC(m_dc); }
    CMeasuringDC(const CMeasuringDC&) = delete;
    CMeasuringDC& operator=(const CMeasuringDC&) = delete;

    SIZE Text(const std::wstring& text, bool bold) const
    {
        HGDIOBJ previous = SelectObject(m_dc, MenuFont(bold));
        RECT rect{0, 0, 0, 0};
        DrawTextW(m_dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_SINGLELINE);
        SelectObject(m_dc, previous);
        return SIZE{rect.right - rect.left, rect.bottom - rect.top};
    }

private:
    HDC m_dc;
};

// The label before a tab and the accelerator after it.
void SplitText(const std::wstring& text, std::wstring& label, std::wstring& accelerator)
{
    const size_t tab = text.find(L'\t');
    label = text.substr(0, tab);
    accelerator = tab == std::wstring::npos ? std::wstring() : text.substr(tab + 1);
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    if(bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0)
    {
        return SIZE{0, 0};
    }
    return SIZE{info.bmWidth, std::abs(info.bmHeight)};
}

// Centred in area and cut to it.
void DrawBitmap(HDC dc, HBITMAP bitmap, const RECT& area)
{
    const SIZE size = BitmapSize(bitmap);
    if(size.cx == 0)
    {
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, bitmap);
    const int width = std::min<int>(size.cx, area.right - area.left);
    const int height = std::min<int>(size.cy, area.bottom - area.top);
    BitBlt(dc, (area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2, width, height, source, 0, 0,
           SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

bool IsDisabled(const SMenuItem& item)
{
    return (item.state & (MF_GRAYED | MF_DISABLED)) != 0;
}

// The owner measures its owner-drawn item.
SIZE MeasureOwnerDrawn(HWND owner, const SMenuItem& item)
{
    MEASUREITEMSTRUCT measure{ODT_MENU, 0, item.id, 0, 0, item.data};
    SendMessageW(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    return SIZE{static_cast<LONG>(measure.itemWidth), static_cast<LONG>(measure.itemHeight)};
}

void DrawOwnerDrawn(HDC dc, HWND owner, HMENU menu, const SMenuItem& item)
{
    UINT state = 0;
    state |= (item.state & MFS_HILITE) != 0 ? ODS_SELECTED : 0;
    state |= (item.state & MF_GRAYED) != 0 ? ODS_GRAYED : 0;
    state |= (item.state & MF_DISABLED) != 0 ? ODS_DISABLED : 0;
    state |= (item.state & MFS_CHECKED) != 0 ? ODS_CHECKED : 0;
    state |= (item.state & MFS_DEFAULT) != 0 ? ODS_DEFAULT : 0;
    DRAWITEMSTRUCT draw{ODT_MENU, 0,         item.id,  ODA_DRAWENTIRE, state, reinterpret_cast<HWND>(menu),
                        dc,       item.rect, item.data};
    const int saved = SaveDC(dc);
    SendMessageW(owner, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
    RestoreDC(dc, saved);
}

COLORREF TextColorOf(const SMenuItem& item)
{
    if(IsDisabled(item))
    {
        return GetSysColor(COLOR_GRAYTEXT);
    }
    return GetSysColor((item.state & MFS_HILITE) != 0 ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
}

void DrawLabel(HDC dc, const std::wstring& text, RECT rect, UINT format, bool bold, COLORREF color)
{
    HGDIOBJ previous = SelectObject(dc, MenuFont(bold));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_SINGLELINE | DT_VCENTER);
    SelectObject(dc, previous);
}

void DrawPopupItem(HDC dc, HWND owner, HMENU menu, const SMenuItem& item, const SMetrics& metrics)
{
    const RECT& rect = item.rect;
    if((item.type & MFT_SEPARATOR) != 0)
    {
        const int middle = (rect.top + rect.bottom) / 2;
        RECT line{rect.left + Scaled(4), middle - 1, rect.right - Scaled(4), middle + 1};
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    if((item.type & MFT_OWNERDRAW) != 0)
    {
        DrawOwnerDrawn(dc, owner, menu, item);
        return;
    }
    if((item.state & MFS_HILITE) != 0)
    {
        FillRect(dc, &rect, GetSysColorBrush(COLOR_MENUHILIGHT));
    }
    const COLORREF color = TextColorOf(item);
    const RECT checkArea{rect.left, rect.top, rect.left + metrics.checkColumn, rect.bottom};
    if((item.state & MFS_CHECKED) != 0)
    {
        if(item.checkedBitmap != nullptr)
        {
            DrawBitmap(dc, item.checkedBitmap, checkArea);
        }
        else if((item.type & MFT_RADIOCHECK) != 0)
        {
            DrawBulletGlyph(dc, checkArea, color);
        }
        else
        {
            DrawCheckGlyph(dc, checkArea, color);
        }
    }
    else if(item.uncheckedBitmap != nullptr)
    {
        DrawBitmap(dc, item.uncheckedBitmap, checkArea);
    }
    else if(item.bitmap != nullptr)
    {
        DrawBitmap(dc, item.bitmap, checkArea);
    }
    const RECT content{checkArea.right, rect.top, rect.right - metrics.arrowColumn, rect.bottom};
    if((item.type & MFT_BITMAP) != 0)
    {
        RECT picture = content;
        picture.right = picture.left + BitmapSize(item.typeBitmap).cx;
        DrawBitmap(dc, item.typeBitmap, picture);
    }
    else
    {
        std::wstring label;
        std::wstring accelerator;
        SplitText(item.text, label, accelerator);
        const bool bold = (item.state & MFS_DEFAULT) != 0;
        DrawLabel(dc, label, content, DT_LEFT, bold, color);
        DrawLabel(dc, accelerator, content, DT_RIGHT, bold, color);
    }
    if(item.subMenu != nullptr)
    {
        DrawArrowGlyph(dc, RECT{rect.right - metrics.arrowColumn, rect.top, rect.right, rect.bottom},
                       EArrowDirection::Right, color);
    }
}

std::vector<SMenuItem> CopyItems(HMENU menu, bool* found)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SMenu* record = FindMenuLocked(manager, menu);
    *found = record != nullptr;
    return record != nullptr ? record->items : std::vector<SMenuItem>();
}

// Stores the laid-out rectangles when the menu still has the items they were made for.
void StoreLayout(HMENU menu, const std::vector<SMenuItem>& items, SIZE size, HWND barWindow, const RECT& barRect)
{
    CWindowManager& manager = CWindowManager::Get();
    std::lock_guard<std::mutex> lock(manager.mutex);
    SMenu* record = FindMenuLocked(manager, menu);
    if(record == nullptr || record->items.size() != items.size())
    {
        return;
    }
    for(size_t i = 0; i < items.size(); ++i)
    {
        record->items[i].rect = items[i].rect;
    }
    record->size = size;
    if(barWindow != nullptr)
    {
        record->window = barWindow;
        record->inPopupWindow = false;
        record->barRect = barRect;
    }
}
} // namespace

namespace PixoriaLib
{
namespace Win
{
SIZE LayOutPopupMenu(HMENU menu, HWND owner)
{
    bool found = false;
    std::vector<SMenuItem> items = CopyItems(menu, &found);
    if(!found)
    {
        return SIZE{0, 0};
    }
    const SMetrics metrics = Metrics();
    const CMeasuringDC measuring;
    struct SMeasure
    {
        int label = 0;
        int accelerator = 0;
        int whole = 0; // owner-drawn and bitmap items: their full width
        int height = 0;
    };
    std::vector<SMeasure> measures(items.size());
    for(size_t i = 0; i < items.size(); ++i)
    {
        const SMenuItem& item = items[i];
        SMeasure& measure = measures[i];
        if((item.type & MFT_SEPARATOR) != 0)
        {
            measure.height = metrics.separatorHeight;
        }
        else if((item.type & MFT_OWNERDRAW) != 0)
        {
            const SIZE size = MeasureOwnerDrawn(owner, item);
            measure.whole = size.cx + metrics.checkColumn;
            measure.height = size.cy;
        }
        else if((item.type & MFT_BITMAP) != 0)
        {
            const SIZE size = BitmapSize(item.typeBitmap);
            measure.whole = metrics.checkColumn + size.cx + metrics.arrowColumn;
            measure.height = size.cy + Scaled(4);
        }
        else
        {
            std::wstring label;
            std::wstring accelerator;
            SplitText(item.text, label, accelerator);
            const bool bold = (item.state & MFS_DEFAULT) != 0;
            const SIZE labelSize = measuring.Text(label, bold);
            measure.label = labelSize.cx;
            measure.accelerator = accelerator.empty() ? 0 : measuring.Text(accelerator, bold).cx;
            measure.height = std::max<int>(metrics.itemHeight, labelSize.cy + Scaled(6));
            measure.height = std::max<int>(measure.height, BitmapSize(item.bitmap).cy + Scaled(4));
        }
    }
    // Columns start at MFT_MENUBREAK and MFT_MENUBARBREAK items.
    SIZE size{0, 0};
    size_t start = 0;
    while(start < items.size())
    {
        size_t end = start + 1;
        while(end < items.size() && (items[end].type & (MFT_MENUBREAK | MFT_MENUBARBREAK)) == 0)
        {
            ++end;
        }
        int labels = 0;
        int accelerators = 0;
        int width = 0;
        for(size_t i = start; i < end; ++i)
        {
            labels = std::max(labels, measures[i].label);
            accelerators = std::max(accelerators, measures[i].accelerator);
            width = std::max(width, measures[i].whole);
        }
        width =
            std::max(width, metrics.checkColumn + labels +
                                (accelerators > 0 ? metrics.acceleratorGap + accelerators : 0) + metrics.arrowColumn);
        int y = metrics.popupMargin;
        for(size_t i = start; i < end; ++i)
        {
            items[i].rect = RECT{size.cx, y, size.cx + width, y + measures[i].height};
            y += measures[i].height;
        }
        size.cx += width;
        size.cy = std::max<LONG>(size.cy, y + metrics.popupMargin);
        start = end;
    }
    StoreLayout(menu, items, size, nullptr, RECT{});
    return size;
}

void PaintPopupMenu(HDC dc, HMENU menu, HWND owner)
{
    bool found = false;
    const std::vector<SMenuItem> items = CopyItems(menu, &found);
    RECT client{};
    GetClipBox(dc, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_MENU));
    const SMetrics metrics = Metrics();
    for(const SMenuItem& item : items)
    {
        DrawPopupItem(dc, owner, menu, item, metrics);
    }
}

int LayOutMenuBar(HWND hwnd, const RECT& area)
{
    HMENU menu = GetMenu(hwnd);
    bool found = false;
    std::vector<SMenuItem> items = CopyItems(menu, &found);
    if(!found)
    {
        return 0;
    }
    const SMetrics metrics = Metrics();
    const CMeasuringDC measuring;
    const int rowHeight = metrics.barRowHeight;
    int x = area.left;
    int y = area.top;
    size_t rowStart = 0;
    size_t justifyFrom = items.size();
    // Items from the first right-justified one to the end of their row move to the row's end.
    const auto closeRow = [&](size_t rowEnd) {
        if(justifyFrom < rowEnd && rowEnd > rowStart)
        {
            const int shift = area.right - items[rowEnd - 1].rect.right;
            for(size_t i = justifyFrom; i < rowEnd && shift > 0; ++i)
            {
                OffsetRect(&items[i].rect, shift, 0);
            }
        }
        justifyFrom = items.size();
        rowStart = rowEnd;
    };
    for(size_t i = 0; i < items.size(); ++i)
    {
        SMenuItem& item = items[i];
        int width = 0;
        if((item.type & MFT_OWNERDRAW) != 0)
        {
            width = MeasureOwnerDrawn(hwnd, item).cx;
        }
        else if((item.type & MFT_BITMAP) != 0)
        {
            width = BitmapSize(item.typeBitmap).cx + 2 * metrics.barPadding;
        }
        else if((item.type & MFT_SEPARATOR) == 0)
        {
            std::wstring label;
            std::wstring accelerator;
            SplitText(item.text, label, accelerator);
            width = measuring.Text(label, (item.state & MFS_DEFAULT) != 0).cx + 2 * metrics.barPadding;
        }
        const bool breaks = (item.type & (MFT_MENUBREAK | MFT_MENUBARBREAK)) != 0;
        if(i > rowStart && (breaks || x + width > area.right))
        {
            closeRow(i);
            x = area.left;
            y += rowHeight;
        }
        if((item.type & MFT_RIGHTJUSTIFY) != 0 && justifyFrom == items.size())
        {
            justifyFrom = i;
        }
        item.rect = RECT{x, y, x + width, y + rowHeight};
        x += width;
    }
    closeRow(items.size());
    const int height = y + rowHeight - area.top;
    StoreLayout(menu, items, SIZE{area.right - area.left, height}, hwnd,
                RECT{area.left, area.top, area.right, area.top + height});
    return height;
}

void PaintMenuBar(HWND hwnd, HDC windowDC)
{
    HMENU menu = nullptr;
    RECT bar{};
    std::vector<SMenuItem> items;
    {
        CWindowManager& manager = CWindowManager::Get();
        std::lock_guard<std::mutex> lock(manager.mutex);
        SWindow* window = manager.FindUsable(hwnd);
        if(window == nullptr || !MenuBarRectLocked(manager, *window, bar))
        {
            return;
        }
        menu = window->menu;
        items = FindMenuLocked(manager, menu)->items;
    }
    FillRect(windowDC, &bar, GetSysColorBrush(COLOR_MENUBAR));
    for(const SMenuItem& item : items)
    {
        if((item.type & MFT_SEPARATOR) != 0)
        {
            continue;
        }
        if((item.type & MFT_OWNERDRAW) != 0)
        {
            DrawOwnerDrawn(windowDC, hwnd, menu, item);
            continue;
        }
        if((item.state & MFS_HILITE) != 0)
        {
            FillRect(windowDC, &item.rect, GetSysColorBrush(COLOR_MENUHILIGHT));
        }
        if((item.type & MFT_BITMAP) != 0)
        {
            DrawBitmap(windowDC, item.typeBitmap, item.rect);
            continue;
        }
        std::wstring label;
        std::wstring accelerator;
        SplitText(item.text, label, accelerator);
        DrawLabel(windowDC, label, item.rect, DT_CENTER, (item.state & MFS_DEFAULT) != 0, TextColorOf(item));
    }
}

void RedrawMenuBar(HWND hwnd)
{
    if(!IsWindowVisible(hwnd))
    {
        return;
    }
    if(HDC dc = GetWindowDC(hwnd))
    {
        PaintMenuBar(hwnd, dc);
        ReleaseDC(hwnd, dc);
    }
}
} // namespace Win
} // namespace PixoriaLib
