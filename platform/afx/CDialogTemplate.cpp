#include "CDialogTemplate.h"

#include <cstring>

#include "AfxResources.h"
#include "TextConversion.h"

namespace
{
// Reads the little-endian layout field by field.
class CTemplateReader
{
public:
    explicit CTemplateReader(const BYTE* data) : m_data(data) {}

    WORD Word()
    {
        const WORD value = static_cast<WORD>(m_data[m_offset] | (m_data[m_offset + 1] << 8));
        m_offset += 2;
        return value;
    }
    DWORD Dword()
    {
        const DWORD low = Word();
        return low | (static_cast<DWORD>(Word()) << 16);
    }
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte() { return m_data[m_offset++]; }
    std::wstring Text()
    {
        std::u16string text;
        for(WORD unit = Word(); unit != 0; unit = Word())
        {
            text.push_back(static_cast<char16_t>(unit));
        }
        return PixoriaLib::Text::Utf16ToWide(text);
    }
    CDialogTemplate::SName Name()
    {
        CDialogTemplate::SName name;
        const WORD first = Word();
        if(first == 0xFFFF)
        {
            name.isOrdinal = true;
            name.ordinal = Word();
        }
        else if(first != 0)
        {
            m_offset -= 2;
            name.text = Text();
        }
        return name;
    }
    void Skip(size_t bytes) { m_offset += bytes; }
    void AlignToDword() { m_offset = (m_offset + 3) & ~static_cast<size_t>(3); }
    const BYTE* Here() const { return m_data + m_offset; }

private:
    const BYTE* m_data;
    size_t m_offset = 0;
};

class CTemplateWriter
{
public:
    void Word(WORD value)
    {
        m_bytes.push_back(static_cast<BYTE>(value & 0xFF));
        m_bytes.push_back(static_cast<BYTE>(value >> 8));
    }
    void Dword(DWORD value)
    {
        Word(static_cast<WORD>(value & 0xFFFF));
        Word(static_cast<WORD>(value >> 16));
    }
    void Byte(BYTE value) { m_bytes.push_back(value); }
    void Text(const std::wstring& text)
    {
        for(char16_t unit : PixoriaLib::Text::WideToUtf16(text))
        {
            Word(static_cast<WORD>(unit));
        }
        Word(0);
    }
    void Name(const CDialogTemplate::SName& name)
    {
        if(name.isOrdinal)
        {
            Word(0xFFFF);
            Word(name.ordinal);
        }
        else
        {
            Text(name.text);
        }
    }
    void Bytes(const std::vector<BYTE>& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void AlignToDword()
    {
        while(m_bytes.size() % 4 != 0)
        {
            m_bytes.push_back(0);
        }
    }
    const std::vector<BYTE>& Result() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

CDialogTemplate::SName Ordinal(WORD ordinal)
{
    CDialogTemplate::SName name;
    name.isOrdinal = true;
    name.ordinal = ordinal;
    return name;
}

CDialogTemplate::SName Named(LPCWSTR text)
{
    CDialogTemplate::SName name;
    name.text = text != nullptr ? text : L"";
    return name;
}

CRect Units(short x, short y, short cx, short cy)
{
    return CRect(x, y, x + cx, y + cy);
}
} // namespace

CDialogTemplate::CDialogTemplate(LPCWSTR title, DWORD style, const RECT& units, WORD pointSize, LPCWSTR face)
    : m_style(style | DS_SETFONT), m_units(units), m_title(title != nullptr ? title : L""), m_hasFont(true),
      m_pointSize(pointSize), m_face(face != nullptr ? face : L"MS Shell Dlg")
{
}

BOOL CDialogTemplate::SetTemplate(LPCDLGTEMPLATEW data)
{
    *this = CDialogTemplate();
    if(data == nullptr)
    {
        return FALSE;
    }
    CTemplateReader reader(reinterpret_cast<const BYTE*>(data));
    const WORD version = reader.Word();
    const WORD signature = reader.Word();
    const bool extended = signature == 0xFFFF;
    if(extended && version != 1)
    {
        return FALSE; // an extended template of a version that is not known
    }
    WORD count = 0;
    if(extended)
    {
        m_helpId = reader.Dword();
        m_exStyle = reader.Dword();
        m_style = reader.Dword();
    }
    else
    {
        reader = CTemplateReader(reinterpret_cast<const BYTE*>(data));
        m_style = reader.Dword();
        m_exStyle = reader.Dword();
    }
    count = reader.Word();
    const short x = reader.Short();
    const short y = reader.Short();
    const short cx = reader.Short();
    const short cy = reader.Short();
    m_units = Units(x, y, cx, cy);
    m_menu = reader.Name();
    m_className = reader.Name();
    m_title = reader.Text();
    if((m_style & DS_SETFONT) != 0)
    {
        m_hasFont = true;
        m_pointSize = reader.Word();
        if(extended)
        {
            m_weight = reader.Word();
            m_italic = reader.Byte();
            m_charSet = reader.Byte();
        }
        m_face = reader.Text();
    }
    for(WORD i = 0; i < count; ++i)
    {
        reader.AlignToDword();
        SItem item;
        if(extended)
        {
            item.helpId = reader.Dword();
            item.exStyle = reader.Dword();
            item.style = reader.Dword();
        }
        else
        {
            item.style = reader.Dword();
            item.exStyle = reader.Dword();
        }
        const short itemX = reader.Short();
        const short itemY = reader.Short();
        const short itemCx = reader.Short();
        const short itemCy = reader.Short();
        item.units = Units(itemX, itemY, itemCx, itemCy);
        item.id = extended ? reader.Dword() : reader.Word();
        item.className = reader.Name();
        item.title = reader.Name();
        // The plain layout counts the size word in the size, the extended one only what follows it.
        const WORD size = reader.Word();
        const size_t bytes = extended ? size : (size >= 2 ? size - 2u : 0u);
        item.creationData.assign(reader.Here(), reader.Here() + bytes);
        reader.Skip(bytes);
        m_items.push_back(std::move(item));
    }
    return TRUE;
}

BOOL CDialogTemplate::Load(LPCWSTR resourceName)
{
    HINSTANCE module = AfxFindResourceHandle(resourceName, RT_DIALOG);
    HRSRC resource = module != nullptr ? ::FindResourceW(module, resourceName, RT_DIALOG) : nullptr;
    if(resource == nullptr)
    {
        return FALSE;
    }
    return SetTemplate(static_cast<LPCDLGTEMPLATEW>(::LockResource(::LoadResource(module, resource))));
}

CDialogTemplate::SItem& CDialogTemplate::AddItem(EClass control, DWORD style, const RECT& units, DWORD id,
                                                 LPCWSTR title)
{
    return AddItem(Ordinal(control), style, units, id, title);
}

CDialogTemplate::SItem& CDialogTemplate::AddItem(LPCWSTR className, DWORD style, const RECT& units, DWORD id,
                                                 LPCWSTR title)
{
    return AddItem(Named(className), style, units, id, title);
}

CDialogTemplate::SItem& CDialogTemplate::AddItem(const SName& className, DWORD style, const RECT& units, DWORD id,
                                                 LPCWSTR title)
{
    SItem item;
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.units = units;
    item.id = id;
    item.className = className;
    item.title = Named(title);
    m_items.push_back(std::move(item));
    return m_items.back();
}

void CDialogTemplate::SetFont(LPCWSTR face, WORD pointSize)
{
    m_hasFont = true;
    m_style |= DS_SETFONT;
    m_face = face != nullptr ? face : L"";
    m_pointSize = pointSize;
}

LPCDLGTEMPLATEW CDialogTemplate::Get()
{
    CTemplateWriter writer;
    writer.Word(1);
    writer.Word(0xFFFF);
    writer.Dword(m_helpId);
    writer.Dword(m_exStyle);
    writer.Dword(m_hasFont ? m_style | DS_SETFONT : m_style & ~DS_SETFONT);
    writer.Word(static_cast<WORD>(m_items.size()));
    writer.Word(static_cast<WORD>(m_units.left));
    writer.Word(static_cast<WORD>(m_units.top));
    writer.Word(static_cast<WORD>(m_units.Width()));
    writer.Word(static_cast<WORD>(m_units.Height()));
    writer.Name(m_menu);
    writer.Name(m_className);
    writer.Text(m_title);
    if(m_hasFont)
    {
        writer.Word(m_pointSize);
        writer.Word(m_weight);
        writer.Byte(m_italic);
        writer.Byte(m_charSet);
        writer.Text(m_face);
    }
    for(const SItem& item : m_items)
    {
        writer.AlignToDword();
        writer.Dword(item.helpId);
        writer.Dword(item.exStyle);
        writer.Dword(item.style);
        writer.Word(static_cast<WORD>(item.units.left));
        writer.Word(static_cast<WORD>(item.units.top));
        writer.Word(static_cast<WORD>(item.units.Width()));
        writer.Word(static_cast<WORD>(item.units.Height()));
        writer.Dword(item.id);
        writer.Name(item.className);
        writer.Name(item.title);
        writer.Word(static_cast<WORD>(item.creationData.size()));
        writer.Bytes(item.creationData);
    }
    const std::vector<BYTE>& bytes = writer.Result();
    m_data.assign((bytes.size() + 3) / 4, 0);
    std::memcpy(m_data.data(), bytes.data(), bytes.size());
    return reinterpret_cast<LPCDLGTEMPLATEW>(m_data.data());
}
