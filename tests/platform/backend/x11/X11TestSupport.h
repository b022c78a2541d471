// Helpers of the X11 backend tests: the backend itself, and a connection of the test's own to the
// same X server that reads pixels and window positions back and injects input through XTEST, as
// another program on the desktop would see and drive our windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CX11Backend.h"
#include "PlatformTestSupport.h"

struct xcb_connection_t;

namespace X11Test
{
// The X11 backend of the process (selected on first use); null without a usable X display.
PixoriaLib::Backend::CX11Backend* Backend();

// The test's own connection to the server of DISPLAY.
class CServer
{
public:
    static CServer& Get();
    bool IsOpen() const { return m_connection != nullptr; }

    // The pixels of a rectangle of a window as 0x00RRGGBB values, rows top-down; false when the
    // server cannot read them (the window is not viewable).
    bool ReadPixels(std::uint32_t window, int x, int y, int width, int height, std::vector<std::uint32_t>& pixels);
    // Where the window lies on the screen (border excluded) and its size.
    bool Geometry(std::uint32_t window, RECT& screenRect);
    bool IsViewable(std::uint32_t window);
    // True when the window is an override-redirect one (placed by us, not by a window manager).
    bool IsOverrideRedirect(std::uint32_t window);
    std::uint32_t Root() const { return m_root; }
    std::uint32_t FocusWindow();
    void SetFocus(std::uint32_t window);
    // A property's bytes and the name of its type; empty when it is not set.
    std::vector<std::uint8_t> ReadProperty(std::uint32_t window, const std::string& name,
                                           std::string* typeName = nullptr);
    // Sends a client message about the window to the root window, as requests to a window manager go.
    void SendRootMessage(std::uint32_t window, const std::string& type, const std::vector<std::uint32_t>& data);
    // Sets a property of 32-bit values of the type named, as a window manager sets WM_STATE.
    void SetProperty32(std::uint32_t window, const std::string& name, const std::string& type,
                       const std::vector<std::uint32_t>& values);
    // Sets a CARDINAL property of the root window, as a window manager does for _NET_WORKAREA.
    void SetRootCardinals(const std::string& name, const std::vector<std::uint32_t>& values);
    // Asks a window to close, as a window manager's close button does (WM_DELETE_WINDOW).
    void SendDeleteWindow(std::uint32_t window);

    // Client messages that programs send to the root window (requests to a window manager, EWMH):
    // WatchRootMessages starts collecting them; WaitForRootMessage waits for one of the type about
    // the window and gives its five values.
    void WatchRootMessages();
    bool WaitForRootMessage(const std::string& type, std::uint32_t window, std::vector<std::uint32_t>& data,
                            int timeoutMs);
    std::uint32_t Atom(const std::string& name);

    // The pointer's picture as the server shows it now (XFIXES): premultiplied 0xAARRGGBB pixels.
    struct SCursorImage
    {
        int width = 0;
        int height = 0;
        int hotX = 0;
        int hotY = 0;
        std::uint32_t serial = 0;
        std::vector<std::uint32_t> pixels;
    };
    bool CursorImage(SCursorImage& image);

    // Drags a text/uri-list over a window to the screen point and drops it there, as a file
    // manager does (XDND version 5). 'accepted': the window's answer to the position; 'taken': its
    // answer when the drop finished. False when the window did not answer in time.
    bool DropUriList(std::uint32_t target, int x, int y, const std::string& uriList, bool& accepted, bool& taken);

    // XTEST input. Buttons: 1 left, 2 middle, 3 right, 4/5 wheel up/down, 6/7 wheel left/right.
    void MovePointer(int x, int y);
    void Button(int button, bool press);
    // True while another client holds the pointer grab.
    bool PointerGrabbedElsewhere();
    // A key by its key symbol (the first key that carries it); false when no key does.
    bool Key(std::uint32_t keySym, bool press);
    // Waits until the server has handled every request sent so far.
    void Sync();

private:
    CServer();
    std::uint32_t KeyCodeOf(std::uint32_t keySym);

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    struct SRootMessage
    {
        std::uint32_t type;
        std::uint32_t window;
        std::vector<std::uint32_t> data;
    };
    std::vector<SRootMessage> m_rootMessages;
};

// A solid colour as the server returns it (0x00RRGGBB) from a COLORREF (0x00BBGGRR).
inline std::uint32_t ServerColor(COLORREF color)
{
    return (static_cast<std::uint32_t>(GetRValue(color)) << 16) | (static_cast<std::uint32_t>(GetGValue(color)) << 8) |
           GetBValue(color);
}

inline bool SameRect(const RECT& first, const RECT& second)
{
    return EqualRect(&first, &second) != FALSE;
}

// Runs a program with arguments; returns its exit status and what it wrote to standard output.
// stdinText is written to its standard input, which is then closed.
int RunProgram(const std::vector<std::string>& arguments, std::string& output, const std::string& stdinText = "");

// A program started in the background with a pipe to its standard input and one from its output.
class CBackgroundProgram
{
public:
    explicit CBackgroundProgram(const std::vector<std::string>& arguments);
    ~CBackgroundProgram();
    bool Started() const { return m_pid > 0; }
    // Reads its output until a line equal to 'line' arrived; false on time-out or end of output.
    bool WaitForLine(const std::string& line, int timeoutMs);
    // Closes its standard input and waits for it to end (or, with terminate, stops it at once);
    // returns the exit status.
    int Finish(bool terminate = false);

private:
    int m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    std::string m_buffer;
};
} // namespace X11Test
