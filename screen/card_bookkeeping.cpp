/*
 * Keeps GameScreen's record of the cards: the deck of cards not yet seen, the hand, the trick, the
 * exchanged cards and per-card colour tags set by clicks. Deck entries are cleared as cards show
 * up in the hand or the trick. Changes in the hand tell a new deal and a card exchange apart.
 * Clicks on deck cells step or clear tags, and ResetOnDialogClick starts the whole record over.
 */
#include "screen/deck_cells.h"
#include "screen/game_screen.h"
#include "screen/toolkit/utilities.h"

namespace {

constexpr Rect kResetBox = {164, 135, 218, 174};

bool InDeckCell(int cell, int x, int y) {
  // Cells are numbered row by row: cell / kColumns is the row and cell % kColumns the column.
  const Rect r = deck_cells::CellInWindow(cell / deck_cells::kColumns, cell % deck_cells::kColumns);
  return PointInRect(r.left, r.top, r.right, r.bottom, x, y);
}

void ClearTags(CCard& card) {
  card.tag1 = 0;
  card.tag3 = 0;
  card.tag2 = 0;
}

// Steps the colour tag none, tag1, tag2, tag3, none; a card with two tags (the exchange adds
// tag2 to a tagged card) stays as it is.
void StepTag(CCard& card) {
  const int tags = (card.tag1 != 0) + (card.tag2 != 0) + (card.tag3 != 0);
  if (tags == 0) {
    card.tag1 = 1;
  } else if (tags > 1) {
    return;
  } else if (card.tag1) {
    card.tag1 = 0;
    card.tag2 = 1;
  } else if (card.tag2) {
    card.tag2 = 0;
    card.tag3 = 1;
  } else {
    card.tag3 = 0;
  }
}

}  // namespace

int GameScreen::CountHandCards(const std::array<CCard, kHandSize>& cards) {
  int known = 0;
  // Counts only cards reported known; unknown and half-read cards add nothing.
  for (const auto& card : cards) known += card.IsKnown() ? 1 : 0;
  return known;
}

bool GameScreen::ContainsCard(const std::array<CCard, kHandSize>& cards, const CCard& card) {
  for (const auto& other : cards) {
    if (other.SameCard(card)) return true;
  }
  return false;
}

void GameScreen::InitDeck() {
  state_.RebuildDeck();
}

void GameScreen::RemoveTrickCardsFromDeck() {
  for (auto& deckCard : state_.deckCards) {
    for (const auto& trickCard : state_.trickCards) {
      if (deckCard.SameCard(trickCard)) deckCard.Clear();
    }
  }
}

void GameScreen::RemoveHandCardsFromDeck() {
  for (auto& deckCard : state_.deckCards) {
    if (ContainsCard(state_.handCards, deckCard)) deckCard.Clear();
  }
}

void GameScreen::ClearUnreadCards() {
  auto clearHalfRead = [](CCard& card) {
    // A card that is neither known nor unknown was only partly read, and it is cleared.
    if (!card.IsKnown() && !card.IsUnknown()) card.Clear();
  };
  for (auto& card : state_.trickCards) clearHalfRead(card);
  for (auto& card : state_.handCards) clearHalfRead(card);
}

void GameScreen::DetectNewHand() {
  const int known = CountHandCards(state_.handCards);
  // A full hand after a short one is a new deal, so the received marks and exchange cards are
  // cleared. A short hand has between one and kHandSize - 1 known cards; an empty reading changes
  // nothing.
  if (shortHandSeen && known == kHandSize) {
    ClearHandReceived();
    for (auto& card : state_.exchangeCards) card.Clear();
    shortHandSeen = false;
  } else if (known != 0 && known < kHandSize) {
    shortHandSeen = true;
  }
}

void GameScreen::TrackHandExchange() {
  auto& hand = state_.handCards;
  auto& exchange = state_.exchangeCards;
  // The hand was read afresh, so the received marks go back on at every reading.
  if (!exchange[0].IsUnknown() || !exchange[1].IsUnknown()) {
    // Reached only when one of the first two exchange slots is not unknown; otherwise the received
    // marks stay as they were.
    ClearHandReceived();
    for (auto& card : hand) {
      for (int e = 0; e < exchangeCount; ++e) {
        if (card.SameCard(exchange[e])) card.received = 1;
      }
    }
  }
  // The exchange test and previousHand need a full hand; a partial reading leaves previousHand
  // unchanged.
  if (CountHandCards(hand) < kHandSize) return;

  int gone = 0;
  for (const auto& card : previousHand) {
    if (!card.IsUnknown() && !ContainsCard(hand, card)) ++gone;
  }
  // Exactly the passed cards left the full hand since the last full hand: an exchange.
  if (gone == exchangeCount) {
    // Cards that left the hand get tag2 in the deck, and new cards fill free exchange slots in
    // hand order, one slot each.
    for (int i = 0; i < kHandSize; ++i) {
      if (!ContainsCard(hand, previousHand[i])) {
        for (auto& deckCard : state_.deckCards) {
          if (deckCard.SameCard(previousHand[i])) deckCard.tag2 = 1;
        }
      }
      if (!ContainsCard(previousHand, hand[i])) {
        for (int e = 0; e < exchangeCount; ++e) {
          if (exchange[e].IsUnknown()) {
            exchange[e] = hand[i];
            break;
          }
        }
      }
    }
  }
  previousHand = hand;
}

void GameScreen::ClearDeckMarks() {
  for (auto& card : state_.deckCards) ClearTags(card);
}

void GameScreen::ResetVoidSuits() {
  for (auto& seat : state_.voidSuits) seat.fill('.');
}

void GameScreen::ClearLastTricks() {
  for (auto& card : state_.lastTrick) card.Clear();
  for (auto& card : state_.lastTrickShown) card.Clear();
}

void GameScreen::ResetTricksWon() {
  state_.tricksWon.fill(0);
}

void GameScreen::ClearPlayedCards() {
  for (auto& seat : state_.playedCards) {
    for (auto& card : seat) card.Clear();
  }
}

void GameScreen::ClearHandReceived() {
  for (auto& card : state_.handCards) card.received = 0;
}

void GameScreen::ToggleDeckCard(int x, int y, bool mark) {
  // In shared view mode 2, deck clicks change nothing.
  if (flags_.sharedViewMode == 2) return;
  for (int cell = 0; cell < kDeckSize; ++cell) {
    if (!InDeckCell(cell, x, y)) continue;
    // The card in a cell depends on the Collapse setting; a negative index is skipped.
    const int index = deck_cells::CardInCell(state_.deckCards, cell / deck_cells::kColumns,
                                             cell % deck_cells::kColumns, settings_.Collapse);
    if (index < 0) continue;
    CCard* card = &state_.deckCards[index];
    if (mark) {
      StepTag(*card);
    } else {
      ClearTags(*card);
    }
  }
}

void GameScreen::ResetOnDialogClick(int x, int y) {
  if (!PointInRect(kResetBox.left, kResetBox.top, kResetBox.right, kResetBox.bottom, x, y)) {
    return;
  }
  // A click outside kResetBox does nothing. Inside it, the deck is rebuilt and all tracking is
  // cleared, while the hand cards as read stay.
  InitDeck();
  ClearDeckMarks();
  ResetVoidSuits();
  ClearLastTricks();
  ResetTricksWon();
  ClearPlayedCards();
  ClearHandReceived();
  for (auto& card : state_.exchangeCards) card.Clear();
}
