// Helpers of the dialog tests: templates written byte by byte in the platform's layout, a dialog
// procedure that records what it gets and lets each test answer, and waits for dialogs to show.
#pragma once

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"

namespace DialogTest
{
// A dialog template, plain (DLGTEMPLATE) or extended (DLGTEMPLATEEX).
class CTemplateBuilder
{
public:
    CTemplateBuilder(DWORD style, const RECT& units, const std::wstring& title, bool extended = false,
                     WORD pointSize = 8, const std::wstring& face = L"MS Shell Dlg")
        : m_style(style), m_units(units), m_title(title), m_extended(extended), m_pointSize(pointSize), m_face(face)
    {
    }

    // classOrdinal 0: className names the class.
    CTemplateBuilder& Add(WORD classOrdinal, const std::wstring& className, DWORD style, const RECT& units, DWORD id,
                          const std::wstring& title, const std::vector<BYTE>& creationData = {})
    {
        m_items.push_back(SItem{classOrdinal, className, style, units, id, title, creationData});
        return *this;
    }
    CTemplateBuilder& Button(DWORD style, const RECT& units, DWORD id, const std::wstring& title)
    {
        return Add(0x0080, L"", WS_CHILD | WS_VISIBLE | style, units, id, title);
    }
    CTemplateBuilder& Label(const RECT& units, DWORD id, const std::wstring& title)
    {
        return Add(0x0082, L"", WS_CHILD | WS_VISIBLE | SS_LEFT, units, id, title);
    }

    LPCDLGTEMPLATEW Build()
    {
        m_bytes.clear();
        const auto width = static_cast<short>(m_units.right - m_units.left);
        const auto height = static_cast<short>(m_units.bottom - m_units.top);
        const auto count = static_cast<WORD>(m_items.size());
        if(m_extended)
        {
            Word(1);
            Word(0xFFFF);
            Dword(0); // help id
            Dword(0); // extended style
            Dword(m_style);
            Word(count);
        }
        else
        {
            Dword(m_style);
            Dword(0);
            Word(count);
        }
        Word(static_cast<WORD>(m_units.left));
        Word(static_cast<WORD>(m_units.top));
        Word(static_cast<WORD>(width));
        Word(static_cast<WORD>(height));
        Word(0); // menu
        Word(0); // class
        Text(m_title);
        if((m_style & DS_SETFONT) != 0)
        {
            Word(m_pointSize);
            if(m_extended)
            {
                Word(FW_NORMAL);
                m_bytes.push_back(0); // italic
                m_bytes.push_back(DEFAULT_CHARSET);
            }
            Text(m_face);
        }
        for(const SItem& item : m_items)
        {
            while(m_bytes.size() % 4 != 0)
            {
                m_bytes.push_back(0);
            }
            if(m_extended)
            {
                Dword(0);
                Dword(0);
                Dword(item.style);
            }
            else
            {
                Dword(item.style);
                Dword(0);
            }
            Word(static_cast<WORD>(item.units.left));
            Word(static_cast<WORD>(item.units.top));
            Word(static_cast<WORD>(item.units.right - item.units.left));
            Word(static_cast<WORD>(item.units.bottom - item.units.top));
            if(m_extended)
            {
                Dword(item.id);
            }
            else
            {
                Word(static_cast<WORD>(item.id));
            }
            if(item.classOrdinal != 0)
            {
                Word(0xFFFF);
                Word(item.classOrdinal);
            }
            else
            {
                Text(item.className);
            }
            Text(item.title);
            if(item.creationData.empty())
            {
                Word(0);
            }
            else
            {
                // The plain layout counts the size word itself, the extended one only what follows.
                Word(static_cast<WORD>(item.creationData.size() + (m_extended ? 0 : 2)));
                m_bytes.insert(m_bytes.end(), item.creationData.begin(), item.creationData.end());
            }
        }
        m_aligned.assign((m_bytes.size() + 3) / 4, 0);
        std::memcpy(m_aligned.data(), m_bytes.data(), m_bytes.size());
        return reinterpret_cast<LPCDLGTEMPLATEW>(m_aligned.data());
    }

private:
    struct SItem
    {
        WORD classOrdinal;
        std::wstring className;
        DWORD style;
        RECT units;
        DWORD id;
        std::wstring title;
        std::vector<BYTE> creationData;
    };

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
    void Text(const std::wstring& text)
    {
        for(wchar_t character : text)
        {
            Word(static_cast<WORD>(character));
        }
        Word(0);
    }

    DWORD m_style;
    RECT m_units;
    std::wstring m_title;
    bool m_extended;
    WORD m_pointSize;
    std::wstring m_face;
    std::vector<SItem> m_items;
    std::vector<BYTE> m_bytes;
    std::vector<DWORD> m_aligned;
};

// What a test dialog received, and its answers. Messages sent to the dialog with QueryFocus are
// answered with the dialog thread's focus window.
constexpr UINT QueryFocus = WM_APP + 0x101;

struct SDialogRecord
{
    PlatformTest::CTestWindow messages;
    // Returns the dialog procedure's answer for a message it handles.
    std::function<std::optional<INT_PTR>(HWND, UINT, WPARAM, LPARAM)> handler;
    // Commands end the dialog with their id unless a handler takes them.
    bool commandsEnd = true;
};

inline INT_PTR RecordingDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(message == WM_INITDIALOG)
    {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    }
    auto* record = reinterpret_cast<SDialogRecord*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if(record == nullptr)
    {
        return FALSE;
    }
    record->messages.Record(dialog, message, wParam, lParam);
    if(record->handler)
    {
        if(std::optional<INT_PTR> answer = record->handler(dialog, message, wParam, lParam))
        {
            return *answer;
        }
    }
    if(message == QueryFocus)
    {
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, reinterpret_cast<LONG_PTR>(GetFocus()));
        return TRUE;
    }
    if(message == WM_COMMAND && record->commandsEnd)
    {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// The visible top-level window of the class with the title, once it shows (null after the time-out).
inline HWND WaitForWindow(LPCWSTR className, LPCWSTR title)
{
    HWND found = nullptr;
    PlatformTest::WaitUntil([&]() {
        found = FindWindowExW(nullptr, nullptr, className, title);
        return found != nullptr && IsWindowVisible(found);
    });
    return found != nullptr && IsWindowVisible(found) ? found : nullptr;
}

inline HWND FocusOf(HWND dialog)
{
    return reinterpret_cast<HWND>(SendMessageW(dialog, QueryFocus, 0, 0));
}

// A key pressed and released, with the character it types.
inline void Type(int virtualKey, wchar_t character = 0)
{
    PlatformTest::Headless().PressKey(virtualKey, character);
    PlatformTest::Headless().ReleaseKey(virtualKey);
}
} // namespace DialogTest
