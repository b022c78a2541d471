#include "CWnd.h"

#include <cwchar>
#include <mutex>
#include <set>
#include <string>

#include "AfxState.h"
#include "CWinThread.h"
#include "WindowHandleMap.h"

using PixoriaLib::Afx::EFrameworkClass;
using PixoriaLib::Afx::FrameworkClassName;
using PixoriaLib::Afx::WindowHandleMap;

namespace PixoriaLib
{
namespace Afx
{
CHandleMap<HWND, CWnd>& WindowHandleMap()
{
    static CHandleMap<HWND, CWnd> map(
        [](HWND hwnd) {
            auto* window = new CWnd;
            window->m_hWnd = hwnd;
            return window;
        },
        [](CWnd* window) {
            window->m_hWnd = nullptr; // a temporary object never destroys its window
            delete window;
        });
    return map;
}

namespace
{
struct SClassNames
{
    std::mutex mutex;
    std::set<std::wstring> names; // stable storage for the names handed out
};

SClassNames& ClassNames()
{
    static SClassNames names;
    return names;
}

LPCWSTR RegisterClassOnce(const std::wstring& name, UINT style, HCURSOR cursor, HBRUSH background, HICON icon)
{
    SClassNames& names = ClassNames();
    std::lock_guard<std::mutex> lock(names.mutex);
    auto found = names.names.find(name);
    if(found != names.names.end())
    {
        return found->c_str();
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = style;
    windowClass.lpfnWndProc = AfxWndProc;
    windowClass.hInstance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    windowClass.hIcon = icon;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name.c_str();
    if(RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    {
        return nullptr;
    }
    return names.names.insert(name).first->c_str();
}
} // namespace

LPCWSTR FrameworkClassName(EFrameworkClass kind)
{
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    switch(kind)
    {
    case EFrameworkClass::Plain:
        return RegisterClassOnce(L"AfxWnd", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow, nullptr, nullptr);
    case EFrameworkClass::FrameOrView:
        return RegisterClassOnce(L"AfxFrameOrView", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, arrow,
                                 reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1)), nullptr);
    case EFrameworkClass::MdiFrame:
        return RegisterClassOnce(L"AfxMDIFrame", CS_DBLCLKS, arrow, nullptr, nullptr);
    case EFrameworkClass::ControlBar:
        return RegisterClassOnce(L"AfxControlBar", CS_DBLCLKS, arrow,
                                 reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)), nullptr);
    }
    return nullptr;
}
} // namespace Afx
} // namespace PixoriaLib

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace
{
bool IsPlaceholder(const CWnd* window)
{
    return window == &CWnd::wndTop || window == &CWnd::wndBottom || window == &CWnd::wndTopMost ||
           window == &CWnd::wndNoTopMost;
}
} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if(m_hWnd == nullptr || IsPlaceholder(this))
    {
        return;
    }
    const HWND hwnd = m_hWnd;
    const bool permanent = WindowHandleMap().LookupPermanent(hwnd) == this;
    WindowHandleMap().RemovePermanent(hwnd, this);
    m_hWnd = nullptr;
    if(CWinThread* thread = AfxGetThread())
    {
        if(thread->m_pMainWnd == this)
        {
            thread->m_pMainWnd = nullptr;
        }
        if(thread->m_pActiveWnd == this)
        {
            thread->m_pActiveWnd = nullptr;
        }
    }
    if(!permanent || !::IsWindow(hwnd))
    {
        return;
    }
    // The object goes first, so that nothing still queued for the window reaches it; a subclassed
    // window gets its own procedure back.
    if(m_pfnSuper != nullptr &&
       reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == static_cast<WNDPROC>(AfxWndProc))
    {
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    }
    if(::GetWindowThreadProcessId(hwnd, nullptr) == ::GetCurrentThreadId())
    {
        ::DestroyWindow(hwnd);
    }
    else
    {
        ::PostMessageW(hwnd, WM_CLOSE, 0, 0);
    }
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    return WindowHandleMap().FromHandle(hwnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    return hwnd != nullptr ? WindowHandleMap().LookupPermanent(hwnd) : nullptr;
}

void CWnd::DeleteTempMap()
{
    WindowHandleMap().DeleteTemporary();
}

BOOL CWnd::Attach(HWND hwnd)
{
    if(hwnd == nullptr || m_hWnd != nullptr || !WindowHandleMap().SetPermanent(hwnd, this))
    {
        return FALSE;
    }
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hwnd = m_hWnd;
    if(hwnd != nullptr)
    {
        WindowHandleMap().RemovePermanent(hwnd, this);
    }
    m_hWnd = nullptr;
    return hwnd;
}

