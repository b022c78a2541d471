#include "DialogTemplateReader.h"

#include <algorithm>
#include <cstring>

#include "TextConversion.h"

namespace PixoriaLib
{
namespace Win
{
namespace
{
constexpr WORD ExtendedSignature = 0xFFFF;

// Reads the template's little pieces in order; the template is trusted to be complete, as the
// platform's callers give no size.
class CTemplateCursor
{
public:
    explicit CTemplateCursor(const void* data) : m_start(static_cast<const BYTE*>(data)), m_at(m_start) {}

    template<typename T>
    T Read()
    {
        T value;
        std::memcpy(&value, m_at, sizeof(T));
        m_at += sizeof(T);
        return value;
    }
    const BYTE* At() const { return m_at; }
    void Skip(size_t bytes) { m_at += bytes; }
    void AlignTo(size_t alignment)
    {
        const size_t offset = static_cast<size_t>(m_at - m_start);
        m_at += (alignment - offset % alignment) % alignment;
    }

    // UTF-16 text ended by a zero word.
    std::wstring ReadText()
    {
        std::u16string units;
        for(char16_t unit = Read<char16_t>(); unit != 0; unit = Read<char16_t>())
        {
            units.push_back(unit);
        }
        return Text::Utf16ToWide(units);
    }

    // A field that is none (0x0000), an ordinal (0xFFFF then the ordinal) or text.
    STemplateName ReadName()
    {
        STemplateName name;
        WORD first = 0;
        std::memcpy(&first, m_at, sizeof(first));
        if(first == 0)
        {
            Skip(sizeof(WORD));
            return name;
        }
        name.present = true;
        if(first == 0xFFFF)
        {
            Skip(sizeof(WORD));
            name.isOrdinal = true;
            name.ordinal = Read<WORD>();
            return name;
        }
        name.text = ReadText();
        return name;
    }

private:
    const BYTE* m_start;
    const BYTE* m_at;
};

RECT UnitsRect(short x, short y, short cx, short cy)
{
    return RECT{x, y, x + cx, y + cy};
}

void ReadItems(CTemplateCursor& cursor, int count, bool extended, std::vector<SDialogItemTemplate>& items)
{
    for(int i = 0; i < count; ++i)
    {
        cursor.AlignTo(sizeof(DWORD));
        SDialogItemTemplate item;
        if(extended)
        {
            const auto header = cursor.Read<DLGITEMTEMPLATEEX>();
            item.helpId = header.helpID;
            item.style = header.style;
            item.exStyle = header.exStyle;
            item.units = UnitsRect(header.x, header.y, header.cx, header.cy);
            item.id = header.id;
        }
        else
        {
            const auto header = cursor.Read<DLGITEMTEMPLATE>();
            item.style = header.style;
            item.exStyle = header.dwExtendedStyle;
            item.units = UnitsRect(header.x, header.y, header.cx, header.cy);
            item.id = header.id;
        }
        item.className = cursor.ReadName();
        item.title = cursor.ReadName();
        const BYTE* dataStart = cursor.At();
        const WORD dataSize = cursor.Read<WORD>();
        if(dataSize > 0)
        {
            // The size counts the bytes after it in the extended layout, and itself too in the other.
            item.creationData = dataStart;
            cursor.Skip(extended ? dataSize : dataSize - std::min<WORD>(dataSize, sizeof(WORD)));
        }
        items.push_back(std::move(item));
    }
}
} // namespace

bool ReadDialogTemplate(LPCDLGTEMPLATEW data, SDialogTemplate& result)
{
    if(data == nullptr)
    {
        return false;
    }
    result = SDialogTemplate();
    CTemplateCursor cursor(data);
    WORD signatureWords[2] = {};
    std::memcpy(signatureWords, data, sizeof(signatureWords));
    result.extended = signatureWords[1] == ExtendedSignature;
    int count = 0;
    if(result.extended)
    {
        if(signatureWords[0] != 1)
        {
            return false;
        }
        const auto header = cursor.Read<DLGTEMPLATEEX>();
        result.helpId = header.helpID;
        result.style = header.style;
        result.exStyle = header.exStyle;
        count = header.cDlgItems;
        result.position = POINT{header.x, header.y};
        result.size = SIZE{header.cx, header.cy};
    }
    else
    {
        const auto header = cursor.Read<DLGTEMPLATE>();
        result.style = header.style;
        result.exStyle = header.dwExtendedStyle;
        count = header.cdit;
        result.position = POINT{header.x, header.y};
        result.size = SIZE{header.cx, header.cy};
    }
    result.menu = cursor.ReadName();
    result.className = cursor.ReadName();
    result.title = cursor.ReadText();
    if((result.style & DS_SETFONT) != 0)
    {
        result.hasFont = true;
        result.pointSize = cursor.Read<WORD>();
        if(result.extended)
        {
            result.weight = cursor.Read<WORD>();
            result.italic = cursor.Read<BYTE>() != 0;
            result.charSet = cursor.Read<BYTE>();
        }
        result.face = cursor.ReadText();
    }
    ReadItems(cursor, count, result.extended, result.items);
    return true;
}
} // namespace Win
} // namespace PixoriaLib
