#include <gtest/gtest.h>

#include "tests/unit/locate/locator_scene.h"

namespace {

// 870 x 690, so the quarters split at x 435 and y 345.
constexpr Rect kBrowserRect{100, 50, 970, 740};

std::vector<InputRecord> KeyRecords(const SimDesktop& desktop) {
  std::vector<InputRecord> keys;
  for (const InputRecord& r : desktop.sentInput) {
    if (r.type == kInputKeyboard) keys.push_back(r);
  }
  return keys;
}

InputRecord Key(int vk, bool up) {
  InputRecord r;
  r.type = kInputKeyboard;
  r.virtualKey = static_cast<std::uint16_t>(vk);
  r.keyFlags = up ? kKeyEventKeyUp : 0;
  return r;
}

struct LocatorFixture : ::testing::Test {
  LocatorScene scene;
  GameScreen& screen = scene.screen;
  LocatorState& locator = scene.screen.locator;
};

TEST_F(LocatorFixture, NoBrowserMeansNotFound) {
  scene.desktop.CreateWindow({"Notepad", "Notes", {0, 0, 900, 700}, 0, kStyleVisible, nullptr});
  EXPECT_FALSE(screen.LocateTable());
  EXPECT_EQ(screen.window, 0u);
  EXPECT_EQ(screen.GetAnchor(), (Point{0, 0}));
  EXPECT_FALSE(screen.IsFound());
}

TEST_F(LocatorFixture, EmptyPassesWalkTheSixAreasAndFindAnAnchorInTheFirstAreaHoldingIt) {
  // Template 256 (11 x 11, searched in every pass) drawn so that area k alone holds it whole.
  struct Case {
    int area;
    Point topLeft;
  };
  const Case cases[] = {{1, {100, 100}}, {2, {600, 100}}, {3, {100, 500}},
                        {4, {600, 500}}, {5, {430, 100}}, {6, {100, 340}}};
  for (const Case& c : cases) {
    LocatorScene s;
    s.AddBrowser(kBrowserRect);
    s.content.Stamp(s.resources.LoadBitmap(256), c.topLeft.x, c.topLeft.y);
    int pass = 0;
    bool found = false;
    while (!found && pass < 12) {
      ++pass;
      found = s.screen.LocateTable();
      if (!found) {
        EXPECT_EQ(s.screen.locator.searchCycle, pass);
      }
    }
    EXPECT_TRUE(found) << "area " << c.area;
    EXPECT_EQ(pass, c.area);
    EXPECT_EQ(s.screen.layoutMode, 4);
    EXPECT_EQ(s.screen.GetAnchor(), (Point{c.topLeft.x + 5, c.topLeft.y + 5}));
    EXPECT_EQ(s.screen.toolkit.tolerance, 0);
  }
}

TEST_F(LocatorFixture, CornerTemplatesAreSoughtOnlyInTheTopLeftQuarter) {
  scene.AddBrowser(kBrowserRect);
  scene.StampCentred(288, {700, 550});
  for (int pass = 1; pass <= 12; ++pass) {
    EXPECT_FALSE(screen.LocateTable()) << pass;
    EXPECT_EQ(locator.searchCycle, (pass - 1) % 6 + 1);
  }
  EXPECT_EQ(screen.layoutMode, 0);
}

TEST_F(LocatorFixture, AnchorTemplatesGiveTheirModesFirstHitWins) {
  struct Case {
    std::vector<int> drawn;
    int mode;
    Point anchor;
  };
  const Case cases[] = {
      {{288}, 1, {200, 150}},
      {{283}, 2, {200, 150}},
      {{157}, 3, {200, 150}},
      {{281}, 3, {200, 150}},
      {{257}, 4, {200, 150}},
      // Both drawn: the earlier search of the table wins, wherever the other lies.
      {{283, 288}, 1, {100, 100}},
  };
  for (const Case& c : cases) {
    LocatorScene s;
    s.AddBrowser(kBrowserRect);
    if (c.drawn.size() == 1) {
      s.StampCentred(c.drawn[0], {200, 150});
    } else {
      s.StampCentred(c.drawn[0], {300, 250});
      s.StampCentred(c.drawn[1], {100, 100});
    }
    ASSERT_TRUE(s.screen.LocateTable());
    EXPECT_EQ(s.screen.layoutMode, c.mode);
    EXPECT_EQ(s.screen.GetAnchor(), c.anchor);
    EXPECT_EQ(s.screen.locator.lastAnchor, c.anchor);
    // The regions follow the anchor.
    EXPECT_EQ(s.screen.regions[14],
              (Rect{c.anchor.x + 324, c.anchor.y + 356, c.anchor.x + 408, c.anchor.y + 387}));
  }
}

TEST_F(LocatorFixture, TracksTheLastAnchorUntilTheWindowSizeChanges) {
  scene.AddBrowser(kBrowserRect);
  scene.StampCentred(157, {200, 150});
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(locator.searchCycle, 1);

  // Next passes look only around (200, 150): a nearby move is followed ...
  scene.content.ClearStamps();
  scene.StampCentred(157, {210, 140});
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(locator.searchCycle, 7);
  EXPECT_EQ(screen.GetAnchor(), (Point{210, 140}));

  // ... and so is a window that only moves.
  scene.desktop.MoveWindow(scene.browser, {300, 100, 1170, 790});
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(locator.searchCycle, 7);

  // One pixel wider: back to the top-left quarter (7 wraps to 1).
  scene.desktop.MoveWindow(scene.browser, {300, 100, 1171, 790});
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(locator.searchCycle, 1);

  // A jump out of the neighbourhood loses it; the cycle restarts after the failure.
  scene.content.ClearStamps();
  scene.StampCentred(157, {300, 300});
  EXPECT_FALSE(screen.LocateTable());
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(locator.searchCycle, 1);
  EXPECT_EQ(screen.GetAnchor(), (Point{300, 300}));
}

TEST_F(LocatorFixture, ExactAnchorInAnotherAreaIsThenTrackedWithAllTemplates) {
  scene.AddBrowser(kBrowserRect);
  scene.StampCentred(256, {105, 505});  // area 3
  scene.StampCentred(281, {115, 494});  // beside it, but outside the top-left quarter
  EXPECT_FALSE(screen.LocateTable());
  EXPECT_FALSE(screen.LocateTable());
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(screen.layoutMode, 4);
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(screen.layoutMode, 3);
  EXPECT_EQ(screen.GetAnchor(), (Point{115, 494}));
}

TEST_F(LocatorFixture, FailedPassKeepsTheModeAndClearsTheAnchor) {
  scene.AddBrowser(kBrowserRect);
  scene.StampCentred(283, {200, 150});
  ASSERT_TRUE(screen.LocateTable());
  const auto regions = screen.regions;
  scene.content.ClearStamps();
  EXPECT_FALSE(screen.LocateTable());
  EXPECT_EQ(screen.layoutMode, 2);
  EXPECT_EQ(screen.GetAnchor(), (Point{0, 0}));
  EXPECT_EQ(locator.lastAnchor, (Point{200, 150}));
  EXPECT_EQ(screen.regions, regions);
  EXPECT_FALSE(locator.tableFound);
}

TEST_F(LocatorFixture, HeldButtonAnswersThePreviousResultAndTouchesNothing) {
  scene.AddBrowser(kBrowserRect);
  scene.StampCentred(157, {200, 150});
  ASSERT_TRUE(screen.LocateTable());
  const Image snapshot = screen.toolkit.snapshot;
  const int cycle = locator.searchCycle;

  scene.content.ClearStamps();
  scene.desktop.SetPhysicalButton(0, true);
  scene.desktop.Advance(10000);
  EXPECT_TRUE(screen.LocateTable());
  EXPECT_EQ(screen.toolkit.snapshot, snapshot);
  EXPECT_EQ(locator.searchCycle, cycle);
  EXPECT_TRUE(KeyRecords(scene.desktop).empty());  // the due zoom reset waits too

  scene.desktop.SetPhysicalButton(0, false);
  EXPECT_FALSE(screen.LocateTable());
}

TEST_F(LocatorFixture, ZoomResetOnceThreeSecondsAfterANewWindowWhileInFrontAndIdle) {
  scene.AddBrowser(kBrowserRect);
  ASSERT_FALSE(screen.LocateTable());
  EXPECT_TRUE(locator.zoomResetPending);

  scene.desktop.Advance(2999);
  screen.LocateTable();
  EXPECT_TRUE(KeyRecords(scene.desktop).empty());

  scene.desktop.Advance(1);
  WindowHandle notes = scene.desktop.CreateWindow(
      {"Notepad", "Notes", {1000, 0, 1500, 500}, 0, kStyleVisible, nullptr});
  scene.desktop.BringToFront(notes);
  screen.LocateTable();
  EXPECT_TRUE(KeyRecords(scene.desktop).empty());

  scene.desktop.BringToFront(scene.browser);
  scene.flags.autoPlayOn = true;
  screen.LocateTable();
  EXPECT_TRUE(KeyRecords(scene.desktop).empty());

  scene.flags.autoPlayOn = false;
  screen.LocateTable();
  EXPECT_FALSE(locator.zoomResetPending);
  EXPECT_EQ(KeyRecords(scene.desktop),
            (std::vector<InputRecord>{Key(kVkControl, false), Key(kVk0, false), Key(kVk0, true),
                                      Key(kVkControl, true)}));
  ASSERT_EQ(scene.content.keys.size(), 4u);  // it reached the browser

  scene.desktop.Advance(60000);
  screen.LocateTable();
  screen.LocateTable();
  EXPECT_EQ(KeyRecords(scene.desktop).size(), 4u);
}

TEST_F(LocatorFixture, RefusedActivationKeepsTheTableAndHoldsTheZoomResetBack) {
  scene.AddBrowser(kBrowserRect);
  scene.StampCentred(157, {200, 150});
  // Our own always-on-top window beside the table, and another program in front.
  scene.desktop.CreateWindow(
      {"Corvane", "Corvane", {1000, 600, 1300, 900}, 0, kStyleVisible, nullptr, true});
  scene.desktop.CreateWindow({"Notepad", "Notes", {1000, 0, 1500, 500}, 0, kStyleVisible, nullptr});
  const WindowHandle notes = scene.desktop.ForegroundWindow();
  scene.desktop.SetRefuseForeground(true);

  ASSERT_TRUE(screen.LocateTable());
  scene.desktop.Advance(3000);
  screen.ActivateGameWindow();
  EXPECT_EQ(scene.desktop.ForegroundWindow(), notes);
  EXPECT_FALSE(screen.IsTableForeground());
  EXPECT_TRUE(screen.LocateTable());  // still located, tracked around its anchor
  EXPECT_EQ(locator.searchCycle, 7);
  EXPECT_TRUE(locator.zoomResetPending);
  EXPECT_TRUE(KeyRecords(scene.desktop).empty());

  scene.desktop.SetRefuseForeground(false);
  screen.ActivateGameWindow();
  EXPECT_TRUE(screen.LocateTable());
  EXPECT_EQ(KeyRecords(scene.desktop).size(), 4u);
  EXPECT_EQ(scene.content.keys.size(), 4u);
}

TEST_F(LocatorFixture, FrameBrowserDropsTheZoomResetWithoutKeys) {
  scene.AddBrowser(kBrowserRect, "ApplicationFrameWindow");
  scene.desktop.CreateWindow(
      {"Core", "Spades - Microsoft Edge", {0, 0, 10, 10}, scene.browser, kStyleVisible, nullptr});
  screen.LocateTable();
  ASSERT_EQ(screen.window, scene.browser);
  scene.desktop.Advance(3000);
  screen.LocateTable();
  EXPECT_FALSE(locator.zoomResetPending);
  EXPECT_TRUE(KeyRecords(scene.desktop).empty());
}

TEST_F(LocatorFixture, PageAreaIsBroughtTo848By600InTwoResizes) {
  scene.AddBrowser({100, 50, 1100, 750});  // 1000 x 700, page area 900 x 560
  scene.content.showHomeIcon = true;

  screen.LocateTable();  // new window: icon found, nothing resized yet
  EXPECT_TRUE(scene.desktop.resizes.empty());
  EXPECT_TRUE(locator.homeIconFound);

  // The pass that sends the keystroke does not resize.
  scene.desktop.Advance(3000);
  screen.LocateTable();
  EXPECT_EQ(KeyRecords(scene.desktop).size(), 4u);
  EXPECT_TRUE(scene.desktop.resizes.empty());

  // Nor does auto-play, though the page area is recorded.
  scene.flags.autoPlayOn = true;
  screen.LocateTable();
  EXPECT_TRUE(scene.desktop.resizes.empty());
  EXPECT_EQ(locator.contentWindow, scene.browser);
  scene.flags.autoPlayOn = false;

  for (int pass = 0; pass < 4; ++pass) screen.LocateTable();
  ASSERT_EQ(scene.desktop.resizes.size(), 2u);
  auto size = [](const Rect& r) { return std::pair{r.right - r.left, r.bottom - r.top}; };
  EXPECT_EQ(size(scene.desktop.resizes[0].second), (std::pair{943, 740}));
  EXPECT_EQ(size(scene.desktop.resizes[1].second), (std::pair{948, 740}));
  EXPECT_EQ(scene.desktop.resizes[1].second.left, 100);  // never moved
  EXPECT_EQ(locator.contentWindow, scene.browser);
}

TEST_F(LocatorFixture, UnderAutoPlayTheLobbyIsFoundThroughThePageAreaWithoutAResize) {
  scene.AddBrowser({100, 50, 1100, 750});  // page area 900 x 560: a resize would be due
  scene.content.showHomeIcon = true;
  scene.flags.autoPlayOn = true;
  EXPECT_FALSE(screen.LocateTable());  // the icon is seen, the page area not yet known
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(screen.layoutMode, 5);
  EXPECT_EQ(locator.contentWindow, scene.browser);
  for (int pass = 0; pass < 4; ++pass) screen.LocateTable();
  EXPECT_TRUE(scene.desktop.resizes.empty());
}

TEST_F(LocatorFixture, ResizeWaitsForTheHomeIcon) {
  scene.AddBrowser({100, 50, 1100, 750});
  for (int pass = 0; pass < 5; ++pass) screen.LocateTable();
  EXPECT_TRUE(scene.desktop.resizes.empty());
  EXPECT_EQ(locator.contentWindow, 0u);
}

TEST_F(LocatorFixture, WithoutAnAnchorThePageAreaFallsBackToTheHomeIcon) {
  scene.AddBrowser({100, 50, 1048, 790});  // page area already 848 x 600
  scene.content.showHomeIcon = true;
  EXPECT_FALSE(screen.LocateTable());  // the icon is seen, the page area not yet known
  const Point icon{948 - 40 + 9, 100 + 9};
  EXPECT_EQ(locator.homeIconPos, icon);

  ASSERT_TRUE(screen.LocateTable());
  EXPECT_TRUE(scene.desktop.resizes.empty());
  EXPECT_EQ(screen.layoutMode, 5);
  EXPECT_EQ(screen.GetAnchor(), icon);
  EXPECT_EQ(locator.searchCycle, 2);  // the fallback keeps the areas cycling

  scene.content.showHomeIcon = false;
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(screen.layoutMode, 6);
  EXPECT_EQ(screen.GetAnchor(), icon);
  EXPECT_EQ(locator.searchCycle, 3);

  // An anchor template in a later area still wins over the fallback.
  scene.StampCentred(256, {600, 500});
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(screen.layoutMode, 4);

  // Losing the window forgets the page area.
  scene.desktop.DestroyWindow(scene.browser);
  EXPECT_FALSE(screen.LocateTable());
  EXPECT_EQ(locator.contentWindow, 0u);
  EXPECT_EQ(screen.layoutMode, 4);
}

}  // namespace

