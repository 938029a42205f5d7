/*
 * Draws card images into the fixture's snapshot for a table located at (620, 200), then checks
 * what GameScreen's card readers make of them. DrawHand lays cards out 30 pixels apart, optionally
 * dimmed, and DrawTrick puts each seat's card at its spot. ReadHand and ReadTrick then fill
 * state.handCards and state.trickCards with their click regions and playable or seen marks, and
 * the tests check that they leave the toolkit tolerance at 0. Further tests damage the drawings to
 * check partial reads, the ways a spade is inferred when its suit is unread, and the copying of
 * deck tags onto trick cards.
 */
#include <gtest/gtest.h>

#include <string>

#include "practice/faces/card_faces.h"
#include "reading_fixture.h"

namespace {

constexpr int kX = 620;
constexpr int kY = 200;
// Colour of the card background, used to paint over ink so that it reads as blank.
constexpr Colour kFace = Rgb(247, 234, 204);
constexpr Colour kBlack = Rgb(0, 0, 0);

// The corner point of each seat's trick card: the middle of its spot.
const Point kTrickCorner[4] = {
    {kX + 3, kY + 128}, {kX + 294, kY + 29}, {kX + 586, kY + 126}, {kX + 299, kY + 212}};

class CardReaderTest : public ::testing::Test, public ReadingFixture {
 protected:
  // Every test starts with the table located at (kX, kY) with a third argument of 3, which the
  // element tests call the layout mode.
  CardReaderTest() : ReadingFixture(true) {}
  void SetUp() override { Locate(kX, kY, 3); }

