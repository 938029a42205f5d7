/*
 * Tests CCard state and rank mapping, and the fixed order in which GameState::RebuildDeck lays out
 * the 52 cards.
 */
#include "model/card.h"

#include <gtest/gtest.h>

#include "model/game_state.h"

TEST(CardTest, NewCardIsUnknownWithRankValueZero) {
  CCard card;
  EXPECT_TRUE(card.IsUnknown());
  EXPECT_FALSE(card.IsKnown());
  EXPECT_EQ(card.RankValue(), 0);
}

TEST(CardTest, ClearKeepsColourTagsAndDropsOtherFlags) {
  CCard card('Q', 'H');
  card.tag2 = card.tag1 = card.tag3 = 1;
  card.playable = card.seen = card.highlight = card.received = 1;
  card.Clear();
  EXPECT_TRUE(card.IsUnknown());
  EXPECT_EQ(card.tag1 + card.tag2 + card.tag3, 3);
  EXPECT_EQ(card.playable + card.seen + card.highlight + card.received, 0);
}

TEST(CardTest, SameCardComparesRankAndSuitOnly) {
  // With a known rank and the '.' suit, the card counts as neither known nor unknown.
  CCard halfRead('Q', '.');
  EXPECT_TRUE(CCard().SameCard(CCard()));
  EXPECT_FALSE(CCard().SameCard(halfRead));
  EXPECT_TRUE(CCard().DiffersFrom(halfRead));
  EXPECT_FALSE(halfRead.IsKnown());
  EXPECT_FALSE(halfRead.IsUnknown());
  CCard flagged('Q', '.');
  flagged.playable = 1;
  EXPECT_TRUE(flagged.SameCard(halfRead));
}

TEST(CardTest, RankMappingsAreInversesOnTwoToAce) {
  for (int v = 2; v <= 14; ++v) EXPECT_EQ(CCard::RankValueOf(CCard::RankChar(v)), v);
  // Only the listed characters map to values, so a lower-case 't' and a digit both give 0.
  for (char c : {'t', '1', '.', 'X', '0'}) EXPECT_EQ(CCard::RankValueOf(c), 0) << c;
  for (int v : {0, 1, 15, -3}) EXPECT_EQ(CCard::RankChar(v), '.') << v;
}

TEST(GameStateTest, DeckIsLaidOutHeartsSpadesDiamondsClubsAceDown) {
  GameState state;
  state.RebuildDeck();
  struct Slot {
    int index;
    char rank;
    char suit;
  };
  // Each suit fills a block of 13 indices that runs from ace down to two. For example, diamonds
  // start at 26, so index 38 = 26 + 12 holds the two.
  for (Slot s : {Slot{0, 'A', 'H'}, Slot{12, '2', 'H'}, Slot{13, 'A', 'S'}, Slot{38, '2', 'D'},
                 Slot{51, '2', 'C'}}) {
    EXPECT_EQ(state.deckCards[s.index].rank, s.rank) << s.index;
    EXPECT_EQ(state.deckCards[s.index].suit, s.suit) << s.index;
  }
}
