#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/card.h"
#include "model/game_state.h"
#include "model/run_flags.h"
#include "model/settings_values.h"

using HandTable = std::array<CCard, kHandSize>;
using TrickTable = std::array<CCard, 4>;
using DeckTable = std::array<CCard, kDeckSize>;

// Region indices: 0..12 a hand slot, 13..42 the table element at that status position; a
// negative index names nothing. The answer holds at most one index.
using RegionList = std::vector<int>;

constexpr int kNoSlot = -1;

// Turns one reading of the table (status string plus the card tables) into the next place to
// click, keeping the record of tricks, voids and played cards up to date along the way.
class Engine {
 public:
  Engine(GameState& state, const SettingsValues& settings, const RunFlags& flags);
  virtual ~Engine() = default;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Readings must arrive in the order they were made: new tricks are found by comparison.
  RegionList Decide(const std::string& status);

  // Bidding and the card exchange.
  void DecideBid();
  int EstimateBid() const;  // a bid, or -1 for nil
  int HonorBalance(char suit) const;
  RegionList ChooseExchangeCard() const;
  static int HandStrength(const HandTable& cards);
  bool ShouldWait();

  // The record of the deal.
  void UpdateTrick();
  void CountTrickWinner(char ledSuit);
  int IsNewTrick(const TrickTable& cards);
  void MarkVoid(char suit, int seat);
  int CurrentTrickNumber() const;
  bool HistoryHasCard(const CCard& card) const;

  // Card play; every answer is a hand slot or kNoSlot.
  int ChooseCard() const;
  int PlayWhenVoid() const;
  int ChooseLead() const;
  int HighestBelow(char limitRank, char suit) const;

  // Suit and rank queries. "." is never a matching suit; "." or kNoSlot answers "none".
  int HandCount() const;
  int PlayableCount() const;
  static int CountKnown(const TrickTable& cards);
  static int CountSuit4(const TrickTable& cards, char suit);
  static int CountSuit13(const HandTable& cards, char suit);
  static int CountSuit52(const DeckTable& cards, char suit);
  bool TrickHasCard(const CCard& card) const;
  static int CountPlayableInSuit(const HandTable& cards, char suit);
  bool HandHasCard(char rank, char suit) const;
  int FindInHand(char rank, char suit) const;
  char HighestInTrick(char suit) const;
  int WinnerSeat(char suit) const;
  static char HighestIn52(const DeckTable& cards, char suit);
  static char LowestIn52(const DeckTable& cards, char suit);
  static char HighestInSuit(const HandTable& cards, char suit, char limitRank);
  static char LowestInSuit(const HandTable& cards, char suit, char limitRank);
  static int SuitValueSum(const HandTable& cards, char suit);
  double AverageRank(char suit) const;
  char SuitWithBestAverage(char excludedSuit) const;
  char LongestSuit(char excludedSuit) const;
  char ShortestSuit(char excludedSuit) const;

  static int RankValue(char rank) { return CCard::RankValueOf(rank); }
  static char RankChar(int value) { return CCard::RankChar(value); }

 private:
  int LowSlot(char suit) const;   // lowest hand card of the suit
  int HighSlot(char suit) const;  // highest hand card of the suit
  int DiscardLow() const;
  int FollowSuit() const;
  int FollowWhenVoid() const;
  bool PartnerWinning(char target) const;

  GameState& state;
  const SettingsValues& settings;
  const RunFlags& flags;
  // What the trick tracker remembers between readings; never reset, not even on a new deal.
  TrickTable prevTrickReading;  // the table at the previous reading
  TrickTable countedTrick;      // the last four cards whose winner was credited
};
