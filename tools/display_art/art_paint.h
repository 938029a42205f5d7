#pragma once

#include <string_view>

#include "platform/image.h"

// Drawing helpers shared by the display's pictures. Pure white is transparent in every display
// picture, so anything meant to show white uses kShowWhite.
namespace display_art {

constexpr Colour kClear = Rgb(255, 255, 255);
constexpr Colour kShowWhite = Rgb(254, 254, 254);
constexpr Colour kBlack = Rgb(0, 0, 0);

// The whole picture as an inclusive rectangle.
inline Rect Whole(const Image& image) {
  return Rect{0, 0, image.Width() - 1, image.Height() - 1};
}
// A picture of the size, all transparent.
Image Blank(int width, int height);
// Paints '#' cells of the rows (top-left at (x, y)) in the colour; '.' leaves the pixel.
void Stamp(Image& image, int x, int y, std::initializer_list<std::string_view> rows, Colour ink);
// Our 5 x 7 lettering, one line, centred on the box's middle; bold thickens strokes.
void Caption(Image& image, Rect box, std::string_view text, Colour ink, bool bold = false);
// The tight lettering for small buttons: 3 x 5 capitals (M and W 5 wide).
void SmallCaption(Image& image, Rect box, std::string_view text, Colour ink);
// A button: rounded rim, a face blending from top to bottom, a highlight under the rim's top
// edge. The rounded corners stay transparent.
void Button(Image& image, Rect box, int radius, Colour rim, Colour top, Colour bottom);

}  // namespace display_art
