// The base of every class that receives commands: its message map, and OnCmdMsg, which routes a
// command or a command update to the handler in the map. Frames, views, documents, threads and the
// application override OnCmdMsg to pass what they do not handle on (see CFrameWnd).
#pragma once

#include "AfxMessageMap.h"
#include "CObject.h"
#include "PlatformExport.h"

PIXORIA_PLATFORM_BEGIN_EXPORTS

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;

    // nCode: CN_COMMAND, CN_UPDATE_COMMAND_UI (pExtra a CCmdUI*), or a control notification code in the
    // low word with WM_NOTIFY (pExtra an AFX_NOTIFY*) or a reflected message in the high word. With
    // handlerInfo the handler is only looked up, not called. TRUE when a handler took it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* handlerInfo);

    // The wait cursor while long work runs on the calling thread.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The first entry of the class's map (or of a base's) for the message, code and id; null if none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;

    DECLARE_MESSAGE_MAP()
};

PIXORIA_PLATFORM_END_EXPORTS
