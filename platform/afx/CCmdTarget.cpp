#include "CCmdTarget.h"

#include "CCmdUI.h"
#include "WinInput.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY messageEntries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &messageEntries[0]};
    return &messageMap;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const
{
    for(const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
        map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr)
    {
        for(const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnDispatch != nullptr; ++entry)
        {
            const UINT entryMessage =
                entry->pnRegisteredMessage != nullptr ? *entry->pnRegisteredMessage : entry->nMessage;
            if(entryMessage == message && entry->nCode == code && id >= entry->nID && id <= entry->nLastID)
            {
                return entry;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo)
{
    UINT message = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    if(nCode != CN_UPDATE_COMMAND_UI)
    {
        const UINT packed = static_cast<UINT>(nCode);
        code = LOWORD(packed);
        if(HIWORD(packed) != 0)
        {
            message = HIWORD(packed);
        }
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, code, nID);
    if(entry == nullptr)
    {
        return FALSE;
    }
    if(handlerInfo != nullptr)
    {
        handlerInfo->pTarget = this;
        handlerInfo->pEntry = entry;
        return TRUE;
    }
    AFX_MSG_ARGS args{message, 0, 0, nID, nCode, pExtra, 0};
    return entry->pfnDispatch(this, args);
}

BOOL AfxEndCommandUpdate(CCmdUI* commandUi)
{
    const BOOL handled = commandUi->m_bContinueRouting ? FALSE : TRUE;
    commandUi->m_bContinueRouting = FALSE;
    return handled;
}

namespace
{
thread_local int t_waitCursorCount = 0;
thread_local HCURSOR t_cursorBeforeWait = nullptr;
} // namespace

void CCmdTarget::BeginWaitCursor()
{
    HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    if(t_waitCursorCount++ == 0)
    {
        t_cursorBeforeWait = previous;
    }
}

void CCmdTarget::EndWaitCursor()
{
    if(t_waitCursorCount > 0 && --t_waitCursorCount == 0)
    {
        SetCursor(t_cursorBeforeWait != nullptr ? t_cursorBeforeWait : LoadCursorW(nullptr, IDC_ARROW));
    }
}

void CCmdTarget::RestoreWaitCursor()
{
    if(t_waitCursorCount > 0)
    {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    }
}
