/*
 * Exercises GameScreen's record of the deal through the fixture's state, settings and flags. The
 * record covers the 52-entry deck with three tags per card, the removal of hand and trick cards,
 * the clearing of half-read cards, clicks on the deck grid, the reset box and the detection of a
 * two-card exchange. As the construction test shows, a deck index is suit * 13 plus the place
 * counted down from the ace, with suits in H, S, D, C order. Exchange tests call DetectNewHand
 * before TrackHandExchange, and the received marks show only on the reading after the change.
 */
#include <gtest/gtest.h>

#include "reading_fixture.h"

namespace {

// Main-window client point of deck cell (column, row).
Point Cell(int column, int row) {
  // Cells are 11 pixels wide and 26 high, starting at (8, 17), with one row per suit and one
  // column per place from the ace; Cell(4, 2) gives (52, 69), the ten of diamonds.
  return {11 * column + 8, 26 * row + 17};
}

// Lets one EXPECT_EQ compare all three tags of a card and print them on failure.
struct Tags {
  int tag1, tag2, tag3;
  friend bool operator==(const Tags&, const Tags&) = default;
};
Tags TagsOf(const CCard& card) {
  return {card.tag1, card.tag2, card.tag3};
}

// Slots are filled in list order from two-letter text; slots past the list keep CCard's default
// value.
std::array<CCard, kHandSize> Hand(std::initializer_list<const char*> cards) {
  std::array<CCard, kHandSize> hand;
  int i = 0;
  for (const char* card : cards) hand[i++] = CCard(card[0], card[1]);
  return hand;
}

// The last two slots hold TC and JC, which the exchange tests replace to give those two clubs
// away.
const auto kFullHand =
    Hand({"AS", "KS", "QS", "2H", "3H", "4H", "5D", "6D", "7D", "8C", "9C", "TC", "JC"});

class CardBookkeepingTest : public ::testing::Test, public ReadingFixture {};

TEST_F(CardBookkeepingTest, ConstructionLaysOutTheDeckAndResetsVoids) {
  const auto& deck = state.deckCards;
  EXPECT_TRUE(deck[0].SameCard(CCard('A', 'H')));
  EXPECT_TRUE(deck[12].SameCard(CCard('2', 'H')));
  EXPECT_TRUE(deck[13].SameCard(CCard('A', 'S')));
  EXPECT_TRUE(deck[51].SameCard(CCard('2', 'C')));
  for (const auto& seat : state.voidSuits)
    EXPECT_EQ((std::array<char, 4>{'.', '.', '.', '.'}), seat);
}

// InitDeck restores a cleared card's identity without losing its tag3, and it resets playable on
// every entry it rebuilds.
TEST_F(CardBookkeepingTest, RebuildingTheDeckKeepsTagsAndClearsPlayable) {
  state.deckCards[5].Clear();
  state.deckCards[5].tag3 = 1;
  state.deckCards[6].playable = 1;
  screen.InitDeck();
  EXPECT_TRUE(state.deckCards[5].SameCard(CCard('9', 'H')));
  EXPECT_EQ(1, state.deckCards[5].tag3);
  EXPECT_EQ(0, state.deckCards[6].playable);
}

TEST_F(CardBookkeepingTest, TrickCardsLeaveTheDeckWithTheirTags) {
  state.deckCards[13].tag1 = 1;  // ace of spades
  state.trickCards[0] = CCard('A', 'S');
  // The ace of spades leaves the deck, so its entry becomes unknown, but its tag1 survives.
  screen.RemoveTrickCardsFromDeck();
  EXPECT_TRUE(state.deckCards[13].IsUnknown());
  EXPECT_EQ(1, state.deckCards[13].tag1);
  // The three unknown trick slots match the now unknown entry; clearing it again is harmless.
  screen.RemoveTrickCardsFromDeck();
  int known = 0;
  for (const auto& card : state.deckCards) known += card.IsKnown() ? 1 : 0;
  EXPECT_EQ(51, known);
}

TEST_F(CardBookkeepingTest, HandCardsLeaveTheDeck) {
  state.handCards = kFullHand;
  // Removing all 13 hand cards leaves 52 - 13 = 39 known entries, the ace of spades among the
  // unknown ones.
  screen.RemoveHandCardsFromDeck();
  int known = 0;
  for (const auto& card : state.deckCards) known += card.IsKnown() ? 1 : 0;
  EXPECT_EQ(39, known);
  EXPECT_TRUE(state.deckCards[13].IsUnknown());
}

TEST_F(CardBookkeepingTest, HalfReadCardsAreCleared) {
  state.handCards[0] = CCard('7', '.');
  state.handCards[1] = CCard('7', 'H');
  state.trickCards[2] = CCard('.', 'S');
  state.trickCards[2].seen = 1;
  // A card with only its rank or only its suit read becomes fully unknown and loses its seen mark;
  // complete cards stay as they are.
  screen.ClearUnreadCards();
  EXPECT_TRUE(state.handCards[0].IsUnknown());
  EXPECT_TRUE(state.handCards[1].IsKnown());
  EXPECT_TRUE(state.trickCards[2].IsUnknown());
  EXPECT_EQ(0, state.trickCards[2].seen);
}

TEST_F(CardBookkeepingTest, LeftClicksStepTheTagAndARightClickClearsIt) {
  settings.Collapse = false;
  // With Collapse off, each left click moves one step from tag1 to tag2 to tag3 to none and back
  // to tag1; a right click anywhere in the cell, even its far corner at +10, +25, clears all
  // three.
  const Point p = Cell(4, 2);  // ten of diamonds
  const CCard& card = state.deckCards[30];
  const Tags steps[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}};
  for (const Tags& expected : steps) {
    screen.ToggleDeckCard(p.x, p.y, true);
    EXPECT_EQ(expected, TagsOf(card));
  }
  screen.ToggleDeckCard(p.x, p.y, true);
  screen.ToggleDeckCard(p.x + 10, p.y + 25, false);  // the cell's far corner
  EXPECT_EQ((Tags{0, 0, 0}), TagsOf(card));
}

