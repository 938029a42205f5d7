// The screen side and the engine play the practice site in a browser window among other
// windows, the way the auto-play step drives them: locate, read, decide, click.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model/engine.h"
#include "platform/sim/sim_desktop.h"
#include "practice/sim_browser_host.h"
#include "screen/game_screen.h"

namespace {

using practice::Phase;

std::string CardText(const CCard& card) {
  return std::string{card.rank, card.suit};
}
std::string CardText(const practice::Card& card) {
  return std::string{practice::RankChar(card.rank), practice::SuitChar(card.suit)};
}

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

struct PlayCounts {
  int bids = 0;
  int cardsPlayed = 0;
  int cardsPassed = 0;
  int exchanges = 0;  // PASS clicks that sent two cards
  int playAgainSeen = 0;
  int startClicks = 0;
  int keepInFront = 0;
  int lobbyContinues = 0;  // clicks that took the site from its lobby to a new table
};

class AutoPlayGames : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  static constexpr int kScreenWidth = 1920;
  static constexpr int kScreenHeight = 1080;

  AutoPlayGames() {
    // Every capture paints the whole page afresh; keeping freed pictures' memory in the process
    // spares the page faults of mapping it again each time.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    // Windows that must not be taken for the game: a taskbar, a small browser pop-up and a
    // minimised browser, a large window of a skipped class, another browser behind the game's.
    AddWindow("Shell_TrayWnd", "", {0, 1040, 1920, 1080});
    otherBrowser = AddWindow("Chrome_WidgetWin_1", "Mail - Browser", {120, 90, 1020, 800});
    practice::SimBrowserOptions options;
    options.site.seed = GetParam();
    options.site.zoomPercent = 110;  // the browser was left zoomed in
    options.topLeft = {40, 30};
    browser = practice::OpenSimBrowser(desktop, options);
    AddWindow("Chrome_WidgetWin_1", "Downloads", {1300, 100, 1700, 400});
    WindowHandle minimised = AddWindow("Chrome_WidgetWin_1", "Docs", {0, 0, 1200, 900});
    desktop.SetMinimized(minimised, true);
    AddWindow("Qt5QWindowIcon", "Music", {1000, 100, 1800, 900});
    desktop.BringToFront(browser->window);

    settings.PlaySpeed = 1;
    settings.AlwaysPlayAgain = true;
    screen.random.Seed(GetParam());
  }

  WindowHandle AddWindow(const std::string& className, const std::string& title, Rect rect) {
    SimWindowSpec spec;
    spec.className = className;
    spec.title = title;
    spec.rect = rect;
    return desktop.CreateWindow(spec);
  }

  const practice::SpadesGame& game() const {
    return browser->site->game();
  }

  // Monitor ticks with auto-play off, until the table is located at the browser's normal zoom.
  void MonitorUntilLocated() {
    for (int tick = 0; tick < 100; ++tick) {
      desktop.Advance(100);
      if (screen.IsFound()) {
        engine.Decide(screen.ReadScreen());
      } else {
        screen.LocateTable();
      }
      if (screen.IsFound() && !screen.locator.zoomResetPending) return;
    }
  }

  // What the answer's click must hit: the region, moved along the bid panel for a bid.
  Rect TargetOf(int index) const {
    Rect r = screen.regions[static_cast<std::size_t>(index)];
    if (index == 41) {
      r.left += 31 * state.bidButtonOffset;
      r.right += 31 * state.bidButtonOffset;
    }
    return r;
  }

  // Every press the clicks sent since record `from`, in window coordinates.
  std::vector<Point> PressPoints(std::size_t from) {
    Rect w;
    desktop.GetWindowRect(browser->window, w);
    std::vector<Point> points;
    const auto& sent = desktop.sentInput;
    for (std::size_t i = from; i + 1 < sent.size(); ++i) {
      if (sent[i].mouseFlags == (kMouseMove | kMouseAbsolute) &&
          sent[i + 1].mouseFlags == kMouseLeftDown) {
        Point p = ScreenPointOfMove(sent[i], kScreenWidth, kScreenHeight);
        points.push_back({p.x - w.left, p.y - w.top});
      }
    }
    return points;
  }

