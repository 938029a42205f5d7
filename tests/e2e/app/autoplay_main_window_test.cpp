// The real main window plays the practice site by AutoPlay: its timers drive the screen side
// and the engine on the simulated desktop, and every pass's clicks are checked against the game.
#include <gtest/gtest.h>
#include <malloc.h>

#include <functional>
#include <string>
#include <vector>

#include "practice/game_driver.h"
#include "practice/page_geometry.h"
#include "practice/screens.h"
#include "practice/site_recorder.h"
#include "tests/unit/app/main_window_fixture.h"

namespace {

using practice::CardText;
using practice::Phase;

// The screen pixel an absolute move record points at.
Point ScreenPointOfMove(const InputRecord& move, int width, int height) {
  auto axis = [](std::int32_t units, int size) {
    const int guess = static_cast<int>(static_cast<long long>(units) * (size - 1) / 65535);
    for (int p = guess - 1; p <= guess + 1; ++p) {
      if (static_cast<std::int32_t>(65535.0 / (size - 1) * p) == units) return p;
    }
    return -1;
  };
  return {axis(move.dx, width), axis(move.dy, height)};
}

// The main window beside the practice browser (and a mail browser, a taskbar) at one play speed.
class AutoPlayFixture : public MainWindowFixture, public ::testing::Test {
 protected:
  explicit AutoPlayFixture(int playSpeed) {
#ifdef __GLIBC__
    // Every capture paints the page afresh; keep freed pictures' memory in the process.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    settings.file.PlaySpeed = playSpeed;
    Start();
    SimWindowSpec taskbar;
    taskbar.className = "Shell_TrayWnd";
    taskbar.rect = {0, 1040, 1920, 1080};
    desktop.CreateWindow(taskbar);
    SimWindowSpec mail;
    mail.className = "Chrome_WidgetWin_1";
    mail.title = "Mail - Browser";
    mail.rect = {120, 90, 1020, 800};
    otherBrowser = desktop.CreateWindow(mail);
    OpenBrowser(18);
  }

  const practice::SpadesGame& game() const {
    return browser->site->game();
  }

  // Around every auto-play pass: what it clicked must lie in a laid-out region, and a hand card
  // clicked while the user is to play must have been played, and legally.
  void OnTimer(unsigned id) override {
    if (id != kTimerAutoPlay || !browser || !desktop.IsWindow(browser->window)) {
      MainWindowFixture::OnTimer(id);
      return;
    }
    // A user who wants blind nil whenever the side may bid it: short games. (With the setting
    // on, the reader looks for the offer's Nil button instead of Confirm, so only then.)
    app.settings.always_blind_nil =
        browser->site->screen() == practice::Screen::kTable && game().BlindNilAllowed();
    const std::size_t sentBefore = desktop.sentInput.size();
    const bool userToPlay = game().UserToPlay();
    const auto handBefore = game().hand(practice::kUserSeat);
    const std::vector<int> legal = userToPlay ? game().UserLegalPlays() : std::vector<int>{};
    const practice::Screen screenBefore = browser->site->screen();
    MainWindowFixture::OnTimer(id);
    if (!desktop.IsWindow(browser->window)) return;
    if (screenBefore == practice::Screen::kLobby &&
        browser->site->screen() == practice::Screen::kLoading) {
      ++lobbyContinues;
    }

    for (Point p : PressPoints(sentBefore)) {
      ++presses;
      const int index = RegionAt(p);
      ASSERT_GE(index, 0) << "click outside every region at " << p.x << "," << p.y;
      if (index < kHandSize && userToPlay) {
        const auto handAfter = game().hand(practice::kUserSeat);
        ASSERT_EQ(handAfter.size() + 1, handBefore.size()) << "the card was not played";
        // The card that left the hand was one of the legal plays.
        bool found = false;
        for (int i : legal) {
          bool stillThere = false;
          for (const auto& c : handAfter) stillThere |= CardText(c) == CardText(handBefore[i]);
          found |= !stillThere;
        }
        ASSERT_TRUE(found) << "illegal card played";
        ++cardsPlayed;
      }
    }
  }

  // The region whose rectangle holds a window point, -1 when none does.
  int RegionAt(Point p) const {
    for (int i = 0; i < kRegionCount; ++i) {
      Rect r = dlg->screen.regions[static_cast<std::size_t>(i)];
      if (r == kEmptyRegion) continue;
      if (i == 41) {
        r.left += 31 * app.state.bidButtonOffset;
        r.right += 31 * app.state.bidButtonOffset;
      }
      if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) return i;
    }
    return -1;
  }

