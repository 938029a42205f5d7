#include "screen/toolkit/screen_toolkit.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"

namespace {

// A window that paints its pixels from a picture the test can change.
struct PictureContent : SimWindowContent {
  Image picture;
  void Paint(Image& canvas) override { canvas.Blit(picture, 0, 0); }
};

struct ScreenToolkitTest : testing::Test {
  ScreenToolkitTest() {
    content.picture = Image(848, 600, Rgb(30, 100, 30));
    browser = desktop.CreateWindow(
        {"Chrome_WidgetWin_1", "", {100, 50, 948, 650}, 0, kStyleVisible, &content});
  }
  SimDesktop desktop{1280, 1024};
  PictureContent content;
  WindowHandle browser = 0;
  ScreenToolkit toolkit{desktop.platform()};
};

TEST_F(ScreenToolkitTest, SnapshotIsOneColumnAndRowLargerAndHoldsStill) {
  desktop.SetBackground(Rgb(9, 9, 9));
  content.picture.SetPixel(847, 599, Rgb(1, 2, 3));
  toolkit.SnapshotWindow(browser);
  ASSERT_EQ(toolkit.snapshot.Width(), 849);
  ASSERT_EQ(toolkit.snapshot.Height(), 601);
  EXPECT_EQ(toolkit.snapshot.PixelAt(847, 599), Rgb(1, 2, 3));
  EXPECT_EQ(toolkit.snapshot.PixelAt(848, 600), Rgb(9, 9, 9));  // the screen beyond the window

  content.picture.SetPixel(10, 10, Rgb(200, 0, 0));
  const Image first = toolkit.CaptureRegion(browser, {5, 5, 15, 15});
  EXPECT_TRUE(toolkit.CaptureRegion(browser, {5, 5, 15, 15}) == first);
  EXPECT_EQ(first.PixelAt(5, 5), Rgb(30, 100, 30));  // the snapshot, not the screen now
  const Image live = toolkit.CaptureRegion(desktop.DesktopWindow(), {110, 60, 110, 60});
  EXPECT_EQ(live.PixelAt(0, 0), Rgb(200, 0, 0));
  EXPECT_EQ(toolkit.CaptureWindowRegion(browser, {10, 10, 10, 10}).PixelAt(0, 0), Rgb(200, 0, 0));

  toolkit.SnapshotWindow(browser);  // renewed, not added to
  EXPECT_EQ(toolkit.snapshot.PixelAt(10, 10), Rgb(200, 0, 0));

  desktop.DestroyWindow(browser);
  toolkit.SnapshotWindow(browser);
  EXPECT_TRUE(toolkit.snapshot.IsEmpty());
  EXPECT_TRUE(toolkit.CaptureWindowRegion(browser, {0, 0, 5, 5}).IsEmpty());
  EXPECT_EQ(toolkit.CountColour(browser, 0, {0, 0, 4, 4}, 0), 25);  // black beyond the snapshot
}

TEST_F(ScreenToolkitTest, WindowSearchesReportWindowCoordinates) {
  Image templ(6, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) templ.SetPixel(x, y, Rgb(250, 40 * y, 30 * x));
  content.picture.Blit(templ, 112, 203);
  toolkit.SnapshotWindow(browser);

  Point out{-1, -1};
  ASSERT_TRUE(toolkit.FindBitmapInWindow(browser, templ, out, {100, 200, 160, 230}));
  EXPECT_EQ(out, (Point{100 + 12 + 3, 200 + 3 + 2}));
  out = {-1, -1};
  ASSERT_TRUE(toolkit.FindBitmapInWindowFuzzy(browser, templ, out, {100, 200, 160, 230}, 10));
  EXPECT_EQ(out, (Point{115, 205}));

  // The tolerance is the toolkit's own setting.
  content.picture.SetPixel(112, 203, Rgb(240, 0, 10));
  toolkit.SnapshotWindow(browser);
  EXPECT_FALSE(toolkit.FindBitmapInWindow(browser, templ, out, {100, 200, 160, 230}));
  toolkit.tolerance = 10;
  EXPECT_TRUE(toolkit.FindBitmapInWindow(browser, templ, out, {100, 200, 160, 230}));
  toolkit.tolerance = 0;
  EXPECT_EQ(toolkit.CountColour(browser, Rgb(240, 0, 10), {112, 203, 112, 203}, 0), 1);
}

TEST_F(ScreenToolkitTest, MissingResourceAnswersFalseAndLeavesOutAlone) {
  toolkit.SnapshotWindow(browser);
  Point out{7, 8};
  EXPECT_TRUE(toolkit.LoadResourceBitmap(64999).IsEmpty());
  EXPECT_FALSE(toolkit.FindResourceInWindow(browser, 64999, out, {0, 0, 100, 100}));
  EXPECT_FALSE(toolkit.FindResourceInWindowFuzzy(browser, 64999, out, {0, 0, 100, 100}, 20));
  EXPECT_FALSE(toolkit.FindResourceInBitmapFuzzy(toolkit.snapshot, 64999, out, 20));
  EXPECT_EQ(out, (Point{7, 8}));
}

// Searches in areas whose pixels did not change are answered from memory: the answers must
// follow every change of the pixels, the tolerance and the kind of search.
TEST_F(ScreenToolkitTest, RepeatedSearchesFollowEveryChangeOfTheirArea) {
  const Image templ = toolkit.LoadResourceBitmap(223);
  ASSERT_FALSE(templ.IsEmpty());
  content.picture.Blit(templ, 40, 30);
  const Rect area{20, 20, 90, 60};
  const Point centre{40 + templ.Width() / 2, 30 + templ.Height() / 2};
  auto exact = [&] {
    Point out{-1, -1};
    return toolkit.FindResourceInWindow(browser, 223, out, area) ? out : Point{-1, -1};
  };
  auto fuzzy = [&](int percentage) {
    Point out{-1, -1};
    return toolkit.FindResourceInWindowFuzzy(browser, 223, out, area, percentage) ? out
                                                                                  : Point{-1, -1};
  };
  const Point none{-1, -1};
  toolkit.SnapshotWindow(browser);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(exact(), centre);
    EXPECT_EQ(fuzzy(10), centre);
  }
  // One pixel off: the exact search misses, a fuzzy one still finds; the tolerance covers it.
  const Colour original = templ.PixelAt(3, 2);
  content.picture.SetPixel(43, 32,
                           Rgb(RedOf(original) ^ 0x40, GreenOf(original), BlueOf(original)));
  toolkit.SnapshotWindow(browser);
  EXPECT_EQ(exact(), none);
  EXPECT_EQ(fuzzy(10), centre);
  EXPECT_EQ(fuzzy(0), none);
  toolkit.tolerance = 64;
  EXPECT_EQ(exact(), centre);
  toolkit.tolerance = 0;
  EXPECT_EQ(exact(), none);
  // Moved, then back as it was.
  content.picture.Fill(Rgb(30, 100, 30));
  content.picture.Blit(templ, 50, 40);
  toolkit.SnapshotWindow(browser);
  EXPECT_EQ(exact(), (Point{50 + templ.Width() / 2, 40 + templ.Height() / 2}));
  content.picture.Fill(Rgb(30, 100, 30));
  content.picture.Blit(templ, 40, 30);
  toolkit.SnapshotWindow(browser);
  EXPECT_EQ(exact(), centre);
  // Another area of the same pixels has its own answers, in its own coordinates; so has one
  // reaching beyond the window, black there.
  Point out;
  ASSERT_TRUE(toolkit.FindResourceInWindow(browser, 223, out, {30, 25, 95, 65}));
  EXPECT_EQ(out, centre);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(toolkit.FindResourceInWindow(browser, 223, out, {-20, -10, 70, 50}));
  }
  content.picture.FillRect({40, 30, 60, 40}, Rgb(30, 100, 30));
  toolkit.SnapshotWindow(browser);
  EXPECT_FALSE(toolkit.FindResourceInWindow(browser, 223, out, {-20, -10, 70, 50}));
  EXPECT_EQ(exact(), none);
  content.picture.Blit(templ, 40, 30);
  toolkit.SnapshotWindow(browser);

  // Bounded, however many areas are searched.
  for (int x = 0; x < 200; ++x)
    toolkit.FindResourceInWindow(browser, 223, out, {x, 0, x + 300, 300});
  EXPECT_LE(toolkit.memo().areas(), SearchMemo::kMostAreas);
  EXPECT_EQ(exact(), centre);
  // Areas no longer searched are forgotten after a while; those searched at every pass stay.
  for (std::uint64_t pass = 0; pass <= SearchMemo::kKeptPasses; ++pass) {
    toolkit.SnapshotWindow(browser);
    EXPECT_EQ(exact(), centre);
  }
  EXPECT_EQ(toolkit.memo().areas(), 1u);
}

TEST_F(ScreenToolkitTest, PixelSearchUsesTheTolerance) {
  Image picture(5, 5, Rgb(0, 0, 0));
  picture.SetPixel(2, 3, Rgb(50, 50, 50));
  Point out;
  EXPECT_FALSE(toolkit.PixelSearch(picture, Rgb(60, 60, 60), out, {0, 0, 5, 5}, false));
  toolkit.tolerance = 10;
  EXPECT_TRUE(toolkit.PixelSearch(picture, Rgb(60, 60, 60), out, {0, 0, 5, 5}, false));
  EXPECT_EQ(out, (Point{2, 3}));
}

}  // namespace
