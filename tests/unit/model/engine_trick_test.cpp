/*
 * Feeds successive table readings to Engine::Decide with a status that marks nothing, so each call
 * only brings the tracked record up to date. That record holds the led card, the void suits, the
 * tricks won per seat, the last trick and the history columns in playedCards. Readings must come
 * in the order a monitor would see them, because a finished trick is entered in history only when
 * a later reading shows an empty table.
 */
#include <gtest/gtest.h>

#include "tests/unit/model/engine_fixture.h"

namespace {

class TrickTrackingTest : public EngineTest {
 protected:
  // One monitor reading of the table: the record is brought up to date, nothing is asked.
  void Read(const std::string& trick) {
    SetTrick(trick);
    // The returned regions are ignored; only the state changes are checked.
    engine.Decide(StatusWith({}));
  }

  // One trick of the history across the four seats; an empty slot prints "..".
  std::string Column(int trick) const {
    std::string text;
    for (int seat = 0; seat < 4; ++seat) {
      if (seat > 0) text += ' ';
      text += CardText(state.playedCards[seat][trick]);
    }
    return text;
  }

  std::string Cards(const TrickTable& cards) const {
    std::string text;
    for (int seat = 0; seat < 4; ++seat) {
      if (seat > 0) text += ' ';
      text += CardText(cards[seat]);
    }
    return text;
  }

