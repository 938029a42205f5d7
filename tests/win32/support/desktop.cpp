/*
 * Acts on the desktop like a user. Input goes through SendInput: MoveMouse posts an absolute move
 * and polls GetCursorPos, and the click, double-click and control helpers build on it with short
 * sleeps between button events. Windows are found through EnumWindows with a FindRequest filter.
 * Screen pictures are copied with BitBlt into a compatible bitmap, read out with GetDIBits, and
 * written as BMP under ArtifactsFolder. The process helpers act on the PROCESS_INFORMATION that
 * CreateProcess filled in.
 */
#include "tests/win32/support/desktop.h"

#include <cstdlib>

#include "platform/bmp_file.h"
#include "platform/win32/image_bitmap_info.h"

namespace wintest {

std::string WindowsPath(const std::string& path) {
  // Only paths starting with '/' are converted, so "/a/b" becomes "Z:\a\b". Empty and Windows
  // paths are returned unchanged.
  if (path.empty() || path[0] != '/') return path;
  std::string out = "Z:" + path;
  for (char& c : out)
    if (c == '/') c = '\\';
  return out;
}

std::string ArtifactsFolder() {
  const char* folder = std::getenv("CORVANE_ARTIFACTS");
  // An unset or empty variable gives the current folder, so the result is ".\".
  std::string path = WindowsPath(folder && *folder ? folder : ".");
  if (path.back() != '\\') path += '\\';
  return path;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    // Unsigned subtraction stays correct when GetTickCount wraps. After the timeout the condition
    // is checked once more, so one that turned true during the last sleep still counts.
    if (GetTickCount() - start >= static_cast<DWORD>(timeoutMs)) return condition();
    Sleep(20);
  }
}

