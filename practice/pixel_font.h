#pragma once

#include <string_view>

#include "platform/image.h"

// The site's lettering: a small pixel font of our own (5 x 7 cells, two rows of descender),
// drawn at any scale. A second rendering of a caption is the same text at another scale or
// weight, as a browser renders a caption differently at another font size.
namespace practice {

struct TextStyle {
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  int bold = 0;     // extra pixels added to the right of every ink run
  int spacing = 1;  // blank columns between letters
  Colour ink = Rgb(255, 255, 255);
};

// Width and height of the text's box (cap height plus descender rows).
int TextWidth(std::string_view text, const TextStyle& style);
int TextHeight(const TextStyle& style);
// Draws with the box's top-left at (x, y); returns the box.
Rect DrawText(Image& image, int x, int y, std::string_view text, const TextStyle& style);
// Draws the text centred on the point (the box of the cap height, descenders hang below).
Rect DrawTextCentred(Image& image, Point centre, std::string_view text, const TextStyle& style);
// The box of characters [first, first + count) of a text drawn at (x, y), ink rows only.
Rect CharactersBox(int x, int y, std::string_view text, int first, int count,
                   const TextStyle& style);

}  // namespace practice
