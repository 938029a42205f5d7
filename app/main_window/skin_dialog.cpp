/*
 * Keeps the skinned window's view state, button faces and five text slots. OnSize lays the slots
 * out against the client's lower and right edges, SetText marks which slots still need painting,
 * and OnPaint returns a SkinPaint built from that state, creating the default font the first time
 * it is needed. The button-state setters swap face sets and then repaint the whole window.
 */
#include "app/main_window/skin_dialog.h"

#include <cmath>

CSkinDialog::CSkinDialog(DialogWindow& window) : window_(window) {}

bool CSkinDialog::OnInitDialog() {
  viewMode = 0;
  clientRect = window_.ClientRect();
  LoadFaces(autoPlayButton, kAutoPlayFaces);
  LoadFaces(playHintButton, kPlayHintFaces);
  LoadFaces(showHintButton, kShowHintFaces);
  LoadFaces(collapseButton, kCollapseFaces);
  return true;
}

void CSkinDialog::LoadFaces(CBitmapBtn& button, const ButtonFaces& f) {
  const ButtonActions actions = button.LoadBitmaps(f.normal, f.hover, f.pressed, f.disabled);
  // Loading faces can ask for the mouse capture to be released, and the window does that here.
  if (actions.releaseCapture) window_.ReleaseMouseCapture();
}

bool CSkinDialog::SetText(unsigned slot, const std::string& text, bool redraw) {
  if (slot >= kSlotCount) return false;
  // The same text again needs no paint: the monitor writes its activity every pass.
  if (texts[slot] != text) {
    texts[slot] = text;
    textUnshown_[slot] = true;
  }
  // A text that was set earlier without a redraw is invalidated by the next redraw call, even if
  // that call passes the same text.
  if (redraw && textUnshown_[slot]) {
    window_.Invalidate(&slotRects[slot], true);
    textUnshown_[slot] = false;
  }
  return true;
}

void CSkinDialog::RepaintAll() {
  window_.UpdateNow();
  window_.Invalidate(nullptr, true);
}

void CSkinDialog::SetAutoPlayButtonState(bool on) {
  if (on) {
    LoadFaces(autoPlayButton, kStopFaces);
    window_.EnableControl(showHintButton.controlId, false);
    window_.EnableControl(playHintButton.controlId, false);
  } else {
    LoadFaces(autoPlayButton, kAutoPlayFaces);
    window_.EnableControl(playHintButton.controlId, true);
    // Show hint is enabled again only in the full view.
    window_.EnableControl(showHintButton.controlId, viewMode == 0);
  }
  RepaintAll();
}

void CSkinDialog::SetCollapseButtonState(bool collapsed) {
  LoadFaces(collapseButton, collapsed ? kExpandFaces : kCollapseFaces);
  RepaintAll();
}

void CSkinDialog::SetTextFont(const std::string& face, int points, bool bold, bool italic) {
  // The slots are laid out in pixels, so the font is sized for 96 dots per inch whatever the
  // screen's resolution.
  const int pixels = static_cast<int>(std::lround(points * 96.0 / 72.0));
  font = SkinFont{face, -pixels, bold ? 700 : 400, italic};
}

SkinPaint CSkinDialog::OnPaint() {
  clientRect = window_.ClientRect();
  if (!font) SetTextFont("Arial", 10, false, false);
  SkinPaint paint;
  // The compact and collapsed views draw the skin starting at skinRow, skipping the rows their
  // layout has cut off.
  paint.sourceRow = viewMode == 0 ? 0 : skinRow;
  paint.width = clientRect.right - clientRect.left;
  paint.height = clientRect.bottom - clientRect.top;
  paint.font = *font;
  for (unsigned i = 0; i < kSlotCount; ++i) paint.slots[i] = {texts[i], slotRects[i]};
  return paint;
}

void CSkinDialog::OnSize(int sizeType, int width, int height) {
  (void)sizeType;
  (void)width;
  if (height <= 0) return;  // minimised
  // The layout reads the client rectangle rather than the width and height passed in.
  clientRect = window_.ClientRect();
  const int w = clientRect.right - clientRect.left;
  const int h = clientRect.bottom - clientRect.top;
  textUnshown_.fill(true);  // the slots move with the size
  // With the designed client of 227 × 502, slot 0 spans (9, 481) to (152, 498).
  slotRects[0] = {9, h - 21, w - 75, h - 4};
  slotRects[1] = {w - 59, h - 19, w, h - 4};
  slotRects[2] = {w - 218, h - 132, w - 116, h - 119};
  slotRects[3] = {w - 90, h - 132, w + 20, h - 119};
  slotRects[4] = {w - 218, h - 119, w - 5, h - 104};
}

CBitmapBtn* CSkinDialog::ButtonById(int controlId) {
  for (CBitmapBtn* b : {&autoPlayButton, &playHintButton, &showHintButton, &collapseButton})
    if (b->controlId == controlId) return b;
  return nullptr;
}
