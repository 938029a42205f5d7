#pragma once

#include <string>
#include <vector>

// A glyph drawn as pixel art: one string per row, '#' ink and '.' face, all rows equally long.
using Pixels = std::vector<std::string>;

struct GlyphDrawing {
  char character;
  Pixels pixels;
};

// The rank font of the card corners (2 to 9, J, Q, K, A, and the zero that prints "T"), in its
// regular weight. The zero is the shape every "T" template carries.
const std::vector<GlyphDrawing>& RankDrawings();
// The narrow one printed before the zero of a 10; the table holds no template for it.
const Pixels& NarrowOneDrawing();
// The suit symbols of the card corners: C, D, H, S.
const std::vector<GlyphDrawing>& SuitDrawings();
// The small digits of the table's first glyph set.
const std::vector<GlyphDrawing>& DigitDrawings();
