/*
 * Implements the Spades rules as functions without state: card letters, a shuffle and deal driven
 * by the SeededRandom passed in, the legal-play checks, the trick's winner, hand scoring with nil
 * and bag penalties, and the end-of-game test. Only the generator changes, so equal seeds deal
 * equal hands.
 */
#include "practice/spades_rules.h"

#include <algorithm>

namespace practice {

char RankChar(int rank) {
  // Indexed directly by rank, so the first two characters only fill indexes 0 and 1; ranks outside
  // 2 to 14 give '.'.
  static const char kRanks[] = "??23456789TJQKA";
  return rank >= 2 && rank <= 14 ? kRanks[rank] : '.';
}

char SuitChar(int suit) {
  static const char kSuits[] = "SHDC";
  return suit >= 0 && suit < 4 ? kSuits[suit] : '.';
}

std::uint32_t SeededRandom::Next() {
  // xorshift32; the state is never 0 because the seed mapping is odd.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

void SortForDisplay(Hand& hand) {
  // Alternate colours along the fan so that neighbouring suits are easy to tell apart.
  static const int kOrder[4] = {0, 1, 3, 2};  // by suit: S, H, D, C -> S, H, C, D
  std::sort(hand.begin(), hand.end(), [](Card a, Card b) {
    if (a.suit != b.suit) return kOrder[a.suit] < kOrder[b.suit];
    // Within a suit, higher ranks come first.
    return a.rank > b.rank;
  });
}

std::array<Hand, kSeats> Deal(SeededRandom& random) {
  std::vector<Card> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) deck.push_back({rank, suit});
  }
  // Fisher-Yates shuffle: each position i swaps with one of positions 0 to i.
  for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i) {
    std::swap(deck[i], deck[random.Below(i + 1)]);
  }
  std::array<Hand, kSeats> hands;
  // Cards go round the seats one at a time, 13 to each.
  for (int i = 0; i < 52; ++i) hands[i % kSeats].push_back(deck[i]);
  for (Hand& hand : hands) SortForDisplay(hand);
  return hands;
}

static bool HasSuit(const Hand& hand, int suit) {
  return std::any_of(hand.begin(), hand.end(), [suit](Card c) { return c.suit == suit; });
}

bool IsLegalPlay(const Hand& hand, Card card, const std::vector<Card>& trick, bool spadesBroken) {
  if (std::find(hand.begin(), hand.end(), card) == hand.end()) return false;
  // A spade may lead only once spades are broken, or when the hand holds nothing but spades.
  if (trick.empty()) {
    if (card.suit != kSpades || spadesBroken) return true;
    return std::all_of(hand.begin(), hand.end(), [](Card c) { return c.suit == kSpades; });
  }
  const int led = trick.front().suit;
  // The led suit must be followed when held; otherwise any card in the hand is legal.
  return card.suit == led || !HasSuit(hand, led);
}

std::vector<int> LegalPlays(const Hand& hand, const std::vector<Card>& trick, bool spadesBroken) {
  std::vector<int> legal;
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    if (IsLegalPlay(hand, hand[i], trick, spadesBroken)) legal.push_back(i);
  }
  return legal;
}

int WinningIndex(const std::vector<Card>& trick) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(trick.size()); ++i) {
    const Card c = trick[i];
    const Card b = trick[best];
    // Only a higher card of the same suit, or a spade over another suit, takes the lead; an
    // off-suit card that is not a spade never wins.
    const bool beats = c.suit == b.suit ? c.rank > b.rank : c.suit == kSpades;
    if (beats) best = i;
  }
  return best;
}

void ScoreHand(const std::array<Bid, kSeats>& bids, const std::array<int, kSeats>& tricksTaken,
               std::array<SideScore, 2>& scores) {
  for (int side = 0; side < 2; ++side) {
    SideScore& score = scores[side];
    int contract = 0;
    int counted = 0;
    int bags = 0;
    for (int seat = side; seat < kSeats; seat += 2) {
      const Bid& bid = bids[seat];
      if (bid.IsNil()) {
        // A nil scores 100 (200 blind) when its bidder took no tricks, and loses the same amount
        // otherwise.
        const int value = bid.blind ? 200 : 100;
        score.points += tricksTaken[seat] == 0 ? value : -value;
        bags += tricksTaken[seat];  // a nil bidder's tricks never help the contract
      } else {
        contract += bid.tricks;
        counted += tricksTaken[seat];
      }
    }
    // The partners' other bids form one contract. If it is made it earns 10 per trick bid and the
    // overtricks become bags, otherwise it loses 10 per trick bid. E.g. bids 4 and 3 with 8 tricks
    // give 70 and 1 bag.
    if (counted >= contract) {
      score.points += 10 * contract;
      bags += counted - contract;
    } else {
      score.points -= 10 * contract;
    }
    // Each bag is also a point, and every 10 accumulated bags cost 100.
    score.points += bags;
    score.bags += bags;
    while (score.bags >= 10) {
      score.bags -= 10;
      score.points -= 100;
    }
  }
}

int LosingScore(int goal) {
  // Integer division: a goal of 500 gives -200, a goal of 250 gives -100.
  return -(2 * goal / 5);
}

int GameWinner(const std::array<SideScore, 2>& scores, int goal) {
  const int losing = LosingScore(goal);
  const bool over = std::any_of(scores.begin(), scores.end(), [&](const SideScore& s) {
    return s.points >= goal || s.points <= losing;
  });
  // A tie keeps the game going, even past the goal.
  if (!over || scores[0].points == scores[1].points) return -1;
  return scores[0].points > scores[1].points ? 0 : 1;
}

int LowestBid(const Bid& partnerBid) {
  if (!partnerBid.Made()) return 1;
  // The partners' bids must reach 4 together; e.g. after a partner's 1 the lowest is 3, after a
  // nil 4, and it is never below 1.
  return std::max(1, 4 - partnerBid.tricks);
}

bool NilOffered(const Bid& partnerBid) {
  // An unbid partner does not block nil; only a partner's nil does.
  return !partnerBid.IsNil();
}

}  // namespace practice
