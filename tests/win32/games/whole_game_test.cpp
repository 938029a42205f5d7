// The real Corvane.exe plays a whole game of the practice site under wine, with its own timers
// and real input, started by a press of AutoPlay and ended by a press of Stop; the practice
// record then says whether every move was legal and every click landed on its target.
#include <gtest/gtest.h>

#include "tests/win32/app/desktop.h"
#include "tests/win32/driver/play_session.h"
#include "tests/win32/driver/record_summary.h"

namespace {

TEST(WholeGame, AutoPlayPlaysAGameWithLegalMovesAndNoClickOffItsTarget) {
  session::SessionOptions options;
  options.practiceExe = wintest::WindowsPath(PRACTICE_EXE);
  options.corvaneExe = wintest::WindowsPath(CORVANE_EXE);
  options.workFolder = wintest::WindowsPath(SESSION_FOLDER);
  session::PlaySession play(options);
  auto summary = [&] { return session::SummariseRecord(practice::ParseRecord(play.RecordText())); };

  std::string error;
  ASSERT_TRUE(play.Open(error)) << error;
  ASSERT_TRUE(play.StartAutoPlay(60000)) << "Corvane did not locate the table";
  bool playing = true;
  wintest::WaitFor(
      [&] {
        playing = play.AutoPlayOn() && play.CorvaneRunning();
        return !playing || summary().gamesEnded >= 1;
      },
      15 * 60 * 1000);
  Sleep(700);
  wintest::SaveScreenshot("game_over");
  EXPECT_TRUE(playing) << "auto-play stopped during the game";
  EXPECT_TRUE(play.StopAutoPlay(10000));
  EXPECT_TRUE(play.CloseAll(10000)) << "a program did not close by itself";

  const session::RecordSummary s = summary();
  EXPECT_GE(s.gamesEnded, 1);
  EXPECT_GE(s.bids, 1);
  EXPECT_GE(s.cardsPlayed, 13);
  EXPECT_EQ(s.illegalMoves, 0);
  EXPECT_EQ(s.refusedCards, 0);
  EXPECT_EQ(s.misclicks, 0);
  EXPECT_EQ(s.badLines, 0);
  for (const std::string& problem : s.problems) ADD_FAILURE() << problem;
  std::printf("%s", session::SummaryText(s, 0).c_str());
}

}  // namespace
