/*
 * Tests how the display draws its hint marker. SetUp paints the table once with no hint, and each
 * test sets a region list with SetHint and compares later paints against that plain image. A paint
 * shows the marker when it equals the plain image with `pictures[0]` placed at the expected point.
 * Blinking and the one-paint lifetime depend on the AlwaysHint setting, and the marker's position
 * is read back through `hintMarker`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display_scene.h"
#include "pixel_checks.h"

namespace {

constexpr Colour kMarkerTip = Rgb(10, 72, 30);

class HintMarkerTest : public ::testing::Test, public DisplayScene {
 protected:
  // The all-dots status gives a table with no marker. blinkPhase and paintCount are reset after
  // that paint, so the first paint in each test counts as the first of its blink.
  void SetUp() override {
    display.SetStatus(Status({}));
    plain = Paint();
    display.blinkPhase = false;
    display.paintCount = 0;
  }
  // Whether a paint drew the marker, and where its picture went.
  bool PaintShowsMarkerAt(Point at) {
    const Image painted = Paint();
    // The second check rules out a picture that leaves the table unchanged, so a match proves
    // something was drawn.
    return painted == With(plain, pictures[0], at.x, at.y) && !(painted == plain);
  }
  bool PaintShowsNoMarker() { return Paint() == plain; }

  Image plain;
};

TEST_F(HintMarkerTest, HandCardMarkerStandsAboveTheCardInTheFirstPaint) {
  display.SetHint({5});
  const Image painted = Paint();
  // Hand card 5 puts the changed area's top-left corner at (50, 130). The pixel 11 right and 13
  // down from it carries the tip colour.
  EXPECT_EQ(Rect({50, 130, 72, 143}), DiffBox(plain, painted));
  EXPECT_EQ(kMarkerTip, painted.PixelAt(50 + 11, 130 + 13));
}

TEST_F(HintMarkerTest, ButtonMarkerStandsAtThePicturesCorner) {
  display.SetHint({16, 3});  // further elements are ignored
  EXPECT_TRUE(PaintShowsMarkerAt(Point{160, 128}));
}

TEST_F(HintMarkerTest, NoMarkerForAnEmptyListOrNothingToClick) {
  // A leading -1 means nothing to click, and any later element does not matter. Both lists park
  // the marker at (-1, -1).
  for (const std::vector<int>& regions : {std::vector<int>{}, std::vector<int>{-1, 5}}) {
    display.SetHint(regions);
    EXPECT_EQ(Point({-1, -1}), display.hintMarker);
    EXPECT_TRUE(PaintShowsNoMarker());
  }
}

TEST_F(HintMarkerTest, WithAlwaysHintItBlinksForSevenPaintsThenGoes) {
  settings.AlwaysHint = true;
  display.SetHint({5});
  // With these numbers, paints 1, 3, 5 and 7 show the marker and paints 2, 4 and 6 skip it. By
  // paints 8 and 9 the marker has been reset.
  for (int paint = 1; paint <= 9; ++paint) {
    const bool shown = paint <= 7 && paint % 2 == 1;
    if (shown) {
      EXPECT_TRUE(PaintShowsMarkerAt(Point{50, 130})) << "paint " << paint;
    } else {
      EXPECT_TRUE(PaintShowsNoMarker()) << "paint " << paint;
    }
  }
  EXPECT_EQ(Point({-1, -1}), display.hintMarker);
}

TEST_F(HintMarkerTest, WithoutAlwaysHintItLivesForOnePaint) {
  settings.AlwaysHint = false;
  display.SetHint({5});
  EXPECT_TRUE(PaintShowsMarkerAt(Point{50, 130}));
  EXPECT_EQ(Point({-1, -1}), display.hintMarker);
  EXPECT_TRUE(PaintShowsNoMarker());
}

TEST_F(HintMarkerTest, OnlyAMoveInBothCoordinatesRestartsTheBlink) {
  settings.AlwaysHint = true;
  display.SetHint({5});
  EXPECT_TRUE(PaintShowsMarkerAt(Point{50, 130}));
  // The same place again: the blink goes on, this paint skips the marker.
  display.SetHint({5});
  EXPECT_TRUE(PaintShowsNoMarker());
  // Hand card 7 shares the row: still no restart.
  display.SetHint({7});
  EXPECT_TRUE(PaintShowsMarkerAt(Point{72, 130}));
  // Card 6 changes only the column from card 7's position, so the blink keeps its phase and this
  // paint skips.
  display.SetHint({6});
  EXPECT_TRUE(PaintShowsNoMarker());
  // A button: both coordinates new, drawn at once.
  display.SetHint({40});
  EXPECT_TRUE(PaintShowsMarkerAt(Point{148, 128}));
}

}  // namespace
