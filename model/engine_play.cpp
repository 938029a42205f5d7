/*
 * Chooses the hand slot to play, changing no state. ChooseCard first handles a led suit the game
 * will not allow. After that it follows suit, plays void, or leads. Spades act as trump
 * throughout. avoidTricksMode turns most choices toward losing the trick. Answers go through
 * FindInHand, so a suit with no held card gives kNoSlot.
 */
#include "model/engine.h"

int Engine::ChooseCard() const {
  const char led = state.ledCard.suit;
  const auto& hand = state.handCards;

  // The game lets us play only some cards and none of the led suit: the led card we hold is
  // stale, so play from the last suit the game allows.
  if (CountPlayableInSuit(hand, led) == 0 && CountKnown(state.trickCards) > 0 &&
      PlayableCount() < HandCount()) {
    // Later suits in C, D, H, S order overwrite earlier ones, so spades win whenever one is
    // playable.
    char allowed = '.';
    for (char suit : {'C', 'D', 'H', 'S'}) {
      if (CountPlayableInSuit(hand, suit) > 0) allowed = suit;
    }
    if (allowed != '.') return state.avoidTricksMode ? HighSlot(allowed) : LowSlot(allowed);
  }

  // The led card counts only while it lies on the table; otherwise we are leading.
  if (TrickHasCard(state.ledCard)) {
    return CountSuit13(hand, led) > 0 ? FollowSuit() : FollowWhenVoid();
  }

  if (state.avoidTricksMode) {
    // In avoid mode we lead low from the longest non-spade suit, and from spades only when nothing
    // else is held.
    const char longest = LongestSuit('S');
    return LowSlot(longest != '.' ? longest : 'S');
  }
  return ChooseLead();
}

int Engine::FollowSuit() const {
  const char led = state.ledCard.suit;
  const int spadesOnTable = CountSuit4(state.trickCards, 'S');
  // Once any spade is down, the trick is decided in spades, so the partner check looks at spades.
  const char target = spadesOnTable > 0 ? 'S' : led;
  const bool partnerWins = PartnerWinning(target);
  const CCard& partnerCard = state.trickCards[kPartnerSeat];
  const char highestOnTable = HighestInTrick(led);
  const char ownHighest = HighestInSuit(state.handCards, led, 'A');

  // Play low when partner wins as we play last, or partner wins with a king, or partner's winning
  // spade beats every unseen spade, or a side suit was trumped, or we cannot beat the top card of
  // the led suit.
  const bool playLow = (partnerWins && CountKnown(state.trickCards) == 3) ||
                       (partnerWins && partnerCard.rank == 'K') ||
                       (partnerWins && led == 'S' &&
                        partnerCard.RankValue() > RankValue(HighestIn52(state.unseenCards, 'S'))) ||
                       (led != 'S' && spadesOnTable > 0) ||
                       RankValue(ownHighest) < RankValue(highestOnTable);
  const int firstChoice = playLow ? LowSlot(led) : HighSlot(led);
  if (!state.avoidTricksMode) return firstChoice;

  if (spadesOnTable > 0 && led != 'S') return HighSlot(led);  // the trump beats all of these
  // Avoid mode ducks under the top led card: with the queen on top and our 9 and jack, the jack.
  const int under = HighestBelow(highestOnTable, led);
  return under != kNoSlot ? under : firstChoice;
}

int Engine::FollowWhenVoid() const {
  const int spadesOnTable = CountSuit4(state.trickCards, 'S');
  if (state.avoidTricksMode) {
    if (spadesOnTable > 0) {
      const char topSpade = HighestInTrick('S');
      const int under = HighestBelow(topSpade, 'S');
      // HighestBelow can answer a spade above the limit, so the rank is checked again.
      if (under != kNoSlot && state.handCards[under].RankValue() < RankValue(topSpade)) {
        return under;  // a spade that does not overruff
      }
    }
    // Otherwise discard the top card of the non-spade suit with the best average rank.
    const char suit = SuitWithBestAverage('S');
    return HighSlot(suit != '.' ? suit : 'S');
  }

  const char target = spadesOnTable > 0 ? 'S' : state.ledCard.suit;
  const bool lastToPlay = CountKnown(state.trickCards) == 3;
  // With partner winning, we discard low when we are last, or when partner's card is a king or ace
  // and six or more unseen cards of the deciding suit remain.
  if (PartnerWinning(target) && (lastToPlay || (state.trickCards[kPartnerSeat].RankValue() >= 13 &&
                                                CountSuit52(state.unseenCards, target) >= 6))) {
    return DiscardLow();
  }
  if (spadesOnTable > 0) {
    const char topSpade = HighestInTrick('S');
    if (RankValue(HighestInSuit(state.handCards, 'S', 'A')) < RankValue(topSpade)) {
      return DiscardLow();  // cannot overruff
    }
    // Only the last player overruffs, with the lowest spade above the top one: with spades 5, 9
    // and Q against an 8, the 9.
    if (lastToPlay) {
      const char overruff = LowestInSuit(state.handCards, 'S', topSpade);
      if (overruff != '.') return FindInHand(overruff, 'S');
    }
  }
  return PlayWhenVoid();
}

