/*
 * Draws the reader's card-corner templates as tiny bitmaps, chosen by bitmap id. Each is a
 * face-coloured square with a black top row and left column, and optionally a black pixel at (1,
 * 1).
 */
#include "corner_templates.h"

namespace {

Image Corner(int size, Colour face, bool innerPixel) {
  Image corner(size, size, face);
  corner.FillRect({0, 0, size - 1, 0}, Rgb(0, 0, 0));
  corner.FillRect({0, 0, 0, size - 1}, Rgb(0, 0, 0));
  if (innerPixel) corner.SetPixel(1, 1, Rgb(0, 0, 0));
  return corner;
}

}  // namespace

Image CornerTemplate(int id) {
  switch (id) {
    case 282:
      return Corner(5, Rgb(247, 234, 204), true);
    case 289:
      return Corner(4, Rgb(142, 134, 116), true);
    case 253:
      return Corner(5, Rgb(247, 234, 204), false);
    default:
      // Unknown ids give a default-constructed Image.
      return {};
  }
}
