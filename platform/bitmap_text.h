#pragma once

#include <string_view>

#include "platform/image.h"

// A small bitmap font of our own (5 x 7 cells, 1 column apart, 2 rows under the baseline) for
// the native drawing surface: text lands at a predictable place without any font library.
// Characters it does not know draw as a hollow box, so their place still shows.
namespace bitmap_text {

struct Metrics {
  int width = 0;   // ink box, the last letter's blank column excluded
  int height = 0;  // cap height plus the rows under the baseline
};

// scale multiplies every cell; bold thickens every stroke by one pixel to the right.
Metrics Measure(std::string_view text, int scale, bool bold);
// Draws with the box's top-left at (x, y), clipped to the picture and to clip (inclusive).
void Draw(Image& image, int x, int y, std::string_view text, int scale, bool bold, Colour ink,
          Rect clip);

}  // namespace bitmap_text
