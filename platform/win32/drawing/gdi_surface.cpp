/*
 * Draws pictures and text onto a caller's device context. Each picture call converts the Image
 * into a fresh CTransBmp. UseFont keeps one font selected and remembers the context's original
 * font from the first selection, so the destructor can put that font back and delete its own.
 */
#include "platform/win32/drawing/gdi_surface.h"

#include <algorithm>

#include "platform/win32/drawing/trans_bmp.h"

GdiSurface::~GdiSurface() {
  if (font_ == nullptr) return;
  SelectObject(dc_, previousFont_);
  DeleteObject(font_);
}

void GdiSurface::CopyPicture(const Image& picture, int srcX, int srcY, int width, int height, int x,
                             int y) {
  // Keep the area inside the picture: GDI leaves what lies outside a source bitmap undefined.
  const int left = std::max({srcX, 0});
  const int top = std::max({srcY, 0});
  const int right = std::min(srcX + width, picture.Width());
  const int bottom = std::min(srcY + height, picture.Height());
  if (left >= right || top >= bottom) return;
  CTransBmp bitmap;
  if (!bitmap.FromImage(picture)) return;
  // A temporary context holds the bitmap for the copy and is freed with its selection undone.
  HDC source = CreateCompatibleDC(dc_);
  HGDIOBJ previous = SelectObject(source, bitmap.Handle());
  BitBlt(dc_, x + left - srcX, y + top - srcY, right - left, bottom - top, source, left, top,
         SRCCOPY);
  SelectObject(source, previous);
  DeleteDC(source);
}

void GdiSurface::DrawTransparent(const Image& picture, int x, int y) {
  CTransBmp bitmap;
  if (bitmap.FromImage(picture)) bitmap.DrawTransparent(dc_, x, y);
}

void GdiSurface::UseFont(const FontSpec& spec) {
  // A font is reused only when face, height, bold and italic all match.
  const bool same = font_ != nullptr && spec.face == fontSpec_.face &&
                    spec.height == fontSpec_.height && spec.bold == fontSpec_.bold &&
                    spec.italic == fontSpec_.italic;
  if (same) return;
  HFONT font = CreateFontA(spec.height, 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, spec.italic,
                           FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           PROOF_QUALITY, DEFAULT_PITCH | FF_DONTCARE, spec.face.c_str());
  HGDIOBJ previous = SelectObject(dc_, font);
  // The old font is deleted only after the new one replaces it in the context. previousFont_ is
  // taken on the first selection only, so it stays the context's original font.
  if (font_ != nullptr) {
    DeleteObject(font_);
  } else {
    previousFont_ = previous;
  }
  font_ = font;
  fontSpec_ = spec;
}

void GdiSurface::DrawText(std::string_view text, Rect box, const FontSpec& font,
                          TextPlacement placement, Colour ink) {
  UseFont(font);
  // The previous mode and ink are restored afterwards, leaving the context as it was found apart
  // from the font.
  const int previousMode = SetBkMode(dc_, TRANSPARENT);
  const COLORREF previousInk = SetTextColor(dc_, static_cast<COLORREF>(ink));
  RECT rect{box.left, box.top, box.right, box.bottom};
  // Centred text is one line, centred both ways and not clipped; otherwise it is one line from the
  // top-left, clipped to the box.
  const UINT format = placement == TextPlacement::kCentredUnclipped
                          ? DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP
                          : DT_LEFT | DT_TOP | DT_SINGLELINE;
  DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &rect, format);
  SetTextColor(dc_, previousInk);
  SetBkMode(dc_, previousMode);
}
