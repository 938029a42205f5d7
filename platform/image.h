#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

// The one pixel buffer: 24-bit blue-green-red pixels, rows stored bottom-up and padded to a
// multiple of 4 bytes, as a device-independent bitmap holds them. Coordinates in the accessors
// are picture coordinates: (0, 0) is the top-left pixel, y grows downwards.
class Image {
 public:
  Image() = default;  // empty, 0 x 0
  Image(int width, int height, Colour fill = 0);

  // Gives the picture a new size in place. The pixel buffer keeps its capacity, so a picture
  // renewed at the same or a smaller size allocates nothing; the pixels are left as they lie
  // in the buffer and the caller overwrites them. A size of 0 (or less) makes it empty.
  void Resize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  int RowStride() const { return stride_; }
  static int StrideFor(int width) { return (width * 24 + 31) / 32 * 4; }

  // Stored row 0 is the bottom row of the picture.
  const std::uint8_t* PixelRows() const { return bits_.data(); }
  std::uint8_t* PixelRows() { return bits_.data(); }
  // The bytes of picture row y (top-down), blue, green, red per pixel.
  const std::uint8_t* Row(int y) const { return bits_.data() + RowOffset(y); }
  std::uint8_t* Row(int y) { return bits_.data() + RowOffset(y); }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Callers keep (x, y) inside the picture.
  Colour PixelAt(int x, int y) const {
    const std::uint8_t* p = Row(y) + 3 * x;
    return Rgb(p[2], p[1], p[0]);
  }
  void SetPixel(int x, int y, Colour c) {
    std::uint8_t* p = Row(y) + 3 * x;
    p[0] = static_cast<std::uint8_t>(BlueOf(c));
    p[1] = static_cast<std::uint8_t>(GreenOf(c));
    p[2] = static_cast<std::uint8_t>(RedOf(c));
  }

  void Fill(Colour c);
  // Fills the inclusive rectangle, clipped to the picture.
  void FillRect(Rect r, Colour c);
  // Copies src with its top-left pixel at (x, y), clipped to this picture.
  void Blit(const Image& src, int x, int y);

  friend bool operator==(const Image& a, const Image& b);

 private:
  std::size_t RowOffset(int y) const {
    return static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(stride_);
  }

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<std::uint8_t> bits_;
};
