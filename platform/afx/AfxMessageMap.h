// Message maps: each class that handles messages or commands lists its handlers in a table,
//
//   BEGIN_MESSAGE_MAP(CMyView, CView)
//       ON_WM_SIZE()
//       ON_COMMAND(ID_EDIT_COPY, &CMyView::OnEditCopy)
//       ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, &CMyView::OnUpdateEditCopy)
//       ON_MESSAGE(WM_APP + 1, &CMyView::OnMyMessage)
//   END_MESSAGE_MAP()
//
// and declares it with DECLARE_MESSAGE_MAP() in its class. A message is looked up in the class's table,
// then in its base class's, and so on. Each entry holds a small function made for that handler from
// its member-function pointer, which unpacks the message's arguments and calls the handler, so the
// compiler checks every handler's signature. Handlers are named with their class (&CMyView::OnEditCopy).
// The window-message entries (ON_WM_SIZE and its siblings) are in AfxWindowMessages.h.
#pragma once

#include "AfxConstants.h"
#include "PlatformExport.h"
#include "WinMessages.h"
#include "WinTypes.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CCmdTarget;
class CCmdUI;

// Handlers are declared with afx_msg, which marks them for the reader only.
#define afx_msg

// The arguments of one call of a handler: a window message, or a command or notification routed by id.
struct AFX_MSG_ARGS
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;
    int nCode;
    void* pExtra; // CCmdUI* for command updates, AFX_NOTIFY* for notifications
    LRESULT result;
};

// Calls the handler of an entry; FALSE when the handler declined (the _EX forms), so that routing goes on.
using AFX_DISPATCH = BOOL (*)(CCmdTarget* target, AFX_MSG_ARGS& args);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;                   // window message; WM_COMMAND or WM_NOTIFY for routed commands and notifications
    UINT nCode;                      // control notification code, or CN_UPDATE_COMMAND_UI
    UINT nID;                        // first control or command id
    UINT nLastID;                    // last id of a range (nID for one id)
    const UINT* pnRegisteredMessage; // ON_REGISTERED_MESSAGE: the variable holding the message number
    AFX_DISPATCH pfnDispatch;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Where OnCmdMsg found a handler, when it is only asked whether one exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// What a routed WM_NOTIFY carries.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Finishes a command-update call: TRUE (handled) unless the handler asked for routing to go on.
BOOL AfxEndCommandUpdate(CCmdUI* commandUi);

namespace AfxDispatch
{
// The class that declares a member function, from the type of a pointer to it.
template<typename T>
struct TMemberClass;
template<typename C, typename R, typename... A>
struct TMemberClass<R (C::*)(A...)>
{
    using Type = C;
};
template<typename C, typename R, typename... A>
struct TMemberClass<R (C::*)(A...) const>
{
    using Type = C;
};

template<auto Method>
auto* Target(CCmdTarget* target)
{
    return static_cast<typename TMemberClass<decltype(Method)>::Type*>(target);
}

template<auto Method>
BOOL Command(CCmdTarget* target, AFX_MSG_ARGS&)
{
    (Target<Method>(target)->*Method)();
    return TRUE;
}
template<auto Method>
BOOL CommandEx(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    return (Target<Method>(target)->*Method)(args.nID) ? TRUE : FALSE;
}
template<auto Method>
BOOL CommandRange(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    (Target<Method>(target)->*Method)(args.nID);
    return TRUE;
}
template<auto Method>
BOOL CommandUpdate(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    auto* commandUi = static_cast<CCmdUI*>(args.pExtra);
    (Target<Method>(target)->*Method)(commandUi);
    return AfxEndCommandUpdate(commandUi);
}
template<auto Method>
BOOL Notify(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    auto* notify = static_cast<AFX_NOTIFY*>(args.pExtra);
    (Target<Method>(target)->*Method)(notify->pNMHDR, notify->pResult);
    return TRUE;
}
template<auto Method>
BOOL NotifyRange(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    auto* notify = static_cast<AFX_NOTIFY*>(args.pExtra);
    (Target<Method>(target)->*Method)(args.nID, notify->pNMHDR, notify->pResult);
    return TRUE;
}
template<auto Method>
BOOL NotifyEx(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    auto* notify = static_cast<AFX_NOTIFY*>(args.pExtra);
    return (Target<Method>(target)->*Method)(args.nID, notify->pNMHDR, notify->pResult) ? TRUE : FALSE;
}
template<auto Method>
BOOL NotifyReflect(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    auto* notify = static_cast<AFX_NOTIFY*>(args.pExtra);
    (Target<Method>(target)->*Method)(notify->pNMHDR, notify->pResult);
    return TRUE;
}
template<auto Method>
BOOL NotifyReflectEx(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    auto* notify = static_cast<AFX_NOTIFY*>(args.pExtra);
    return (Target<Method>(target)->*Method)(notify->pNMHDR, notify->pResult) ? TRUE : FALSE;
}
template<auto Method>
BOOL ControlReflectEx(CCmdTarget* target, AFX_MSG_ARGS&)
{
    return (Target<Method>(target)->*Method)() ? TRUE : FALSE;
}
// LRESULT OnMessage(WPARAM, LPARAM): messages by number.
template<auto Method>
BOOL Message(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    args.result = static_cast<LRESULT>((Target<Method>(target)->*Method)(args.wParam, args.lParam));
    return TRUE;
}
// void OnThreadMessage(WPARAM, LPARAM): messages posted to a thread.
template<auto Method>
BOOL ThreadMessage(CCmdTarget* target, AFX_MSG_ARGS& args)
{
    (Target<Method>(target)->*Method)(args.wParam, args.lParam);
    return TRUE;
}
} // namespace AfxDispatch

