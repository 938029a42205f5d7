/*
 * Checks WinClock against the real system. Sleep must move its tick count by about the time asked,
 * and PumpMessages must dispatch every queued message to a hidden test window whose log records
 * them.
 */
#include <gtest/gtest.h>

#include "platform/win32/ports/win_clock.h"
#include "tests/win32/ports/test_windows.h"

namespace {

TEST(ClockTest, SleepMovesTheTickCount) {
  WinClock clock;
  const std::uint32_t start = clock.TickCount();
  clock.Sleep(100);
  const std::uint32_t slept = clock.TickCount() - start;
  EXPECT_GE(slept, 50u);  // wine updates the tick count in steps and can lag a few
  EXPECT_LT(slept, 2000u);
}

TEST(ClockTest, ThePumpDispatchesEveryWaitingMessageAndKeepsNoneBack) {
  TestWindows windows;
  TestWindowSpec spec;
  spec.style = WS_POPUP;  // hidden: messages only
  HWND window = windows.Create(spec);
  // Pumps once so the creation messages are already logged, and before counts only those.
  TestWindows::PumpFor(0);
  const WindowLog& log = windows.LogOf(window);
  const std::size_t before = log.events.size();

  for (WPARAM i = 1; i <= 3; ++i) ::PostMessageA(window, WM_APP, i, 0);
  ::SetTimer(window, 7, 10, nullptr);
  ::PostQuitMessage(0);
  ::Sleep(60);
  WinClock clock;
  clock.PumpMessages();
  ::KillTimer(window, 7);

  // Four entries are expected: the three WM_APP messages in posting order, then the timer. WM_QUIT
  // reaches no window, yet afterwards PeekMessage must find the queue empty.
  ASSERT_EQ(log.events.size(), before + 4);
  for (WPARAM i = 1; i <= 3; ++i) {
    EXPECT_EQ(log.events[before + i - 1].message, static_cast<UINT>(WM_APP));
    EXPECT_EQ(log.events[before + i - 1].wParam, i);
  }
  EXPECT_EQ(log.events[before + 3].message, static_cast<UINT>(WM_TIMER));
  MSG left{};
  EXPECT_FALSE(::PeekMessageA(&left, nullptr, 0, 0, PM_NOREMOVE)) << left.message;
}

}  // namespace
