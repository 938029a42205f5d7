#pragma once

// A card-table display over the program's own pictures, and a mid-deal game to show on it.
// Shared by the display's tests, its Windows test and its benchmark.

#include <string>

#include "app/display/tovel_display.h"
#include "platform/bmp_file.h"
#include "platform/image_surface.h"
#include "platform/sim/embedded_bitmaps.h"

// The bitmaps built into the native program.
class EmbeddedResources : public Resources {
 public:
  Image LoadBitmap(int id) override {
    const EmbeddedBytes bytes = FindEmbeddedBitmap(id);
    return DecodeBmp(bytes.data, bytes.size);
  }
};

// The display control's size in the full view.
constexpr int kDisplayWidth = 212;
constexpr int kDisplayHeight = 356;

inline std::string Status(std::initializer_list<int> shown) {
  std::string status(43, '.');
  for (int p : shown) status[static_cast<std::size_t>(p)] = 'X';
  return status;
}

// Seven tricks into a deal: tagged deck cards, a hand with a received card and a highlighted
// one, the last trick with its led card, the history, voids and counts, the bid panel showing.
inline void SetUpMidDeal(GameState& state) {
  state.RebuildDeck();
  const char* gone[] = {"AH", "KH", "QH", "AS", "7S", "2S", "TD", "9D", "KC", "5C", "3C"};
  for (const char* card : gone) {
    for (CCard& deckCard : state.deckCards)
      if (deckCard.SameCard(CCard(card[0], card[1]))) deckCard.Clear();
  }
  state.deckCards[16].tag1 = 1;       // J of spades
  state.deckCards[32].tag2 = 1;       // 8 of diamonds
  state.deckCards[27].tag3 = 1;       // K of diamonds
  state.deckCards[41].highlight = 1;  // Q of clubs
  const char* hand[] = {"KS", "QS", "4H", "8H", "JD", "6D", "AC", "QC", "9C"};
  for (int i = 0; i < 9; ++i)
    state.handCards[static_cast<std::size_t>(i)] = CCard(hand[i][0], hand[i][1]);
  state.handCards[2].received = 1;
  state.handCards[4].highlight = 1;
  const char* tricks[7][4] = {{"AH", "3H", "5H", "KH"}, {"AS", "7S", "2S", "3S"},
                              {"TD", "9D", "4D", "2D"}, {"KC", "5C", "3C", "2C"},
                              {"QH", "6H", "7H", "9H"}, {"8S", "TS", "5S", "4S"},
                              {"7D", "5D", "3D", "8D"}};
  for (int t = 0; t < 7; ++t) {
    for (int s = 0; s < 4; ++s) {
      CCard& card = state.playedCards[static_cast<std::size_t>(s)][static_cast<std::size_t>(t)];
      card = CCard(tricks[t][s][0], tricks[t][s][1]);
    }
    state.playedCards[static_cast<std::size_t>(t % 4)][static_cast<std::size_t>(t)].highlight = 1;
  }
  state.playedCards[2][3].tag2 = 1;
  for (int s = 0; s < 4; ++s)
    state.lastTrickShown[static_cast<std::size_t>(s)] =
        state.playedCards[static_cast<std::size_t>(s)][6];
  state.lastTrickShown[2].highlight = 1;
  state.tricksWon = {2, 1, 3, 1};
  state.voidSuits[0] = {'.', 'H', '.', '.'};
  state.voidSuits[1] = {'S', '.', 'D', 'C'};
  state.targetBid = 4;
}

// One display with everything it reads.
struct DisplayScene {
  EmbeddedResources resources;
  DisplayPictures pictures;
  GameState state;
  SettingsValues settings;
  TovelDisplay display{resources, pictures, state, settings};

  Image Paint(int width = kDisplayWidth, int height = kDisplayHeight) {
    Image image(width, height);
    ImageSurface surface(image);
    display.OnPaint(surface);
    return image;
  }
};
