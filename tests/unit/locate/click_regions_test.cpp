/*
 * Tests GameScreen::ClickRegions, which takes a list of region indices and clicks each one in the
 * located table window, following rules that differ by region. The fixture fills every region with
 * kEmptyRegion, lays out a few by hand, brings the window to the front with auto-play on, and
 * seeds the screen's generator. That leaves only the conditions each test changes to decide what
 * gets clicked. Results are read from the left presses the window content receives and from the
 * simulated ticks that pass. In every case shown ClickRegions returns true, whether or not it
 * clicks.
 */
#include "screen/click_regions.h"

#include <gtest/gtest.h>

#include "tests/unit/locate/locate_scene.h"

namespace {

// Window origin on the screen; presses come back relative to this corner.
constexpr Rect kWindowRect{200, 100, 1070, 790};

// A located table in front, auto-play on, with a few regions laid out by hand.
struct ClickRegionsFixture : ::testing::Test {
  ClickRegionsFixture() {
    window = scene.AddWindow("Chrome_WidgetWin_1", "Table", kWindowRect, &content);
    scene.desktop.BringToFront(window);
    GameScreen& s = scene.screen;
    s.window = window;
    // A nonzero anchor marks the table as located; setting anchorX to 0 later makes ClickRegions
    // send nothing.
    s.anchorX = 300;
    s.anchorY = 200;
    s.regions.fill(kEmptyRegion);
    s.regions[7] = {40, 500, 57, 520};
    s.regions[13] = {9, 29, 106, 184};
    s.regions[14] = {524, 456, 608, 487};
    s.regions[35] = {594, 576, 772, 718};
    s.regions[41] = {100, 50, 119, 67};
    s.regions[32] = {652, 434, 701, 477};
    scene.flags.autoPlayOn = true;
    scene.settings.AlwaysPlayAgain = true;
    scene.settings.PlaySpeed = 1;
    // Seeded so the click points and hold times repeat across runs.
    scene.screen.random.Seed(3);
  }

  // Presses the table received, in window coordinates.
  std::vector<Point> Presses() const {
    std::vector<Point> out;
    for (const auto& b : content.buttons) {
      // Only left-down events count, so a click adds one press and a double click adds two.
      if (b.flag == kMouseLeftDown) out.push_back(b.at);
    }
    return out;
  }

  static bool Inside(Point p, Rect r) {
    // Half-open, like the click rectangles, whose right and bottom edges are never hit.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
  }

