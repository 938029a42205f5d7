#pragma once

#include "platform/drawing_surface.h"
#include "platform/image.h"

// The drawing surface on a picture of our own: the native build's paint target and the
// reference the Windows drawing is compared with. Text uses our small bitmap font, so a test
// sees where it went but not the system's lettering.
class ImageSurface : public DrawingSurface {
 public:
  explicit ImageSurface(Image& target) : target_(target) {}

  int Width() const override { return target_.Width(); }
  int Height() const override { return target_.Height(); }
  void CopyPicture(const Image& picture, int srcX, int srcY, int width, int height, int x,
                   int y) override;
  void DrawTransparent(const Image& picture, int x, int y) override;
  void DrawText(std::string_view text, Rect box, const FontSpec& font, TextPlacement placement,
                Colour ink) override;

  // Where the bitmap font draws a text of this font in the box: its ink box, inclusive.
  static Rect TextBox(std::string_view text, Rect box, const FontSpec& font,
                      TextPlacement placement);

 private:
  Image& target_;
};