TEST_F(CardBookkeepingTest, ClicksBetweenOrOutsideCellsChangeNothing) {
  settings.Collapse = false;
  // These points lie one pixel left of and above the first cell, at column 13 past the last
  // column, and at row 4 below the clubs row.
  for (Point p : {Point{7, 17}, Point{8, 16}, Point{8 + 11 * 13, 17}, Point{8, 17 + 26 * 4}}) {
    screen.ToggleDeckCard(p.x, p.y, true);
  }
  for (const auto& card : state.deckCards) EXPECT_EQ((Tags{0, 0, 0}), TagsOf(card));
}

// With Collapse on, played cards drop out and each suit's remaining cards pack to the left. (8,
// 43) is column 0 of the spades row, which holds the queen, index 15, once the ace and king are
// cleared.
TEST_F(CardBookkeepingTest, CollapsedDeckPacksEachSuitToTheLeft) {
  settings.Collapse = true;
  state.deckCards[13].Clear();  // ace of spades played
  state.deckCards[14].Clear();  // king of spades played
  screen.ToggleDeckCard(8, 43, true);
  EXPECT_EQ(1, state.deckCards[15].tag1);  // the queen
  // The row holds 11 cards: the 12th and 13th cells are empty.
  screen.ToggleDeckCard(Cell(11, 1).x, Cell(11, 1).y, true);
  screen.ToggleDeckCard(Cell(12, 1).x, Cell(12, 1).y, true);
  for (int i = 16; i < 26; ++i) EXPECT_EQ(0, state.deckCards[i].tag1) << i;
  screen.ToggleDeckCard(Cell(10, 1).x, Cell(10, 1).y, true);
  EXPECT_EQ(1, state.deckCards[25].tag1);  // the two, last of the row
}

