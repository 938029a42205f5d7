/*
 * Carries out the DrawingSurface calls on a caller-owned Image. Pictures are clipped to both the
 * source and the target and then copied row by row. Text is drawn with the bitmap font at a scale
 * taken from the font height. TextBox works out where that ink lands, and DrawText uses it with a
 * clip that depends on the placement.
 */
#include "platform/image_surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/bitmap_text.h"

namespace {

int ScaleFor(const FontSpec& font) {
  // One scale step per 12 pixels of height, of either sign, and never below 1: 14 and -13 give 1,
  // and 24 gives 2.
  return std::max(1, std::abs(font.height) / 12);
}

}  // namespace

void ImageSurface::CopyPicture(const Image& picture, int srcX, int srcY, int width, int height,
                               int x, int y) {
  // Clip the area to the picture, then to the target.
  int left = std::max({srcX, 0, srcX - x});
  int top = std::max({srcY, 0, srcY - y});
  const int right = std::min({srcX + width, picture.Width(), srcX + target_.Width() - x});
  const int bottom = std::min({srcY + height, picture.Height(), srcY + target_.Height() - y});
  if (left >= right || top >= bottom) return;
  const std::size_t bytes = static_cast<std::size_t>(3 * (right - left));
  for (int sy = top; sy < bottom; ++sy) {
    std::memcpy(target_.Row(sy - srcY + y) + 3 * (left - srcX + x), picture.Row(sy) + 3 * left,
                bytes);
  }
}

void ImageSurface::DrawTransparent(const Image& picture, int x, int y) {
  const int left = std::max(0, -x);
  const int top = std::max(0, -y);
  const int right = std::min(picture.Width(), target_.Width() - x);
  const int bottom = std::min(picture.Height(), target_.Height() - y);
  for (int sy = top; sy < bottom; ++sy) {
    const std::uint8_t* src = picture.Row(sy);
    std::uint8_t* dst = target_.Row(sy + y);
    for (int sx = left; sx < right; ++sx) {
      const std::uint8_t* p = src + 3 * sx;
      if (p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF) continue;
      std::memcpy(dst + 3 * (sx + x), p, 3);
    }
  }
}

Rect ImageSurface::TextBox(std::string_view text, Rect box, const FontSpec& font,
                           TextPlacement placement) {
  const bitmap_text::Metrics m = bitmap_text::Measure(text, ScaleFor(font), font.bold);
  int x = box.left;
  int y = box.top;
  if (placement == TextPlacement::kCentredUnclipped) {
    // The spare space is halved by integer division; a text wider than the box gives a negative
    // spare and starts left of box.left.
    x = box.left + (box.right - box.left - m.width) / 2;
    y = box.top + (box.bottom - box.top - m.height) / 2;
  }
  return Rect{x, y, x + m.width - 1, y + m.height - 1};
}

void ImageSurface::DrawText(std::string_view text, Rect box, const FontSpec& font,
                            TextPlacement placement, Colour ink) {
  const Rect at = TextBox(text, box, font, placement);
  Rect clip{0, 0, target_.Width() - 1, target_.Height() - 1};
  if (placement == TextPlacement::kTopLeftClipped) {
    clip = Rect{std::max(clip.left, box.left), std::max(clip.top, box.top),
                std::min(clip.right, box.right - 1), std::min(clip.bottom, box.bottom - 1)};
  }
  bitmap_text::Draw(target_, at.left, at.top, text, ScaleFor(font), font.bold, ink, clip);
}