  std::vector<Point> PressPoints(std::size_t from) {
    Rect w;
    desktop.GetWindowRect(browser->window, w);
    std::vector<Point> points;
    const auto& sent = desktop.sentInput;
    for (std::size_t i = from; i + 1 < sent.size(); ++i) {
      if (sent[i].mouseFlags == (kMouseMove | kMouseAbsolute) &&
          sent[i + 1].mouseFlags == kMouseLeftDown) {
        const Point p = ScreenPointOfMove(sent[i], 1920, 1080);
        points.push_back({p.x - w.left, p.y - w.top});
      }
    }
    return points;
  }

  // The game after the lobby is under way: bids or cards.
  std::function<bool()> NextGameDealt() const {
    return [this] {
      return browser->site->gamesFinished() >= 1 &&
             browser->site->screen() == practice::Screen::kTable &&
             (game().phase() == Phase::kBidding || game().phase() == Phase::kPlaying);
    };
  }

  // A click on the site itself, at the centre of the first place of this kind on the page.
  void ClickOnSite(practice::Action action) {
    Image page;
    for (const practice::Hotspot& h : browser->site->Render(page).hotspots) {
      if (h.action != action) continue;
      browser->site->Click({(h.rect.left + h.rect.right) / 2, (h.rect.top + h.rect.bottom) / 2},
                           false);
      return;
    }
    ADD_FAILURE() << "nothing to click for " << practice::ActionName(action);
  }

  // One game, counted as the site counted it; auto-play off, the monitor back, and nothing more
  // is clicked.
  void ExpectOneGameCountedAndNothingMoreClicked() {
    EXPECT_FALSE(app.flags.autoPlayOn);
    EXPECT_EQ(browser->site->gamesFinished(), 1);
    EXPECT_EQ(dlg->gamesPlayed, 1);
    EXPECT_EQ(dlg->gamesWon, browser->site->gamesWon());
    EXPECT_EQ(dlg->texts[2], "Games: 1");
    EXPECT_TRUE(timers.IsRunning(kTimerMonitor));
    const std::size_t sent = desktop.sentInput.size();
    desktop.Advance(5000);
    EXPECT_EQ(desktop.sentInput.size(), sent);
    EXPECT_EQ(browser->site->gamesFinished(), 1);
  }

  // Advances until done() or maxMs of virtual time have passed; false on a timeout.
  template <typename Done>
  bool RunUntil(Done done, std::uint32_t maxMs) {
    for (std::uint32_t t = 0; t < maxMs; t += 500) {
      desktop.Advance(500);
      if (HasFatalFailure()) return false;
      if (done()) return true;
    }
    return false;
  }

  WindowHandle otherBrowser = 0;
  int presses = 0;
  int cardsPlayed = 0;
  int lobbyContinues = 0;  // passes whose click took the site from its lobby to a new table
};

class MainWindowAutoPlay : public ::testing::WithParamInterface<int>, public AutoPlayFixture {
 protected:
  MainWindowAutoPlay() : AutoPlayFixture(GetParam()) {}
};

class MainWindowAutoPlayAtSpeed5 : public AutoPlayFixture {
 protected:
  MainWindowAutoPlayAtSpeed5() : AutoPlayFixture(5) {}
};

