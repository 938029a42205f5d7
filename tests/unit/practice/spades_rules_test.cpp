/*
 * Checks the free rule functions of the spades engine against hand-built cards: the seeded deal,
 * legal plays, trick winners, hand scoring, the end-of-game test with default and shorter goals,
 * and the lowest user bid. C and H turn two-letter text such as "KS" into Card values, so each
 * case reads as a short card list. Most tests are tables whose rows carry the inputs and the
 * expected result, checked in one loop that streams the case into the failure message.
 */
#include "practice/spades_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace practice {
namespace {

// Rank becomes its position in kRanks plus 2, so 'T' gives 8 + 2 = 10 and 'A' gives 14, and suit
// becomes 0 to 3 in S, H, D, C order; callers must pass only characters found in these strings.
Card C(const char* text) {
  static const std::string kRanks = "23456789TJQKA";
  static const std::string kSuits = "SHDC";
  return Card{static_cast<int>(kRanks.find(text[0])) + 2, static_cast<int>(kSuits.find(text[1]))};
}

Hand H(std::initializer_list<const char*> cards) {
  Hand hand;
  for (const char* c : cards) hand.push_back(C(c));
  return hand;
}

TEST(SpadesRules, DealGivesEveryCardOnceAndDependsOnlyOnTheSeed) {
  // The same seed must deal equal hands and a different seed a different deal; the set then
  // confirms four 13-card hands hold 52 distinct cards.
  SeededRandom a(7), b(7), c(8);
  const auto dealA = Deal(a);
  EXPECT_EQ(dealA, Deal(b));
  EXPECT_NE(dealA, Deal(c));
  std::set<std::pair<int, int>> seen;
  for (const Hand& hand : dealA) {
    EXPECT_EQ(hand.size(), 13u);
    for (Card card : hand) seen.insert({card.rank, card.suit});
  }
  EXPECT_EQ(seen.size(), 52u);
}

TEST(SpadesRules, LegalPlays) {
  struct Case {
    Hand hand;
    Hand trick;
    bool broken;
    const char* card;
    bool legal;
  };
  // Each row gives the hand, the cards already in the trick (empty means the player leads),
  // whether spades are broken, the card tried and whether it is legal.
  const Case cases[] = {
      {H({"2H", "KS"}), {}, false, "KS", false},         // spades not broken
      {H({"2H", "KS"}), {}, true, "KS", true},           // broken
      {H({"KS", "3S"}), {}, false, "KS", true},          // only spades in hand
      {H({"2H", "KS"}), H({"5H"}), false, "KS", false},  // must follow hearts
      {H({"2D", "KS"}), H({"5H"}), false, "KS", true},   // void in hearts: trump
      {H({"2D", "KS"}), H({"5H"}), false, "2D", true},   // or discard
      {H({"2D"}), {}, false, "3D", false},               // not in the hand
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsLegalPlay(c.hand, C(c.card), c.trick, c.broken), c.legal) << c.card;
  }
}

TEST(SpadesRules, HighestSpadeElseHighestOfTheLedSuitWins) {
  // With no spade the highest card of the led suit wins: KH at 1, while AD is off-suit. Any spade
  // beats the led suit, and the highest spade wins (3S at 3). A led spade beats aces of the other
  // suits.
  EXPECT_EQ(WinningIndex(H({"5H", "KH", "AD", "2H"})), 1);
  EXPECT_EQ(WinningIndex(H({"5H", "KH", "2S", "3S"})), 3);
  EXPECT_EQ(WinningIndex(H({"5S", "AH", "AD", "AC"})), 0);
}

