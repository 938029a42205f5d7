/*
 * Runs the toolkit's desktop helpers against SimDesktop, whose clock, timers, mouse buttons and
 * windows the tests set directly. Wait must advance the tick count and run the timers that fall
 * due, including across the 32-bit wrap. IsMouseButtonDown must honour swapped buttons, and the
 * window helpers must resolve points, offsets and top-level ancestors.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "screen/toolkit/utilities.h"

namespace {

TEST(Wait, ReturnsAfterTheTimeWithTimersHandled) {
  SimDesktop desktop;
  int fired = 0;
  desktop.AddTimer(
      100, [&] { ++fired; }, 100);
  const std::uint32_t start = desktop.TickCount();
  // A zero wait must neither advance the clock nor run a timer.
  Wait(desktop, 0);
  EXPECT_EQ(desktop.TickCount(), start);
  EXPECT_EQ(fired, 0);
  Wait(desktop, 1000);
  EXPECT_GE(desktop.TickCount() - start, 1000u);
  EXPECT_EQ(fired, 9);  // at 100 ... 900; the tenth falls due as the wait ends
}

TEST(Wait, SurvivesTheTickCountWrapping) {
  SimDesktop desktop;
  // 0u - tick - 5 is the unsigned distance to 5 ms before the wrap, so the clock lands at 2^32 -
  // 5.
  desktop.Advance(0u - desktop.TickCount() - 5u);  // five milliseconds before the wrap
  const std::uint32_t before = desktop.TickCount();
  Wait(desktop, 20);
  EXPECT_EQ(desktop.TickCount() - before, 20u);
  // After the wrap the tick count is smaller, while the unsigned difference is still 20.
  EXPECT_LT(desktop.TickCount(), before);
}

TEST(IsMouseButtonDown, FollowsTheSwapSetting) {
  struct Case {
    bool swapped;
    int physicalButton;  // 0 left, 1 right
    bool primaryDown;
    bool secondaryDown;
  };
  const Case cases[] = {
      {false, 0, true, false},
      {false, 1, false, true},
      {true, 0, false, true},
      {true, 1, true, false},
  };
  for (const Case& c : cases) {
    SimDesktop desktop;
    desktop.SetSwappedButtons(c.swapped);
    EXPECT_FALSE(IsMouseButtonDown(desktop, false));
    desktop.SetPhysicalButton(c.physicalButton, true);
    EXPECT_EQ(IsMouseButtonDown(desktop, false), c.primaryDown) << c.swapped << c.physicalButton;
    EXPECT_EQ(IsMouseButtonDown(desktop, true), c.secondaryDown) << c.swapped << c.physicalButton;
  }
}

TEST(WindowGeometry, PointsAndTopLevelWindows) {
  SimDesktop desktop;
  const WindowHandle top = desktop.CreateWindow({"T", "", {100, 50, 900, 650}, 0});
  const WindowHandle child = desktop.CreateWindow({"C", "", {8, 80, 400, 500}, top});
  const WindowHandle grandchild = desktop.CreateWindow({"G", "", {1, 1, 20, 20}, child});

  // Points are relative to the window, and its 800 x 600 size counts both ends: x 0 and 800 and y
  // 600 are inside, while -1, 801 and y 601 are not.
  for (int x : {0, 400, 800}) EXPECT_TRUE(IsPointInWindow(desktop, top, x, 600)) << x;
  for (int x : {-1, 801}) EXPECT_FALSE(IsPointInWindow(desktop, top, x, 0)) << x;
  EXPECT_FALSE(IsPointInWindow(desktop, top, 0, 601));
  // An unknown handle contains no point.
  EXPECT_FALSE(IsPointInWindow(desktop, 4242, 0, 0));

  EXPECT_EQ(WindowOffsetToScreen(desktop, top, 5, 6), (Point{105, 56}));
  // The child's rectangle is relative to its parent: (100 + 8, 50 + 80).
  EXPECT_EQ(WindowOffsetToScreen(desktop, child, 0, 0), (Point{108, 130}));

  // Handle 0 maps to 0, while a top-level window and the desktop window each map to themselves.
  EXPECT_EQ(GetTopLevelWindow(desktop, 0), 0u);
  EXPECT_EQ(GetTopLevelWindow(desktop, grandchild), top);
  EXPECT_EQ(GetTopLevelWindow(desktop, top), top);
  EXPECT_EQ(GetTopLevelWindow(desktop, desktop.DesktopWindow()), desktop.DesktopWindow());
}

}  // namespace
