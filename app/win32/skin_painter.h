#pragma once

#include "app/main_window/skin_dialog.h"
#include "app/win32/bitmap_cache.h"
#include "platform/win32/windows_api.h"

// Draws one paint of the skinned window straight onto the paint DC: the skin band, then the
// text slots. Keeps the text font, made once at the first paint that asks for it. A client
// taller than the skin (the high-DPI fit) shows the skin's last row repeated below it.
class SkinPainter {
 public:
  explicit SkinPainter(BitmapCache& bitmaps) : bitmaps_(bitmaps) {}
  SkinPainter(const SkinPainter&) = delete;
  SkinPainter& operator=(const SkinPainter&) = delete;
  ~SkinPainter();

  void Paint(HDC dc, const SkinPaint& paint);

 private:
  HFONT FontFor(const SkinFont& spec);
  void PaintSkin(HDC dc, HBITMAP skin, const SkinPaint& paint);

  BitmapCache& bitmaps_;
  HFONT font_ = nullptr;
  SkinFont fontSpec_;
};
