// Everything of the window layer in one include.
#pragma once

#include "WinBasics.h"
#include "WinClipboard.h"
#include "WinGdi.h"
#include "WinIcons.h"
#include "WinInput.h"
#include "WinKeys.h"
#include "WinMessageQueue.h"
#include "WinMessages.h"
#include "WinMetrics.h"
#include "WinPaint.h"
#include "WinRects.h"
#include "WinScrolling.h"
#include "WinShell.h"
#include "WinStyles.h"
#include "WinTypes.h"
#include "WinWindows.h"
