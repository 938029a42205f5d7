/*
 * Drives Engine::Decide through tables of play cases, each on a fresh harness, and compares the
 * chosen hand card with the expected one. Play builds the table step by step: it fills the hand,
 * dims the cards listed as unplayable, lays the trick by seat, takes played cards out of the deck
 * and sets avoid-tricks mode. It then asks Decide for one answer and turns it into card text.
 * RunCases checks every row and labels a failure with its description.
 */
#include <gtest/gtest.h>

#include "tests/unit/model/engine_fixture.h"

namespace {

// One row of a play table; the text fields are space-separated card words in the ParseCard form.
struct PlayCase {
  const char* what;
  const char* hand;
  const char* trick;   // by seat; the user (last) has not played yet
  // Must repeat the cards on the table too, since SetTrick only lays them and leaves the deck
  // untouched.
  const char* played;  // cards gone from the deck: earlier tricks and the cards on the table
  bool avoidTricks;
  // Card text such as "4H", "no answer" when Decide returns anything but one region, or "none"
  // when that region is not a hand slot.
  const char* expected;
  // Defaulted so that most rows need only six values.
  const char* unplayable = "";  // hand cards the game shows dimmed
};

// One reading of a table never seen before, with the user to play.
std::string Play(const PlayCase& c) {
  // A new harness per case, so no trick history or voids from an earlier row carry into this
  // reading.
  EngineHarness table;
  table.SetHand(c.hand);
  // SetHand marked every known card playable; this clears the flag on each hand slot that holds a
  // listed card.
  for (const auto& word : Words(c.unplayable)) {
    for (CCard& card : table.state.handCards) {
      if (card.SameCard(ParseCard(word))) card.playable = 0;
    }
  }
  table.SetTrick(c.trick);
  table.RemoveFromDeck(c.played);
  table.state.avoidTricksMode = c.avoidTricks;
  // Only the region list is read back; exactly one entry is taken as the slot of the card to play.
  const RegionList answer = table.engine.Decide(StatusWith({15}));
  return answer.size() == 1 ? table.HandSlotText(answer[0]) : "no answer";
}

void RunCases(const std::vector<PlayCase>& cases) {
  // EXPECT rather than ASSERT, so a failing row does not hide the rows after it.
  for (const auto& c : cases) EXPECT_EQ(Play(c), c.expected) << c.what;
}

TEST(CardPlay, FollowingSuit) {
  RunCases({
      {"last, partner winning", "AH 9H 4H 2C", "5H JH 3H --", "5H JH 3H", false, "4H"},
      {"partner's king", "AC 7C 3C 5D", "-- KC 4C --", "KC 4C", false, "3C"},
      {"partner's queen tops the unseen spades", "AS 4S 8H", "-- QS 5S --", "KS QS 5S", false,
       "4S"},
      {"partner's queen under an unseen king", "AS 4S 8H", "-- QS 5S --", "QS 5S", false, "AS"},
      {"an opponent trumped", "AD 4D 9C", "5D 8D 3S --", "5D 8D 3S", false, "4D"},
      {"ace over the king", "3D AD 5C", "-- -- KD --", "KD", false, "AD"},
      {"cannot win", "3D JD 5C", "-- -- KD --", "KD", false, "3D"},
  });
}

// The same tables are played with avoidTricksMode on and off, and the expected card changes with
// the mode.
TEST(CardPlay, FollowingSuitWhileAvoidingTricks) {
  RunCases({
      {"stay under the queen", "5H KH AH 2C", "-- -- QH --", "QH", true, "5H"},
      {"same table, normal play", "5H KH AH 2C", "-- -- QH --", "QH", false, "AH"},
      // The first heart in slot order seeds the search and is kept although it is higher.
      {"first heart above the queen", "KH 5H 2C", "-- -- QH --", "QH", true, "KH"},
      {"a trump already wins", "AD 3D", "-- 5D 2S --", "5D 2S", true, "AD"},
  });
}

// The user holds no card of the led suit in any row, so the choice lies between discarding and
// trumping.
TEST(CardPlay, VoidInTheLedSuit) {
  RunCases({
      {"partner wins, last to play: discard low", "AS 2S 9C 4C 8D 7D 6D", "5H AH 3H --", "5H AH 3H",
       false, "4C"},
      {"partner's king with many hearts out", "AS 3C 9C 5D", "-- KH 4H --", "KH 4H", false, "5D"},
      {"partner's king with few hearts out", "AS 3C 9C 5D", "-- KH 4H --",
       "KH 4H AH QH JH TH 9H 8H", false, "AS"},
      {"overruff as last player", "9S 2S 4C 5D 6D", "5H 3H 7S --", "5H 3H 7S", false, "9S"},
      {"cannot overruff", "6S 2S 4C 5D 6D", "5H 3H 7S --", "5H 3H 7S", false, "4C"},
      {"second, five hearts still out", "AS 2S 3C 4C 5C 6C JC QC 7D 8D 9D TD", "-- -- 5H --",
       "AH KH QH JH TH 9H 8H 5H", false, "2S"},
      {"second, three hearts still out", "AS 2S 3C 4C 5C 6C JC QC 7D 8D 9D TD", "-- -- 5H --",
       "AH KH QH JH TH 9H 8H 7H 6H 5H", false, "AS"},
      {"thirteen cards: spades count as a suit", "AS KS 2C 3C 4C 5C 6D 7D 8D 9D TD JD QD",
       "-- -- 5H --", "5H", false, "KS"},
      {"avoiding, a spade under the trump", "9S KS 2S 4C AD", "5H QS -- --", "5H QS", true, "9S"},
      {"avoiding, first spade overruffs", "KS 9S 2S 4C AD", "5H QS -- --", "5H QS", true, "AD"},
  });
}

// The led heart is dimmed in the hand, so the answer comes from another suit: 4D in normal play,
// 8D when avoiding tricks.
TEST(CardPlay, StaleLedCardPlaysFromTheLastAllowedSuit) {
  RunCases({
      {"normal play", "5H 3C 9C 4D 8D", "-- -- KH --", "KH", false, "4D", "5H"},
      {"avoiding tricks", "5H 3C 9C 4D 8D", "-- -- KH --", "KH", true, "8D", "5H"},
  });
}

// An empty table with the user to lead, so the choice rests on the hand and on which cards have
// left the deck.
TEST(CardPlay, Leading) {
  RunCases({
      {"untouched clubs: their ace first", "AD 5D AH AC 2C", "-- -- -- --", "", false, "AC"},
      {"a club was played", "AD 5D AH AC 2C", "-- -- -- --", "3C", false, "AD"},
      {"king of an untouched suit: lead low", "KH 9H 4H 7C 2C", "-- -- -- --", "3C", false, "4H"},
      {"equal tops go to the later suit", "QC 3C QD 4D JH 5H 2S", "-- -- -- --", "", false, "QD"},
      {"singleton below every unseen card", "2C 9D 8D 5H 4H 3H AS", "-- -- -- --",
       "AC KC QC JC TC 9C 8C AD KD QD JD TD 3D 2D AH KH QH JH TH 9H", false, "2C"},
      {"only spades", "KS 4S 9S", "-- -- -- --", "AH KH QH JH TH 9H 8H AD KD QD JD TD AC KC QC JC",
       false, "KS"},
      {"shortest side suit, high", "AS 7C 6C 5C JD 4D", "-- -- -- --",
       "AC KC QC JC TC 9C AD KD QD TD 9D 8D AH", false, "JD"},
      {"avoiding: low in the longest side suit", "AS KS QS JS 9C 8C 7C 3H 2H", "-- -- -- --", "",
       true, "7C"},
  });
}

}  // namespace
