#pragma once

// The one place that includes the Windows headers. Everything else in platform/win32/ includes
// this file; nothing outside platform/win32/ (but the practice site's Windows host) does.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <windowsx.h>
// clang-format on

// Macros that collide with ordinary names in our code.
#undef LoadBitmap
#undef FindWindow
#undef CreateWindow
#undef DrawText
#undef GetClassName
#undef SendMessage
#undef near
#undef far
#undef IGNORE
#undef ERROR
#undef DELETE
