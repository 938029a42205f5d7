#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"

// Each channel within tolerance of the colour, both ends included.
inline bool ColourMatches(Colour pixel, Colour colour, int tolerance) {
  auto near = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  return near(RedOf(pixel), RedOf(colour)) && near(GreenOf(pixel), GreenOf(colour)) &&
         near(BlueOf(pixel), BlueOf(colour));
}

int CountColourInBitmap(const Image& image, Colour colour, int tolerance);
int CountColourInBitmapRegion(const Image& image, Colour colour, Rect rect, int tolerance);
// out gets source with matching pixels set to keep and all others to other; true when any matched.
bool KeepColour(const Image& source, Colour keep, Colour other, Image& out, int tolerance);
// rect: left and top inclusive, right and bottom exclusive (clamped to the picture).
bool PixelSearch(const Image& image, Colour colour, Point& out, Rect rect, bool fromBottom,
                 int tolerance);
// Appends the bounding boxes of the blobs of exactly colour whose spans lie within the limits.
void FindColourBlobsInRect(const Image& image, Colour colour, int minWidthSpan, int minHeightSpan,
                           int maxWidthSpan, int maxHeightSpan, std::vector<Rect>& blobs,
                           int mostBlobs);