  // As the expected rows show, positions run spades, hearts, diamonds, clubs, each holding the
  // suit letter or '.'.
  std::string VoidRow(int seat) const {
    return std::string(state.voidSuits[seat].begin(), state.voidSuits[seat].end());
  }
};

// The led card is the one whose preceding seat (seat 0 wraps to seat 3) is empty. For "9C -- --
// 3C", seat 2 before seat 3 is empty, so 3C led; for "JD QD -- TD" it is TD.
TEST_F(TrickTrackingTest, LedCardIsTheCardWhosePredecessorShowsNothing) {
  struct LedCase {
    const char* trick;
    const char* led;
  };
  const LedCase cases[] = {
      {"-- -- 5D 7D", "5D"}, {"9C -- -- 3C", "3C"}, {"KH -- -- --", "KH"},
      {"-- 4S 6S 8S", "4S"}, {"2H 3H 4H --", "2H"}, {"JD QD -- TD", "TD"},
  };
  for (const auto& c : cases) {
    // An empty reading first, so each row is seen as a new trick.
    Read("-- -- -- --");
    Read(c.trick);
    EXPECT_EQ(CardText(state.ledCard), c.led) << c.trick;
  }
}

TEST_F(TrickTrackingTest, TrumpedTrickIsCreditedOnceAndEnteredWhenTheTableClears) {
  Read("TH -- -- --");
  Read("TH QH -- --");
  Read("TH QH 2S --");
  EXPECT_EQ(CardText(state.ledCard), "TH");
  EXPECT_EQ(VoidRow(2), ".H..");  // a spade on a heart lead
  Read("TH QH 2S AH");
  // The repeated full reading must not credit seat 2 a second time.
  Read("TH QH 2S AH");
  EXPECT_EQ((std::array<int, 4>{0, 0, 1, 0}), state.tricksWon);
  EXPECT_EQ(Cards(state.lastTrick), "TH QH 2S AH");
  EXPECT_EQ(state.lastTrick[0].highlight, 1);
  EXPECT_EQ(state.lastTrick[3].highlight, 0);
  EXPECT_EQ(Column(0), ".. .. .. ..") << "entered only when the next trick begins";

  Read("-- -- -- --");
  EXPECT_EQ(Column(0), "TH QH 2S AH");
  EXPECT_EQ(state.playedCards[0][0].highlight, 1);
  EXPECT_EQ(Cards(state.lastTrickShown), "TH QH 2S AH");
  EXPECT_EQ(CardText(state.ledCard), "TH") << "an empty table leaves the led card alone";

  Read("-- -- -- --");  // another empty reading enters nothing twice
  EXPECT_EQ(Column(1), ".. .. .. ..");
  EXPECT_EQ(state.tricksWon[2], 1);
}

// With no earlier partial reading, the trick is taken as led by seat 3, the user, and is entered
// at once without waiting for an empty table.
TEST_F(TrickTrackingTest, FourCardsSeenAtOnceAreLedByTheUserAndEnteredAtOnce) {
  Read("-- -- -- --");
  Read("5C 9C KC 2C");
  EXPECT_EQ(CardText(state.ledCard), "2C");
  EXPECT_EQ(state.lastTrick[3].highlight, 1);
  EXPECT_EQ(Column(0), "5C 9C KC 2C");
  EXPECT_EQ(state.tricksWon[2], 1);

  Read("5C 9C KC 2C");
  EXPECT_EQ(Column(1), ".. .. .. ..");
  EXPECT_EQ(state.tricksWon[2], 1);
}

TEST_F(TrickTrackingTest, AFourCardReadingThatDiffersFromTheCountedOneCountsAgain) {
  Read("TH QH 2S AH");
  Read("TH QH 3S AH");  // the same trick with one card misread
  // Two distinct full readings are two tricks, even though only one card differs.
  EXPECT_EQ(state.tricksWon[2], 2);
}

// The user's three clubs and the ten removed clubs leave none unseen, so every other seat is
// marked void in clubs.
TEST_F(TrickTrackingTest, VoidsComeFromDiscardsAndFromExhaustedSuits) {
  SetHand("2C 3C 4C");
  RemoveFromDeck("AC KC QC JC TC 9C 8C 7C 6C 5C");
  Read("5D -- -- --");
  Read("5D 3H -- --");
  Read("5D 3H 9D --");
  Read("5D 3H 9D 2S");  // the user's own discard marks nothing
  EXPECT_EQ(VoidRow(0), "...C");
  EXPECT_EQ(VoidRow(1), "..DC") << "a heart on a diamond lead";
  EXPECT_EQ(VoidRow(2), "...C");
}

TEST_F(TrickTrackingTest, MarkVoidIgnoresWhatHasNoPlaceInTheTable) {
  engine.MarkVoid('S', 0);
  engine.MarkVoid('.', 0);  // an unread suit must not wipe a known void
  // An unknown suit letter and seat -1 leave every row as it was.
  engine.MarkVoid('x', 1);
  engine.MarkVoid('H', 3);
  engine.MarkVoid('H', -1);
  EXPECT_EQ(VoidRow(0), "S...");
  EXPECT_EQ(VoidRow(1), "....");
  EXPECT_EQ(VoidRow(2), "....");
}

TEST_F(TrickTrackingTest, FullHistoryTakesNoMoreTricksButStillShowsTheLastOne) {
  // Fills every history column with deck cards, so no free column is left for the trick read
  // below.
  const auto deck = state.deckCards;
  for (int t = 0; t < kHistoryTricks; ++t) {
    for (int seat = 0; seat < 4; ++seat) state.playedCards[seat][t] = deck[t * 4 + seat];
  }
  std::vector<std::string> before;
  for (int t = 0; t < kHistoryTricks; ++t) before.push_back(Column(t));
  Read("5C 4C 3C 2C");
  Read("-- -- -- --");
  for (int t = 0; t < kHistoryTricks; ++t) EXPECT_EQ(Column(t), before[t]) << t;
  EXPECT_EQ(engine.CurrentTrickNumber(), -1);
  EXPECT_EQ(Cards(state.lastTrickShown), "5C 4C 3C 2C");
}

// The two readable cards are cleared along with the unreadable slot.
TEST_F(TrickTrackingTest, AnUnreadableSlotEmptiesTheTable) {
  SetTrick("5D 7D -- --");
  state.trickCards[2].seen = 1;  // something lies there but neither character was read
  engine.Decide(StatusWith({}));
  EXPECT_EQ(Engine::CountKnown(state.trickCards), 0);
}

}  // namespace
