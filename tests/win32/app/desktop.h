#pragma once

#include <functional>
#include <string>

#include "platform/image.h"
#include "platform/win32/windows_api.h"

// What a user does at the desktop, on the real API: real input through SendInput, windows
// found as a user would see them, and pictures of the screen.
namespace wintest {

// A path of the build folder as the Windows side names it ("/a/b" becomes "Z:\a\b").
std::string WindowsPath(const std::string& path);
std::string ArtifactsFolder();  // $CORVANE_ARTIFACTS as a Windows path, with a backslash

void MoveMouse(POINT screen);
void Click(POINT screen, bool right = false);
// The primary button down (true) or up where the cursor is.
void PressButton(bool down);
void DoubleClick(POINT screen);
void PressKey(WORD key);
void TypeText(const std::string& text);

// Polls every 20 ms until the condition holds; false after timeoutMs.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

// The first visible top-level window with this class (null: any) and title (null: any),
// belonging to the process (0: any).
HWND FindTopWindow(const char* className, const char* title, DWORD processId = 0);

POINT ClientToScreenPoint(HWND window, POINT client);
RECT ControlRectInClient(HWND dialog, int id);
// The centre of the caption button under the given hit-test code (HTCLOSE, HTMINBUTTON).
bool FindCaptionButton(HWND window, int hitTest, POINT& centre);

// The screen's pixels in a rectangle (right and bottom exclusive).
Image CaptureScreen(RECT screen);
// The whole screen as <name>.bmp in the artifacts folder (the test runner makes it a PNG).
void SaveScreenshot(const std::string& name);

}  // namespace wintest

namespace wintest {

// The first icon of the system tray (here the desktop's own tray window, which shows while it
// holds icons), or null; Corvane's is the only icon of the session.
HWND FindTrayIcon();
POINT FirstTrayIconPoint(HWND icon);

}  // namespace wintest
