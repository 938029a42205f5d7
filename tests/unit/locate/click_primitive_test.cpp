/*
 * Tests the low-level mouse primitives on a simulated desktop that records every input record sent
 * and every button event a window receives. StdRandom supplies the click points and the hold
 * jitter, so fixtures seed it for repeatable runs. MoveCursorAbs turns screen pixels into the
 * absolute units of a move record. ClickInRect and DoubleClickInRect pick a point inside a
 * window-relative rectangle, move there, press and release, and by default move the cursor back.
 * The tests trace the records sent, the simulated ticks that pass, swapped buttons, a second
 * monitor, and the cases where nothing may be sent.
 */
#include <gtest/gtest.h>

#include <set>

#include "screen/click_regions.h"
#include "screen/std_random.h"
#include "tests/unit/locate/locate_scene.h"

namespace {

// Expected absolute move record; dx and dy are already in absolute units, not pixels.
InputRecord Move(std::int32_t dx, std::int32_t dy) {
  InputRecord r;
  r.type = kInputMouse;
  r.dx = dx;
  r.dy = dy;
  r.mouseFlags = kMouseMove | kMouseAbsolute;
  return r;
}

// Expected button record carrying only the given flag, with no movement.
InputRecord Button(std::uint32_t flag) {
  InputRecord r;
  r.type = kInputMouse;
  r.mouseFlags = flag;
  return r;
}

TEST(StdRandomTest, MatchesTheWindowsRuntimeSequence) {
  StdRandom fresh;
  EXPECT_EQ(fresh.Next(), 41);  // unseeded state is 1
  StdRandom random;
  random.Seed(1);
  std::vector<int> got;
  for (int i = 0; i < 5; ++i) got.push_back(random.Next());
  EXPECT_EQ(got, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
  // Even the largest seed must keep every draw within 0..32767 over 1000 draws.
  random.Seed(0xFFFFFFFFu);
  for (int i = 0; i < 1000; ++i) {
    int v = random.Next();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}

TEST(MoveCursorAbsTest, ScalesToTheSystemsAbsoluteUnits) {
  struct Case {
    int x, y;
    std::int32_t dx, dy;
  };
  // A pixel maps to 65535 / (size - 1) * pixel, truncated. On a 1920-wide screen, 960 gives 65535
  // / 1919 * 960 ≈ 32784.6, so 32784; y 540 of 1080 gives 32797; the last pixel 1919 gives 65535.
  const Case cases[] = {{960, 540, 32784, 32797}, {1919, 1079, 65535, 65535}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    // A fresh desktop per case, so sentInput holds only this case's single record.
    SimDesktop desktop(1920, 1080);
    MoveCursorAbs(desktop, c.x, c.y);
    ASSERT_EQ(desktop.sentInput.size(), 1u);
    EXPECT_EQ(desktop.sentInput[0], Move(c.dx, c.dy)) << c.x << "," << c.y;
  }
}

struct ClickFixture : ::testing::Test {
  ClickFixture() {
    SimWindowSpec spec;
    spec.className = "Chrome_WidgetWin_1";
    spec.title = "Table";
    spec.rect = {100, 200, 900, 800};
    spec.content = &content;
    window = desktop.CreateWindow(spec);
    // The fixed seed makes the chosen points and hold times repeat on every run.
    random.Seed(7);
  }
  SimDesktop desktop{1920, 1080};
  StampedContent content;
  WindowHandle window = 0;
  StdRandom random;
};

TEST_F(ClickFixture, OneClickIsMovePressReleaseAndCursorBack) {
  desktop.SetCursorPos({960, 540});
  ClickRequest click;
  click.window = window;
  // Window coordinates, half-open: x is 10..12 and y is 20..21, which is screen 110..112 and
  // 220..221 with the window at (100, 200).
  click.rect = {10, 20, 13, 22};
  click.restoreDelayMs = 20;
  click.holdMs = 8;
  const std::uint32_t start = desktop.TickCount();
  ASSERT_TRUE(ClickInRect(desktop.platform(), random, click));
  const std::uint32_t elapsed = desktop.TickCount() - start;

  ASSERT_EQ(desktop.sentInput.size(), 4u);
  // ScreenPointOfMove turns the absolute units back into a screen pixel.
  const Point target = ScreenPointOfMove(desktop.sentInput[0], 1920, 1080);
  EXPECT_GE(target.x, 110);
  EXPECT_LE(target.x, 112);
  EXPECT_GE(target.y, 220);
  EXPECT_LE(target.y, 221);
  EXPECT_EQ(desktop.sentInput[1], Button(kMouseLeftDown));
  EXPECT_EQ(desktop.sentInput[2], Button(kMouseLeftUp));
  // The fourth record returns to the starting (960, 540), in the same units as in
  // MoveCursorAbsTest.
  EXPECT_EQ(desktop.sentInput[3], Move(32784, 32797));
  // Hold 8 ms plus up to 7, then the restore delay.
  EXPECT_GE(elapsed, 28u);
  EXPECT_LE(elapsed, 35u);
  ASSERT_EQ(content.buttons.size(), 2u);
  // The window receives both the press and the release at the window point: the screen point less
  // the window origin.
  EXPECT_EQ(content.buttons[0].at, (Point{target.x - 100, target.y - 200}));
}

TEST_F(ClickFixture, PointsCoverTheRectangleButNeverItsRightAndBottomEdges) {
  std::set<std::pair<int, int>> seen;
  // With seed 7, 200 clicks reach all six points. restoreCursor false leaves three records per
  // click, so the move is always record 0.
  for (int i = 0; i < 200; ++i) {
    desktop.sentInput.clear();
    ClickRequest click;
    click.window = window;
    click.rect = {10, 20, 13, 22};
    click.restoreCursor = false;
    ASSERT_TRUE(ClickInRect(desktop.platform(), random, click));
    ASSERT_EQ(desktop.sentInput.size(), 3u);
    Point p = ScreenPointOfMove(desktop.sentInput[0], 1920, 1080);
    seen.insert({p.x - 100, p.y - 200});
  }
  std::set<std::pair<int, int>> all;
  for (int x = 10; x <= 12; ++x) {
    for (int y = 20; y <= 21; ++y) all.insert({x, y});
  }
  EXPECT_EQ(seen, all);
}

TEST_F(ClickFixture, DoubleClickPressesTwiceAndEachPressLastsHoldToHoldPlusSeven) {
  for (int i = 0; i < 30; ++i) {
    desktop.sentInput.clear();
    ClickRequest click;
    click.window = window;
    click.rect = {50, 50, 80, 70};
    click.restoreCursor = false;
    click.holdMs = 25;
    const std::uint32_t start = desktop.TickCount();
    ASSERT_TRUE(DoubleClickInRect(desktop.platform(), random, click));
    const std::uint32_t elapsed = desktop.TickCount() - start;
    ASSERT_EQ(desktop.sentInput.size(), 5u);
    EXPECT_EQ(desktop.sentInput[1], Button(kMouseLeftDown));
    EXPECT_EQ(desktop.sentInput[2], Button(kMouseLeftUp));
    EXPECT_EQ(desktop.sentInput[3], Button(kMouseLeftDown));
    EXPECT_EQ(desktop.sentInput[4], Button(kMouseLeftUp));
    // Two holds of 25 to 25 + 7 ms each and 10 ms more: 60 to 74 ticks.
    EXPECT_GE(elapsed, 2u * 25u + 10u);
    EXPECT_LE(elapsed, 2u * 32u + 10u);
  }
}

TEST_F(ClickFixture, SwappedButtonsSendThePrimaryAsRightButtonEvents) {
  desktop.SetSwappedButtons(true);
  struct Case {
    int button;
    std::uint32_t down, up;
  };
  // With swapped buttons the primary becomes right-button events and the secondary left; the
  // middle button is unchanged.
  const Case cases[] = {{kPrimaryButton, kMouseRightDown, kMouseRightUp},
                        {kSecondaryButton, kMouseLeftDown, kMouseLeftUp},
                        {kMiddleButton, kMouseMiddleDown, kMouseMiddleUp}};
  for (const Case& c : cases) {
    desktop.sentInput.clear();
    ClickRequest click;
    click.window = window;
    click.rect = {50, 50, 80, 70};
    click.button = c.button;
    click.restoreCursor = false;
    ASSERT_TRUE(ClickInRect(desktop.platform(), random, click));
    ASSERT_EQ(desktop.sentInput.size(), 3u);
    EXPECT_EQ(desktop.sentInput[1], Button(c.down));
    EXPECT_EQ(desktop.sentInput[2], Button(c.up));
  }
}

TEST_F(ClickFixture, NothingIsSentForAGoneWindowOrARectangleWithoutInside) {
  ClickRequest click;
  click.window = window;
  // Zero width, zero height, left past right, and kEmptyRegion each leave no point to click.
  const Rect noInside[] = {{10, 10, 10, 20}, {10, 20, 30, 20}, {30, 10, 10, 20}, kEmptyRegion};
  for (Rect r : noInside) {
    click.rect = r;
    EXPECT_FALSE(ClickInRect(desktop.platform(), random, click));
  }
  // A destroyed window fails as well, and across all these cases not one record is sent.
  desktop.DestroyWindow(window);
  click.rect = {10, 10, 20, 20};
  EXPECT_FALSE(DoubleClickInRect(desktop.platform(), random, click));
  EXPECT_TRUE(desktop.sentInput.empty());
}

TEST(ClickOnASecondMonitor, LandsOnTheBrowserWhereverTheMonitorLies) {
  struct Case {
    const char* side;
    Rect monitor;
    Rect browser;
    std::int32_t dx, dy;  // the move to the browser's (10, 20), over the virtual desktop
  };
  // Primary 1920 x 1080: the virtual desktop is 3200 x 1080 either way.
  const Case cases[] = {
      {"left", {-1280, 0, 0, 1024}, {-1200, 100, -400, 700}, 1843, 7288},  // 90, 120 in
      {"right", {1920, 0, 3200, 1024}, {2000, 100, 2800, 700}, 41177, 7288},
  };
  // The virtual desktop is 3200 wide. On the left, the browser point (10, 20) is screen (-1190,
  // 120), 90 from the virtual left edge at -1280, so dx = 65535 / 3199 * 90 ≈ 1843.7 → 1843. On
  // the right it is 2010, giving 41177. In both cases dy = 65535 / 1079 * 120 ≈ 7288.4 → 7288.
  for (const Case& c : cases) {
    SimDesktop desktop(1920, 1080);
    desktop.SetSecondMonitor(c.monitor);
    StampedContent content;
    SimWindowSpec spec;
    spec.className = "Chrome_WidgetWin_1";
    spec.title = "Table";
    spec.rect = c.browser;
    spec.content = &content;
    const WindowHandle window = desktop.CreateWindow(spec);
    desktop.SetCursorPos({960, 540});
    StdRandom random;
    ClickRequest click;
    click.window = window;
    click.rect = {10, 20, 11, 21};  // one point: (10, 20)
    ASSERT_TRUE(ClickInRect(desktop.platform(), random, click)) << c.side;

    ASSERT_EQ(desktop.sentInput.size(), 4u);
    InputRecord move = Move(c.dx, c.dy);
    // Moves across the virtual desktop carry kMouseVirtualDesk on top of the move and absolute
    // flags.
    move.mouseFlags |= kMouseVirtualDesk;
    EXPECT_EQ(desktop.sentInput[0], move) << c.side;
    ASSERT_EQ(content.buttons.size(), 2u) << c.side;
    EXPECT_EQ(content.buttons[0].at, (Point{10, 20})) << c.side;
    EXPECT_EQ(desktop.GetCursorPos(), (Point{960, 540})) << c.side;  // and back on the primary
  }
}

// A window that answers IsWindow but whose rectangle cannot be read.
struct UnreadableRectDesktop : SimDesktop {
  WindowHandle unreadable = 0;
  // Fails only for the chosen handle; every other window falls through to the simulated rectangle.
  bool GetWindowRect(WindowHandle window, Rect& rect) override {
    return window != unreadable && SimDesktop::GetWindowRect(window, rect);
  }
};

TEST(ClickWithoutAWindowRectangle, SendsNothing) {
  UnreadableRectDesktop desktop;
  desktop.unreadable = desktop.CreateWindow({"Chrome_WidgetWin_1", "Table", {100, 100, 900, 700}});
  StdRandom random;
  ClickRequest click;
  click.window = desktop.unreadable;
  click.rect = {10, 20, 30, 40};
  // The window exists but has no rectangle to place the point in, so the double click returns
  // false before any input is sent.
  EXPECT_FALSE(DoubleClickInRect(desktop.platform(), random, click));
  EXPECT_TRUE(desktop.sentInput.empty());
}

}  // namespace
