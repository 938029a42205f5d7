/*
 * Answers the engine's counting and ranking questions over the hand (13), trick (4) and deck (52)
 * tables. Three templates do the suit work for each table size. Ranks are compared as values 2 to
 * 14 and come back as characters, with '.' for none, because RankChar maps both 0 and 15 to '.'. A
 * '.' suit never matches any card.
 */
#include "model/engine.h"

namespace {

constexpr char kScanOrder[4] = {'C', 'D', 'H', 'S'};
// One past the ace: the lowest search starts here, and as an upper limit it admits every rank.
constexpr int kAboveAce = 15;

bool OfSuit(const CCard& card, char suit) {
  return suit != '.' && card.suit == suit;
}

template <typename Cards>
int CountOfSuit(const Cards& cards, char suit) {
  int count = 0;
  for (const CCard& card : cards) count += OfSuit(card, suit) ? 1 : 0;
  return count;
}

template <typename Cards>
char HighestOfSuit(const Cards& cards, char suit, int limit) {
  int best = 0;
  for (const CCard& card : cards) {
    const int value = card.RankValue();
    // The limit is inclusive: limit 'Q' can return the queen itself.
    if (OfSuit(card, suit) && value <= limit && value > best) best = value;
  }
  return CCard::RankChar(best);
}

template <typename Cards>
char LowestOfSuit(const Cards& cards, char suit, int limit) {
  int best = kAboveAce;
  for (const CCard& card : cards) {
    const int value = card.RankValue();
    // The limit is inclusive here too, and limit 0 admits every rank.
    if (OfSuit(card, suit) && value >= limit && value < best) best = value;
  }
  return CCard::RankChar(best);
}

}  // namespace

int Engine::HandCount() const {
  int count = 0;
  // Only cards with both rank and suit read count as held.
  for (const CCard& card : state.handCards) count += card.IsKnown() ? 1 : 0;
  return count;
}

int Engine::PlayableCount() const {
  int count = 0;
  for (const CCard& card : state.handCards) count += card.IsKnown() && card.playable ? 1 : 0;
  return count;
}

int Engine::CountKnown(const TrickTable& cards) {
  int count = 0;
  // Unlike HandCount, a card with only its rank or only its suit read counts as present.
  for (const CCard& card : cards) count += card.IsUnknown() ? 0 : 1;
  return count;
}

int Engine::CountSuit4(const TrickTable& cards, char suit) {
  return CountOfSuit(cards, suit);
}
int Engine::CountSuit13(const HandTable& cards, char suit) {
  return CountOfSuit(cards, suit);
}
int Engine::CountSuit52(const DeckTable& cards, char suit) {
  return CountOfSuit(cards, suit);
}

bool Engine::TrickHasCard(const CCard& card) const {
  // An unknown card would otherwise match every blank table slot.
  if (card.IsUnknown()) return false;
  for (const CCard& onTable : state.trickCards) {
    if (onTable.SameCard(card)) return true;
  }
  return false;
}

int Engine::CountPlayableInSuit(const HandTable& cards, char suit) {
  int count = 0;
  for (const CCard& card : cards) count += OfSuit(card, suit) && card.playable ? 1 : 0;
  return count;
}

bool Engine::HandHasCard(char rank, char suit) const {
  return FindInHand(rank, suit) != kNoSlot;
}

int Engine::FindInHand(char rank, char suit) const {
  // A '.' rank means none, so it can never match a half-read slot of the suit.
  if (rank == '.') return kNoSlot;
  for (int slot = 0; slot < kHandSize; ++slot) {
    const CCard& card = state.handCards[slot];
    if (card.rank == rank && OfSuit(card, suit)) return slot;
  }
  return kNoSlot;
}

char Engine::HighestInTrick(char suit) const {
  return HighestOfSuit(state.trickCards, suit, kAboveAce);
}

int Engine::WinnerSeat(char suit) const {
  // When no card of the suit is down, the answer is seat 0.
  int winner = 0;
  int best = 0;
  for (int seat = 0; seat < 4; ++seat) {
    const CCard& card = state.trickCards[seat];
    if (OfSuit(card, suit) && card.RankValue() > best) {
      best = card.RankValue();
      winner = seat;
    }
  }
  return winner;
}

char Engine::HighestIn52(const DeckTable& cards, char suit) {
  return HighestOfSuit(cards, suit, kAboveAce);
}

char Engine::LowestIn52(const DeckTable& cards, char suit) {
  // Limit 0 admits every rank.
  return LowestOfSuit(cards, suit, 0);
}

char Engine::HighestInSuit(const HandTable& cards, char suit, char limitRank) {
  return HighestOfSuit(cards, suit, RankValue(limitRank));
}

char Engine::LowestInSuit(const HandTable& cards, char suit, char limitRank) {
  return LowestOfSuit(cards, suit, RankValue(limitRank));
}

int Engine::SuitValueSum(const HandTable& cards, char suit) {
  int sum = 0;
  for (const CCard& card : cards) sum += OfSuit(card, suit) ? card.RankValue() : 0;
  return sum;
}

double Engine::AverageRank(char suit) const {
  int sum = 0;
  int count = 0;
  for (const CCard& card : state.handCards) {
    // Only fully read cards count here, while SuitWithBestAverage divides SuitValueSum by
    // CountSuit13; an empty suit averages 0.0.
    if (card.IsKnown() && OfSuit(card, suit)) {
      sum += card.RankValue();
      ++count;
    }
  }
  return count > 0 ? static_cast<double>(sum) / count : 0.0;
}

char Engine::SuitWithBestAverage(char excludedSuit) const {
  char bestSuit = '.';
  double bestMean = 0.0;
  for (char suit : kScanOrder) {
    const int count = CountSuit13(state.handCards, suit);
    if (suit == excludedSuit || count == 0) continue;
    const double mean = static_cast<double>(SuitValueSum(state.handCards, suit)) / count;
    // Strictly greater, so an equal mean keeps the earlier suit in C, D, H, S order.
    if (mean > bestMean) {
      bestMean = mean;
      bestSuit = suit;
    }
  }
  return bestSuit;
}

char Engine::LongestSuit(char excludedSuit) const {
  char bestSuit = '.';
  int bestCount = 0;
  for (char suit : kScanOrder) {
    const int count = CountSuit13(state.handCards, suit);
    if (suit == excludedSuit || count == 0) continue;
    // On equal length the weaker suit is the one to give up.
    if (count > bestCount || (count == bestCount && AverageRank(suit) < AverageRank(bestSuit))) {
      // Clubs and hearts with four cards each, averaging 8 and 6: hearts replaces clubs.
      bestCount = count;
      bestSuit = suit;
    }
  }
  return bestSuit;
}

char Engine::ShortestSuit(char excludedSuit) const {
  char bestSuit = '.';
  // Starts above any possible count, so the first held suit always takes the place.
  int bestCount = kHandSize + 1;
  for (char suit : kScanOrder) {
    const int count = CountSuit13(state.handCards, suit);
    if (suit == excludedSuit || count == 0) continue;
    // Hearts also win a tie; the other suits need strictly fewer cards.
    if (count < bestCount || (suit == 'H' && count == bestCount)) {
      // Clubs and hearts two cards each, diamonds three: clubs first, then hearts by the tie.
      bestCount = count;
      bestSuit = suit;
    }
  }
  return bestSuit;
}
