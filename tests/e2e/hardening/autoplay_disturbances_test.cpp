// Auto-play keeps its clicks on the game, and its moves legal, while the user and the page get in
// its way: the browser closed, minimised, covered or resized, the page changing under a click
// sequence, the mouse button held down.
#include <gtest/gtest.h>

#include "tests/e2e/hardening/hardening_fixture.h"

namespace {

// When the browser goes: after some time of play, or just before a press of a click sequence.
struct CloseMoment {
  std::uint32_t afterMs;    // 0: at a press
  std::size_t atPress = 0;  // the press that finds the window gone
};

class BrowserClosed : public Hardening, public ::testing::WithParamInterface<CloseMoment> {};

TEST_P(BrowserClosed, AutoPlayStopsAndNothingIsClickedAfterwards) {
  StartAutoPlay();
  bool closed = false;
  std::size_t pressesAtClose = 0;
  std::uint32_t closedAt = 0;
  auto close = [&] {
    desktop.DestroyWindow(browser->window);
    closed = true;
    pressesAtClose = PressCount();
    closedAt = desktop.TickCount();
  };
  const CloseMoment moment = GetParam();
  if (moment.afterMs == 0) {
    input.beforePress = [&](std::size_t pressesSoFar) {
      if (!closed && pressesSoFar == moment.atPress) close();
    };
    for (int i = 0; i < 300 && !closed; ++i) Play(100);
  } else {
    Play(moment.afterMs);
    close();
  }
  ASSERT_TRUE(closed);
  Play(3000);
  // Only the double click already under way may finish (its presses are 10 ms apart); no click
  // starts after the window has gone.
  EXPECT_LE(PressCount(), pressesAtClose + 2);
  for (std::size_t i = pressesAtClose; i < PressCount(); ++i) {
    EXPECT_LE(input.presses[i].tick - closedAt, 100u) << "press " << i;
  }
  EXPECT_FALSE(app.flags.autoPlayOn);
  EXPECT_TRUE(timers.IsRunning(kTimerMonitor));
  EXPECT_EQ(dlg->texts[0], "Game Not Found");
  EXPECT_EQ(illegalMoves, 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, BrowserClosed,
                         ::testing::Values(CloseMoment{1500}, CloseMoment{7300},
                                           CloseMoment{0, 3},  // between a card's two clicks
                                           CloseMoment{0, 6}));

TEST_F(Hardening, MinimisedBrowserStopsAutoPlayAndRestoredItPlaysOnAtTheNextPress) {
  StartAutoPlay();
  Play(4000);
  desktop.SetMinimized(browser->window, true);
  const std::size_t pressesAtMinimise = PressCount();
  Play(6000);
  // A minimised browser shows no game: auto-play stops as for a closed one.
  EXPECT_EQ(PressCount(), pressesAtMinimise);
  EXPECT_FALSE(app.flags.autoPlayOn);

  desktop.SetMinimized(browser->window, false);
  desktop.BringToFront(browser->window);
  Play(1000);
  EXPECT_EQ(dlg->texts[0], "Monitoring game...");
  const int movesBefore = userMoves;
  dlg->OnCommand(kIdAutoPlay);
  ASSERT_TRUE(app.flags.autoPlayOn);
  Play(20000);
  EXPECT_GT(userMoves, movesBefore);
  EXPECT_EQ(PressesOffTheBrowser(), 0);
  EXPECT_EQ(illegalMoves, 0);
}

TEST_F(Hardening, CoveredBrowserComesBackAfterTheGraceAndTheCoverGetsNoClick) {
  StartAutoPlay();
  Play(3000);
  Rect game;
  desktop.GetWindowRect(browser->window, game);
  const WindowHandle cover = AddWindow("Notepad", "notes", game);
  ASSERT_EQ(desktop.ForegroundWindow(), cover);
  std::uint32_t coveredMs = 0;
  while (desktop.ForegroundWindow() != browser->window && coveredMs < 10000) {
    Play(100);
    coveredMs += 100;
  }
  EXPECT_GE(coveredMs, 3000u);
  EXPECT_LE(coveredMs, 4000u);
  const int movesBack = userMoves;
  Play(20000);
  EXPECT_GT(userMoves, movesBack);
  EXPECT_EQ(PressesOffTheBrowser(), 0);
  EXPECT_EQ(illegalMoves, 0);
}

TEST_F(Hardening, ResizedBrowserKeepsItsSizeAndGetsEveryClick) {
  StartAutoPlay();
  Play(3000);
  Rect r;
  desktop.GetWindowRect(browser->window, r);
  const std::size_t programResizes = desktop.resizes.size();

  // Larger: the page stays where it was, and play goes on.
  desktop.MoveWindow(browser->window, {r.left, r.top, r.right + 220, r.bottom + 140});
  const int movesBefore = userMoves;
  Play(20000);
  EXPECT_GT(userMoves, movesBefore);

  // Smaller than the page: whatever is clicked is still the browser.
  desktop.MoveWindow(browser->window, {r.left, r.top, r.right - 300, r.bottom - 200});
  Play(10000);
  EXPECT_EQ(desktop.resizes.size(), programResizes);  // auto-play leaves the size alone
  EXPECT_EQ(PressesOffTheBrowser(), 0);
  EXPECT_EQ(illegalMoves, 0);
}

TEST_F(Hardening, PageChangingUnderClickSequencesPlaysNoWrongMove) {
  StartAutoPlay();
  // Every third press finds the page drawn afresh: shifted a pixel or two, other captions.
  int redraws = 0;
  input.beforePress = [&](std::size_t pressesSoFar) {
    if (pressesSoFar % 3 != 1) return;
    ++redraws;
    practice::Look look;
    look.shift = redraws % 2 ? Point{2, 1} : Point{0, 0};
    look.altCaptions = redraws % 4 < 2;
    browser->site->SetLook(look);
  };
  Play(60000);
  EXPECT_GE(redraws, 10);
  EXPECT_GE(userMoves, 8);
  EXPECT_EQ(PressesOffTheBrowser(), 0);
  EXPECT_EQ(illegalMoves, 0);
  EXPECT_TRUE(app.flags.autoPlayOn);
}

TEST_F(Hardening, HeldMouseButtonStopsAutoPlayWithoutAClickMeanwhile) {
  StartAutoPlay();
  Play(2500);
  Rect game;
  desktop.GetWindowRect(browser->window, game);
  desktop.SetCursorPos({(game.left + game.right) / 2, (game.top + game.bottom) / 2});
  desktop.SetPhysicalButton(0, true);
  const std::size_t pressesAtHold = PressCount();
  Play(3500);
  EXPECT_FALSE(app.flags.autoPlayOn);
  desktop.SetPhysicalButton(0, false);
  Play(3000);
  EXPECT_EQ(PressCount(), pressesAtHold);
  EXPECT_TRUE(timers.IsRunning(kTimerMonitor));
}

}  // namespace
