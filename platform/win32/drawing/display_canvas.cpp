/*
 * Implements the persistent off-screen canvas. Prepare builds one 24-bit DIB section and memory
 * context per size, and the drawing calls then write its pixels directly. Row flips row order
 * because the section stores rows bottom-up. Release undoes Prepare and zeroes every field, so
 * after a failed Prepare, Holds is false.
 */
#include "platform/win32/drawing/display_canvas.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/image_bitmap_info.h"

namespace {

bool IsPureWhite(const std::uint8_t* p) {
  return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF;
}

}  // namespace

DisplayCanvas::~DisplayCanvas() {
  Release();
}

void DisplayCanvas::Release() {
  text_.reset();
  if (dc_ != nullptr) {
    SelectObject(dc_, previousBitmap_);
    DeleteDC(dc_);
  }
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  previousBitmap_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = stride_ = 0;
}

bool DisplayCanvas::Prepare(HDC like, int width, int height) {
  // The same size keeps the picture; any other size releases it first.
  if (dc_ != nullptr && width == width_ && height == height_) return true;
  Release();
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info = ImageBitmapInfo(width, height);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  dc_ = CreateCompatibleDC(like);
  if (bitmap_ == nullptr || bits == nullptr || dc_ == nullptr) {
    if (dc_ != nullptr) DeleteDC(dc_);
    dc_ = nullptr;
    // dc_ is cleared before this call so Release does not deselect from a context already deleted;
    // Release still frees the bitmap if one was made.
    Release();
    return false;
  }
  previousBitmap_ = SelectObject(dc_, bitmap_);
  bits_ = static_cast<std::uint8_t*>(bits);
  width_ = width;
  height_ = height;
  // Rows are padded to 4 bytes as DIBs require: width 5 gives 15 bytes, rounded up to 16.
  stride_ = (width * 3 + 3) & ~3;
  text_ = std::make_unique<GdiSurface>(dc_, width, height);
  return true;
}

void DisplayCanvas::CopyPicture(const Image& picture, int srcX, int srcY, int width, int height,
                                int x, int y) {
  // The area inside both the picture and the canvas.
  const int left = std::max({srcX, 0, srcX - x});
  const int top = std::max({srcY, 0, srcY - y});
  const int right = std::min({srcX + width, picture.Width(), srcX + width_ - x});
  const int bottom = std::min({srcY + height, picture.Height(), srcY + height_ - y});
  if (left >= right || top >= bottom) return;
  const std::size_t bytes = static_cast<std::size_t>(3 * (right - left));
  for (int sy = top; sy < bottom; ++sy)
    std::memcpy(Row(sy - srcY + y) + 3 * (left - srcX + x), picture.Row(sy) + 3 * left, bytes);
}

void DisplayCanvas::DrawTransparent(const Image& picture, int x, int y) {
  const int left = std::max(0, -x);
  const int top = std::max(0, -y);
  const int right = std::min(picture.Width(), width_ - x);
  const int bottom = std::min(picture.Height(), height_ - y);
  for (int sy = top; sy < bottom; ++sy) {
    const std::uint8_t* source = picture.Row(sy);
    std::uint8_t* target = Row(sy + y);
    // Runs of opaque pixels are copied whole.
    for (int sx = left; sx < right;) {
      while (sx < right && IsPureWhite(source + 3 * sx)) ++sx;
      const int start = sx;
      while (sx < right && !IsPureWhite(source + 3 * sx)) ++sx;
      if (sx > start)
        std::memcpy(target + 3 * (x + start), source + 3 * start,
                    static_cast<std::size_t>(3 * (sx - start)));
    }
  }
}

void DisplayCanvas::DrawText(std::string_view text, Rect box, const FontSpec& font,
                             TextPlacement placement, Colour ink) {
  if (text_ == nullptr) return;
  text_->DrawText(text, box, font, placement, ink);
  // GdiFlush makes GDI finish its batched text into the bits before the next direct pixel write.
  GdiFlush();  // the pixels are written directly again after this
}