PIXORIA_PLATFORM_END_EXPORTS

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                                   \
        using TheBaseClass = baseClass;                                                                                \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr, nullptr                                                                                   \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};                       \
    return &messageMap;                                                                                                \
    }

// One entry of the table (the macros below and in AfxWindowMessages.h are made of it).
#define PIXORIA_AFX_ENTRY(message, code, id, lastId, dispatch)                                                         \
    {static_cast<UINT>(message),                                                                                       \
     static_cast<UINT>(code),                                                                                          \
     static_cast<UINT>(id),                                                                                            \
     static_cast<UINT>(lastId),                                                                                        \
     nullptr,                                                                                                          \
     dispatch},

// Commands (menu items, accelerators, buttons) by id: void OnCommand().
#define ON_COMMAND(id, memberFxn) PIXORIA_AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, &AfxDispatch::Command<memberFxn>)
// BOOL OnCommand(UINT id): FALSE lets routing go on.
#define ON_COMMAND_EX(id, memberFxn)                                                                                   \
    PIXORIA_AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, id, &AfxDispatch::CommandEx<memberFxn>)
// void OnCommand(UINT id) for every id from id to idLast.
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                                        \
    PIXORIA_AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, &AfxDispatch::CommandRange<memberFxn>)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                                     \
    PIXORIA_AFX_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast, &AfxDispatch::CommandEx<memberFxn>)
// void OnUpdate(CCmdUI*): enabling, checking and naming the user-interface items of a command.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                            \
    PIXORIA_AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, &AfxDispatch::CommandUpdate<memberFxn>)
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                              \
    PIXORIA_AFX_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, &AfxDispatch::CommandUpdate<memberFxn>)
// Control notifications through WM_COMMAND: void OnNotification() / void OnNotification(UINT id).
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                                         \
    PIXORIA_AFX_ENTRY(WM_COMMAND, wNotifyCode, id, id, &AfxDispatch::Command<memberFxn>)
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                                           \
    PIXORIA_AFX_ENTRY(WM_COMMAND, wNotifyCode, id, idLast, &AfxDispatch::CommandRange<memberFxn>)
// WM_NOTIFY: void OnNotify(NMHDR*, LRESULT*); the range form takes the id first; the _EX forms
// return BOOL, FALSE letting routing go on.
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                          \
    PIXORIA_AFX_ENTRY(WM_NOTIFY, wNotifyCode, id, id, &AfxDispatch::Notify<memberFxn>)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                                            \
    PIXORIA_AFX_ENTRY(WM_NOTIFY, wNotifyCode, id, idLast, &AfxDispatch::NotifyRange<memberFxn>)
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                                       \
    PIXORIA_AFX_ENTRY(WM_NOTIFY, wNotifyCode, id, id, &AfxDispatch::NotifyEx<memberFxn>)
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                                         \
    PIXORIA_AFX_ENTRY(WM_NOTIFY, wNotifyCode, id, idLast, &AfxDispatch::NotifyEx<memberFxn>)
// Notifications a control handles itself: the parent reflects them back to the control first.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                                     \
    PIXORIA_AFX_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, &AfxDispatch::Command<memberFxn>)
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                                  \
    PIXORIA_AFX_ENTRY(WM_REFLECT_BASE + WM_COMMAND, wNotifyCode, 0, 0, &AfxDispatch::ControlReflectEx<memberFxn>)
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                                      \
    PIXORIA_AFX_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, wNotifyCode, 0, 0, &AfxDispatch::NotifyReflect<memberFxn>)
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                                   \
    PIXORIA_AFX_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, wNotifyCode, 0, 0, &AfxDispatch::NotifyReflectEx<memberFxn>)
// Any message by number: LRESULT OnMessage(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) PIXORIA_AFX_ENTRY(message, 0, 0, 0, &AfxDispatch::Message<memberFxn>)
// A message registered by name (RegisterWindowMessageW), whose number is in the variable.
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                             \
    {0xC000, 0, 0, 0, &nMessageVariable, &AfxDispatch::Message<memberFxn>},
// Messages posted to a thread (PostThreadMessageW), in a CWinThread's map: void OnMessage(WPARAM, LPARAM).
#define ON_THREAD_MESSAGE(message, memberFxn)                                                                          \
    PIXORIA_AFX_ENTRY(message, 0, 0, 0, &AfxDispatch::ThreadMessage<memberFxn>)
#define ON_REGISTERED_THREAD_MESSAGE(nMessageVariable, memberFxn)                                                      \
    {0xC000, 0, 0, 0, &nMessageVariable, &AfxDispatch::ThreadMessage<memberFxn>},
