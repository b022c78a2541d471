#include "MenuTemplates.h"

#include <cstring>

#include "AfxResources.h"

namespace
{
constexpr WORD ExtendedPopup = 0x01; // bResInfo of an extended item that opens a submenu
constexpr WORD ExtendedLast = 0x80;

class CMenuReader
{
public:
    explicit CMenuReader(const BYTE* data) : m_data(data) {}

    WORD Word()
    {
        WORD value = 0;
        std::memcpy(&value, m_data + m_offset, sizeof(value));
        m_offset += sizeof(value);
        return value;
    }
    DWORD Dword()
    {
        DWORD value = 0;
        std::memcpy(&value, m_data + m_offset, sizeof(value));
        m_offset += sizeof(value);
        return value;
    }
    std::wstring Text()
    {
        std::wstring text;
        for(WORD character = Word(); character != 0; character = Word())
        {
            text.push_back(static_cast<wchar_t>(character));
        }
        return text;
    }
    void AlignDword() { m_offset = (m_offset + 3) & ~static_cast<size_t>(3); }
    void Skip(size_t bytes) { m_offset += bytes; }

private:
    const BYTE* m_data;
    size_t m_offset = 0;
};

// Items of the plain layout up to the one marked MF_END.
bool ReadPlainItems(CMenuReader& reader, HMENU menu)
{
    for(;;)
    {
        const WORD option = reader.Word();
        const bool popup = (option & MF_POPUP) != 0;
        const UINT id = popup ? 0 : reader.Word();
        const std::wstring text = reader.Text();
        const UINT flags = option & ~(MF_END | MF_POPUP);
        if(popup)
        {
            HMENU submenu = ::CreatePopupMenu();
            if(submenu == nullptr || !ReadPlainItems(reader, submenu))
            {
                ::DestroyMenu(submenu);
                return false;
            }
            ::AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text.c_str());
        }
        else if(id == 0 && text.empty() && (flags & (MF_BITMAP | MF_OWNERDRAW)) == 0)
        {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        else
        {
            ::AppendMenuW(menu, flags, id, text.c_str());
        }
        if((option & MF_END) != 0)
        {
            return true;
        }
    }
}

// Items of the extended layout up to the one marked last.
bool ReadExtendedItems(CMenuReader& reader, HMENU menu)
{
    for(;;)
    {
        reader.AlignDword();
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID;
        info.fType = reader.Dword();
        info.fState = reader.Dword();
        info.wID = reader.Dword();
        const WORD resourceInfo = reader.Word();
        std::wstring text = reader.Text();
        if((info.fType & MFT_SEPARATOR) == 0)
        {
            info.fMask |= MIIM_STRING;
            info.dwTypeData = text.data();
            info.cch = static_cast<UINT>(text.size());
        }
        if((resourceInfo & ExtendedPopup) != 0)
        {
            reader.AlignDword();
            reader.Dword(); // the submenu's help id
            info.hSubMenu = ::CreatePopupMenu();
            if(info.hSubMenu == nullptr || !ReadExtendedItems(reader, info.hSubMenu))
            {
                ::DestroyMenu(info.hSubMenu);
                return false;
            }
            info.fMask |= MIIM_SUBMENU;
        }
        ::InsertMenuItemW(menu, static_cast<UINT>(::GetMenuItemCount(menu)), TRUE, &info);
        if((resourceInfo & ExtendedLast) != 0)
        {
            return true;
        }
    }
}
} // namespace

HMENU LoadMenuIndirectW(const void* menuTemplate)
{
    if(menuTemplate == nullptr)
    {
        return nullptr;
    }
    CMenuReader reader(static_cast<const BYTE*>(menuTemplate));
    const WORD version = reader.Word();
    const WORD offset = reader.Word();
    if(version > 1)
    {
        return nullptr;
    }
    HMENU menu = ::CreateMenu();
    if(menu == nullptr)
    {
        return nullptr;
    }
    bool read = false;
    if(version == 0)
    {
        reader.Skip(offset);
        read = ReadPlainItems(reader, menu);
    }
    else
    {
        reader.Skip(offset); // the help id and whatever else the header holds
        read = ReadExtendedItems(reader, menu);
    }
    if(!read)
    {
        ::DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name)
{
    HRSRC resource = FindResourceW(instance, name, RT_MENU);
    if(resource == nullptr)
    {
        return nullptr;
    }
    return LoadMenuIndirectW(LockResource(LoadResource(instance, resource)));
}

CMenuTemplate& CMenuTemplate::Popup(LPCWSTR text, UINT flags)
{
    std::vector<SEntry>& level = m_open.empty() ? m_items : *m_open.back();
    level.push_back(SEntry{flags | MF_POPUP, 0, text != nullptr ? text : L"", {}});
    m_open.push_back(&level.back().items);
    return *this;
}

CMenuTemplate& CMenuTemplate::Item(UINT id, LPCWSTR text, UINT flags)
{
    std::vector<SEntry>& level = m_open.empty() ? m_items : *m_open.back();
    level.push_back(SEntry{flags & ~MF_POPUP, id, text != nullptr ? text : L"", {}});
    return *this;
}

CMenuTemplate& CMenuTemplate::Separator()
{
    return Item(0, L"", 0);
}

CMenuTemplate& CMenuTemplate::End()
{
    if(!m_open.empty())
    {
        m_open.pop_back();
    }
    return *this;
}

void CMenuTemplate::Write(const std::vector<SEntry>& items)
{
    for(size_t i = 0; i < items.size(); ++i)
    {
        const SEntry& item = items[i];
        const bool last = i + 1 == items.size();
        m_data.push_back(static_cast<WORD>((item.flags & ~MF_END) | (last ? MF_END : 0)));
        if((item.flags & MF_POPUP) == 0)
        {
            m_data.push_back(static_cast<WORD>(item.id));
        }
        for(wchar_t character : item.text)
        {
            m_data.push_back(static_cast<WORD>(character));
        }
        m_data.push_back(0);
        if((item.flags & MF_POPUP) != 0)
        {
            if(item.items.empty())
            {
                // A submenu without items still needs one to end its level: an empty separator.
                m_data.insert(m_data.end(), {MF_END, 0, 0});
            }
            else
            {
                Write(item.items);
            }
        }
    }
}

const void* CMenuTemplate::Get()
{
    m_data.assign({0, 0}); // version 0, items right after the header
    if(m_items.empty())
    {
        m_data.insert(m_data.end(), {MF_END, 0, 0});
    }
    else
    {
        Write(m_items);
    }
    return m_data.data();
}
