/*
 * Provides the Windows helpers shared by the app tests: path conversion and the artifacts folder,
 * mouse and keyboard input through SendInput, polling with WaitFor, lookup of visible top-level
 * windows, coordinate mapping, caption-button location, screen capture and screenshots. The input
 * helpers sleep briefly after their events, and MoveMouse polls until the cursor has arrived.
 */
#include "tests/win32/app/desktop.h"

#include <cstdlib>
#include <vector>

#include "platform/bmp_file.h"
#include "platform/win32/ports/win_screen_capture.h"

namespace wintest {

std::string WindowsPath(const std::string& path) {
  // Only paths starting with a slash change, so /a/b becomes Z:\a\b; anything else is returned as
  // given.
  if (path.empty() || path[0] != '/') return path;
  std::string out = "Z:" + path;
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

std::string ArtifactsFolder() {
  const char* folder = std::getenv("CORVANE_ARTIFACTS");
  std::string path = WindowsPath(folder ? folder : ".");
  if (path.back() != '\\') path += '\\';
  return path;
}

namespace {

void SendMouse(DWORD flags, POINT at = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (flags & MOUSEEVENTF_MOVE) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // Absolute mouse coordinates are normalised to 0..65535 across the primary screen, with w / 2
    // added for rounding; x 960 on a 1920-wide screen gives (62914560 + 960) / 1920 = 32768.
    input.mi.dx = (at.x * 65536 + w / 2) / w;
    input.mi.dy = (at.y * 65536 + h / 2) / h;
    flags |= MOUSEEVENTF_ABSOLUTE;
  }
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void MoveMouse(POINT screen) {
  SendMouse(MOUSEEVENTF_MOVE, screen);
  // The cursor can lag the input under load.
  WaitFor(
      [&] {
        POINT now{};
        GetCursorPos(&now);
        return std::abs(now.x - screen.x) <= 1 && std::abs(now.y - screen.y) <= 1;
      },
      500);
}

void Click(POINT screen, bool right) {
  MoveMouse(screen);
  // Press and release are 40 ms apart, and then 60 ms pass before the next action.
  SendMouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
  Sleep(40);
  SendMouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
  Sleep(60);
}

void PressButton(bool down) {
  // Acts at the current cursor position, so a press, a MoveMouse and a release make a drag.
  SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  Sleep(40);
}

void DoubleClick(POINT screen) {
  MoveMouse(screen);
  // Two press-release pairs at one spot with 20 and 30 ms gaps, about 100 ms in all.
  for (int i = 0; i < 2; ++i) {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(20);
    SendMouse(MOUSEEVENTF_LEFTUP);
    Sleep(30);
  }
}

void PressKey(WORD key) {
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  // Key down and key up go in one SendInput call, so no other input is inserted between them.
  inputs[0].ki.wVk = inputs[1].ki.wVk = key;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof inputs[0]);
  Sleep(60);
}

void TypeText(const std::string& text) {
  for (char c : text) {
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    // Each byte is sent as its own character code, so the byte value is the code point typed.
    inputs[0].ki.wScan = inputs[1].ki.wScan = static_cast<WORD>(static_cast<unsigned char>(c));
    inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
    inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
    Sleep(10);
  }
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    // The condition is checked before the first sleep and again after each 20 ms pause; unsigned
    // subtraction keeps the elapsed time right across a tick wrap.
    if (condition()) return true;
    if (GetTickCount() - start >= static_cast<DWORD>(timeoutMs)) return false;
    Sleep(20);
  }
}

namespace {

struct FindRequest {
  const char* className;
  const char* title;
  DWORD processId;
  HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
  auto& request = *reinterpret_cast<FindRequest*>(param);
  // Only visible windows match; a null class name or title, or a zero process id, skips that
  // check.
  if (!IsWindowVisible(window)) return TRUE;
  char text[256] = {};
  if (request.className) {
    GetClassNameA(window, text, sizeof text);
    if (lstrcmpA(text, request.className) != 0) return TRUE;
  }
  if (request.title) {
    GetWindowTextA(window, text, sizeof text);
    if (lstrcmpA(text, request.title) != 0) return TRUE;
  }
  if (request.processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != request.processId) return TRUE;
  }
  request.found = window;
  // FALSE stops EnumWindows at the first match, so the earliest window in enumeration order is
  // returned.
  return FALSE;
}

}  // namespace

HWND FindTopWindow(const char* className, const char* title, DWORD processId) {
  FindRequest request{className, title, processId};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&request));
  return request.found;
}

POINT ClientToScreenPoint(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

RECT ControlRectInClient(HWND dialog, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(dialog, id), &r);
  // The RECT is read as two POINTs, turning the control's screen rectangle into the dialog's
  // client coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool FindCaptionButton(HWND window, int hitTest, POINT& centre) {
  RECT frame{};
  GetWindowRect(window, &frame);
  long first = -1, last = -1, row = -1;
  // Probes every pixel of the top 40 rows of the window rectangle with WM_NCHITTEST; the outer
  // loop stops after the first row that has a hit, so first and last span that row.
  for (long y = frame.top; y < frame.top + 40 && first < 0; ++y) {
    for (long x = frame.left; x < frame.right; ++x) {
      LRESULT hit = SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
      if (hit == hitTest) {
        if (first < 0) first = x, row = y;
        last = x;
      }
    }
  }
  if (first < 0) return false;
  // The centre is taken 6 pixels below that first row; false means no pixel in the 40 rows hit.
  centre = {(first + last) / 2, row + 6};
  return true;
}

Image CaptureScreen(RECT screen) {
  WinScreenCapture capture;
  // The RECT's right and bottom are exclusive, and the rectangle handed to WinScreenCapture ends
  // one pixel before them.
  return capture.CaptureScreen({screen.left, screen.top, screen.right - 1, screen.bottom - 1});
}

void SaveScreenshot(const std::string& name) {
  // Captures the whole primary screen and saves it as the artifacts folder plus name plus .bmp.
  RECT all{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  WriteBmpFile(ArtifactsFolder() + name + ".bmp", CaptureScreen(all));
}

}  // namespace wintest

namespace wintest {

HWND FindTrayIcon() {
  // Finds a visible top-level window with that title from any process and returns its first child
  // window, or null if there is none.
  HWND tray = FindTopWindow(nullptr, "Wine System Tray");
  return tray ? FindWindowExA(tray, nullptr, nullptr, nullptr) : nullptr;
}

POINT FirstTrayIconPoint(HWND icon) {
  RECT r{};
  GetWindowRect(icon, &r);
  // Returns the centre of the icon window's screen rectangle, rounded down.
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace wintest
