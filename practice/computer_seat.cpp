/*
 * Chooses bids, pass-back cards and plays for the computer seats from a fixed cost order: side
 * suits before spades, lower ranks before higher. Bids are sure tricks clamped to the allowed
 * range. Plays try each legal card appended to the trick and ask WinningIndex whether it would
 * win, to stay under the winner or to win as cheaply as possible. Nothing is random, so the same
 * inputs give the same choice.
 */
#include "practice/computer_seat.h"

#include <algorithm>

namespace practice {
namespace {

int CountSuit(const Hand& hand, int suit) {
  return static_cast<int>(
      std::count_if(hand.begin(), hand.end(), [suit](Card c) { return c.suit == suit; }));
}

bool Holds(const Hand& hand, int rank, int suit) {
  return std::find(hand.begin(), hand.end(), Card{rank, suit}) != hand.end();
}

// Lower is cheaper to give away: side suits before spades, then by rank.
int Cost(Card c) {
  // A rank-7 side card costs 7 and a rank-2 spade costs 102, so any side card goes before any
  // spade.
  return (c.suit == kSpades ? 100 : 0) + c.rank;
}

// choices must not be empty; among equal costs the first one listed is chosen.
int Cheapest(const Hand& hand, const std::vector<int>& choices) {
  return *std::min_element(choices.begin(), choices.end(),
                           [&](int a, int b) { return Cost(hand[a]) < Cost(hand[b]); });
}

int Dearest(const Hand& hand, const std::vector<int>& choices) {
  return *std::max_element(choices.begin(), choices.end(),
                           [&](int a, int b) { return Cost(hand[a]) < Cost(hand[b]); });
}

// Ranks 14 and 13 of spades in a five-spade hand give 1 + 1 + (5 - 3) = 4 tricks.
int SureTricks(const Hand& hand) {
  int tricks = 0;
  for (int suit = 0; suit < 4; ++suit) {
    const int length = CountSuit(hand, suit);
    if (Holds(hand, 14, suit)) ++tricks;
    // Rank 13 counts only with at least one other card of its suit.
    if (Holds(hand, 13, suit) && length >= 2) ++tricks;
    if (suit == kSpades && length > 3) tricks += length - 3;
  }
  return tricks;
}

}  // namespace

int ComputerBid(const Hand& hand, const Bid& partnerBid) {
  const int tricks = SureTricks(hand);
  // A hand is weak with no sure trick, at most two spades and no card of rank 12 or above.
  const bool weak = tricks == 0 && CountSuit(hand, kSpades) <= 2 &&
                    std::none_of(hand.begin(), hand.end(), [](Card c) { return c.rank >= 12; });
  if (weak && NilOffered(partnerBid)) return 0;
  // Two sure tricks against a lowest allowed bid of 4 give 4; the result never exceeds 13.
  return std::clamp(tricks, LowestBid(partnerBid), 13);
}

std::vector<Card> ComputerPassBack(const Hand& hand) {
  std::vector<int> order(hand.size());
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return Cost(hand[a]) < Cost(hand[b]); });
  // The hand needs at least two cards. stable_sort keeps hand order among equal costs.
  return {hand[order[0]], hand[order[1]]};
}

int ComputerPlay(const Hand& hand, const TrickView& view, int seat) {
  const std::vector<int> legal = LegalPlays(hand, view.trick, view.spadesBroken);
  // When the seat bid nil, or the side needs no more tricks, it tries not to win.
  if (view.bidNil || !view.sideNeedsTricks) {
    if (view.trick.empty()) return Cheapest(hand, legal);
    // Stay under the winning card when possible, shedding the highest such card.
    std::vector<int> under;
    for (int i : legal) {
      std::vector<Card> trial = view.trick;
      trial.push_back(hand[i]);
      if (WinningIndex(trial) != static_cast<int>(trial.size()) - 1) under.push_back(i);
    }
    return under.empty() ? Cheapest(hand, legal) : Dearest(hand, under);
  }
  // When leading for tricks, the dearest legal card goes first.
  if (view.trick.empty()) return Dearest(hand, legal);
  // The partner already winning: no need to spend a card.
  const int winner = (view.leader + WinningIndex(view.trick)) % kSeats;
  if (winner == PartnerOf(seat)) return Cheapest(hand, legal);
  std::vector<int> winning;
  for (int i : legal) {
    std::vector<Card> trial = view.trick;
    trial.push_back(hand[i]);
    if (WinningIndex(trial) == static_cast<int>(trial.size()) - 1) winning.push_back(i);
  }
  // When no legal card can win, the cheapest one is given away.
  return winning.empty() ? Cheapest(hand, legal) : Cheapest(hand, winning);
}

}  // namespace practice
