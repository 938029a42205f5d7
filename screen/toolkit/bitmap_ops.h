#pragma once

#include "platform/geometry.h"
#include "platform/image.h"

// Pure picture operations of the screen toolkit. Rectangles are inclusive on all four edges.

struct BitmapSize {
  int width = 0;
  int height = 0;
};

// The outline colour that marks a found card corner.
constexpr Colour kGreenPen = Rgb(0, 255, 0);

// A (right - left + 1) x (bottom - top + 1) copy of src starting at (left, top). Pixels of the
// rectangle that lie outside src come back black.
Image CopyBitmapRegion(const Image& src, Rect rect);
// The same copy written into `into`, whose buffer is reused when it is large enough.
void CopyBitmapRegionInto(const Image& src, Rect rect, Image& into);
BitmapSize GetBitmapSize(const Image& image);
// Paints the one-pixel border of the rectangle in kGreenPen.
void OutlineInBitmap(Image& image, Rect rect);
// Polyline through the rectangle's corners: every border pixel in the pen colour (clipped).
void DrawFrame(Image& image, Rect rect, Colour pen);