TEST_F(CardBookkeepingTest, CollapsedViewIgnoresDeckClicksButNotReset) {
  // With sharedViewMode 2, deck clicks change nothing, yet a click in the reset box still clears
  // the tags.
  flags.sharedViewMode = 2;
  state.deckCards[0].tag2 = 1;
  screen.ToggleDeckCard(Cell(0, 0).x, Cell(0, 0).y, false);
  EXPECT_EQ(1, state.deckCards[0].tag2);
  screen.ResetOnDialogClick(164, 174);
  EXPECT_EQ(0, state.deckCards[0].tag2);
}

TEST_F(CardBookkeepingTest, ResetBoxRebuildsTheDealRecord) {
  state.deckCards[3].Clear();
  state.deckCards[3].tag1 = 1;
  state.voidSuits[1][2] = 'D';
  state.lastTrick[0] = CCard('A', 'S');
  state.lastTrickShown[1] = CCard('K', 'S');
  state.playedCards[3][11] = CCard('2', 'C');
  state.tricksWon = {1, 2, 3, 4};
  state.handCards[4].received = 1;
  state.exchangeCards[0] = CCard('5', 'H');

  screen.ResetOnDialogClick(219, 150);  // just outside
  EXPECT_EQ('D', state.voidSuits[1][2]);

  // A click inside the box resets every part of the record set above. The deck entry is restored
  // and untagged, voids go back to '.', and the last tricks, played cards, trick counts, received
  // marks and exchange cards are cleared.
  screen.ResetOnDialogClick(218, 135);
  EXPECT_TRUE(state.deckCards[3].IsKnown());
  EXPECT_EQ(0, state.deckCards[3].tag1);
  EXPECT_EQ('.', state.voidSuits[1][2]);
  EXPECT_TRUE(state.lastTrick[0].IsUnknown());
  EXPECT_TRUE(state.lastTrickShown[1].IsUnknown());
  EXPECT_TRUE(state.playedCards[3][11].IsUnknown());
  EXPECT_EQ((std::array<int, 4>{0, 0, 0, 0}), state.tricksWon);
  EXPECT_EQ(0, state.handCards[4].received);
  EXPECT_TRUE(state.exchangeCards[0].IsUnknown());
}

// The hand before and after the exchange differs in `changed` cards.
struct ExchangeCase {
  int changed;
  bool recorded;
};

class ExchangeTest : public CardBookkeepingTest,
                     public ::testing::WithParamInterface<ExchangeCase> {};

