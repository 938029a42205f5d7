#pragma once

#include <string>

#include "platform/drawing_surface.h"
#include "platform/win32/windows_api.h"

// The drawing surface on a Windows device context of the given size: pictures go through
// CTransBmp, text through real fonts. A font is made at its first use and stays selected in the
// context until another font is asked for or the surface ends (which puts the context's own
// font back): selecting a font costs a query of the screen's resolution, under wine a slow one.
class GdiSurface : public DrawingSurface {
 public:
  GdiSurface(HDC dc, int width, int height) : dc_(dc), width_(width), height_(height) {}
  ~GdiSurface() override;
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void CopyPicture(const Image& picture, int srcX, int srcY, int width, int height, int x,
                   int y) override;
  void DrawTransparent(const Image& picture, int x, int y) override;
  void DrawText(std::string_view text, Rect box, const FontSpec& font, TextPlacement placement,
                Colour ink) override;

 private:
  void UseFont(const FontSpec& spec);

  HDC dc_;
  int width_;
  int height_;
  HFONT font_ = nullptr;
  HGDIOBJ previousFont_ = nullptr;
  FontSpec fontSpec_;
};