  // One auto-play step: read, decide, click, and check what the click did to the game.
  void Step() {
    desktop.Advance(static_cast<std::uint32_t>(settings.PlaySpeed) * 100);
    // A user who wants blind nil whenever the side may bid it. (With the setting on, the reader
    // looks for the offer's Nil button instead of Confirm, so it must be off otherwise.)
    settings.always_blind_nil =
        browser->site->screen() == practice::Screen::kTable && game().BlindNilAllowed();
    if (!screen.IsTableForeground() && screen.HasWindow()) {
      screen.ActivateGameWindow();  // the keep-in-front timer
      ++counts.keepInFront;
    }
    const std::string status = screen.ReadScreen();
    if (status[14] == 'X') ++counts.playAgainSeen;
    const RegionList answer = engine.Decide(status);
    ASSERT_LE(answer.size(), 1u);
    if (answer.empty() || answer[0] < 0) {
      screen.ClickRegions(answer);
      return;
    }
    const int index = answer[0];
    ASSERT_LT(index, kRegionCount);
    const Rect target = TargetOf(index);
    const Phase phase = game().phase();
    const bool userToPlay = game().UserToPlay();
    const bool userToBid = game().UserToBid();
    const auto handBefore = game().hand(practice::kUserSeat);
    const int picksBefore = game().passCardsPicked();
    const practice::Screen screenBefore = browser->site->screen();
    std::string chosenCard;
    if (index < kHandSize) {
      chosenCard = CardText(state.handCards[static_cast<std::size_t>(index)]);
      if (userToPlay) {
        bool legal = false;
        for (int i : game().UserLegalPlays()) legal |= CardText(handBefore[i]) == chosenCard;
        ASSERT_TRUE(legal) << "illegal card " << chosenCard;
      }
    }

    const std::size_t sentBefore = desktop.sentInput.size();
    screen.ClickRegions(answer);
    const std::vector<Point> presses = PressPoints(sentBefore);
    for (Point p : presses) {
      ASSERT_TRUE(p.x >= target.left && p.x < target.right && p.y >= target.top &&
                  p.y < target.bottom)
          << "region " << index << " clicked at " << p.x << "," << p.y;
    }

    if (index < kHandSize && userToPlay && !presses.empty()) {
      ASSERT_EQ(game().hand(practice::kUserSeat).size() + 1, handBefore.size())
          << chosenCard << " was not played";
      ++counts.cardsPlayed;
    } else if (index < kHandSize && phase == Phase::kExchange && !presses.empty()) {
      ASSERT_EQ(game().passCardsPicked(), picksBefore + 1) << chosenCard << " was not picked";
      ++counts.cardsPassed;
    } else if (index == 16 && phase == Phase::kExchange && !presses.empty()) {
      ASSERT_EQ(picksBefore, 2) << "PASS before two cards were picked";
      ASSERT_TRUE(game().awaitingPassBack());
      ++counts.exchanges;
    } else if (index == 41 && userToBid && !presses.empty()) {
      ASSERT_NE(game().bids()[practice::kUserSeat].tricks, -1) << "bid not taken";
      ++counts.bids;
    } else if (index == 13 && !presses.empty()) {
      ++counts.startClicks;
    }
    if (screenBefore == practice::Screen::kLobby &&
        browser->site->screen() == practice::Screen::kLoading) {
      ++counts.lobbyContinues;
    }
  }

  SimDesktop desktop{kScreenWidth, kScreenHeight};
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  GameScreen screen{desktop.platform(), state, settings, flags};
  Engine engine{state, settings, flags};
  std::unique_ptr<practice::SimBrowser> browser;
  WindowHandle otherBrowser = 0;
  PlayCounts counts;
};

TEST_P(AutoPlayGames, PlaysAWholeGameAndGoesThroughTheLobbyToTheNextStart) {
  MonitorUntilLocated();
  ASSERT_TRUE(screen.IsFound());
  EXPECT_EQ(screen.window, browser->window);
  EXPECT_EQ(screen.layoutMode, 3);
  EXPECT_EQ(browser->site->zoomPercent(), 100);
  EXPECT_EQ(std::count_if(desktop.sentInput.begin(), desktop.sentInput.end(),
                          [](const InputRecord& r) { return r.type == kInputKeyboard; }),
            4);

  screen.ActivateGameWindow();
  flags.autoPlayOn = true;
  constexpr int kGames = 1;
  for (int step = 0; step < 60000 && browser->site->gamesFinished() < kGames; ++step) {
    if (step == 500) desktop.BringToFront(otherBrowser);  // the user looks at the mail once
    ASSERT_NO_FATAL_FAILURE(Step());
  }
  const int hands = game().handsPlayed();
  // ... and through the game-over dialog, the results and the lobby to the next game's start
  // button. The lobby was never seen before auto-play: it is recognised during it.
  for (int step = 0; step < 2000 && counts.startClicks == kGames; ++step) {
    ASSERT_NO_FATAL_FAILURE(Step());
  }

  EXPECT_EQ(browser->site->gamesFinished(), kGames);
  EXPECT_EQ(counts.startClicks, kGames + 1);
  EXPECT_EQ(counts.lobbyContinues, kGames);
  EXPECT_GE(counts.playAgainSeen, 1);
  EXPECT_GT(counts.bids, 0);
  EXPECT_GE(hands, 1);
  EXPECT_EQ(counts.cardsPlayed, 13 * hands);
  EXPECT_EQ(counts.cardsPassed, 2 * counts.exchanges);
  EXPECT_GE(counts.exchanges, 1);
  EXPECT_GE(counts.keepInFront, 1);
  EXPECT_EQ(screen.StickyWindow(), browser->window);
  EXPECT_TRUE(desktop.resizes.empty());
}

// Seed 18 plays a short game with a blind-nil exchange. Every step captures a freshly
// painted page, which is slow in the sanitizer build, so one seed it is.
INSTANTIATE_TEST_SUITE_P(Seeds, AutoPlayGames, ::testing::Values(18u));

}  // namespace
