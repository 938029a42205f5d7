#include <gtest/gtest.h>

#include "platform/win32/ports/win_screen_capture.h"
#include "tests/win32/ports/test_windows.h"

namespace {

constexpr Colour kFill = Rgb(10, 120, 230);
constexpr Colour kRed = Rgb(250, 3, 7);
constexpr Colour kGreen = Rgb(1, 254, 2);
constexpr Colour kEdge = Rgb(77, 66, 55);

// A window painted in flat patches, and the picture the capture must give back for it.
struct PaintedWindow {
  TestWindowSpec spec;
  Image expected;

  explicit PaintedWindow(Rect screenRect) {
    spec.rect = screenRect;
    const int width = screenRect.right - screenRect.left;
    const int height = screenRect.bottom - screenRect.top;
    spec.fill = kFill;
    spec.patches = {{{0, 0, width / 2 - 1, height / 2 - 1}, kRed},
                    {{width / 2, height / 2, width - 1, height - 1}, kGreen},
                    {{width - 1, 0, width - 1, height - 1}, kEdge},  // the last column
                    {{0, height - 1, width - 1, height - 1}, kEdge}};
    expected = Image(width, height, kFill);
    for (const auto& [rect, colour] : spec.patches) expected.FillRect(rect, colour);
  }
};

// The screen shows a window some time after it painted; poll until it does.
bool CaptureUntilEqual(WinScreenCapture& capture, Rect inclusive, const Image& expected,
                       Image& out) {
  return TestWindows::PumpUntil(
      [&] { return capture.CaptureInto(inclusive, out) && out == expected; });
}

TEST(ScreenCaptureTest, AWindowPaintedInKnownColoursComesBackPixelExact) {
  TestWindows windows;
  PaintedWindow painted({300, 200, 540, 361});  // odd width: rows carry padding
  ASSERT_NE(windows.Create(painted.spec), nullptr);
  WinScreenCapture capture;
  Image out;
  EXPECT_TRUE(CaptureUntilEqual(capture, {300, 200, 539, 360}, painted.expected, out));

  // The snapshot's form: the window rectangle taken as inclusive, one column and row more.
  const Image larger = capture.CaptureScreen({300, 200, 540, 361});
  ASSERT_EQ(larger.Width(), 241);
  ASSERT_EQ(larger.Height(), 162);
  for (int y = 0; y < 161; ++y)
    for (int x = 0; x < 240; ++x)
      ASSERT_EQ(larger.PixelAt(x, y), painted.expected.PixelAt(x, y)) << x << "," << y;
}

TEST(ScreenCaptureTest, AnotherCaptureOfTheSameSizeReusesThePicture) {
  TestWindows windows;
  PaintedWindow painted({600, 200, 900, 400});
  ASSERT_NE(windows.Create(painted.spec), nullptr);
  WinScreenCapture capture;
  Image out;
  ASSERT_TRUE(CaptureUntilEqual(capture, {600, 200, 899, 399}, painted.expected, out));
  const std::uint8_t* pixels = out.PixelRows();
  ASSERT_TRUE(capture.CaptureInto({600, 200, 899, 399}, out));
  EXPECT_EQ(out.PixelRows(), pixels);
  EXPECT_EQ(out, painted.expected);

  // A smaller area after a larger one gives a picture of the new size, not the old one.
  ASSERT_TRUE(capture.CaptureInto({600, 200, 609, 204}, out));
  ASSERT_EQ(out.Width(), 10);
  ASSERT_EQ(out.Height(), 5);
  EXPECT_EQ(out.PixelAt(9, 4), kRed);
}

TEST(ScreenCaptureTest, PixelsOffTheScreenComeBackBlack) {
  TestWindows windows;
  PaintedWindow painted({0, 500, 40, 540});
  ASSERT_NE(windows.Create(painted.spec), nullptr);
  WinScreenCapture capture;
  Image onScreen;
  ASSERT_TRUE(CaptureUntilEqual(capture, {0, 500, 39, 539}, painted.expected, onScreen));

  // A reused picture must not keep the last capture's pixels where the screen ends.
  Image out(30, 10, Rgb(200, 200, 200));
  ASSERT_TRUE(capture.CaptureInto({-10, 510, 19, 519}, out));
  for (int x = 0; x < 30; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(out.PixelAt(x, 0), x < 10 ? Rgb(0, 0, 0) : painted.expected.PixelAt(x - 10, 10));
  }
}

TEST(ScreenCaptureTest, RectanglesWithoutPixelsGiveAnEmptyPicture) {
  WinScreenCapture capture;
  Image out(4, 4);
  for (const Rect& r : {Rect{10, 10, 9, 20}, Rect{10, 10, 20, 9}, Rect{0, 0, 40000, 10},
                        Rect{-2147483647 - 1, 0, 2147483647, 0}}) {
    EXPECT_FALSE(capture.CaptureInto(r, out));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_TRUE(capture.CaptureScreen(r).IsEmpty());
  }
  // Wholly off the screen: a black picture of the asked size.
  const Image off = capture.CaptureScreen({-100, -100, -91, -96});
  ASSERT_EQ(off.Width(), 10);
  EXPECT_EQ(off, Image(10, 5));
}

}  // namespace