  // The corner point of hand slot i as the test lays the hand out.
  static Point HandCorner(int i) { return {kX + 100 + 30 * i, kY + 360}; }
  // Each card takes two characters of cards, and a 'd' at position i of dimmed draws card i
  // dimmed.
  void DrawHand(const std::string& cards, const std::string& dimmed = "") {
    for (std::size_t i = 0; i < cards.size() / 2; ++i) {
      const Point c = HandCorner(static_cast<int>(i));
      DrawHandCard(screen.toolkit.snapshot, c.x, c.y, cards[2 * i], cards[2 * i + 1],
                   i < dimmed.size() && dimmed[i] == 'd');
    }
  }
  void DrawTrick(int seat, char rank, char suit) {
    DrawTrickCard(screen.toolkit.snapshot, kTrickCorner[seat].x, kTrickCorner[seat].y, rank, suit);
  }
  // Paints the face over the suit glyph of a trick card and over its large pip.
  void EraseTrickSuit(int seat) {
    const Point c = kTrickCorner[seat];
    screen.toolkit.snapshot.FillRect({c.x + 2, c.y + 20, c.x + 20, c.y + 38}, kFace);
    screen.toolkit.snapshot.FillRect({c.x + 21, c.y + 35, c.x + 57, c.y + 69}, kFace);
  }
  void LightOwnTurnBand() {
    // Fills the band under the hand with the face colour, which the readers take as the sign of
    // the user's own turn.
    screen.toolkit.snapshot.FillRect({kX + 93, kY + 416, kX + 643, kY + 428}, kFace);
  }
  std::string Hand() const {
    std::string text;
    // Gives two characters per slot, so each unknown slot shows as "..".
    for (const auto& card : state.handCards) text += std::string{card.rank, card.suit};
    return text;
  }
  std::string Trick() const {
    std::string text;
    for (const auto& card : state.trickCards) text += std::string{card.rank, card.suit};
    return text;
  }
};

TEST_F(CardReaderTest, ReadsEveryRankAndSuitOfTheHand) {
  const std::string cards =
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
  // The 13 cards cover every rank and every suit. Each slot's click region is its corner point
  // offset by (4, 20) to (21, 40).
  DrawHand(cards);
  screen.ReadHand();
  EXPECT_EQ(cards, Hand());
  for (int i = 0; i < kHandSize; ++i) {
    const Point c = HandCorner(i);
    EXPECT_EQ((Rect{c.x + 4, c.y + 20, c.x + 21, c.y + 40}), screen.regions[i]) << i;
    EXPECT_EQ(1, state.handCards[i].playable) << i;
  }
  EXPECT_EQ(0, screen.toolkit.tolerance);
}

TEST_F(CardReaderTest, DimmedCardsComeAfterTheBrightOnesAndAreNotPlayable) {
  DrawHand(
      "KS"
      "7H"
      "2D",
      ".d.");
  screen.ReadHand();
  // The dimmed 7H is moved after the bright cards, so the slots read KS, 2D, 7H. Its region still
  // comes from where it was drawn, slot 1, it is not playable, and the slots from 3 on stay empty.
  EXPECT_EQ("KS2D7H" + std::string(20, '.'), Hand());
  EXPECT_EQ(1, state.handCards[0].playable);
  EXPECT_EQ(1, state.handCards[1].playable);
  EXPECT_EQ(0, state.handCards[2].playable);
  const Point dimmed = HandCorner(1);
  EXPECT_EQ((Rect{dimmed.x + 4, dimmed.y + 20, dimmed.x + 21, dimmed.y + 40}), screen.regions[2]);
  EXPECT_EQ(kEmptyRegion, screen.regions[3]);
}

TEST_F(CardReaderTest, NoCornerLeavesTheHandUnknownAndTheRegionsAsLaidOut) {
  state.handCards[4] = CCard('A', 'S');
  state.handCards[4].tag3 = 1;
  // With nothing drawn, every slot becomes unknown but keeps its tags, and every region stays
  // kEmptyRegion.
  screen.ReadHand();
  EXPECT_EQ(std::string(26, '.'), Hand());
  EXPECT_EQ(1, state.handCards[4].tag3);
  for (int i = 0; i < kHandSize; ++i) EXPECT_EQ(kEmptyRegion, screen.regions[i]);
}

TEST_F(CardReaderTest, UnreadableRankStillGivesTheSuitAndTheClickRectangle) {
  DrawHand(
      "QH"
      "5C");
  const Point c = HandCorner(0);
  // Covers the rank area of the first card with face colour, leaving its suit glyph in place.
  screen.toolkit.snapshot.FillRect({c.x + 3, c.y + 1, c.x + 20, c.y + 19}, kFace);
  // Two pixels of ink are not enough to try reading.
  screen.toolkit.snapshot.FillRect({c.x + 8, c.y + 8, c.x + 9, c.y + 8}, Rgb(172, 15, 16));
  // The suit and click region are still read, but the unread rank makes the card not playable,
  // while the next card reads normally.
  screen.ReadHand();
  EXPECT_EQ('.', state.handCards[0].rank);
  EXPECT_EQ('H', state.handCards[0].suit);
  EXPECT_EQ(0, state.handCards[0].playable);
  EXPECT_EQ((Rect{c.x + 4, c.y + 20, c.x + 21, c.y + 40}), screen.regions[0]);
  EXPECT_TRUE(state.handCards[1].SameCard(CCard('5', 'C')));
}

TEST_F(CardReaderTest, InkThatReadsAsNothingGivesWayToTheNextInk) {
  DrawHand("8S");
  const Point c = HandCorner(0);
  // A red dot beside the black rank: red is tried first and reads no glyph.
  screen.toolkit.snapshot.FillRect({c.x + 17, c.y + 15, c.x + 18, c.y + 16}, Rgb(172, 15, 16));
  // ReadCardRank reads only the given rectangle around the corner and returns the rank as a
  // string.
  EXPECT_EQ("8", screen.ReadCardRank({c.x + 2, c.y, c.x + 20, c.y + 20}));
}

TEST_F(CardReaderTest, ATenReadsAsT) {
  DrawHand("TD");
  const Point c = HandCorner(0);
  // The ten's glyph comes back as the single letter used in card text, not as two digits.
  EXPECT_EQ("T", screen.ReadCardRank({c.x + 2, c.y, c.x + 20, c.y + 20}));
}

TEST_F(CardReaderTest, ReadsTheTrickBySeat) {
  DrawTrick(0, 'A', 'S');
  DrawTrick(1, 'T', 'H');
  DrawTrick(2, '3', 'D');
  DrawTrick(3, 'J', 'C');
  // All four seats are filled, so each card is read in seat order and marked seen.
  screen.ReadTrick();
  EXPECT_EQ("ASTH3DJC", Trick());
  for (const auto& card : state.trickCards) EXPECT_EQ(1, card.seen);
  EXPECT_EQ(0, screen.toolkit.tolerance);
}

// A lone trick card counts only at the right seat, and only while the own turn shows.
struct LoneCardCase {
  int seat;
  bool ownTurn;
  bool read;
};

class LoneTrickCard : public CardReaderTest, public ::testing::WithParamInterface<LoneCardCase> {};

TEST_P(LoneTrickCard, IsReadOnlyAtTheRightSeatOnTheOwnTurn) {
  const LoneCardCase c = GetParam();
  DrawTrick(c.seat, '9', 'C');
  if (c.ownTurn) LightOwnTurnBand();
  // Only seat 2 is read on its own, and only while the own-turn band is lit; the other seats stay
  // unknown in every case.
  screen.ReadTrick();
  EXPECT_EQ(c.read, state.trickCards[c.seat].SameCard(CCard('9', 'C')));
  EXPECT_EQ(c.read ? 1 : 0, state.trickCards[c.seat].seen);
  for (int seat = 0; seat < 4; ++seat) {
    if (seat != c.seat) {
      EXPECT_TRUE(state.trickCards[seat].IsUnknown());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, LoneTrickCard,
                         ::testing::Values(LoneCardCase{2, true, true},
                                           LoneCardCase{2, false, false},
                                           LoneCardCase{0, true, false},
                                           LoneCardCase{1, true, false},
                                           LoneCardCase{3, true, false}));

TEST_F(CardReaderTest, BlackMassUnderAnUnreadSuitMakesASpade) {
  // With the suit glyph and pip erased, 249 black pixels in the pip area leave the suit unknown,
  // while 250 make it a spade.
  for (int blackPixels : {249, 250}) {
    Locate(kX, kY, 3);
    DrawTrick(0, '4', 'H');
    DrawTrick(1, '7', 'S');
    EraseTrickSuit(1);
    const Point c = kTrickCorner[1];
    for (int i = 0; i < blackPixels; ++i) {
      // Rows are 37 pixels wide from the pip area's corner, so 250 pixels fill 6 rows and 28
      // pixels of a seventh.
      screen.toolkit.snapshot.SetPixel(c.x + 21 + i % 37, c.y + 35 + i / 37, kBlack);
    }
    screen.ReadTrick();
    EXPECT_EQ('7', state.trickCards[1].rank);
    EXPECT_EQ(blackPixels >= 250 ? 'S' : '.', state.trickCards[1].suit) << blackPixels;
  }
}

TEST_F(CardReaderTest, OneMissingSuitAmongFourRanksIsTheSpade) {
  DrawTrick(0, '4', 'H');
  DrawTrick(1, 'K', 'H');
  DrawTrick(2, '5', 'S');
  DrawTrick(3, '2', 'H');
  EraseTrickSuit(2);
  // With three suits read and one erased among four read ranks, the missing suit is taken as a
  // spade.
  screen.ReadTrick();
  EXPECT_EQ("4HKH5S2H", Trick());

  Locate(kX, kY, 3);
  DrawTrick(0, '4', 'H');
  DrawTrick(1, 'K', 'H');
  DrawTrick(2, '5', 'S');
  DrawTrick(3, '2', 'S');
  EraseTrickSuit(2);
  EraseTrickSuit(3);
  // With two suits erased, neither is inferred, and both stay '.'.
  screen.ReadTrick();
  EXPECT_EQ("4HKH5.2.", Trick());
}

TEST_F(CardReaderTest, TrickCardsCarryTheDeckTags) {
  state.deckCards[13 + 1].tag2 = 1;  // king of spades
  state.trickCards[0].tag1 = 1;      // left from an earlier card, overwritten by the copy
  DrawTrick(0, 'K', 'S');
  DrawTrick(1, 'Q', 'S');
  // The deck entry's tags are copied onto the trick card and replace its old ones, so KS gains
  // tag2 and loses tag1, while QS, which carries no tags, gets none.
  screen.ReadTrick();
  EXPECT_EQ(1, state.trickCards[0].tag2);
  EXPECT_EQ(0, state.trickCards[0].tag1);
  EXPECT_EQ(0, state.trickCards[1].tag2);
}

}  // namespace
