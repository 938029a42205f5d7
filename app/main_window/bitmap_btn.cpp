#include "app/main_window/bitmap_btn.h"

ButtonActions CBitmapBtn::LoadBitmaps(int normalId, int hoverId, int pressedId, int disabledId) {
  faces = {normalId, hoverId, pressedId, disabledId};
  hover = 0;
  return {.releaseCapture = true};
}

int CBitmapBtn::ChooseFace(bool selected, bool disabled) const {
  if (selected) return faces.pressed;
  if (hover == 1) return faces.hover;
  if (disabled) return faces.disabled;
  return faces.normal;
}

ButtonActions CBitmapBtn::OnMouseMove(const ButtonMouseMove& move) {
  // A drag that enters the button does not light it.
  if (move.leftButtonDown && hover == 0) return {};
  if (!move.holdsCapture && move.threadHasActiveWindow && move.hasOwner) {
    hover = 1;
    return {.setCapture = true, .invalidate = true};
  }
  if (move.under != WindowUnder::kOther) return {};
  // The mouse has left the button.
  ButtonActions actions;
  if (hover == 1) {
    hover = 0;
    actions.invalidate = true;
  }
  // While the button is held, its own click tracking needs the capture.
  actions.releaseCapture = !move.leftButtonDown;
  return actions;
}

ButtonActions CBitmapBtn::OnCaptureChanged() {
  // The hover face stays until the next move outside or a focus loss.
  if (hover == 1) return {.releaseCapture = true, .invalidate = true};
  return {};
}

ButtonActions CBitmapBtn::OnKillFocus() {
  hover = 0;
  return {.invalidate = true};
}
