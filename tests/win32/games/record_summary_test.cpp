// How a session's record is judged: which clicks missed, which moves count, which games ended.
#include "tests/win32/support/record_summary.h"

#include <gtest/gtest.h>

namespace {

// Parses the text and summarises the result in one step, so each test checks ParseRecord and
// SummariseRecord together.
session::RecordSummary Summarise(const std::string& text) {
  return session::SummariseRecord(practice::ParseRecord(text));
}

// A card double-clicked and played; every card then gets a second double click where it lay.
const std::string kCardPlayed =
    "100 click x=561 y=494 double=0 hit=1 target=card arg=7 acted=0\n"
    "140 click x=561 y=494 double=1 hit=1 target=card arg=7 acted=1\n"
    "140 play seat=3 card=QH legal=1\n";
// The extra pair lands 4 px right of and 7 px below the card's click, hits nothing, and starts 100
// ms after the play at 140.
const std::string kCardPlayedTwice =
    kCardPlayed +
    "240 click x=557 y=501 double=0 hit=0 target=none arg=0 acted=0\n"
    "280 click x=557 y=501 double=1 hit=0 target=none arg=0 acted=0\n";

// Four click lines make two clicks: a single click with its double click counts once. The later
// pair counts as a second click and not as a misclick.
TEST(RecordSummary, CardsSecondDoubleClickOnItsEmptyPlaceIsNoMisclick) {
  const session::RecordSummary s = Summarise(kCardPlayedTwice);
  EXPECT_EQ(s.clicks, 2);
  EXPECT_EQ(s.secondClicks, 1);
  EXPECT_EQ(s.misclicks, 0);
  EXPECT_EQ(s.cardsPlayed, 1);
  EXPECT_TRUE(s.clean());
}

// Each case must count every fault once and also name it. The problems list must hold exactly
// misclicks plus illegal entries, and clean() must then be false.
TEST(RecordSummary, FaultsAreCountedAndNamed) {
  struct Case {
    const char* name;
    std::string record;
    int misclicks;
    int illegal;  // moves made against the rules, or refused on our turn
  };
  // The right-hand seat has played: our turn.
  const std::string ourTurn =
      "0 deal game=1 hand=1 dealer=3\n"
      "10 play seat=0 card=AS legal=1\n"
      "20 play seat=1 card=2S legal=1\n"
      "30 play seat=2 card=3S legal=1\n";
  // In ourTurn, seats 0 to 2 have played after dealer 3, so seat 3 is to play. The third and
  // fourth cases differ from kCardPlayedTwice only in the second pair: it plays another card, or
  // it lands 1860 ms later and far from the card.
  const Case cases[] = {
      {"a card refused on our turn",
       ourTurn + "100 click x=400 y=500 double=0 hit=1 target=card arg=2 acted=0\n"
                 "140 click x=400 y=500 double=1 hit=1 target=card arg=2 acted=0\n",
       0, 1},
      {"a click on nothing", "50 click x=9 y=9 double=0 hit=0 target=none arg=0 acted=0\n", 1, 0},
      {"a card's second click that plays another card",
       kCardPlayed + "240 click x=500 y=501 double=0 hit=1 target=card arg=2 acted=0\n"
                     "280 click x=500 y=501 double=1 hit=1 target=card arg=2 acted=1\n",
       1, 0},
      {"a double click on nothing long after a card was played",
       kCardPlayed + "2000 click x=5 y=5 double=0 hit=0 target=none arg=0 acted=0\n"
                     "2040 click x=5 y=5 double=1 hit=0 target=none arg=0 acted=0\n",
       1, 0},
      {"an illegal card", "10 play seat=3 card=2H legal=0\n", 0, 1},
      {"an illegal bid of a computer seat", "10 bid seat=0 tricks=3 blind=0 legal=0\n", 0, 1},
  };
  for (const Case& c : cases) {
    const session::RecordSummary s = Summarise(c.record);
    EXPECT_EQ(s.misclicks, c.misclicks) << c.name;
    // The illegal count adds both kinds, since some cases break the rules and one is a card
    // refused on seat 3's turn.
    EXPECT_EQ(s.illegalMoves + s.refusedCards, c.illegal) << c.name;
    EXPECT_EQ(s.problems.size(), static_cast<std::size_t>(c.misclicks + c.illegal)) << c.name;
    EXPECT_FALSE(s.clean()) << c.name;
  }
}

// The first pair comes when only seat 0 has played. The second comes 100 ms after seat 3 completes
// the trick, and each pair counts once in ignoredClicks.
TEST(RecordSummary, CardClickedOutOfTurnIsNoRefusedMove) {
  // Clicked while the partner is to play, and while our won trick is still shown.
  const session::RecordSummary s = Summarise(
      "0 deal game=1 hand=1 dealer=3\n"
      "10 play seat=0 card=AS legal=1\n"
      "100 click x=400 y=500 double=0 hit=1 target=card arg=2 acted=0\n"
      "140 click x=400 y=500 double=1 hit=1 target=card arg=2 acted=0\n"
      "200 play seat=1 card=2S legal=1\n"
      "300 play seat=2 card=3S legal=1\n"
      "400 play seat=3 card=KS legal=1\n"
      "500 click x=410 y=500 double=0 hit=1 target=card arg=2 acted=0\n"
      "540 click x=410 y=500 double=1 hit=1 target=card arg=2 acted=0\n");
  EXPECT_EQ(s.ignoredClicks, 2);
  EXPECT_EQ(s.refusedCards, 0);
  // Once the table is clear our lead is due, and a refused card counts.
  const session::RecordSummary late = Summarise(
      "0 deal game=1 hand=1 dealer=3\n"
      "10 play seat=0 card=KS legal=1\n"
      "200 play seat=1 card=2S legal=1\n"
      "300 play seat=2 card=3S legal=1\n"
      "400 play seat=3 card=AS legal=1\n"
      "2500 click x=410 y=500 double=0 hit=1 target=card arg=2 acted=0\n"
      "2540 click x=410 y=500 double=1 hit=1 target=card arg=2 acted=0\n");
  // The same pair 2100 ms after the trick's last card no longer falls in the shown-trick time, so
  // it counts as refused.
  EXPECT_EQ(late.refusedCards, 1);
}

TEST(RecordSummary, GamesLobbiesTricksAndTheUsersMoves) {
  const session::RecordSummary s = Summarise(
      "0 deal game=1 hand=1 dealer=2\n"
      "5 bid seat=3 tricks=4 blind=0 legal=1\n"
      "6 bid seat=0 tricks=2 blind=0 legal=1\n"
      "7 give seat=3 card=2C\n"
      "10 play seat=0 card=AS legal=1\n"
      "11 play seat=1 card=2S legal=1\n"
      "12 play seat=2 card=3S legal=1\n"
      "13 play seat=3 card=4S legal=1\n"
      "14 play seat=0 card=5H legal=1\n"
      "20 end game=1 score0=120 score1=510 winner=1 userWon=1\n"
      "21 page screen=gameover\n"
      "22 page screen=results\n"
      "23 page screen=lobby\n"
      "24 page screen=loading\n"
      "25 page screen=table\n"
      "30 deal game=2 hand=1 dealer=3\n"
      "40 end game=2 score0=500 score1=0 winner=0 userWon=0\n"
      "41 click x=1 y=");  // a line still being written is left out
  // The two deal lines and two end lines are counted. gamesWon counts only game 1's end, the one
  // with userWon=1.
  EXPECT_EQ(s.gamesStarted, 2);
  EXPECT_EQ(s.gamesEnded, 2);
  EXPECT_EQ(s.gamesWon, 1);
  // The pages from gameover through loading to table make one pass of the lobby. The page field
  // holds the last page shown.
  EXPECT_EQ(s.lobbiesPassed, 1);
  EXPECT_EQ(s.page, "table");
  // Only seat 3's moves count: its bid, its gift and its one play. Seat 0's bid and plays do not
  // count.
  EXPECT_EQ(s.bids, 1);
  EXPECT_EQ(s.cardsGiven, 1);
  EXPECT_EQ(s.cardsPlayed, 1);
  EXPECT_EQ(s.tricks, 1);
  // The unfinished click line at 41 is dropped: clicks stays 0 and the summary stays clean.
  EXPECT_EQ(s.clicks, 0);
  EXPECT_TRUE(s.clean());
  EXPECT_NE(session::SummaryText(s, 75).find("outside their targets: none"), std::string::npos);
  EXPECT_NE(session::SummaryText(s, 75).find("lobbies passed: 1"), std::string::npos);
}

}  // namespace
