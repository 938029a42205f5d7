/*
 * Calls Engine's suit, rank, trick, hand and deck queries directly on states set up through the
 * fixture. Most checks are table-driven. Each case refills the hand or trick and then compares one
 * query's answer. The cases pin down tie rules, inclusive limits and how half-read cards are
 * counted.
 */
#include <gtest/gtest.h>

#include "tests/unit/model/engine_fixture.h"

namespace {

struct SuitCase {
  const char* hand;
  // The cases pass '.' where no suit is to be excluded.
  char excluded;
  // '.' when no suit qualifies, as for an empty hand or a hand holding only the excluded suit.
  char expected;
};

class SuitQueryTest : public EngineTest {};

// In the third row clubs and hearts hold three cards, diamonds two and spades one, so spades are
// shortest. Among equal lengths hearts win a tie ("2C 2H" gives H), and otherwise the earlier suit
// stays ("2D 2S" gives D).
TEST_F(SuitQueryTest, ShortestSuitBreaksTiesOnlyForHearts) {
  const SuitCase cases[] = {
      {"2C 3C 2D 3D 2H 3H 2S 3S", '.', 'H'},
      {"2C 3C 2D 3D 2H 3H 2S 3S", 'S', 'H'},
      {"2C 3C 4C 2D 3D 2H 3H 4H 2S", '.', 'S'},
      {"2C 2D 3D", '.', 'C'},
      {"2C 2D", '.', 'C'},
      {"2D 2S", '.', 'D'},
      {"2C 2H", '.', 'H'},
      {"AS KS", 'S', '.'},
      {"", '.', '.'},
  };
  for (const auto& c : cases) {
    // SetHand rewrites every slot, so cards from the previous row do not linger.
    SetHand(c.hand);
    EXPECT_EQ(engine.ShortestSuit(c.excluded), c.expected) << c.hand << " excluding " << c.excluded;
  }
}

TEST_F(SuitQueryTest, LongestSuitPrefersTheWeakerSuitOnEqualLength) {
  const SuitCase cases[] = {
      {"6C 7C 9C TC 3H 5H 7H 9H", '.', 'H'},  // clubs average 8, hearts 6
      {"2C 4C 8C TC 6H 7H 9H TH", '.', 'C'},  // clubs average 6, hearts 8
      {"2C 3D 4D", '.', 'D'},
      {"AS KS QS 2C", 'S', 'C'},
      {"AS KS QS 2C", '.', 'S'},
      {"", '.', '.'},
  };
  for (const auto& c : cases) {
    SetHand(c.hand);
    EXPECT_EQ(engine.LongestSuit(c.excluded), c.expected) << c.hand << " excluding " << c.excluded;
  }
}

// Ace counts 14 (see the sum of 27 below). Clubs average (14+2)/2 = 8 and hearts less, so
// diamonds' lone king wins. With "KC KD" the means are equal, and clubs, reached first, stay.
TEST_F(SuitQueryTest, SuitWithBestAverageNeedsAStrictlyHigherMean) {
  const SuitCase cases[] = {
      {"2C AC KD QH 2H", '.', 'D'}, {"AS 2C", 'S', 'C'}, {"AS 2C", '.', 'S'},
      {"KC KD", '.', 'C'},          {"", '.', '.'},
  };
  for (const auto& c : cases) {
    SetHand(c.hand);
    EXPECT_EQ(engine.SuitWithBestAverage(c.excluded), c.expected) << c.hand;
  }
}

// The limit is inclusive: highest at or below 'T' finds 9, lowest at or above 'K' finds the ace. A
// limit past every spade ('3' for highest, '2' for lowest in diamonds) gives '.'. The ".S" card is
// never returned.
TEST_F(SuitQueryTest, RankLimitsAreInclusiveAndUnreadRanksNeverCount) {
  SetHand("AS 9S 4S QH .S");
  const HandTable& hand = state.handCards;
  struct LimitCase {
    bool highest;
    char suit;
    char limit;
    char expected;
  };
  const LimitCase cases[] = {
      {true, 'S', 'A', 'A'},  {true, 'S', 'T', '9'},  {true, 'S', '9', '9'},
      {true, 'S', '3', '.'},  {true, 'H', 'A', 'Q'},  {true, 'C', 'A', '.'},
      {false, 'S', '2', '4'}, {false, 'S', '5', '9'}, {false, 'S', '9', '9'},
      {false, 'S', 'K', 'A'}, {false, 'D', '2', '.'}, {false, '.', '2', '.'},
  };
  for (const auto& c : cases) {
    const char answer = c.highest ? Engine::HighestInSuit(hand, c.suit, c.limit)
                                  : Engine::LowestInSuit(hand, c.suit, c.limit);
    EXPECT_EQ(answer, c.expected) << (c.highest ? "highest " : "lowest ") << c.suit << c.limit;
  }
  EXPECT_EQ(Engine::CountSuit13(hand, 'S'), 4);  // the unread rank still counts as a spade
  // 14 + 9 + 4: the unread rank adds nothing to the sum.
  EXPECT_EQ(Engine::SuitValueSum(hand, 'S'), 27);
  EXPECT_EQ(engine.AverageRank('S'), 9.0);  // only the three known spades
  EXPECT_EQ(engine.HonorBalance('S'), -2);  // ace +1, nine, four and the unread rank -1 each
}

// The scan starts from the first heart in slot order and only moves to higher cards still under
// the limit. So "5H KH 9H AH" ends on 9H, while "KH 5H 9H" keeps KH. With no card of the suit the
// slot is out of range and prints "none".
TEST_F(SuitQueryTest, HighestBelowSeedsItsScanWithTheFirstCardOfTheSuit) {
  struct BelowCase {
    const char* hand;
    char limit;
    char suit;
    const char* expected;
  };
  const BelowCase cases[] = {
      {"5H KH 9H AH", 'Q', 'H', "9H"}, {"5H KH AH", 'Q', 'H', "5H"},
      {"KH 5H 9H", 'Q', 'H', "KH"},  // the first heart is above the limit and stays the answer
      {"5H 9H", '.', 'H', "5H"},       {"2S", 'Q', 'H', "none"},
      {"2S", 'Q', '.', "none"},
  };
  for (const auto& c : cases) {
    SetHand(c.hand);
    EXPECT_EQ(HandSlotText(engine.HighestBelow(c.limit, c.suit)), c.expected) << c.hand;
  }
}

TEST_F(SuitQueryTest, TrickQueriesFindTheWinningSeat) {
  SetTrick("TH QH 2S AH");
  // Each call looks only at the named suit, so 'H' finds the ace at seat 3 and ignores the 2S at
  // seat 2.
  EXPECT_EQ(engine.WinnerSeat('H'), 3);
  EXPECT_EQ(engine.WinnerSeat('S'), 2);
  EXPECT_EQ(engine.WinnerSeat('D'), 0);  // nobody: seat 0 by default
  EXPECT_EQ(engine.HighestInTrick('H'), 'A');
  EXPECT_EQ(engine.HighestInTrick('C'), '.');
  EXPECT_TRUE(engine.TrickHasCard(ParseCard("2S")));
  EXPECT_FALSE(engine.TrickHasCard(ParseCard("2D")));

  SetTrick("-- Q. -- --");
  EXPECT_EQ(Engine::CountKnown(state.trickCards), 1);  // half-read cards are on the table
  EXPECT_FALSE(engine.TrickHasCard(CCard()));          // an empty slot is not a card
}

TEST_F(SuitQueryTest, HandQueriesIgnoreUnreadCharacters) {
  // The two half-read cards are left unplayable by SetHand, and slot 3 is dimmed here. That leaves
  // AS as the only playable card, while HandCount sees AS and 5D.
  SetHand("AS Q. .H 5D");
  state.handCards[3].playable = 0;
  EXPECT_EQ(engine.HandCount(), 2);
  EXPECT_EQ(engine.PlayableCount(), 1);
  EXPECT_EQ(engine.FindInHand('5', 'D'), 3);
  // An unread character matches nothing, even where the other one fits.
  EXPECT_EQ(engine.FindInHand('.', 'H'), kNoSlot);
  EXPECT_FALSE(engine.HandHasCard('Q', '.'));
  EXPECT_EQ(Engine::CountPlayableInSuit(state.handCards, 'D'), 0);
  EXPECT_EQ(Engine::CountPlayableInSuit(state.handCards, 'S'), 1);
}

// Three spades and every club are removed, so ten spades remain between 3 and Q, and clubs give
// '.' for both limits.
TEST_F(SuitQueryTest, DeckQueriesSeeOnlyCardsStillInTheTable) {
  RemoveFromDeck("AS KS 2S");
  RemoveFromDeck("AC KC QC JC TC 9C 8C 7C 6C 5C 4C 3C 2C");
  EXPECT_EQ(Engine::HighestIn52(state.deckCards, 'S'), 'Q');
  EXPECT_EQ(Engine::LowestIn52(state.deckCards, 'S'), '3');
  EXPECT_EQ(Engine::HighestIn52(state.deckCards, 'C'), '.');
  EXPECT_EQ(Engine::LowestIn52(state.deckCards, 'C'), '.');
  EXPECT_EQ(Engine::CountSuit52(state.deckCards, 'S'), 10);
  EXPECT_EQ(Engine::CountSuit52(state.deckCards, '.'), 0);
}

}  // namespace
