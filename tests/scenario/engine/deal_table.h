#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/engine.h"
#include "tests/unit/model/engine_fixture.h"

// A stand-in for the card table and its reader: four hands, the cards on the table, and the
// readings the screen side would hand the engine (own hand, trick, deck thinning, new-deal
// resets, status string).
class DealTable : public EngineHarness {
 public:
  struct Trick {
    int leader = 0;
    std::array<CCard, 4> cards;
    int winner = 0;
  };

  explicit DealTable(const std::array<const char*, 4>& deal) {
    for (int seat = 0; seat < 4; ++seat) {
      for (const auto& word : Words(deal[seat])) hands[seat].push_back(ParseCard(word));
    }
  }

  // One full reading; the status shows the given positions.
  RegionList Read(std::initializer_list<int> shown = {}) {
    const bool ownTurn = std::find(shown.begin(), shown.end(), 15) != shown.end();
    for (int slot = 0; slot < kHandSize; ++slot) {
      CCard card = slot < static_cast<int>(hands[3].size()) ? hands[3][slot] : CCard();
      card.playable = ownTurn && card.IsKnown() && IsLegal(3, card) ? 1 : 0;
      state.handCards[slot] = card;
    }
    state.trickCards = table;
    if (engine.HandCount() == kHandSize) {
      state.RebuildDeck();
      state.ResetDealRecord();
    }
    for (const CCard& onTable : table) {
      for (CCard& card : state.deckCards) {
        if (!onTable.IsUnknown() && card.SameCard(onTable)) card.Clear();
      }
    }
    ++readings;
    return engine.Decide(StatusWith(shown));
  }

  // Reads until the engine answers, as auto-play does while it paces its answers.
  int ReadUntilAnswered(std::initializer_list<int> shown) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      const RegionList answer = Read(shown);
      if (!answer.empty()) return answer[0];
    }
    return kNoSlot;
  }

  bool IsLegal(int seat, const CCard& card) const {
    const char led = LedSuit();
    if (led == '.' || card.suit == led) return true;
    for (const CCard& held : hands[seat]) {
      if (held.suit == led) return false;
    }
    return true;
  }

  char LedSuit() const { return CurrentTrickEmpty() ? '.' : current.cards[current.leader].suit; }
  bool CurrentTrickEmpty() const { return Engine::CountKnown(table) == 0; }

  void Play(int seat, const CCard& card) {
    auto& hand = hands[seat];
    hand.erase(std::find_if(hand.begin(), hand.end(),
                            [&](const CCard& held) { return held.SameCard(card); }));
    if (CurrentTrickEmpty()) current.leader = seat;
    table[seat] = card;
    table[seat].seen = 1;
    current.cards[seat] = card;
  }

  // The computer seats: lead low from the longest side suit; follow high when that wins, else
  // low; when void, ruff as cheaply as wins, else throw the lowest card of the longest suit.
  CCard ComputerCard(int seat) const {
    const auto& hand = hands[seat];
    const char led = LedSuit();
    auto ofSuit = [&](char suit) {
      std::vector<CCard> cards;
      for (const CCard& card : hand) {
        if (card.suit == suit) cards.push_back(card);
      }
      std::sort(cards.begin(), cards.end(),
                [](const CCard& a, const CCard& b) { return a.RankValue() < b.RankValue(); });
      return cards;
    };
    auto longest = [&](bool allowSpades) {
      char best = '.';
      size_t bestCount = 0;
      for (char suit : {'C', 'D', 'H', 'S'}) {
        if (suit == 'S' && !allowSpades && best != '.') continue;
        if (ofSuit(suit).size() > bestCount) {
          bestCount = ofSuit(suit).size();
          best = suit;
        }
      }
      return best;
    };
    if (led == '.') return ofSuit(longest(false)).front();

    const CCard top = table[WinningSeat()];
    const auto following = ofSuit(led);
    if (!following.empty()) {
      const bool beatable = top.suit == led && following.back().RankValue() > top.RankValue();
      return beatable ? following.back() : following.front();
    }
    for (const CCard& spade : ofSuit('S')) {
      if (top.suit != 'S' || spade.RankValue() > top.RankValue()) return spade;
    }
    char discard = '.';
    size_t discardCount = 0;
    for (char suit : {'C', 'D', 'H', 'S'}) {
      if (ofSuit(suit).size() > discardCount) {
        discardCount = ofSuit(suit).size();
        discard = suit;
      }
    }
    return ofSuit(discard).front();
  }

  int WinningSeat() const {
    const char led = LedSuit();
    int winner = current.leader;
    for (int seat = 0; seat < 4; ++seat) {
      const CCard& card = table[seat];
      const CCard& best = table[winner];
      if (card.IsUnknown()) continue;
      const bool trumps = card.suit == 'S' && best.suit != 'S';
      const bool higher = card.suit == best.suit && card.RankValue() > best.RankValue();
      if (trumps || (higher && (card.suit == led || card.suit == 'S'))) winner = seat;
    }
    return winner;
  }

  // Takes the finished trick off the table.
  void Collect() {
    current.winner = WinningSeat();
    tricks.push_back(current);
    current = Trick();
    for (CCard& card : table) card = CCard();
  }

  std::array<std::vector<CCard>, 4> hands;
  std::array<CCard, 4> table;
  Trick current;
  std::vector<Trick> tricks;
  int readings = 0;
};
