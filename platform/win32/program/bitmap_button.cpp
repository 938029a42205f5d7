#include "platform/win32/program/bitmap_button.h"

#include "platform/win32/program/hand_cursor.h"

namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

BitmapButtonWindow::~BitmapButtonWindow() {
  if (window_) RemoveWindowSubclass(window_, Proc, kSubclassId);
  if (handCursor_) DestroyCursor(handCursor_);
}

void BitmapButtonWindow::Subclass(HWND dialog) {
  window_ = GetDlgItem(dialog, button_.controlId);
  if (!window_) return;
  SetWindowSubclass(window_, Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  const LONG_PTR style = GetWindowLongPtrA(window_, GWL_STYLE);
  SendMessageA(window_, BM_SETSTYLE, (style & 0xFFFF) | BS_OWNERDRAW, TRUE);
  SetWindowLongPtrA(window_, GWL_STYLE, GetWindowLongPtrA(window_, GWL_STYLE) & ~WS_TABSTOP);
  if (!handCursor_) handCursor_ = LoadButtonHandCursor();
}

void BitmapButtonWindow::Apply(const ButtonActions& actions) {
  if (actions.setCapture) SetCapture(window_);
  if (actions.releaseCapture) ReleaseCapture();
  if (actions.invalidate) InvalidateRect(window_, nullptr, TRUE);
}

void BitmapButtonWindow::Draw(const DRAWITEMSTRUCT& item) {
  const int faceId =
      button_.ChooseFace(item.itemState & ODS_SELECTED, item.itemState & ODS_DISABLED);
  HBITMAP face = faces_.Get(faceId);
  if (!face) return;
  HDC memory = CreateCompatibleDC(item.hDC);
  HGDIOBJ previous = SelectObject(memory, face);
  RECT client{};
  GetClientRect(item.hwndItem, &client);
  BitBlt(item.hDC, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
}

ButtonMouseMove BitmapButtonWindow::DescribeMove(WPARAM flags, LPARAM point) const {
  ButtonMouseMove move;
  move.leftButtonDown = (flags & MK_LBUTTON) != 0;
  move.holdsCapture = GetCapture() == window_;
  move.threadHasActiveWindow = GetActiveWindow() != nullptr;
  move.hasOwner = GetParent(window_) != nullptr;
  POINT screen{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  ClientToScreen(window_, &screen);
  HWND under = WindowFromPoint(screen);
  move.under = !under ? WindowUnder::kNone
                      : under == window_ ? WindowUnder::kButton : WindowUnder::kOther;
  return move;
}

LRESULT BitmapButtonWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      LRESULT result = DefSubclassProc(window_, message, wParam, lParam);
      Apply(button_.OnMouseMove(DescribeMove(wParam, lParam)));
      return result;
    }
    case WM_CAPTURECHANGED:
      Apply(button_.OnCaptureChanged());
      return DefSubclassProc(window_, message, wParam, lParam);
    case WM_KILLFOCUS: {
      LRESULT result = DefSubclassProc(window_, message, wParam, lParam);
      Apply(button_.OnKillFocus());
      return result;
    }
    case WM_ERASEBKGND:
      return FALSE;  // the face covers the whole button
    case WM_SETCURSOR:
      if (!handCursor_) return FALSE;
      SetCursor(handCursor_);
      return TRUE;
  }
  return DefSubclassProc(window_, message, wParam, lParam);
}

LRESULT CALLBACK BitmapButtonWindow::Proc(HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  auto* button = reinterpret_cast<BitmapButtonWindow*>(self);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, Proc, kSubclassId);
    button->window_ = nullptr;
    return DefSubclassProc(window, message, wParam, lParam);
  }
  return button->OnMessage(message, wParam, lParam);
}
