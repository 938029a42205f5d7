#pragma once

#include <array>

#include "model/card.h"

// Seats index every per-seat table: play passes 0, 1, 2, 3, 0.
enum Seat : int { kLeftSeat = 0, kPartnerSeat = 1, kRightSeat = 2, kOwnSeat = 3 };

constexpr int kHandSize = 13;
constexpr int kDeckSize = 52;
constexpr int kHistoryTricks = 12;  // the 13th trick of a deal stays in lastTrick only

// Deck slot i holds rank 14 - (i % 13) of suit "HSDC"[i / 13].
constexpr char kDeckSuits[4] = {'H', 'S', 'D', 'C'};
// voidSuits columns.
constexpr char kVoidSuitOrder[4] = {'S', 'H', 'D', 'C'};

// The card tables and numbers shared by the reader, the engine and the display. The application
// creates one and hands it to each by reference.
struct GameState {
  GameState();

  // Lays out the full deck in its fixed order; every flag but `playable` stays on its slot.
  void RebuildDeck();
  // The per-deal record that a new deal resets (the deck itself is the caller's).
  void ResetDealRecord();

  std::array<CCard, kHandSize> handCards;
  std::array<CCard, 4> trickCards;
  std::array<CCard, kDeckSize> deckCards;
  std::array<CCard, 2> exchangeCards;
  std::array<CCard, kDeckSize> unseenCards;
  CCard ledCard;
  std::array<CCard, 4> lastTrick;
  std::array<CCard, 4> lastTrickShown;
  std::array<std::array<CCard, kHistoryTricks>, 4> playedCards;  // [seat][trick]

  std::array<int, 4> tricksWon{};
  std::array<std::array<char, 4>, 3> voidSuits;  // seats 0..2, columns S H D C
  int targetBid = 0;
  int bidButtonOffset = 0;
  int firstBidNumber = 1;
  bool nilButtonSeen = false;
  bool avoidTricksMode = false;
  int paceCounter = 1;
};
