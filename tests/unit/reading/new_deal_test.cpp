/*
 * Checks how a full reading of the card table treats the per-deal record. A 13-card hand rebuilds
 * the record, and a shorter hand leaves it alone. The deck cards' tag is reset only on the first
 * full hand of a deal. Each test locates the table, paints the first N cards of a fixed deal into
 * the snapshot, and reads it. PlaySomeTricks dirties the record beforehand, and
 * ExpectDealRecordCleared checks that a full hand wiped it.
 */
#include <gtest/gtest.h>

#include <string>

#include "practice/faces/card_faces.h"
#include "reading_fixture.h"

namespace {

// Anchor of the located game area; the hand row is painted 360 pixels below it and from 100 pixels
// to its right.
constexpr int kX = 620;
constexpr int kY = 200;

// Thirteen two-character cards, rank then suit: card i is characters 2i and 2i+1, so a hand of 13
// uses all 26.
const std::string kDeal =
    "AS"
    "KH"
    "QD"
    "JC"
    "TS"
    "9H"
    "8D"
    "7C"
    "6S"
    "5H"
    "4D"
    "3C"
    "2S";

class NewDealTest : public ::testing::Test, public ReadingFixture {
 protected:
  // True makes the fixture use the program's own bitmaps, so the faces DrawHandCard paints are
  // read as cards. The play hint makes every ReadLocatedTable a full reading.
  NewDealTest() : ReadingFixture(true) { flags.playHintActive = true; }

  // A full reading of a table that shows the first `cards` cards of the deal.
  void ReadWithHandOf(int cards) {
    Locate(kX, kY, 3);
    for (int i = 0; i < cards; ++i) {
      // Cards sit 30 pixels apart, so card 3 starts at x = 620 + 100 + 90 = 810.
      DrawHandCard(screen.toolkit.snapshot, kX + 100 + 30 * i, kY + 360, kDeal[2 * i],
                   kDeal[2 * i + 1], false);
    }
    screen.ReadLocatedTable();
  }
  // Dirties the per-deal record the way a played deal leaves it.
  void PlaySomeTricks() {
    state.deckCards[20].Clear();
    state.lastTrick[1] = CCard('9', 'S');
    state.lastTrickShown[2] = CCard('T', 'S');
    state.playedCards[0][3] = CCard('J', 'S');
    state.tricksWon[3] = 4;
    state.voidSuits[0][1] = 'H';
  }
  void ExpectDealRecordCleared() {
    EXPECT_TRUE(state.deckCards[20].IsKnown());
    EXPECT_TRUE(state.lastTrick[1].IsUnknown());
    EXPECT_TRUE(state.lastTrickShown[2].IsUnknown());
    EXPECT_TRUE(state.playedCards[0][3].IsUnknown());
    EXPECT_EQ(0, state.tricksWon[3]);
    EXPECT_EQ('.', state.voidSuits[0][1]);
  }
};

// A 13-card hand that follows another 13-card hand or a 12-card one rebuilds the record but keeps
// tags. A 10-card hand arms newDealPending, and the next full hand then clears tags and disarms
// it.
TEST_F(NewDealTest, EveryFullHandRebuildsTheRecordButClearsTagsOncePerDeal) {
  state.deckCards[0].tag1 = 1;
  ReadWithHandOf(13);
  EXPECT_EQ(0, state.deckCards[0].tag1);  // the first deal after start-up
  EXPECT_FALSE(screen.newDealPending);

  state.deckCards[0].tag1 = 1;
  PlaySomeTricks();
  ReadWithHandOf(13);
  ExpectDealRecordCleared();
  EXPECT_EQ(1, state.deckCards[0].tag1);

  ReadWithHandOf(12);
  EXPECT_FALSE(screen.newDealPending);
  PlaySomeTricks();
  ReadWithHandOf(13);
  EXPECT_EQ(1, state.deckCards[0].tag1);

  ReadWithHandOf(10);
  EXPECT_TRUE(screen.newDealPending);
  EXPECT_EQ(1, state.deckCards[0].tag1);
  PlaySomeTricks();
  ReadWithHandOf(13);
  ExpectDealRecordCleared();
  EXPECT_EQ(0, state.deckCards[0].tag1);
  EXPECT_FALSE(screen.newDealPending);
}

TEST_F(NewDealTest, ShortHandsLeaveTheRecordAlone) {
  PlaySomeTricks();
  ReadWithHandOf(12);
  EXPECT_TRUE(state.deckCards[20].IsUnknown());
  EXPECT_EQ(4, state.tricksWon[3]);
  EXPECT_EQ('H', state.voidSuits[0][1]);
}

TEST_F(NewDealTest, RemoveHandTakesTheOwnCardsOutOfTheDeck) {
  settings.RemoveHand = true;
  ReadWithHandOf(13);
  int known = 0;
  for (const auto& card : state.deckCards) known += card.IsKnown() ? 1 : 0;
  // The hand's 13 cards are taken out of the 52, leaving 39 known.
  EXPECT_EQ(39, known);
}

}  // namespace
