#include "CMDIChildWndEx.h"

IMPLEMENT_DYNCREATE(CMDIChildWndEx, CMDIChildWnd)
