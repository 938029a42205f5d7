// IdleWindow.exe: one plain top-level window with a message loop and nothing else; it ends
// when closed or after the number of seconds given as its argument (default 30).
#include <cstdlib>

#include "platform/win32/windows_api.h"

namespace {

constexpr UINT_PTR kEndTimer = 1;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == kEndTimer) DestroyWindow(window);
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  const int seconds = commandLine && *commandLine ? std::atoi(commandLine) : 30;
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "IdleWindow";
  if (!RegisterClassA(&windowClass)) return 1;
  HWND window = CreateWindowA("IdleWindow", "Idle", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 900, 600, 240,
                              160, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  SetTimer(window, kEndTimer, static_cast<UINT>(seconds > 0 ? seconds : 30) * 1000u, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