  LocateScene scene;
  StampedContent content;
  WindowHandle window = 0;
};

TEST_F(ClickRegionsFixture, NothingIsClickedWithoutAListATableOrWithTheButtonHeld) {
  EXPECT_TRUE(scene.screen.ClickRegions({}));

  // Physical button 0 held down blocks the click.
  scene.desktop.SetPhysicalButton(0, true);
  EXPECT_TRUE(scene.screen.ClickRegions({32}));
  scene.desktop.SetPhysicalButton(0, false);

  scene.screen.anchorX = 0;
  EXPECT_TRUE(scene.screen.ClickRegions({32}));
  scene.screen.anchorX = 300;

  scene.flags.autoPlayOn = false;
  EXPECT_TRUE(scene.screen.ClickRegions({32}));
  scene.flags.autoPlayOn = true;

  // Not in front: an auto-play step stops, a Play Hint move goes on.
  scene.AddWindow("Notepad", "Notes", {0, 0, 600, 600});
  EXPECT_TRUE(scene.screen.ClickRegions({32}));
  EXPECT_TRUE(scene.desktop.sentInput.empty());
  scene.flags.playHintActive = true;
  EXPECT_TRUE(scene.screen.ClickRegions({32}));
  // One single click with the cursor moved back: move, press, release, move.
  EXPECT_EQ(scene.desktop.sentInput.size(), 4u);
}

TEST_F(ClickRegionsFixture, HandCardGetsTwoDoubleClicksOutsideTheExchangeOneDuringIt) {
  ASSERT_TRUE(scene.screen.ClickRegions({7}));
  // Move, press, release, press, release, move back; twice.
  EXPECT_EQ(scene.desktop.sentInput.size(), 12u);
  std::vector<Point> presses = Presses();
  ASSERT_EQ(presses.size(), 4u);
  for (Point p : presses) EXPECT_TRUE(Inside(p, scene.screen.regions[7]));

  content.buttons.clear();
  scene.desktop.sentInput.clear();
  scene.screen.exchangeMode = true;
  ASSERT_TRUE(scene.screen.ClickRegions({7}));
  // In exchange mode the card gets one double click: six records and two presses.
  EXPECT_EQ(scene.desktop.sentInput.size(), 6u);
  EXPECT_EQ(Presses().size(), 2u);
}

TEST_F(ClickRegionsFixture, BidPanelClickShiftsByThirtyOnePixelsPerButton) {
  struct Case {
    int offset;
    Rect expected;
  };
  // Each step of bidButtonOffset moves the click 31 pixels in x: offset 2 gives 100 + 62 = 162 to
  // 181, and offset -1 gives 69 to 88.
  const Case cases[] = {{2, {162, 50, 181, 67}}, {-1, {69, 50, 88, 67}}, {0, {100, 50, 119, 67}}};
  for (const Case& c : cases) {
    scene.state.bidButtonOffset = c.offset;
    for (int i = 0; i < 20; ++i) {
      content.buttons.clear();
      ASSERT_TRUE(scene.screen.ClickRegions({41}));
      std::vector<Point> presses = Presses();
      ASSERT_EQ(presses.size(), 1u);
      EXPECT_TRUE(Inside(presses[0], c.expected)) << c.offset;
    }
  }
  // The shift applies only to the click; the stored region stays as it was laid out.
  EXPECT_EQ(scene.screen.regions[41], (Rect{100, 50, 119, 67}));
}

TEST_F(ClickRegionsFixture, PlayAgainIsLeftAloneUnlessPlayAgainIsWanted) {
  scene.settings.AlwaysPlayAgain = false;
  ASSERT_TRUE(scene.screen.ClickRegions({14}));
  // With AlwaysPlayAgain false, neither region 14 nor region 13 is clicked.
  ASSERT_TRUE(scene.screen.ClickRegions({13}));
  EXPECT_TRUE(scene.desktop.sentInput.empty());

  // A Play Hint move clicks region 14 even with AlwaysPlayAgain still false.
  scene.flags.playHintActive = true;
  const std::uint32_t start = scene.desktop.TickCount();
  ASSERT_TRUE(scene.screen.ClickRegions({14}));
  const std::uint32_t elapsed = scene.desktop.TickCount() - start;
  ASSERT_EQ(Presses().size(), 1u);
  EXPECT_TRUE(Inside(Presses()[0], scene.screen.regions[14]));
  // Hold 8 to 15 ms, restore delay 20 ms, then a second for the next screen.
  EXPECT_GE(elapsed, 1028u);
  EXPECT_LE(elapsed, 1036u);
}

TEST_F(ClickRegionsFixture, ListWaitsPlaySpeedStepsBetweenIndicesAndSkipsNamelessOnes) {
  scene.settings.PlaySpeed = 3;
  scene.screen.exchangeMode = true;
  const std::uint32_t start = scene.desktop.TickCount();
  // The five entries give four pauses, even though three of them click nothing.
  ASSERT_TRUE(scene.screen.ClickRegions({7, -1, 20, 50, 14}));
  const std::uint32_t elapsed = scene.desktop.TickCount() - start;

  std::vector<Point> presses = Presses();
  ASSERT_EQ(presses.size(), 3u);  // the hand card twice, the play-again button once
  EXPECT_TRUE(Inside(presses[0], scene.screen.regions[7]));
  EXPECT_TRUE(Inside(presses.back(), scene.screen.regions[14]));
  // Four pauses of 903 ms, the card's double click (35 + 2 x 25..32 + 10 + 35), the button
  // (8..15 + 20) and the second after it; the empty region 20 and index 50 send nothing.
  const std::uint32_t fixed = 4 * 903 + (35 + 50 + 10 + 35) + (8 + 20) + 1000;
  EXPECT_GE(elapsed, fixed);
  // Three holds can each run up to 7 ms longer: two in the double click and one on the button.
  EXPECT_LE(elapsed, fixed + 3 * 7);
}

TEST_F(ClickRegionsFixture, TurningAutoPlayOffDuringAPauseStopsTheRest) {
  scene.settings.PlaySpeed = 2;
  // 100 ms in, during the pause after region 32, auto-play goes off, so region 13 is never
  // pressed.
  scene.desktop.AddTimer(100, [&] { scene.flags.autoPlayOn = false; });
  ASSERT_TRUE(scene.screen.ClickRegions({32, 13}));
  std::vector<Point> presses = Presses();
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_TRUE(Inside(presses[0], scene.screen.regions[32]));
}

}  // namespace