namespace {

void SendMouse(DWORD flags, POINT at = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (flags & MOUSEEVENTF_MOVE) {
    // The system maps dx back as dx * width >> 16: round up so that it lands on the pixel.
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    // Example on a 1920-pixel screen with x = 100: rounding up gives 3414, which maps back to 3414
    // * 1920 >> 16 = 100. Plain division gives 3413, which maps back to 99.
    input.mi.dx = static_cast<LONG>((at.x * 65536LL + w - 1) / w);
    input.mi.dy = static_cast<LONG>((at.y * 65536LL + h - 1) / h);
    flags |= MOUSEEVENTF_ABSOLUTE;
  }
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void MoveMouse(POINT screen) {
  SendMouse(MOUSEEVENTF_MOVE, screen);
  // The 500 ms wait result is ignored: callers go on to press the button even if the cursor never
  // arrives.
  WaitFor(
      [&] {
        POINT now{};
        GetCursorPos(&now);
        return now.x == screen.x && now.y == screen.y;
      },
      500);
}

void Click(POINT screen, bool right) {
  MoveMouse(screen);
  SendMouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
  // The pause keeps the down and up events from arriving as one burst.
  Sleep(40);
  SendMouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
  Sleep(60);
}

void PressButton(bool down) {
  SendMouse(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  Sleep(40);
}

void DoubleClick(POINT screen) {
  MoveMouse(screen);
  // Two down/up pairs 50 ms apart, well inside the usual double-click time.
  for (int i = 0; i < 2; ++i) {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(20);
    SendMouse(MOUSEEVENTF_LEFTUP);
    Sleep(30);
  }
}

void ClickControl(HWND dialog, int id) {
  Click(ControlCentre(dialog, id));
}

void PressKey(WORD key) {
  SendKey(key, false);
  SendKey(key, true);
  Sleep(60);
}

void PressChord(WORD modifier, WORD key) {
  SendKey(modifier, false);
  Sleep(20);
  SendKey(key, false);
  Sleep(20);
  SendKey(key, true);
  Sleep(20);
  SendKey(modifier, true);
  Sleep(60);
}

void TypeText(const std::string& text) {
  for (char c : text) {
    INPUT inputs[2]{};
    inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
    // With KEYEVENTF_UNICODE the character travels in wScan. The cast through unsigned char maps
    // bytes 0x80 to 0xFF onto U+0080 to U+00FF instead of negative values.
    inputs[0].ki.wScan = inputs[1].ki.wScan = static_cast<WORD>(static_cast<unsigned char>(c));
    inputs[0].ki.dwFlags = KEYEVENTF_UNICODE;
    inputs[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
    Sleep(10);
  }
}

namespace {

struct FindRequest {
  const char* className;
  const char* title;
  DWORD processId;
  HWND found = nullptr;
};

// Returning TRUE continues the enumeration, and FALSE stops it at the first match. Hidden windows
// are skipped. Names longer than the 255-character buffer are truncated, so they cannot match.
BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
  auto& request = *reinterpret_cast<FindRequest*>(param);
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
  return FALSE;
}

}  // namespace

HWND FindTopWindow(const char* className, const char* title, DWORD processId) {
  FindRequest request{className, title, processId};
  EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&request));
  return request.found;
}

RECT ScreenRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

POINT ClientToScreenPoint(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

RECT ControlRectInClient(HWND dialog, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(dialog, id), &r);
  // The RECT is treated as two POINTs and mapped from screen coordinates (null) into the dialog's
  // client coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

POINT ControlCentre(HWND dialog, int id) {
  const RECT r = ControlRectInClient(dialog, id);
  return ClientToScreenPoint(dialog, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// Scans the top 40 rows of the window rectangle pixel by pixel with WM_NCHITTEST, up to 40 times
// the width in messages. It stops after the first row that contains a hit; the centre lies midway
// between that row's first and last hit, 6 pixels below it.
bool FindCaptionButton(HWND window, int hitTest, POINT& centre) {
  RECT frame{};
  GetWindowRect(window, &frame);
  long first = -1, last = -1, row = -1;
  for (long y = frame.top; y < frame.top + 40 && first < 0; ++y) {
    for (long x = frame.left; x < frame.right; ++x) {
      LRESULT hit = SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
      if (hit == hitTest) {
        // The comma operator records the first column and its row together.
        if (first < 0) first = x, row = y;
        last = x;
      }
    }
  }
  if (first < 0) return false;
  centre = {(first + last) / 2, row + 6};
  return true;
}

bool ProcessRunning(const PROCESS_INFORMATION& process) {
  // A zero timeout only samples the handle: WAIT_TIMEOUT means not yet signalled, so still
  // running. A null handle counts as not running.
  return process.hProcess && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT;
}

void EndProcess(PROCESS_INFORMATION& process) {
  if (!process.hProcess) return;
  if (ProcessRunning(process)) {
    // The process is ended with exit code 3, and the wait gives it up to 5 s to go.
    TerminateProcess(process.hProcess, 3);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  // Clearing the structure makes a second call a no-op, so handles are not closed twice.
  process = {};
}

Image BitmapPixels(HDC dc, HBITMAP bitmap, int width, int height) {
  Image image(width, height);
  BITMAPINFO info = ImageBitmapInfo(width, height);
  GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), image.PixelRows(), &info, DIB_RGB_COLORS);
  return image;
}

Image CaptureScreen(RECT r) {
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  // An empty or inverted rectangle gives an empty Image, which SaveImage turns into false.
  if (w <= 0 || h <= 0) return Image();
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // Deselected before reading, as BitmapPixels requires.
  SelectObject(memory, old);
  const Image image = BitmapPixels(memory, bitmap, w, h);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

bool SaveImage(const Image& image, const std::string& name) {
  return !image.IsEmpty() && WriteBmpFile(ArtifactsFolder() + name + ".bmp", image);
}

bool SaveScreenshot(const std::string& name) {
  return SaveImage(
      CaptureScreen({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}), name);
}

bool SaveWindowScreenshot(HWND window, const std::string& name) {
  // A window just shown may not have painted its controls yet.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  // 300 ms for the repaint to reach the screen before it is copied.
  Sleep(300);
  return SaveImage(CaptureScreen(ScreenRect(window)), name);
}

HWND FindTrayIcon() {
  // The tray window is found by its title, and its first child window is taken as the first icon.
  HWND tray = FindTopWindow(nullptr, "Wine System Tray");
  return tray ? FindWindowExA(tray, nullptr, nullptr, nullptr) : nullptr;
}

POINT FirstTrayIconPoint(HWND icon) {
  const RECT r = ScreenRect(icon);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace wintest
