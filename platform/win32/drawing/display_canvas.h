#pragma once

#include <cstdint>
#include <memory>

#include "platform/drawing_surface.h"
#include "platform/win32/drawing/gdi_surface.h"
#include "platform/win32/windows_api.h"

// The display's off-screen picture, kept from paint to paint: one 24-bit DIB section selected
// into one memory context for the canvas's life. Pictures are composed straight into its
// pixels (the same pixels the mask steps of CTransBmp give, pure white left transparent) and
// text is drawn by GDI with a font kept between paints, so a paint makes no bitmap, mask or
// context of its own; under wine each of those costs calls to the window server.
class DisplayCanvas : public DrawingSurface {
 public:
  DisplayCanvas() = default;
  ~DisplayCanvas() override;
  DisplayCanvas(const DisplayCanvas&) = delete;
  DisplayCanvas& operator=(const DisplayCanvas&) = delete;

  // Makes the picture width x height (kept when it has that size already); false when the
  // system refuses, and the canvas is then empty.
  bool Prepare(HDC like, int width, int height);
  // It holds a picture of this size (the last one composed on it).
  bool Holds(int width, int height) const {
    return dc_ != nullptr && width == width_ && height == height_;
  }
  HDC Dc() const { return dc_; }

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void CopyPicture(const Image& picture, int srcX, int srcY, int width, int height, int x,
                   int y) override;
  void DrawTransparent(const Image& picture, int x, int y) override;
  void DrawText(std::string_view text, Rect box, const FontSpec& font, TextPlacement placement,
                Colour ink) override;

 private:
  void Release();
  std::uint8_t* Row(int y) const {
    return bits_ + static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(stride_);
  }

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  std::uint8_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::unique_ptr<GdiSurface> text_;  // on dc_, keeps its font between paints
};
