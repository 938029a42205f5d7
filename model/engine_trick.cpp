#include "model/engine.h"

void Engine::UpdateTrick() {
  auto& trick = state.trickCards;
  const int onTable = CountKnown(trick);

  // A reading continues the trick only while some seat still shows the card it showed before.
  bool newTrick = true;
  for (int seat = 0; seat < 4; ++seat) {
    if (!trick[seat].IsUnknown() && trick[seat].SameCard(prevTrickReading[seat])) newTrick = false;
  }

  if (newTrick && onTable >= 1 && onTable <= 3) {
    // The leader is the seat with a card whose predecessor in play order has none.
    for (int seat = 0; seat < 4; ++seat) {
      if (!trick[seat].IsUnknown() && trick[(seat + 3) % 4].IsUnknown()) {
        state.ledCard = trick[seat];
        break;
      }
    }
  } else if (newTrick && onTable == 4) {
    state.ledCard = trick[kOwnSeat];  // four cards at once: taken as led by the user
  }

  const int column = CurrentTrickNumber();
  for (int seat = 0; seat < 4; ++seat) {
    prevTrickReading[seat] = trick[seat];
    if (onTable == 4) {
      state.lastTrick[seat] = trick[seat];
      if (state.lastTrick[seat].SameCard(state.ledCard)) state.lastTrick[seat].highlight = 1;
    }
    if (newTrick) {
      if (column >= 0 && !HistoryHasCard(state.lastTrick[seat])) {
        state.playedCards[seat][column] = state.lastTrick[seat];
      }
      state.lastTrickShown[seat] = state.lastTrick[seat];
    }
  }

  if (onTable == 4) CountTrickWinner(state.ledCard.suit);

  if (TrickHasCard(state.ledCard)) {
    const char led = state.ledCard.suit;
    for (int seat = kLeftSeat; seat <= kRightSeat; ++seat) {
      const CCard& card = trick[seat];
      if (!card.IsUnknown() && card.suit != '.' && card.suit != led) MarkVoid(led, seat);
    }
  }

  // Once every card of a suit is accounted for, nobody else can hold one.
  for (char suit : kVoidSuitOrder) {
    if (CountSuit52(state.unseenCards, suit) == 0) {
      for (int seat = kLeftSeat; seat <= kRightSeat; ++seat) MarkVoid(suit, seat);
    }
  }
}

void Engine::CountTrickWinner(char ledSuit) {
  const char target = CountSuit4(state.trickCards, 'S') > 0 ? 'S' : ledSuit;
  int winner = -1;
  int best = 0;
  for (int seat = 0; seat < 4; ++seat) {
    const CCard& card = state.trickCards[seat];
    if (card.suit == target && card.RankValue() > best) {
      best = card.RankValue();
      winner = seat;
    }
  }
  if (winner >= 0) state.tricksWon[winner] += IsNewTrick(state.trickCards);
}

int Engine::IsNewTrick(const TrickTable& cards) {
  int isNew = 0;
  for (int seat = 0; seat < 4; ++seat) {
    if (!cards[seat].IsUnknown() && cards[seat].DiffersFrom(countedTrick[seat])) isNew = 1;
  }
  countedTrick = cards;
  return isNew;
}

void Engine::MarkVoid(char suit, int seat) {
  // Only real suit letters and the three other seats have a place in the table.
  int column = -1;
  for (int i = 0; i < 4; ++i) {
    if (kVoidSuitOrder[i] == suit) column = i;
  }
  if (column < 0 || seat < kLeftSeat || seat > kRightSeat) return;
  state.voidSuits[seat][column] = suit;
}

int Engine::CurrentTrickNumber() const {
  for (int column = 0; column < kHistoryTricks; ++column) {
    bool free = true;
    for (int seat = 0; seat < 4; ++seat) {
      if (!state.playedCards[seat][column].IsUnknown()) free = false;
    }
    if (free) return column;
  }
  return -1;
}

bool Engine::HistoryHasCard(const CCard& card) const {
  for (const auto& seat : state.playedCards) {
    for (const CCard& played : seat) {
      if (played.SameCard(card)) return true;
    }
  }
  return false;
}
