#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/engine.h"

// "QH" is the queen of hearts, "Q." a card whose suit was not read, "--" or ".." an empty slot.
inline CCard ParseCard(const std::string& text) {
  if (text.size() != 2 || text == "--") return CCard();
  return CCard(text[0], text[1]);
}

inline std::string CardText(const CCard& card) {
  return {card.rank, card.suit};
}

inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A status string with "X" at the given positions.
inline std::string StatusWith(std::initializer_list<int> positions) {
  std::string status(43, '.');
  for (int position : positions) status[position] = 'X';
  return status;
}

// A fresh game state with a full deck, and an engine over it.
struct EngineHarness {
  EngineHarness() { state.RebuildDeck(); }

  // Fills the hand in slot order; every card is playable, the rest of the slots are empty.
  void SetHand(const std::string& cards) {
    const auto words = Words(cards);
    for (int slot = 0; slot < kHandSize; ++slot) {
      state.handCards[slot] =
          slot < static_cast<int>(words.size()) ? ParseCard(words[slot]) : CCard();
      state.handCards[slot].playable = state.handCards[slot].IsKnown() ? 1 : 0;
    }
  }

  // Four cards by seat, e.g. "-- QH 2S --".
  void SetTrick(const std::string& cards) {
    const auto words = Words(cards);
    for (int seat = 0; seat < 4; ++seat) state.trickCards[seat] = ParseCard(words.at(seat));
  }

  // Takes cards out of the deck as the screen side does once they were seen played.
  void RemoveFromDeck(const std::string& cards) {
    for (const auto& word : Words(cards)) {
      for (CCard& card : state.deckCards) {
        if (card.SameCard(ParseCard(word))) card.Clear();
      }
    }
  }

  std::string HandSlotText(int slot) const {
    return slot >= 0 && slot < kHandSize ? CardText(state.handCards[slot]) : "none";
  }

  GameState state;
  SettingsValues settings;
  RunFlags flags;
  Engine engine{state, settings, flags};
};

class EngineTest : public ::testing::Test, protected EngineHarness {};
