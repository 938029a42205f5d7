/*
 * Drives WinInput's SendInput with mouse and key records built here. Each test then checks,
 * through the TestWindows log of the target window, which messages arrived and where. Every check
 * pumps until its effect shows, since input reaches a window some time after it is sent.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win32/ports/win_input.h"
#include "platform/win32/ports/win_window_system.h"
#include "tests/win32/ports/test_windows.h"

namespace {

// The design's absolute coordinates on the primary screen.
InputRecord AbsoluteMove(InputPort& input, Point p) {
  InputRecord move;
  move.mouseFlags = kMouseMove | kMouseAbsolute;
  // Scales to 0..65535 over the width minus one. On a screen 1024 wide, x=700 gives 65535/1023*700
  // = 44843, which wine maps back as 44843*1024>>16 = 700.
  move.dx = static_cast<std::int32_t>(65535.0 / (input.GetSystemMetrics(kSmCxScreen) - 1) * p.x);
  move.dy = static_cast<std::int32_t>(65535.0 / (input.GetSystemMetrics(kSmCyScreen) - 1) * p.y);
  return move;
}

// Only the flags are set; the type keeps InputRecord's default, as in AbsoluteMove.
InputRecord Button(std::uint32_t flag) {
  InputRecord record;
  record.mouseFlags = flag;
  return record;
}

InputRecord Key(int virtualKey, bool up) {
  InputRecord record;
  record.type = kInputKeyboard;
  record.virtualKey = static_cast<std::uint16_t>(virtualKey);
  record.keyFlags = up ? kKeyEventKeyUp : 0;
  return record;
}

// Wine maps absolute moves as dx * width >> 16, which can land one column left of the exact
// inverse; rows come out exact.
bool NearlyAt(Point actual, Point wanted) {
  return std::abs(actual.x - wanted.x) <= 1 && actual.y == wanted.y;
}

class InputTest : public ::testing::Test {
 protected:
  // Makes a window from screen (600,500) to (800,650), brings it to the foreground and pumps for
  // 50 ms before any input is sent. A move to (700,575) must then log at client (100,75).
  HWND Target() {
    TestWindowSpec spec;
    spec.rect = {600, 500, 800, 650};
    HWND window = windows.Create(spec);
    ::SetForegroundWindow(window);
    TestWindows::PumpFor(50);
    return window;
  }

  TestWindows windows;
  WinInput input;
};

TEST_F(InputTest, AClickMadeOfRecordsReachesTheWindowUnderTheCursor) {
  HWND window = Target();
  ASSERT_EQ(input.SendInput(AbsoluteMove(input, {700, 575})), 1u);
  ASSERT_TRUE(TestWindows::PumpUntil([&] {
    return NearlyAt(input.GetCursorPos(), {700, 575});
  })) << input.GetCursorPos().x
      << "," << input.GetCursorPos().y;

  ASSERT_EQ(input.SendInput(Button(kMouseLeftDown)), 1u);
  // GetAsyncKeyState is negative while the button is down, since its high bit is then set.
  EXPECT_TRUE(TestWindows::PumpUntil([&] { return input.GetAsyncKeyState(kVkLButton) < 0; }));
  ASSERT_EQ(input.SendInput(Button(kMouseLeftUp)), 1u);
  EXPECT_TRUE(TestWindows::PumpUntil([&] { return input.GetAsyncKeyState(kVkLButton) >= 0; }));

  const WindowLog& log = windows.LogOf(window);
  ASSERT_TRUE(TestWindows::PumpUntil([&] { return log.events.size() >= 2; }));
  // The log must hold the press and the release and nothing else; the earlier move adds no entry.
  ASSERT_EQ(log.events.size(), 2u);
  EXPECT_EQ(log.events[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
  EXPECT_EQ(log.events[1].message, static_cast<UINT>(WM_LBUTTONUP));
  // Press and release carry no movement: both land where the move put the cursor.
  EXPECT_TRUE(NearlyAt(log.events[0].client, {100, 75}));
  EXPECT_EQ(log.events[1].client, log.events[0].client);
}

TEST_F(InputTest, CtrlZeroAsFourKeyRecordsReachesTheForegroundWindow) {
  HWND window = Target();
  ASSERT_EQ(::GetForegroundWindow(), window);
  for (const InputRecord& r :
       {Key(kVkControl, false), Key(kVk0, false), Key(kVk0, true), Key(kVkControl, true)})
    ASSERT_EQ(input.SendInput(r), 1u);

  const WindowLog& log = windows.LogOf(window);
  ASSERT_TRUE(TestWindows::PumpUntil([&] { return log.events.size() >= 4; }));
  ASSERT_EQ(log.events.size(), 4u);
  EXPECT_EQ(log.events[0].message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(log.events[0].wParam, static_cast<WPARAM>(VK_CONTROL));
  EXPECT_EQ(log.events[1].message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(log.events[1].wParam, static_cast<WPARAM>('0'));
  // The controlDown field records the control key's state at each message: held for the press of
  // 0, released by the control's own key up.
  EXPECT_TRUE(log.events[1].controlDown);
  EXPECT_EQ(log.events[2].message, static_cast<UINT>(WM_KEYUP));
  EXPECT_EQ(log.events[3].message, static_cast<UINT>(WM_KEYUP));
  EXPECT_FALSE(log.events[3].controlDown);
}

TEST_F(InputTest, CursorPositionAndScreenSize) {
  ASSERT_TRUE(input.SetCursorPos({123, 456}));
  EXPECT_TRUE(TestWindows::PumpUntil([&] { return input.GetCursorPos() == Point{123, 456}; }));
  RECT desk{};
  ::GetWindowRect(::GetDesktopWindow(), &desk);
  EXPECT_EQ(input.GetSystemMetrics(kSmCxScreen), desk.right - desk.left);
  EXPECT_EQ(input.GetSystemMetrics(kSmCyScreen), desk.bottom - desk.top);
  // The test desktop must leave the mouse buttons unswapped.
  EXPECT_EQ(input.GetSystemMetrics(kSmSwapButton), 0);
}

}  // namespace