namespace {

TEST_F(LocatorFixture, BrowserOnAMonitorLeftOfThePrimaryIsLocated) {
  scene.desktop.SetSecondMonitor({-1280, 0, 0, 1024});
  scene.AddBrowser({-1100, 50, -230, 740});
  scene.StampCentred(157, {200, 150});
  ASSERT_TRUE(screen.LocateTable());
  EXPECT_EQ(screen.GetAnchor(), (Point{200, 150}));
}

TEST_F(LocatorFixture, PassesRenewTheSnapshotInItsOwnBuffer) {
  scene.AddBrowser(kBrowserRect);
  scene.StampCentred(157, {200, 150});
  ASSERT_TRUE(screen.LocateTable());
  const Image& snapshot = screen.toolkit.snapshot;
  const std::uint8_t* buffer = snapshot.PixelRows();
  ASSERT_EQ(snapshot.Width(), 871);

  // Tracked passes, a failed pass over the same window, and a move: the same block each time,
  // with the pixels of the pass that took it.
  ASSERT_TRUE(screen.LocateTable());
  scene.content.ClearStamps();
  EXPECT_FALSE(screen.LocateTable());
  scene.desktop.MoveWindow(scene.browser, {300, 100, 1170, 790});
  scene.StampCentred(157, {200, 150});
  for (int pass = 0; pass < 8; ++pass) screen.LocateTable();
  EXPECT_TRUE(screen.IsFound());
  EXPECT_EQ(snapshot.PixelRows(), buffer);
  EXPECT_EQ(snapshot.PixelAt(200, 150),
            scene.desktop.CaptureScreen({500, 250, 500, 250}).PixelAt(0, 0));

  // A smaller window still fits the block; the picture takes the new size.
  scene.desktop.MoveWindow(scene.browser, {300, 100, 1100, 700});
  screen.LocateTable();
  EXPECT_EQ(snapshot.PixelRows(), buffer);
  EXPECT_EQ(snapshot.Width(), 801);
  EXPECT_EQ(snapshot.Height(), 601);
}

}  // namespace