int Engine::PlayWhenVoid() const {
  const char led = state.ledCard.suit;
  const int spadesOnTable = CountSuit4(state.trickCards, 'S');
  // With a full hand or no spades, the lowest card of the shortest suit goes.
  if (HandCount() >= kHandSize || CountSuit13(state.handCards, 'S') == 0) {
    return LowSlot(ShortestSuit('.'));
  }
  // Last to play on an untrumped trick, or with four or more led-suit entries in the deck table
  // and no spade down, a low spade is played.
  if (CountKnown(state.trickCards) == 3 && spadesOnTable == 0) return LowSlot('S');
  if (CountSuit52(state.deckCards, led) >= 4 && spadesOnTable == 0) return LowSlot('S');
  // If a spade is already down, the highest spade goes.
  return HighSlot('S');
}

int Engine::ChooseLead() const {
  constexpr char kSides[3] = {'C', 'D', 'H'};
  int own[3];
  int untouched[3];  // own + unseen: 13 means none of the suit has been played
  for (int i = 0; i < 3; ++i) {
    own[i] = CountSuit13(state.handCards, kSides[i]);
    untouched[i] = own[i] + CountSuit52(state.unseenCards, kSides[i]);
  }

  for (int i = 0; i < 3; ++i) {
    // The ace of an untouched side suit leads first; failing that, a king in such a suit is led
    // toward with that suit's lowest card.
    if (untouched[i] == 13 && HandHasCard('A', kSides[i])) return FindInHand('A', kSides[i]);
  }
  for (int i = 0; i < 3; ++i) {
    if (untouched[i] == 13 && HandHasCard('K', kSides[i])) return LowSlot(kSides[i]);
  }

  // Lead the best top card of a suit that has seen little play; ties go to the later suit.
  int top[3];
  bool anyTop = false;
  for (int i = 0; i < 3; ++i) {
    // A suit needs eight or more untouched cards; zero marks a suit that is not held or has seen
    // too much play.
    top[i] = untouched[i] >= 8 ? RankValue(HighestInSuit(state.handCards, kSides[i], 'A')) : 0;
    if (top[i] > 0) anyTop = true;
  }
  if (anyTop) {
    // Tops C 12, D 14, H 14 give hearts (diamonds is not above hearts); C 13, D 10, H 13 also give
    // hearts.
    const int clubs = top[0], diamonds = top[1], hearts = top[2];
    char suit;
    if (clubs > diamonds) {
      suit = clubs > hearts ? 'C' : 'H';
    } else {
      suit = diamonds <= hearts ? 'H' : 'D';
    }
    return HighSlot(suit);
  }

  // A singleton below every unseen card of its suit cannot win anything later.
  for (int i = 0; i < 3; ++i) {
    const char lowestUnseen = LowestIn52(state.unseenCards, kSides[i]);
    if (own[i] == 1 && lowestUnseen != '.' &&
        RankValue(HighestInSuit(state.handCards, kSides[i], 'A')) < RankValue(lowestUnseen)) {
      return HighSlot(kSides[i]);
    }
  }

  const int held = HandCount();
  // A one-suit hand leads its top card.
  for (char suit : {'C', 'S', 'D', 'H'}) {
    if (CountSuit13(state.handCards, suit) == held) return HighSlot(suit);
  }

  // Otherwise lead the top card of the shortest non-spade suit, and spades only if no other suit
  // is held.
  const char shortest = ShortestSuit('S');
  return HighSlot(shortest != '.' ? shortest : 'S');
}

int Engine::HighestBelow(char limitRank, char suit) const {
  // The first card of the suit in slot order seeds the best even when it is not below the limit.
  const int limit = RankValue(limitRank);
  bool found = false;
  int best = 0;
  for (const CCard& card : state.handCards) {
    if (suit == '.' || card.suit != suit) continue;
    const int value = card.RankValue();
    if (!found) {
      found = true;
      best = value;
    } else if (value < limit && value > best) {
      best = value;
    }
  }
  // The value maps back to the first slot holding that rank of the suit.
  return found ? FindInHand(RankChar(best), suit) : kNoSlot;
}

int Engine::LowSlot(char suit) const {
  // Limit '2' admits every card of the suit; an absent suit gives '.' and so kNoSlot.
  return FindInHand(LowestInSuit(state.handCards, suit, '2'), suit);
}

int Engine::HighSlot(char suit) const {
  return FindInHand(HighestInSuit(state.handCards, suit, 'A'), suit);
}

int Engine::DiscardLow() const {
  const char shortest = ShortestSuit('S');
  return LowSlot(shortest != '.' ? shortest : 'S');
}

bool Engine::PartnerWinning(char target) const {
  return WinnerSeat(target) == kPartnerSeat;
}
