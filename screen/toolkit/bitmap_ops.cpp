/*
 * Copies, measures and outlines pictures, using inclusive rectangles and clipping each operation
 * to the picture's bounds. CopyBitmapRegion wraps CopyBitmapRegionInto, which blackens whatever
 * falls outside the source and copies the overlap row by row. OutlineInBitmap is DrawFrame with
 * the green pen.
 */
#include "screen/toolkit/bitmap_ops.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Larger than any screen; a rectangle beyond it is a caller's mistake, not a picture.
constexpr std::int64_t kLargestSide = 32767;

// Pixels off the picture are skipped, so a frame may run past the picture's edges.
void PaintClipped(Image& image, int x, int y, Colour pen) {
  if (image.Contains(x, y)) image.SetPixel(x, y, pen);
}

}  // namespace

Image CopyBitmapRegion(const Image& src, Rect rect) {
  Image copy;
  CopyBitmapRegionInto(src, rect, copy);
  return copy;
}

void CopyBitmapRegionInto(const Image& src, Rect rect, Image& copy) {
  // Sizes are computed in 64 bits so extreme edges cannot overflow int; an empty, inverted or
  // oversized rectangle yields a 0 x 0 copy.
  const std::int64_t width = std::int64_t{rect.right} - rect.left + 1;
  const std::int64_t height = std::int64_t{rect.bottom} - rect.top + 1;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    copy.Resize(0, 0);
    return;
  }

  copy.Resize(static_cast<int>(width), static_cast<int>(height));
  const int left = std::max(rect.left, 0);
  const int right = std::min(rect.right, src.Width() - 1);
  const int top = std::max(rect.top, 0);
  const int bottom = std::min(rect.bottom, src.Height() - 1);
  // Where the rectangle reaches beyond the source, the copy is black.
  if (left > right || top > bottom || left != rect.left || right != rect.right || top != rect.top ||
      bottom != rect.bottom)
    copy.Fill(0);
  // With no overlap at all the copy stays entirely black.
  if (left > right || top > bottom) return;
  // Three bytes per pixel. Each row lands offset by how far the rectangle starts left of the
  // source: rect.left -2 starts the copy at pixel 2, which is byte 6.
  const auto bytes = static_cast<std::size_t>(3 * (right - left + 1));
  for (int y = top; y <= bottom; ++y)
    std::memcpy(copy.Row(y - rect.top) + 3 * (left - rect.left), src.Row(y) + 3 * left, bytes);
}

BitmapSize GetBitmapSize(const Image& image) {
  return {image.Width(), image.Height()};
}

void OutlineInBitmap(Image& image, Rect rect) {
  DrawFrame(image, rect, kGreenPen);
}

void DrawFrame(Image& image, Rect rect, Colour pen) {
  // The polyline's four segments together cover every border pixel exactly once, whichever
  // way round the corners are given.
  const int left = std::min(rect.left, rect.right);
  const int right = std::max(rect.left, rect.right);
  const int top = std::min(rect.top, rect.bottom);
  const int bottom = std::max(rect.top, rect.bottom);
  // Clipping the loops to -1 and Width() keeps them short for huge rectangles, while PaintClipped
  // still drops the pixels that fall off the picture.
  const int clipLeft = std::max(left, -1);
  const int clipRight = std::min(right, image.Width());
  for (int x = clipLeft; x <= clipRight; ++x) {
    PaintClipped(image, x, top, pen);
    PaintClipped(image, x, bottom, pen);
  }
  const int clipTop = std::max(top, -1);
  const int clipBottom = std::min(bottom, image.Height());
  for (int y = clipTop; y <= clipBottom; ++y) {
    PaintClipped(image, left, y, pen);
    PaintClipped(image, right, y, pen);
  }
}
