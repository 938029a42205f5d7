/*
 * Colour tests over whole pictures: counting pixels near a colour, reducing a picture to two
 * colours, and finding the first pixel near a colour inside a rectangle. Each test goes through
 * ColourMatches, so tolerance applies to each channel with both ends included.
 */
#include "screen/toolkit/colour_tests.h"

#include <algorithm>

#include "screen/toolkit/bitmap_ops.h"

int CountColourInBitmap(const Image& image, Colour colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (ColourMatches(image.PixelAt(x, y), colour, tolerance)) ++count;
  return count;
}

int CountColourInBitmapRegion(const Image& image, Colour colour, Rect rect, int tolerance) {
  // The rectangle is copied out with CopyBitmapRegion first and the copy is counted, so the
  // rectangle's bounds are handled by that copy.
  return CountColourInBitmap(CopyBitmapRegion(image, rect), colour, tolerance);
}

bool KeepColour(const Image& source, Colour keep, Colour other, Image& out, int tolerance) {
  // The result is built in a copy and moved into out only at the end, so out may be the same
  // picture as source.
  Image result = source;
  int kept = 0;
  for (int y = 0; y < result.Height(); ++y) {
    for (int x = 0; x < result.Width(); ++x) {
      const bool matches = ColourMatches(result.PixelAt(x, y), keep, tolerance);
      kept += matches ? 1 : 0;
      result.SetPixel(x, y, matches ? keep : other);
    }
  }
  out = std::move(result);
  // Out is written either way; true only when at least one pixel matched keep.
  return kept > 0;
}

bool PixelSearch(const Image& image, Colour colour, Point& out, Rect rect, bool fromBottom,
                 int tolerance) {
  const int W = image.Width();
  const int H = image.Height();
  // Negative left and top are clamped too, so a careless caller cannot read outside the picture.
  const int left = std::clamp(rect.left, 0, W);
  // A left at or past the width leaves nothing to search. For example, left 900 in an 800-wide
  // picture becomes 800, and the search returns false before out is touched.
  const int top = std::clamp(rect.top, 0, H);
  const int right = std::min(rect.right, W);
  const int bottom = std::min(rect.bottom, H);
  if (left == W || top == H) return false;

  // From here a failed search leaves out at (-1, -1). A right or bottom at or before left or top
  // gives an empty loop.
  out = {-1, -1};
  for (int step = 0; step < bottom - top; ++step) {
    // From the bottom, rows run from bottom - 1 up to top; for example top 10 and bottom 20 give y
    // 19, 18, ..., 10. Within a row, x always runs left to right.
    const int y = fromBottom ? bottom - 1 - step : top + step;
    for (int x = left; x < right; ++x) {
      if (ColourMatches(image.PixelAt(x, y), colour, tolerance)) {
        out = {x, y};
        return true;
      }
    }
  }
  return false;
}
