#pragma once

#include <functional>
#include <string>

#include "platform/image.h"
#include "platform/win32/windows_api.h"

// What a user does at the desktop, on the real API: real input through SendInput, windows
// found as a user would see them, and pictures of the screen for the artifacts folder.
namespace wintest {

// A path of the build folder as the Windows side names it ("/a/b" becomes "Z:\a\b"); Windows
// paths are left as they are.
std::string WindowsPath(const std::string& path);
std::string ArtifactsFolder();  // $CORVANE_ARTIFACTS as a Windows path, with a backslash

// Polls every 20 ms until the condition holds; false after timeoutMs.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

// The mouse moves there and the test waits until the cursor shows it there (it lags under load).
void MoveMouse(POINT screen);
void Click(POINT screen, bool right = false);
// The primary button down (true) or up where the cursor is.
void PressButton(bool down);
void DoubleClick(POINT screen);
// A click on the centre of a dialog's control.
void ClickControl(HWND dialog, int id);
void PressKey(WORD key);
// A key pressed while a modifier is held (VK_CONTROL and '0' for Ctrl+0).
void PressChord(WORD modifier, WORD key);
void TypeText(const std::string& text);

// The first visible top-level window with this class (null: any) and title (null: any),
// belonging to the process (0: any).
HWND FindTopWindow(const char* className, const char* title, DWORD processId = 0);

RECT ScreenRect(HWND window);
POINT ClientToScreenPoint(HWND window, POINT client);
RECT ControlRectInClient(HWND dialog, int id);
POINT ControlCentre(HWND dialog, int id);  // in screen coordinates
// The centre of the caption button under the given hit-test code (HTCLOSE, HTMINBUTTON).
bool FindCaptionButton(HWND window, int hitTest, POINT& centre);

// A process started by a test: whether it still runs; ending it (terminated if it still runs)
// and closing its handles.
bool ProcessRunning(const PROCESS_INFORMATION& process);
void EndProcess(PROCESS_INFORMATION& process);

// The screen's pixels in a rectangle (right and bottom exclusive).
Image CaptureScreen(RECT screen);
// The pixels of a bitmap not selected into any device context.
Image BitmapPixels(HDC dc, HBITMAP bitmap, int width, int height);
// <name>.bmp in the artifacts folder (the test runner makes it a PNG): the whole screen, a
// window as it shows now, or any picture. False when the file could not be written.
bool SaveScreenshot(const std::string& name);
bool SaveWindowScreenshot(HWND window, const std::string& name);
bool SaveImage(const Image& image, const std::string& name);

// The first icon of the system tray (here the desktop's own tray window, which shows while it
// holds icons), or null.
HWND FindTrayIcon();
POINT FirstTrayIconPoint(HWND icon);

}  // namespace wintest