TEST(SpadesRules, ScoringContractsNilsAndBags) {
  struct Case {
    std::array<int, 4> bids;  // by seat; -2 blind nil
    std::array<int, 4> tricks;
    SideScore before0, before1;
    SideScore after0, after1;
  };
  // Sides are seats 0 and 2 against seats 1 and 3, and SideScore reads {points, bags}. In the last
  // row side 0 bids 6 and takes 7, giving 100 + 60 + 1 = 161 with 10 bags; ten bags cost 100,
  // which leaves 61 and 0 bags.
  const Case cases[] = {
      // Side 1 bids 3 + 4 and takes 8: 70 + 1 bag. Side 0 bids 2 + 3 and takes 5: 50.
      {{2, 3, 3, 4}, {2, 4, 3, 4}, {}, {}, {50, 0}, {71, 1}},
      // Side 0 misses 6 with 4 tricks.
      {{3, 4, 3, 5}, {2, 4, 2, 5}, {}, {}, {-60, 0}, {90, 0}},
      // Seat 3 nil made, partner makes 4: 100 + 40; nil broken: -100, tricks are bags.
      {{4, 4, 5, 0}, {4, 5, 4, 0}, {}, {}, {-90, 0}, {141, 1}},
      {{4, 4, 5, 0}, {4, 4, 3, 2}, {}, {}, {-90, 0}, {-58, 2}},
      // Blind nil made: 200.
      {{4, 4, 5, -2}, {4, 4, 5, 0}, {}, {}, {90, 0}, {240, 0}},
      // The tenth bag costs 100 and leaves the remainder.
      {{3, 3, 3, 3}, {5, 3, 2, 3}, {100, 9}, {}, {61, 0}, {60, 0}},
  };
  for (const Case& c : cases) {
    std::array<Bid, 4> bids;
    for (int s = 0; s < 4; ++s) {
      // -2 becomes a blind nil Bid{0, true}; every other value, plain nil included, becomes an
      // ordinary bid.
      bids[s] = c.bids[s] == -2 ? Bid{0, true} : Bid{c.bids[s], false};
    }
    std::array<SideScore, 2> scores = {c.before0, c.before1};
    // ScoreHand adds the hand onto the scores it is given, which is why the last row starts from
    // {100, 9}.
    ScoreHand(bids, c.tricks, scores);
    EXPECT_EQ(scores[0], c.after0);
    EXPECT_EQ(scores[1], c.after1);
  }
}

TEST(SpadesRules, GameEndsAt500OrMinus200AndTiesPlayOn) {
  // No winner while both sides are between -200 and 500. Past 500 the higher side wins (530 over
  // 510), at or below -200 the side with the higher score wins, and equal scores past the goal
  // play on.
  EXPECT_EQ(GameWinner({SideScore{499, 0}, SideScore{-199, 0}}), -1);
  EXPECT_EQ(GameWinner({SideScore{500, 0}, SideScore{20, 0}}), 0);
  EXPECT_EQ(GameWinner({SideScore{510, 0}, SideScore{530, 0}}), 1);
  EXPECT_EQ(GameWinner({SideScore{-200, 0}, SideScore{-300, 0}}), 0);
  EXPECT_EQ(GameWinner({SideScore{520, 0}, SideScore{520, 0}}), -1);
}

TEST(SpadesRules, AShorterGoalKeepsTheRuleShape) {
  const struct {
    int goal;
    SideScore side0, side1;
    int winner;
  } cases[] = {
      {100, {99, 0}, {-39, 0}, -1},  {100, {100, 0}, {60, 0}, 0}, {100, {-40, 0}, {30, 0}, 1},
      {100, {120, 0}, {120, 0}, -1}, {150, {-59, 0}, {0, 0}, -1}, {150, {-60, 0}, {0, 0}, 1},
      {500, {-200, 0}, {0, 0}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GameWinner({c.side0, c.side1}, c.goal), c.winner)
        << c.goal << ": " << c.side0.points << " " << c.side1.points;
  }
  EXPECT_EQ(LosingScore(kDefaultGoal), -200);
}

TEST(SpadesRules, LowestBidKeepsTheSideAtFour) {
  // The lowest user bid brings the side's total to at least four, never below 1: a default Bid
  // gives 1, a partner's 2 gives 2, a 5 gives 1, and nil or blind nil gives 4. NilOffered is false
  // after a partner's blind nil and true after a bid of 3.
  EXPECT_EQ(LowestBid(Bid{}), 1);
  EXPECT_EQ(LowestBid(Bid{2, false}), 2);
  EXPECT_EQ(LowestBid(Bid{5, false}), 1);
  EXPECT_EQ(LowestBid(Bid{0, false}), 4);
  EXPECT_EQ(LowestBid(Bid{0, true}), 4);
  EXPECT_FALSE(NilOffered(Bid{0, true}));
  EXPECT_TRUE(NilOffered(Bid{3, false}));
}

}  // namespace
}  // namespace practice