WNDPROC* CWnd::GetSuperWndProcAddr()
{
    return &m_pfnSuper;
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    if(!::IsWindow(hwnd) || !Attach(hwnd))
    {
        return FALSE;
    }
    PreSubclassWindow();
    WNDPROC* super = GetSuperWndProcAddr();
    auto previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(static_cast<WNDPROC>(AfxWndProc))));
    if(*super == nullptr && previous != static_cast<WNDPROC>(AfxWndProc))
    {
        *super = previous;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if(parent == nullptr)
    {
        return FALSE;
    }
    HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    return control != nullptr ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if(m_hWnd == nullptr)
    {
        return nullptr;
    }
    WNDPROC* super = GetSuperWndProcAddr();
    if(*super != nullptr)
    {
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*super));
        *super = nullptr;
    }
    return Detach();
}

LPCWSTR CWnd::PlainWindowClass()
{
    return FrameworkClassName(EFrameworkClass::Plain);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if(cs.lpszClass == nullptr)
    {
        cs.lpszClass = PlainWindowClass();
    }
    return TRUE;
}

void CWnd::PreSubclassWindow()
{
}

void CWnd::PostNcDestroy()
{
}

void CWnd::CalcWindowRect(LPRECT clientRect, UINT)
{
    ::AdjustWindowRectEx(clientRect, GetStyle(), FALSE, GetExStyle());
}

void CWnd::AttachCreatingWindow(HWND hwnd)
{
    Attach(hwnd);
    PreSubclassWindow();
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect.left, rect.top,
                    PixoriaLib::Afx::CreationWidth(rect), PixoriaLib::Afx::CreationHeight(rect),
                    parent != nullptr ? parent->m_hWnd : nullptr, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                    context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID parameter)
{
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, PixoriaLib::Afx::CreationWidth(rect),
                    PixoriaLib::Afx::CreationHeight(rect), parent != nullptr ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), parameter);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID parameter)
{
    CREATESTRUCT cs{};
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.hInstance = AfxGetModuleState()->m_hCurrentInstanceHandle;
    cs.lpCreateParams = parameter;
    if(!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    // A class of the framework's procedure binds the window to this object at its first message; any
    // other class is subclassed once the window exists.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    const bool ownProcedure = ::GetClassInfoExW(cs.hInstance, cs.lpszClass, &windowClass) &&
                              windowClass.lpfnWndProc == static_cast<WNDPROC>(AfxWndProc);
    AFX_THREAD_STATE* state = AfxGetThreadState();
    CWnd* previousInit = state->m_pWndInit;
    if(ownProcedure)
    {
        state->m_pWndInit = this;
    }
    HWND hwnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    const bool neverAttached = ownProcedure && state->m_pWndInit == this;
    state->m_pWndInit = previousInit;
    if(hwnd == nullptr)
    {
        if(neverAttached || !ownProcedure)
        {
            PostNcDestroy();
        }
        return FALSE;
    }
    if(!ownProcedure)
    {
        if(!SubclassWindow(hwnd))
        {
            ::DestroyWindow(hwnd);
            PostNcDestroy();
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if(m_hWnd == nullptr)
    {
        return FALSE;
    }
    const HWND hwnd = m_hWnd;
    const bool permanent = FromHandlePermanent(hwnd) == this;
    const BOOL destroyed = ::DestroyWindow(hwnd);
    // A permanent object was detached by OnNcDestroy and may be gone already.
    if(!permanent && destroyed)
    {
        m_hWnd = nullptr;
    }
    return destroyed;
}

LRESULT AfxCallWndProc(CWnd* window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    const MSG previous = state->m_lastSentMsg;
    state->m_lastSentMsg.hwnd = hwnd;
    state->m_lastSentMsg.message = message;
    state->m_lastSentMsg.wParam = wParam;
    state->m_lastSentMsg.lParam = lParam;
    const LRESULT result = window->WindowProc(message, wParam, lParam);
    state->m_lastSentMsg = previous;
    return result;
}

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if(message == WM_QUERYAFXWNDPROC)
    {
        return 1;
    }
    CWnd* window = CWnd::FromHandlePermanent(hwnd);
    if(window == nullptr)
    {
        AFX_THREAD_STATE* state = AfxGetThreadState();
        if(state->m_pWndInit == nullptr || state->m_pWndInit->m_hWnd != nullptr)
        {
            // No object (any more): the message goes to the default procedure.
            return ::DefWindowProcW(hwnd, message, wParam, lParam);
        }
        window = state->m_pWndInit;
        state->m_pWndInit = nullptr;
        window->AttachCreatingWindow(hwnd);
    }
    return AfxCallWndProc(window, hwnd, message, wParam, lParam);
}

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    wchar_t name[128];
    std::swprintf(name, 128, L"Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetModuleState()->m_hCurrentInstanceHandle),
                  classStyle, static_cast<void*>(cursor), static_cast<void*>(background), static_cast<void*>(icon));
    return PixoriaLib::Afx::RegisterClassOnce(name, classStyle, cursor, background, icon);
}
