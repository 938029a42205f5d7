#pragma once

// The glyphs the card faces print, drawn by tools/card_art (which also takes the reader's glyph
// table from them). Hand cards print the regular weight, trick cards the bold one.

enum class CardGlyphStyle { kHand, kTrick };

struct CardGlyphArt {
  CardGlyphStyle style;
  char character;  // ranks 2-9, J, Q, K, A, '1' and 'T' (the two halves of a 10); suits C D H S
  int width;
  int height;
  const char* pixels;  // height rows of width characters, top row first: '#' ink, '.' face
};

extern const CardGlyphArt kCardGlyphArt[];
extern const int kCardGlyphArtCount;
