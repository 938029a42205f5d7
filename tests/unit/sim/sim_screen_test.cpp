/*
 * Tests how the simulated desktop composes its screen picture: windows are painted back to front
 * over a background colour, children are clipped to their parents, and hidden and minimised
 * windows are left out. Wherever no monitor lies the capture is black, and every capture reflects
 * the windows' current state. RecordingContent windows paint their fill colour, and the tests
 * expect a kCorner pixel at each window's top-left. Capture rectangles are inclusive, while window
 * rectangles paint their right and bottom edges exclusive.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "recording_content.h"

namespace {

// The colour these tests expect at every window's top-left pixel, whatever its fill.
constexpr Colour kDesk = Rgb(0, 80, 160);
constexpr Colour kRed = Rgb(200, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 200);
constexpr Colour kGreen = Rgb(0, 200, 0);
constexpr Colour kCorner = Rgb(255, 0, 255);

TEST(SimScreen, ComposesBackToFrontWithChildrenClippedToParents) {
  SimDesktop desktop(200, 100);
  desktop.SetBackground(kDesk);
  RecordingContent back(kRed), front(kBlue), child(kGreen);
  const WindowHandle b = desktop.CreateWindow({"B", "", {10, 10, 60, 60}, 0, kStyleVisible, &back});
  desktop.CreateWindow({"F", "", {40, 40, 90, 90}, 0, kStyleVisible, &front});
  // Reaches beyond its parent's right edge.
  desktop.CreateWindow({"C", "", {30, 5, 80, 15}, b, kStyleVisible, &child});

  // Inclusive edges 0..199 by 0..99 give the whole 200 x 100 screen.
  const Image screen = desktop.CaptureScreen({0, 0, 199, 99});
  ASSERT_EQ(screen.Width(), 200);
  ASSERT_EQ(screen.Height(), 100);
  struct Case {
    Point p;
    Colour expected;
  };
  // Back covers columns and rows 10..59, so (60, 20) shows the desk; front, created later, lies
  // over back at (59, 59), while (39, 59) is only back.
  const Case cases[] = {
      {{0, 0}, kDesk},   {{10, 10}, kCorner}, {{11, 10}, kRed},    {{59, 20}, kGreen},
      {{60, 20}, kDesk}, {{40, 15}, kCorner}, {{40, 40}, kCorner}, {{50, 50}, kBlue},
      {{89, 89}, kBlue}, {{90, 90}, kDesk},   {{59, 59}, kBlue},   {{39, 59}, kRed},
  };
  for (const Case& c : cases)
    EXPECT_EQ(screen.PixelAt(c.p.x, c.p.y), c.expected) << c.p.x << "," << c.p.y;
  // Back was last asked to paint a canvas of its own size, 60 - 10 by 60 - 10.
  EXPECT_EQ(back.paintedSizes.back(), (Point{50, 50}));
}

TEST(SimScreen, HiddenAndMinimisedWindowsAreNotDrawn) {
  SimDesktop desktop(50, 50);
  desktop.SetBackground(kDesk);
  RecordingContent a(kRed), b(kBlue);
  const WindowHandle wa = desktop.CreateWindow({"A", "", {0, 0, 50, 50}, 0, kStyleVisible, &a});
  const WindowHandle wb = desktop.CreateWindow({"B", "", {0, 0, 50, 50}, 0, kStyleVisible, &b});
  // Minimising the front window reveals the one behind; hiding that one leaves the desk, and
  // restoring the front window brings it back, so the minimised and hidden states act
  // independently.
  desktop.SetMinimized(wb, true);
  EXPECT_EQ(desktop.CaptureScreen({5, 5, 5, 5}).PixelAt(0, 0), kRed);
  desktop.SetVisible(wa, false);
  EXPECT_EQ(desktop.CaptureScreen({5, 5, 5, 5}).PixelAt(0, 0), kDesk);
  desktop.SetMinimized(wb, false);
  EXPECT_EQ(desktop.CaptureScreen({5, 5, 5, 5}).PixelAt(0, 0), kBlue);
}

TEST(SimScreen, OffScreenPixelsAreBlackAndEveryCaptureIsFresh) {
  SimDesktop desktop(100, 80);
  desktop.SetBackground(kDesk);
  RecordingContent w(kRed);
  // The window reaches past the 100 x 80 screen on the right and at the bottom.
  const WindowHandle h = desktop.CreateWindow({"W", "", {90, 70, 130, 110}, 0, kStyleVisible, &w});
  // A window rectangle read as inclusive: one column and one row more.
  const Image capture = desktop.CaptureScreen({90, 70, 130, 110});
  // 130 - 90 + 1 = 41 in each direction.
  ASSERT_EQ(capture.Width(), 41);
  ASSERT_EQ(capture.Height(), 41);
  EXPECT_EQ(capture.PixelAt(0, 0), kCorner);
  EXPECT_EQ(capture.PixelAt(9, 9), kRed);
  // Only screen columns 90..99 and rows 70..79 exist, so capture index 10 in x or y falls off the
  // screen and reads black.
  EXPECT_EQ(capture.PixelAt(10, 5), 0u);
  EXPECT_EQ(capture.PixelAt(5, 10), 0u);

  // The capture starts 3 columns left of and 2 rows above the screen, so its pixel (3, 2) is
  // screen (0, 0) and its (0, 0) is off-screen.
  const Image left = desktop.CaptureScreen({-3, -2, 1, 1});
  EXPECT_EQ(left.PixelAt(0, 0), 0u);
  EXPECT_EQ(left.PixelAt(3, 2), kDesk);
  // A right edge less than the left gives an empty image, not a negative size.
  EXPECT_TRUE(desktop.CaptureScreen({5, 5, 4, 5}).IsEmpty());
  EXPECT_EQ(desktop.CaptureScreen({1000, 1000, 1001, 1001}).PixelAt(1, 1), 0u);
  // Edges at the top of the int range still give 2147483647 - 2147483640 + 1 = 8 columns.
  EXPECT_EQ(desktop.CaptureScreen({2147483640, 0, 2147483647, 0}).Width(), 8);

  // The new fill and position must appear in the next capture, so nothing painted earlier is
  // reused.
  w.fill = kGreen;
  desktop.MoveWindow(h, {0, 0, 40, 40});
  EXPECT_EQ(desktop.CaptureScreen({5, 5, 5, 5}).PixelAt(0, 0), kGreen);
}

TEST(SimScreen, SecondMonitorShowsItsWindowsAndTheGapIsBlack) {
  SimDesktop desktop(100, 80);
  // The second monitor's rectangle spans x -60..0 and y 20..60, so the capture area leaves gaps
  // above and below it.
  desktop.SetSecondMonitor({-60, 20, 0, 60});  // left of the primary, lower and shorter
  desktop.SetBackground(kDesk);
  RecordingContent w(kRed);
  desktop.CreateWindow({"W", "", {-50, 30, 10, 50}, 0, kStyleVisible, &w});
  // With the capture's origin at (-60, 0), capture pixel (x, y) is screen pixel (x - 60, y).
  const Image capture = desktop.CaptureScreen({-60, 0, 19, 79});
  EXPECT_EQ(capture.PixelAt(10, 30), kCorner);  // the window's corner at (-50, 30)
  EXPECT_EQ(capture.PixelAt(65, 45), kRed);     // its part on the primary screen
  // Screen (-55, 25) is on the second monitor but left of the window, which starts at x = -50.
  EXPECT_EQ(capture.PixelAt(5, 25), kDesk);
  EXPECT_EQ(capture.PixelAt(5, 10), 0u);  // above the second monitor: no screen there
  EXPECT_EQ(capture.PixelAt(5, 70), 0u);
  // Screen (10, 70) is on the primary screen, just right of the window, whose right edge 10 is
  // exclusive.
  EXPECT_EQ(capture.PixelAt(70, 70), kDesk);

  Image into(200, 200, kGreen);  // a reused picture keeps nothing of its old pixels
  const std::uint8_t* buffer = into.PixelRows();
  ASSERT_TRUE(desktop.CaptureScreenInto({-60, 0, 19, 79}, into));
  EXPECT_TRUE(into == capture);
  // The capture must write into the picture's existing buffer rather than allocate a new one.
  EXPECT_EQ(into.PixelRows(), buffer);
  // An inverted rectangle fails and leaves the target empty.
  EXPECT_FALSE(desktop.CaptureScreenInto({5, 5, 4, 5}, into));
  EXPECT_TRUE(into.IsEmpty());
}

}  // namespace
