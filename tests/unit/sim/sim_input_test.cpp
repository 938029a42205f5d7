/*
 * Tests how the simulated desktop handles SendInput records: absolute and relative mouse moves,
 * the virtual desktop across a second monitor, button and key states, swapped buttons, and
 * delivery of clicks and keys. Small helpers build InputRecord values. RecordingContent windows
 * record what reaches them, in each window's own coordinates.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "recording_content.h"

namespace {

// Scales a pixel to absolute units of 0..65535 over width-1 with integer division; x=1 on a
// 3-pixel width gives 65535/2 = 32767, which the desktop must map back to exactly 1.
InputRecord AbsoluteMove(int x, int y, int width, int height) {
  InputRecord r;
  r.dx = x * 65535 / (width - 1);
  r.dy = y * 65535 / (height - 1);
  r.mouseFlags = kMouseMove | kMouseAbsolute;
  return r;
}

InputRecord Button(std::uint32_t flag) {
  InputRecord r;
  r.mouseFlags = flag;
  return r;
}

// A press leaves keyFlags at 0; only a release sets the key-up flag.
InputRecord Key(int vk, bool up) {
  InputRecord r;
  r.type = kInputKeyboard;
  r.virtualKey = static_cast<std::uint16_t>(vk);
  r.keyFlags = up ? kKeyEventKeyUp : 0;
  return r;
}

TEST(SimInput, AbsoluteMovesLandOnThePixelTheyWereComputedFor) {
  // {3, 2} is the smallest size and the hardest for rounding; y = x % height walks through the
  // rows as x grows.
  for (Point size : {Point{1920, 1080}, Point{1280, 1024}, Point{800, 600}, Point{3, 2}}) {
    SimDesktop desktop(size.x, size.y);
    for (int x = 0; x < size.x; ++x) {
      const int y = x % size.y;
      desktop.SendInput(AbsoluteMove(x, y, size.x, size.y));
      ASSERT_EQ(desktop.GetCursorPos(), (Point{x, y})) << size.x << "x" << size.y;
    }
  }
}

TEST(SimInput, VirtualDeskMovesSpanEveryMonitor) {
  struct Case {
    Rect second;
    Rect desk;  // the virtual desktop it makes
  };
  // A monitor to the left makes the desk start at -1280 and span 2080; one above right makes it
  // start at -300 and span 600 in height.
  const Case cases[] = {{{-1280, 0, 0, 1024}, {-1280, 0, 800, 1024}},
                        {{800, -300, 1600, 300}, {0, -300, 1600, 600}}};
  for (const Case& c : cases) {
    SimDesktop desktop(800, 600);
    desktop.SetSecondMonitor(c.second);
    const Rect& d = c.desk;
    EXPECT_EQ(desktop.GetSystemMetrics(kSmXVirtualScreen), d.left);
    EXPECT_EQ(desktop.GetSystemMetrics(kSmYVirtualScreen), d.top);
    EXPECT_EQ(desktop.GetSystemMetrics(kSmCxVirtualScreen), d.right - d.left);
    EXPECT_EQ(desktop.GetSystemMetrics(kSmCyVirtualScreen), d.bottom - d.top);
    EXPECT_EQ(desktop.GetSystemMetrics(kSmCxScreen), 800);
    for (int x = d.left; x < d.right; ++x) {
      const int y = d.top + (x - d.left) % (d.bottom - d.top);
      // Coordinates are taken from the virtual desk's top-left and scaled by its size, not the
      // primary screen's.
      InputRecord r = AbsoluteMove(x - d.left, y - d.top, d.right - d.left, d.bottom - d.top);
      r.mouseFlags |= kMouseVirtualDesk;
      desktop.SendInput(r);
      ASSERT_EQ(desktop.GetCursorPos(), (Point{x, y}));
    }
    // Without the flag the units still span the primary screen alone.
    desktop.SendInput(AbsoluteMove(799, 599, 800, 600));
    EXPECT_EQ(desktop.GetCursorPos(), (Point{799, 599}));
  }
}

TEST(SimInput, RelativeMovesAndCursorStayOnScreen) {
  SimDesktop desktop(100, 50);
  desktop.SetCursorPos({10, 10});
  InputRecord r;
  r.dx = -4;
  r.dy = 7;
  r.mouseFlags = kMouseMove;
  desktop.SendInput(r);
  EXPECT_EQ(desktop.GetCursorPos(), (Point{6, 17}));
  desktop.SetCursorPos({500, -5});
  // SetCursorPos clamps to 0..width-1 and 0..height-1: 500 becomes 99 and -5 becomes 0.
  EXPECT_EQ(desktop.GetCursorPos(), (Point{99, 0}));
  EXPECT_EQ(desktop.GetSystemMetrics(kSmCxScreen), 100);
  EXPECT_EQ(desktop.GetSystemMetrics(kSmCyScreen), 50);
}

TEST(SimInput, ClicksReachTheContentUnderTheCursorInItsCoordinates) {
  SimDesktop desktop(400, 300);
  RecordingContent frame(Rgb(1, 1, 1)), page(Rgb(2, 2, 2));
  const WindowHandle top =
      desktop.CreateWindow({"Top", "", {100, 50, 300, 250}, 0, kStyleVisible, &frame});
  const WindowHandle pageWindow =
      desktop.CreateWindow({"Page", "", {10, 20, 190, 190}, top, kStyleVisible, &page});
  // A child without content passes its clicks to the nearest ancestor that has some.
  desktop.CreateWindow({"Plain", "", {0, 0, 50, 50}, pageWindow, kStyleVisible, nullptr});

  // Top is at 100,50 and Page at 10,20 inside it, so the point lands at 5,5 in Page and in Plain.
  desktop.SetCursorPos({115, 75});  // inside Plain
  desktop.SendInput(Button(kMouseLeftDown));
  // The high bit is set while the button is held.
  EXPECT_EQ(desktop.GetAsyncKeyState(kVkLButton) & 0x8000, 0x8000);
  desktop.SendInput(Button(kMouseLeftUp));
  EXPECT_EQ(desktop.GetAsyncKeyState(kVkLButton), 0);
  desktop.SetCursorPos({105, 55});  // on the frame only
  // One record can carry a press and a release together.
  desktop.SendInput(Button(kMouseRightDown | kMouseRightUp));

  using Click = std::pair<std::uint32_t, Point>;
  EXPECT_EQ(page.clicks, (std::vector<Click>{{kMouseLeftDown, {5, 5}}, {kMouseLeftUp, {5, 5}}}));
  // 105,55 is at 5,5 within Top, outside Page.
  EXPECT_EQ(frame.clicks, (std::vector<Click>{{kMouseRightDown, {5, 5}}, {kMouseRightUp, {5, 5}}}));
  // SetCursorPos is not recorded; only the three SendInput records are kept.
  EXPECT_EQ(desktop.sentInput.size(), 3u);
  EXPECT_EQ(desktop.sentInput[2], Button(kMouseRightDown | kMouseRightUp));
}

TEST(SimInput, SwappedButtonsMapPhysicalToLogical) {
  SimDesktop desktop(100, 100);
  RecordingContent content(Rgb(1, 1, 1));
  desktop.CreateWindow({"W", "", {0, 0, 100, 100}, 0, kStyleVisible, &content});
  desktop.SetSwappedButtons(true);
  EXPECT_EQ(desktop.GetSystemMetrics(kSmSwapButton), 1);

  // The physical right button is the one the user clicks with; its key is still VK_RBUTTON.
  desktop.SendInput(Button(kMouseRightDown));
  EXPECT_NE(desktop.GetAsyncKeyState(kVkRButton), 0);
  EXPECT_EQ(desktop.GetAsyncKeyState(kVkLButton), 0);
  // This record gives three events: physical left down is the logical right down, and physical
  // right up is the logical left up.
  desktop.SendInput(Button(kMouseRightUp | kMouseLeftDown));
  ASSERT_EQ(content.clicks.size(), 3u);
  EXPECT_EQ(content.clicks[0].first, kMouseLeftDown);
  EXPECT_EQ(content.clicks[1].first, kMouseRightDown);  // flags are handled left first
  EXPECT_EQ(content.clicks[2].first, kMouseLeftUp);

  desktop.SendInput(Button(kMouseLeftUp));
  // Physical button 1 shows through VK_RBUTTON, as the physical right button did above.
  desktop.SetPhysicalButton(1, true);
  EXPECT_NE(desktop.GetAsyncKeyState(kVkRButton), 0);
  desktop.SetPhysicalButton(1, false);
  EXPECT_EQ(desktop.GetAsyncKeyState(kVkRButton), 0);
}

TEST(SimInput, KeysGoToTheForegroundWindow) {
  SimDesktop desktop(100, 100);
  RecordingContent a(Rgb(1, 1, 1)), b(Rgb(2, 2, 2));
  const WindowHandle wa = desktop.CreateWindow({"A", "", {0, 0, 10, 10}, 0, kStyleVisible, &a});
  desktop.CreateWindow({"B", "", {0, 0, 10, 10}, 0, kStyleVisible, &b});
  // B was created last and is in front, so it gets the Control press; BringToFront then sends
  // later keys to A.
  desktop.SendInput(Key(kVkControl, false));
  EXPECT_NE(desktop.GetAsyncKeyState(kVkControl), 0);
  desktop.BringToFront(wa);
  desktop.SendInput(Key(kVk0, false));
  desktop.SendInput(Key(kVk0, true));
  desktop.SendInput(Key(kVkControl, true));
  EXPECT_EQ(desktop.GetAsyncKeyState(kVkControl), 0);
  // The release reached A although the press went to B.
  EXPECT_EQ(b.keys, (std::vector<std::pair<int, bool>>{{kVkControl, true}}));
  EXPECT_EQ(a.keys,
            (std::vector<std::pair<int, bool>>{{kVk0, true}, {kVk0, false}, {kVkControl, false}}));

  // A frame without content passes its keys to the page inside it.
  RecordingContent page(Rgb(3, 3, 3));
  const WindowHandle frame = desktop.CreateWindow({"F", "", {0, 0, 50, 50}, 0});
  desktop.CreateWindow({"P", "", {0, 10, 50, 50}, frame, kStyleVisible, &page});
  // F, created last at top level, is now in front.
  desktop.SendInput(Key(kVk0, false));
  EXPECT_EQ(page.keys, (std::vector<std::pair<int, bool>>{{kVk0, true}}));
}

}  // namespace
