/*
 * Fills the shared card tables: every voidSuits cell starts as '.', RebuildDeck gives each deck
 * slot its rank and suit, and ResetDealRecord clears the per-deal record.
 */
#include "model/game_state.h"

GameState::GameState() {
  for (auto& row : voidSuits) row.fill('.');
}

void GameState::RebuildDeck() {
  for (int i = 0; i < kDeckSize; ++i) {
    CCard& card = deckCards[i];
    card.rank = CCard::RankChar(14 - i % 13);
    card.suit = kDeckSuits[i / 13];
    card.playable = 0;
  }
}

void GameState::ResetDealRecord() {
  for (auto& row : voidSuits) row.fill('.');
  for (auto& card : lastTrick) card = CCard();
  for (auto& card : lastTrickShown) card = CCard();
  for (auto& seat : playedCards)
    for (auto& card : seat) card = CCard();
  tricksWon.fill(0);
}
