#pragma once

// Real input for dialog tests: the mouse and keys through SendInput, waits that poll, and a
// screenshot of a window into the artifacts folder.

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "platform/bmp_file.h"
#include "platform/image.h"
#include "platform/win32/ui/control_helpers.h"
#include "platform/win32/windows_api.h"

namespace user_input {

inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

inline void SendMouse(DWORD flags, POINT screen = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  if (flags & MOUSEEVENTF_MOVE) {
    // The system maps dx back as dx * width >> 16: round up so that it lands on the pixel.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = static_cast<LONG>((screen.x * 65536LL + width - 1) / width);
    input.mi.dy = static_cast<LONG>((screen.y * 65536LL + height - 1) / height);
    flags |= MOUSEEVENTF_ABSOLUTE;
  }
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(INPUT));
}

inline void Click(HWND dialog, int id) {
  const RECT r = ControlRect(dialog, id);
  const POINT at =
      ClientToScreenPoint(dialog, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  SendMouse(MOUSEEVENTF_MOVE, at);
  WaitFor(
      [&] {
        POINT now{};
        return GetCursorPos(&now) && now.x == at.x && now.y == at.y;
      },
      1000);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
}

inline void Key(WORD vk) {
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = vk;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

// The window as it shows on the screen, as BMP in $CORVANE_ARTIFACTS (the runner makes PNG).
inline bool SaveScreenshot(HWND window, const char* name) {
  const char* folder = std::getenv("CORVANE_ARTIFACTS");
  if (folder == nullptr || *folder == '\0') return true;
  // A window just shown may not have painted its controls yet.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  RECT r{};
  GetWindowRect(window, &r);
  Image picture(r.right - r.left, r.bottom - r.top);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.Width(), picture.Height());
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, picture.Width(), picture.Height(), screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = picture.Width();
  info.bmiHeader.biHeight = picture.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.Height()), picture.PixelRows(), &info,
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // Under wine the Unix folder is reached through drive Z:.
  const std::string path = std::string(folder[0] == '/' ? "Z:" : "") + folder + "/" + name + ".bmp";
  return WriteBmpFile(path, picture);
}

}  // namespace user_input
