/*
 * Drives an owner-drawn bitmap button: window messages are turned into plain inputs for button_,
 * and the ButtonActions it returns are carried out on the window. Drawing copies the face bitmap
 * that button_ chooses from the item's selected and disabled state.
 */
#include "app/win32/bitmap_button.h"

#include "app/win32/hand_cursor.h"

BitmapButtonWindow::~BitmapButtonWindow() {
  if (handCursor_) DestroyCursor(handCursor_);
}

void BitmapButtonWindow::OnAttached() {
  HWND button = Handle();
  const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
  // The button becomes owner-drawn and then loses WS_TABSTOP so tabbing skips it; the style is
  // read again because BM_SETSTYLE has just changed it.
  SendMessageA(button, BM_SETSTYLE, (style & 0xFFFF) | BS_OWNERDRAW, TRUE);
  SetWindowLongPtrA(button, GWL_STYLE, GetWindowLongPtrA(button, GWL_STYLE) & ~WS_TABSTOP);
  if (!handCursor_) handCursor_ = LoadButtonHandCursor();
}

void BitmapButtonWindow::Apply(const ButtonActions& actions) {
  if (actions.setCapture) SetCapture(Handle());
  if (actions.releaseCapture) ReleaseCapture();
  if (actions.invalidate) InvalidateRect(Handle(), nullptr, TRUE);
}

void BitmapButtonWindow::DrawItem(const OwnerDrawItem& item) {
  HBITMAP face = faces_.Get(button_.ChooseFace(item.selected, item.disabled));
  if (!face) return;
  RECT client{};
  GetClientRect(item.control, &client);
  HDC memory = CreateCompatibleDC(item.dc);
  HGDIOBJ previous = SelectObject(memory, face);
  // The bitmap is copied at the client size from its top-left corner, without stretching.
  BitBlt(item.dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

void BitmapButtonWindow::OnMouseMove(UINT flags, POINT point) {
  // The standard handling runs before the button's own state is updated.
  Default();
  HWND button = Handle();
  ButtonMouseMove move;
  move.leftButtonDown = (flags & MK_LBUTTON) != 0;
  move.holdsCapture = GetCapture() == button;
  move.threadHasActiveWindow = GetActiveWindow() != nullptr;
  move.hasOwner = GetParent(button) != nullptr;
  // WindowFromPoint takes screen coordinates, while the message gives client ones.
  ClientToScreen(button, &point);
  HWND under = WindowFromPoint(point);
  move.under = !under            ? WindowUnder::kNone
               : under == button ? WindowUnder::kButton
                                 : WindowUnder::kOther;
  Apply(button_.OnMouseMove(move));
}

void BitmapButtonWindow::OnCaptureChanged(HWND) {
  Apply(button_.OnCaptureChanged());
}

void BitmapButtonWindow::OnKillFocus(HWND) {
  Default();
  Apply(button_.OnKillFocus());
}

bool BitmapButtonWindow::OnSetCursor(HWND, UINT, UINT) {
  // Without a hand the cursor stays as it was.
  if (!handCursor_) return false;
  SetCursor(handCursor_);
  return true;
}
