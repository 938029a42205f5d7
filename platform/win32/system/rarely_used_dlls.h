#pragma once

#include "platform/win32/windows_api.h"

// The system calls that only a menu command, a dialog or the tray needs, reached through their
// DLLs loaded on first use. Linked at start-up, shell32, comdlg32 and winmm bring in a dozen
// more DLLs (and, under wine, the printing and encryption libraries behind them) that a
// monitoring session never uses. Each call behaves as the system call it names; when its DLL
// cannot be loaded it fails as that call fails.
namespace rarely_used {

HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        INT show);
BOOL Shell_NotifyIconA(DWORD message, PNOTIFYICONDATAA data);
BOOL GetOpenFileNameA(LPOPENFILENAMEA dialog);
BOOL sndPlaySoundA(LPCSTR sound, UINT flags);

}  // namespace rarely_used
