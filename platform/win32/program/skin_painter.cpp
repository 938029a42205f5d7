#include "platform/win32/program/skin_painter.h"

SkinPainter::~SkinPainter() {
  if (font_) DeleteObject(font_);
}

HFONT SkinPainter::FontFor(const SkinFont& spec) {
  if (font_ && spec == fontSpec_) return font_;
  if (font_) DeleteObject(font_);
  font_ = CreateFontA(spec.height, 0, 0, 0, spec.weight, spec.italic, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, spec.face.c_str());
  fontSpec_ = spec;
  return font_;
}

void SkinPainter::Paint(HDC dc, const SkinPaint& paint) {
  if (HBITMAP skin = bitmaps_.Get(paint.skinBitmap)) {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, skin);
    BitBlt(dc, 0, 0, paint.width, paint.height, memory, 0, paint.sourceRow, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
  }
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
