/*
 * Implements sizing, filling, copying and comparing on the bottom-up, row-padded buffer. Row(y)
 * maps a top-down picture row to its stored row, so the code here works in picture coordinates.
 * FillRect, Blit and the comparison touch only the 3 * width pixel bytes of each row.
 */
#include "platform/image.h"

#include <algorithm>
#include <cstring>

Image::Image(int width, int height, Colour fill) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  stride_ = StrideFor(width);
  bits_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height), 0);
  if (fill != 0) Fill(fill);  // the buffer starts black already
}

void Image::Resize(int width, int height) {
  // Either side at 0 or below empties the picture entirely: 0 x 5 becomes 0 x 0.
  if (width <= 0 || height <= 0) width = height = 0;
  width_ = width;
  height_ = height;
  stride_ = width == 0 ? 0 : StrideFor(width);
  // resize() never gives capacity back, and only newly added bytes are written.
  bits_.resize(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_));
}

void Image::Fill(Colour c) {
  FillRect({0, 0, width_ - 1, height_ - 1}, c);
}

void Image::FillRect(Rect r, Colour c) {
  const int left = std::max(r.left, 0);
  const int top = std::max(r.top, 0);
  const int right = std::min(r.right, width_ - 1);
  const int bottom = std::min(r.bottom, height_ - 1);
  if (left > right || top > bottom) return;
  // Paint the first row pixel by pixel, then copy it to the others.
  for (int x = left; x <= right; ++x) SetPixel(x, top, c);
  const std::size_t bytes = static_cast<std::size_t>(3 * (right - left + 1));
  for (int y = top + 1; y <= bottom; ++y)
    std::memcpy(Row(y) + 3 * left, Row(top) + 3 * left, bytes);
}

void Image::Blit(const Image& src, int x, int y) {
  const int left = std::max(x, 0);
  // The right edge is exclusive: a 10-wide src at x = -3 in a 5-wide picture copies source columns
  // 3 to 7 onto columns 0 to 4.
  const int right = std::min(x + src.Width(), width_);
  if (left >= right) return;
  for (int sy = 0; sy < src.Height(); ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= height_) continue;
    std::memcpy(Row(dy) + 3 * left, src.Row(sy) + 3 * (left - x),
                static_cast<std::size_t>(3 * (right - left)));
  }
}

bool operator==(const Image& a, const Image& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  for (int y = 0; y < a.height_; ++y)
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(3 * a.width_)) != 0) return false;
  return true;
}
