#pragma once

#include "platform/win32/windows_api.h"

// The picture buttons' hand: cursor 106 of "winhlp32.exe" in the Windows folder, read from the
// file as data only (none of its code is mapped to run), else the system's own hand. The caller
// owns the copy and destroys it.
HCURSOR LoadButtonHandCursor();

// The same from a given program file: its cursor 106, else the system's hand.
HCURSOR LoadHandCursor(const char* programFile);

// Cursor 106 of a program file; null when the file or its cursor 106 is missing.
HCURSOR LoadCursorFromFileResources(const char* path);
