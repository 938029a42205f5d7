#include "platform/win32/ports/win_clock.h"

#include "platform/win32/windows_api.h"

std::uint32_t WinClock::TickCount() {
  return ::GetTickCount();
}

void WinClock::Sleep(std::uint32_t ms) {
  ::Sleep(ms);
}

void WinClock::PumpMessages() {
  // Every message goes through, WM_QUIT included: the modal loop that owns the thread sees the
  // consequences, not the message.
  MSG msg{};
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}