// One or three changed cards are ignored; only exactly two changed cards are recorded as an
// exchange.
TEST_P(ExchangeTest, OnlyTwoChangedCardsMakeAnExchange) {
  const ExchangeCase c = GetParam();
  state.handCards = kFullHand;
  screen.DetectNewHand();
  screen.TrackHandExchange();  // the first full hand is never an exchange
  EXPECT_TRUE(state.exchangeCards[0].IsUnknown());

  const CCard incoming[] = {CCard('A', 'H'), CCard('K', 'D'), CCard('Q', 'C')};
  // Slots are replaced from 12 downward, so two changes put AH in slot 12 and KD in slot 11,
  // giving away JC and TC.
  for (int i = 0; i < c.changed; ++i) state.handCards[12 - i] = incoming[i];
  screen.DetectNewHand();
  screen.TrackHandExchange();

  // Clubs are suit 3, and the jack and ten are places 3 and 4 from the ace: 42 and 43.
  const int jackOfClubs = 3 * 13 + 3;
  const int tenOfClubs = 3 * 13 + 4;
  // The marks go on from the next reading, which puts them back each time.
  screen.TrackHandExchange();
  if (c.recorded) {
    // In the order of the hand's slots.
    EXPECT_TRUE(state.exchangeCards[0].SameCard(incoming[1]));
    EXPECT_TRUE(state.exchangeCards[1].SameCard(incoming[0]));
    EXPECT_EQ(1, state.handCards[12].received);
    EXPECT_EQ(1, state.handCards[11].received);
    EXPECT_EQ(0, state.handCards[10].received);
    // The cards given away get tag2 in the deck record.
    EXPECT_EQ(1, state.deckCards[jackOfClubs].tag2);
    EXPECT_EQ(1, state.deckCards[tenOfClubs].tag2);
  } else {
    EXPECT_TRUE(state.exchangeCards[0].IsUnknown());
    EXPECT_TRUE(state.exchangeCards[1].IsUnknown());
    EXPECT_EQ(0, state.deckCards[jackOfClubs].tag2);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, ExchangeTest,
                         ::testing::Values(ExchangeCase{1, false}, ExchangeCase{2, true},
                                           ExchangeCase{3, false}));

TEST_F(CardBookkeepingTest, ReceivedMarksReturnOnEveryReadingUntilTheNextHand) {
  state.handCards = kFullHand;
  screen.TrackHandExchange();
  state.handCards[12] = CCard('A', 'H');
  state.handCards[11] = CCard('K', 'D');
  screen.TrackHandExchange();

  // A later reading: the hand is read afresh (flags cleared) and shorter after a play.
  state.handCards = kFullHand;
  state.handCards[12] = CCard('A', 'H');
  state.handCards[11] = CCard('K', 'D');
  state.handCards[0] = CCard();
  screen.DetectNewHand();
  screen.TrackHandExchange();
  EXPECT_EQ(1, state.handCards[12].received);
  EXPECT_TRUE(screen.shortHandSeen);

  // The next full hand is a new deal: the record goes.
  state.handCards =
      Hand({"2S", "3S", "4S", "6H", "7H", "8H", "9D", "TD", "JD", "2C", "3C", "4C", "5C"});
  screen.DetectNewHand();
  screen.TrackHandExchange();
  EXPECT_TRUE(state.exchangeCards[0].IsUnknown());
  EXPECT_FALSE(screen.shortHandSeen);
  for (const auto& card : state.handCards) EXPECT_EQ(0, card.received);
}

TEST_F(CardBookkeepingTest, GivenAwayCardWithATagGetsTag2AndLeftClicksNoLongerStepIt) {
  settings.Collapse = false;
  const int jackOfClubs = 3 * 13 + 3;
  // The jack of clubs already carries tag1 when it is given away, so it ends with both tag1 and
  // tag2.
  state.deckCards[jackOfClubs].tag1 = 1;
  state.handCards = kFullHand;
  screen.TrackHandExchange();
  state.handCards[12] = CCard('A', 'H');
  state.handCards[11] = CCard('K', 'D');
  screen.TrackHandExchange();
  EXPECT_EQ((Tags{1, 1, 0}), TagsOf(state.deckCards[jackOfClubs]));

  const Point p = Cell(3, 3);
  // A left click leaves the tags of such a card as they are, while a right click still clears all
  // three.
  screen.ToggleDeckCard(p.x, p.y, true);
  EXPECT_EQ((Tags{1, 1, 0}), TagsOf(state.deckCards[jackOfClubs]));
  screen.ToggleDeckCard(p.x, p.y, false);
  EXPECT_EQ((Tags{0, 0, 0}), TagsOf(state.deckCards[jackOfClubs]));
}

TEST_F(CardBookkeepingTest, AHandWithoutKnownCardsLeavesTheNewHandStateAlone) {
  // A hand with no known card leaves shortHandSeen as it was; one known card among unknown slots
  // counts as a short hand.
  screen.shortHandSeen = false;
  screen.DetectNewHand();
  EXPECT_FALSE(screen.shortHandSeen);
  state.handCards[0] = CCard('2', 'C');
  screen.DetectNewHand();
  EXPECT_TRUE(screen.shortHandSeen);
}

}  // namespace
