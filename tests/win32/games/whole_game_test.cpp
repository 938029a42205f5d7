// The real Corvane.exe plays a whole game of the practice site under wine, with its own timers
// and real input, started by a click on AutoPlay at the card table; it goes on through the
// results and the site's lobby into the next game, where a click on Stop ends it. The practice
// record then says whether every move was legal and every click landed on its target. The
// site's goal is lowered to keep the game to a few minutes; the play is the same. Beside it,
// Corvane started on the site's lobby goes on from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "res/resource_ids.h"
#include "tests/win32/support/desktop.h"
#include "tests/win32/support/play_session.h"
#include "tests/win32/support/record_summary.h"

namespace {

constexpr int kGoal = 250;
constexpr int kAutoPlayFace = 150;  // the AutoPlay button's face while auto-play is off

// Every move the record holds was legal, every click landed on a target, nothing refused.
void ExpectEveryMoveLegalAndOnTarget(const session::RecordSummary& s) {
  EXPECT_EQ(s.illegalMoves, 0);
  EXPECT_EQ(s.refusedCards, 0);
  EXPECT_EQ(s.misclicks, 0);
  EXPECT_EQ(s.badLines, 0);
  for (const std::string& problem : s.problems) ADD_FAILURE() << problem;
}

TEST(WholeGame, AutoPlayPlaysAGameAndPassesTheLobbyIntoTheNextLegallyAndOnTarget) {
  session::SessionOptions options;
  options.practiceExe = wintest::WindowsPath(PRACTICE_EXE);
  options.corvaneExe = wintest::WindowsPath(CORVANE_EXE);
  options.workFolder = wintest::WindowsPath(SESSION_FOLDER);
  options.goal = kGoal;
  session::PlaySession play(options);
  auto summary = [&] { return session::SummariseRecord(practice::ParseRecord(play.RecordText())); };

  std::string error;
  ASSERT_TRUE(play.Open(error)) << error;
  const DWORD start = GetTickCount();
  ASSERT_TRUE(play.StartAutoPlay(60000)) << "Corvane did not locate the table";
  bool playing = true;
  bool shotPlaying = false;
  wintest::WaitFor(
      [&] {
        playing = play.AutoPlayOn() && play.CorvaneRunning();
        const session::RecordSummary s = summary();
        if (!shotPlaying && s.trickInHand >= 5) {
          wintest::SaveScreenshot("autoplay-running");
          wintest::SaveWindowScreenshot(play.corvaneWindow(), "autoplay-running-corvane");
          shotPlaying = true;
        }
        return !playing || s.gamesEnded >= 1;
      },
      8 * 60 * 1000);
  Sleep(700);
  wintest::SaveScreenshot("autoplay-game-over");
  EXPECT_TRUE(shotPlaying);
  ASSERT_TRUE(playing) << "auto-play stopped during the game";

  // With AlwaysPlayAgain on (the default), on through the results and the lobby, which Corvane
  // has not seen before, into the next game, until it bids there.
  const int bidsOfTheFirstGame = summary().bids;
  bool shotLobby = false;
  const bool nextGame = wintest::WaitFor(
      [&] {
        playing = play.AutoPlayOn() && play.CorvaneRunning();
        const session::RecordSummary s = summary();
        if (!shotLobby && s.page == "lobby") {
          wintest::SaveScreenshot("autoplay-lobby");
          shotLobby = true;
        }
        return !playing || (s.gamesStarted >= 2 && s.bids > bidsOfTheFirstGame);
      },
      3 * 60 * 1000);
  const double playSeconds = (GetTickCount() - start) / 1000.0;
  wintest::SaveScreenshot("autoplay-next-game");
  EXPECT_TRUE(playing) << "auto-play stopped after the game";
  EXPECT_TRUE(nextGame) << "the next game was not reached; the site shows " << summary().page;

  // Stop, a real click: auto-play ends and the AutoPlay face comes back.
  EXPECT_TRUE(play.StopAutoPlay(10000));
  wintest::CorvaneSession& corvane = play.corvane();
  wintest::MoveMouse(wintest::ClientToScreenPoint(corvane.Window(), {120, 300}));
  EXPECT_TRUE(wintest::WaitFor(
      [&] {
        const RECT r = wintest::ControlRectInClient(corvane.Window(), IDC_AUTOPLAY);
        return corvane.ClientPicture(r) == corvane.Bitmap(kAutoPlayFace);
      },
      5000));
  wintest::SaveWindowScreenshot(corvane.Window(), "autoplay-stopped-corvane");
  EXPECT_TRUE(play.CloseAll(10000)) << "a program did not close by itself";

  const session::RecordSummary s = summary();
  EXPECT_EQ(s.gamesEnded, 1);
  EXPECT_EQ(s.lobbiesPassed, 1);
  EXPECT_EQ(s.gamesStarted, 2);
  EXPECT_GE(s.bids, 2);
  EXPECT_GE(s.cardsPlayed, 13);
  ExpectEveryMoveLegalAndOnTarget(s);
  // The game ended by the lowered goal's rule.
  const auto ends = play.browser().Entries(practice::record::kGameEnd);
  ASSERT_FALSE(ends.empty());
  const int score0 = ends[0].Int("score0").value_or(0), score1 = ends[0].Int("score1").value_or(0);
  EXPECT_TRUE(std::max(score0, score1) >= kGoal ||
              std::min(score0, score1) <= practice::LosingScore(kGoal))
      << score0 << " " << score1;
  std::printf("%s", session::SummaryText(s, static_cast<int>(playSeconds)).c_str());
}

// Corvane started on a lobby that has shown for a while recognises it by the browser's home
// icon, and AutoPlay goes on from there into a new game.
TEST(WholeGame, StartedOnTheLobbyAutoPlayGoesOnIntoAGame) {
  session::SessionOptions options;
  options.practiceExe = wintest::WindowsPath(PRACTICE_EXE);
  options.corvaneExe = wintest::WindowsPath(CORVANE_EXE);
  options.workFolder = wintest::WindowsPath(SESSION_FOLDER "-lobby");
  options.goal = kGoal;
  options.browserOptions = "--start-lobby";
  options.corvaneDelayMs = 10000;
  session::PlaySession play(options);
  auto summary = [&] { return session::SummariseRecord(practice::ParseRecord(play.RecordText())); };

  std::string error;
  ASSERT_TRUE(play.Open(error)) << error;
  ASSERT_EQ(summary().page, "lobby");
  wintest::SaveScreenshot("lobby-start");
  ASSERT_TRUE(play.StartAutoPlay(30000)) << "Corvane did not recognise the lobby";
  bool playing = true;
  const bool bid = wintest::WaitFor(
      [&] {
        playing = play.AutoPlayOn() && play.CorvaneRunning();
        const session::RecordSummary s = summary();
        return !playing || (s.gamesStarted >= 1 && s.bids >= 1);
      },
      3 * 60 * 1000);
  wintest::SaveScreenshot("lobby-start-next-game");
  EXPECT_TRUE(playing) << "auto-play stopped";
  EXPECT_TRUE(bid) << "no game was reached; the site shows " << summary().page;
  EXPECT_TRUE(play.StopAutoPlay(10000));
  EXPECT_TRUE(play.CloseAll(10000)) << "a program did not close by itself";

  const session::RecordSummary s = summary();
  EXPECT_EQ(s.lobbiesPassed, 1);
  ExpectEveryMoveLegalAndOnTarget(s);
}

}  // namespace
