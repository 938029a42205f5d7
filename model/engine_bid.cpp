/*
 * Estimates a bid from aces, the unbroken run of top spades, side king-queen pairs, spade length
 * and a short side suit. When the nil button was seen, the estimate may become nil. DecideBid
 * stores both the target bid and the button offset from the first offered number.
 * ChooseExchangeCard tries removing each slot in turn and keeps the removal that leaves the
 * weakest hand, which gives away the strongest card.
 */
#include "model/engine.h"

namespace {

constexpr char kSideSuits[3] = {'C', 'H', 'D'};

}  // namespace

void Engine::DecideBid() {
  const int estimate = EstimateBid();
  const int lowest = state.firstBidNumber;
  if (estimate == -1) {
    state.targetBid = 0;
    state.bidButtonOffset = -1;  // the Nil button sits left of the first number
  } else if (estimate > lowest) {
    state.targetBid = estimate;
    state.bidButtonOffset = estimate - lowest;
  } else {
    state.targetBid = lowest;
    state.bidButtonOffset = 0;
  }
}

int Engine::EstimateBid() const {
  int bid = 0;
  for (char suit : kSideSuits) bid += HandHasCard('A', suit) ? 1 : 0;

  const bool ace = HandHasCard('A', 'S');
  const bool king = HandHasCard('K', 'S');
  const bool queen = HandHasCard('Q', 'S');
  const bool jack = HandHasCard('J', 'S');
  // Unbroken spades from the ace count as tricks: A alone 1, A K 2, A K Q 3, A K Q J 4; without
  // the ace, K Q counts 1 and K Q J 2.
  if (ace) {
    if (!king) {
      bid += 1;
    } else if (!queen) {
      bid += 2;
    } else {
      bid += jack ? 4 : 3;
    }
  } else if (king && queen) {
    bid += jack ? 2 : 1;
  }

  const int spades = CountSuit13(state.handCards, 'S');
  if (spades >= 3) {
    for (char suit : kSideSuits) {
      if (HandHasCard('K', suit) && HandHasCard('Q', suit)) ++bid;
    }
  }
  // Each spade past the fifth adds one with the ace, past the fourth without it: six spades add 1
  // with the ace, 2 without.
  if (spades > 4) bid += ace ? spades - 5 : spades - 4;
  if (spades >= 4) {
    for (char suit : kSideSuits) {
      // A void or singleton side suit adds one trick at most, however many there are.
      if (CountSuit13(state.handCards, suit) <= 1) {
        ++bid;
        break;
      }
    }
  }

  if (state.nilButtonSeen) {
    // Nil needs no spade ace or king, at most three spades, side aces only in suits of four or
    // more, side kings only in three or more, and no suit with more Q, K, A than 2 to 9.
    bool nil = !ace && !king && spades <= 3;
    for (char suit : kSideSuits) {
      const int length = CountSuit13(state.handCards, suit);
      if (HandHasCard('A', suit) && length < 4) nil = false;
      if (HandHasCard('K', suit) && length < 3) nil = false;
    }
    for (char suit : {'S', 'C', 'H', 'D'}) {
      if (HonorBalance(suit) > 0) nil = false;
    }
    if (nil || settings.always_nil) bid = -1;
  }

  // Bids of five and more are shaded by one.
  if (bid >= 5) --bid;
  return bid;
}

int Engine::HonorBalance(char suit) const {
  int balance = 0;
  for (const CCard& card : state.handCards) {
    if (suit == '.' || card.suit != suit) continue;
    const int value = card.RankValue();
    // Tens and jacks count neither way.
    if (value >= 12) ++balance;
    if (value <= 9) --balance;
  }
  return balance;
}

RegionList Engine::ChooseExchangeCard() const {
  int bestSlot = 0;
  int bestScore = 999999;
  for (int slot = 0; slot < kHandSize; ++slot) {
    HandTable without = state.handCards;
    without[slot].Clear();
    const int score = HandStrength(without);
    if (score < bestScore) {
      bestScore = score;
      bestSlot = slot;
    }
  }
  // An unread card in the chosen slot gives no answer rather than a click on an empty slot.
  if (state.handCards[bestSlot].IsUnknown()) return {};
  return {bestSlot};
}

int Engine::HandStrength(const HandTable& cards) {
  int strength = 0;
  for (const CCard& card : cards) {
    const int value = card.RankValue();
    strength += value;
    // A spade queen, king or ace weighs 17 more: the spade queen counts 29 against a side ace's
    // 14, so it goes first.
    if (card.suit == 'S' && value >= 12) strength += 17;
  }
  return strength;
}
