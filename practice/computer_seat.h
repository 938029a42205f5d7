#pragma once

#include <vector>

#include "practice/spades_rules.h"

// How the three computer seats bid, pass and play: simple, legal and deterministic.
namespace practice {

// Counts sure tricks; never below the lowest bid allowed after the partner's bid. Nil (0) only
// with a hand that holds almost nothing, and only when nil is offered.
int ComputerBid(const Hand& hand, const Bid& partnerBid);

// The two cards a partner hands back to a blind-nil bidder: its lowest side-suit cards.
std::vector<Card> ComputerPassBack(const Hand& hand);

struct TrickView {
  std::vector<Card> trick;  // played so far, in play order
  int leader = 0;
  bool spadesBroken = false;
  bool sideNeedsTricks = false;
  bool bidNil = false;
};

// Index into hand of the card to play; always a legal one.
int ComputerPlay(const Hand& hand, const TrickView& view, int seat);

}  // namespace practice
