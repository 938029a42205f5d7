/*
 * Paints the main window's skin and its text. The cached skin bitmap is copied from the paint's
 * source row on, and its last row is stretched over any rows below. The text slots are then drawn
 * on top in one font, which is kept until its specification changes.
 */
#include "app/win32/skin_painter.h"

#include <algorithm>

SkinPainter::~SkinPainter() {
  if (font_) DeleteObject(font_);
}

HFONT SkinPainter::FontFor(const SkinFont& spec) {
  // The font is recreated only when the spec differs from the last one, so repeated paints reuse
  // one GDI font.
  if (font_ && spec == fontSpec_) return font_;
  if (font_) DeleteObject(font_);
  font_ = CreateFontA(spec.height, 0, 0, 0, spec.weight, spec.italic, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, spec.face.c_str());
  fontSpec_ = spec;
  return font_;
}

void SkinPainter::PaintSkin(HDC dc, HBITMAP skin, const SkinPaint& paint) {
  BITMAP size{};
  // A bitmap whose size cannot be read, or that has no rows, draws nothing.
  if (GetObjectA(skin, sizeof size, &size) == 0 || size.bmHeight <= 0) return;
  const int skinWidth = static_cast<int>(size.bmWidth);
  const int skinHeight = static_cast<int>(size.bmHeight);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, skin);
  SetStretchBltMode(dc, COLORONCOLOR);
  const int columns = std::min(paint.width, skinWidth);
  // The rows the skin has from the view's first row on; below them (the high-DPI fit's client
  // is taller than the skin) its last row repeats.
  const int rows = std::clamp(skinHeight - paint.sourceRow, 0, paint.height);
  if (rows > 0) BitBlt(dc, 0, 0, columns, rows, memory, 0, paint.sourceRow, SRCCOPY);
  if (rows < paint.height)
    StretchBlt(dc, 0, rows, columns, paint.height - rows, memory, 0, skinHeight - 1, columns, 1,
               SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void SkinPainter::Paint(HDC dc, const SkinPaint& paint) {
  if (HBITMAP skin = bitmaps_.Get(paint.skinBitmap)) PaintSkin(dc, skin, paint);
  // Runs even when the skin bitmap is missing, so the text still draws; the previous font is
  // restored at the end.
  HGDIOBJ previousFont = SelectObject(dc, FontFor(paint.font));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc,
               RGB(RedOf(paint.textColour), GreenOf(paint.textColour), BlueOf(paint.textColour)));
  for (const SlotText& slot : paint.slots) {
    RECT box{slot.rect.left, slot.rect.top, slot.rect.right, slot.rect.bottom};
    DrawTextA(dc, slot.text.c_str(), static_cast<int>(slot.text.size()), &box,
              DT_SINGLELINE | DT_LEFT | DT_TOP);
  }
  SelectObject(dc, previousFont);
}