// At every speed, with play-again on, through the game's end, the results and the site's lobby
// (never seen before auto-play) into the next game, which the user stops. The slowest speed looks
// at the lobby only once a second.
TEST_P(MainWindowAutoPlay, PlaysAWholeGameThroughTheLobbyIntoTheNext) {
  ASSERT_TRUE(MonitorUntilLocated());
  dlg->OnCommand(kIdAutoPlay);
  ASSERT_TRUE(app.flags.autoPlayOn);

  // Looking at the mail once: the game comes back to the front after the grace.
  ASSERT_TRUE(RunUntil([&] { return game().phase() == Phase::kPlaying; }, 600'000));
  desktop.BringToFront(otherBrowser);
  desktop.Advance(4000);
  EXPECT_EQ(desktop.ForegroundWindow(), browser->window);

  ASSERT_TRUE(RunUntil([&] { return browser->site->gamesFinished() == 1; }, 3'600'000));
  // A few clicks and page loads; a page it does not recognise would hold it for good.
  ASSERT_TRUE(RunUntil(NextGameDealt(), 120'000))
      << "held on page " << static_cast<int>(browser->site->screen());
  EXPECT_TRUE(app.flags.autoPlayOn);
  EXPECT_EQ(lobbyContinues, 1);
  EXPECT_GE(cardsPlayed, 13);
  dlg->OnCommand(kIdAutoPlay);
  ExpectOneGameCountedAndNothingMoreClicked();
}

TEST_F(MainWindowAutoPlayAtSpeed5, WithoutPlayAgainStopsByItselfAtTheGamesEnd) {
  ASSERT_TRUE(MonitorUntilLocated());
  dlg->OnCommand(kIdAutoPlay);
  // Past the waiting table's start button, which would stop it too.
  ASSERT_TRUE(RunUntil([&] { return game().phase() == Phase::kPlaying; }, 600'000));
  app.settings.AlwaysPlayAgain = false;
  ASSERT_TRUE(RunUntil([&] { return !app.flags.autoPlayOn; }, 3'600'000));
  EXPECT_GE(cardsPlayed, 13);
  ExpectOneGameCountedAndNothingMoreClicked();
}

// Started while the site has shown its lobby for a while: the lobby is recognised by the
// browser's home icon (and by where it was while the pointer lights it up), and AutoPlay goes on
// from it into a new game.
TEST_F(MainWindowAutoPlayAtSpeed5, StartedOnTheLobbyRecognisesItAndAutoPlayGoesOn) {
  practice::PracticeSite& site = *browser->site;
  ASSERT_TRUE(practice::PlayUntil(
      site.game(), [](const practice::SpadesGame& g) { return g.phase() == Phase::kGameOver; },
      {}));
  site.Advance(0);
  ClickOnSite(practice::Action::kGameOverOk);
  ClickOnSite(practice::Action::kResultsOk);
  ASSERT_EQ(site.screen(), practice::Screen::kLobby);
  site.Advance(10'000);

  ASSERT_TRUE(MonitorUntilLocated());
  EXPECT_EQ(dlg->screen.layoutMode, 5);
  EXPECT_EQ(dlg->texts[0], "Monitoring game...");
  EXPECT_EQ(display.statuses.back().substr(36, 2), "XX");

  // The user's pointer rests on the home icon, which lights up: the lobby is still known, by
  // where the icon was, and its buttons are still read.
  Rect page;
  ASSERT_TRUE(desktop.GetWindowRect(browser->pageArea, page));
  const Point icon = practice::Plus(practice::kHomeIconCentre, site.look().shift);
  const Point away = desktop.GetCursorPos();
  desktop.SetCursorPos({page.left + icon.x, page.top + icon.y});
  desktop.Advance(1000);
  EXPECT_EQ(dlg->screen.layoutMode, 6);
  EXPECT_EQ(display.statuses.back().substr(36, 2), "XX");
  desktop.SetCursorPos(away);
  desktop.Advance(1000);
  EXPECT_EQ(dlg->screen.layoutMode, 5);

  dlg->OnCommand(kIdAutoPlay);
  ASSERT_TRUE(app.flags.autoPlayOn);
  ASSERT_TRUE(RunUntil(NextGameDealt(), 120'000))
      << "held on page " << static_cast<int>(site.screen());
  EXPECT_EQ(lobbyContinues, 1);
  EXPECT_TRUE(app.flags.autoPlayOn);
}

TEST_F(MainWindowAutoPlayAtSpeed5, ClosingTheBrowserMidGameStopsAutoPlay) {
  ASSERT_TRUE(MonitorUntilLocated());
  dlg->OnCommand(kIdAutoPlay);
  ASSERT_TRUE(RunUntil([&] { return game().phase() == Phase::kPlaying; }, 600'000));
  desktop.DestroyWindow(browser->window);
  desktop.Advance(1000);
  EXPECT_FALSE(app.flags.autoPlayOn);
  // The mail browser is still there: the monitor goes on looking for a game in it.
  desktop.Advance(200);
  EXPECT_TRUE(timers.IsRunning(kTimerMonitor));
  EXPECT_TRUE(dlg->texts[0] == "Searching for game area" ||
              dlg->texts[0] == "searching for game area")
      << dlg->texts[0];
}

INSTANTIATE_TEST_SUITE_P(PlaySpeeds, MainWindowAutoPlay, ::testing::Values(1, 5, 10));

}  // namespace
