/*
 * Carries out the DialogWindow port on the bound dialog's HWND. Controls are looked up by id with
 * GetDlgItem, and rectangles are converted between RECT and Rect. Most control calls do nothing,
 * or return an empty or false result, when the id has no control. The three start-up steps forward
 * to std::function members that the window side sets.
 */
#include "app/win32/win_dialog_window.h"

#include "platform/win32/ports/handles.h"

Rect WinDialogWindow::ControlRect(int id) {
  RECT r{};
  HWND control = GetDlgItem(dialog_, id);
  if (!control) return {};
  GetWindowRect(control, &r);
  // Converts screen to client coordinates, with the RECT's two corners treated as POINTs; for
  // example, a control at screen 300,200 in a dialog whose client area starts at 250,150 gives
  // 50,50.
  MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

void WinDialogWindow::MoveControl(int id, Rect rect, bool repaint) {
  if (HWND control = GetDlgItem(dialog_, id))
    MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               repaint);
}

void WinDialogWindow::ShowControl(int id, bool show) {
  if (HWND control = GetDlgItem(dialog_, id)) ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void WinDialogWindow::EnableControl(int id, bool enable) {
  if (HWND control = GetDlgItem(dialog_, id)) EnableWindow(control, enable);
}

bool WinDialogWindow::IsControlEnabled(int id) {
  HWND control = GetDlgItem(dialog_, id);
  return control && IsWindowEnabled(control);
}

void WinDialogWindow::SetControlText(int id, const std::string& text) {
  SetDlgItemTextA(dialog_, id, text.c_str());
}

WindowHandle WinDialogWindow::ControlHandle(int id) {
  return ToHandle(GetDlgItem(dialog_, id));
}

WindowHandle WinDialogWindow::Handle() {
  return ToHandle(dialog_);
}

Rect WinDialogWindow::WindowRect() {
  RECT r{};
  GetWindowRect(dialog_, &r);
  return {r.left, r.top, r.right, r.bottom};
}

Rect WinDialogWindow::ClientRect() {
  RECT r{};
  GetClientRect(dialog_, &r);
  return {r.left, r.top, r.right, r.bottom};
}

void WinDialogWindow::ResizeWindow(int width, int height) {
  SetWindowPos(dialog_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

void WinDialogWindow::ResizeClient(int width, int height) {
  RECT outer{0, 0, width, height};
  // Works out the outer size from the wanted client size, using the dialog's current styles and
  // whether it has a menu; for example, a 400 x 300 client with a frame adding 16 and 39 gives 416
  // x 339.
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(dialog_, GWL_STYLE)),
                     GetMenu(dialog_) != nullptr,
                     static_cast<DWORD>(GetWindowLongA(dialog_, GWL_EXSTYLE)));
  ResizeWindow(outer.right - outer.left, outer.bottom - outer.top);
  // A menu bar that wraps onto more lines than one is not in the styles' frame: make up the
  // difference from the client area the window really got.
  RECT client{};
  GetClientRect(dialog_, &client);
  const int dx = width - client.right, dy = height - client.bottom;
  if (dx != 0 || dy != 0)
    ResizeWindow(outer.right - outer.left + dx, outer.bottom - outer.top + dy);
}

void WinDialogWindow::SetTopmost(bool topmost) {
  SetWindowPos(dialog_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void WinDialogWindow::SetForeground() {
  SetForegroundWindow(dialog_);
}

// True only when the foreground window belongs to this same process and is not the dialog itself.
bool WinDialogWindow::OwnOtherWindowInFront() {
  HWND front = GetForegroundWindow();
  if (!front || front == dialog_) return false;
  DWORD process = 0;
  GetWindowThreadProcessId(front, &process);
  return process == GetCurrentProcessId();
}

void WinDialogWindow::Show(ShowCommand command) {
  // Any command other than kHide restores the window, which also brings it back from being
  // minimized.
  ShowWindow(dialog_, command == ShowCommand::kHide ? SW_HIDE : SW_RESTORE);
}

bool WinDialogWindow::IsIconic() {
  return ::IsIconic(dialog_);
}

void WinDialogWindow::Invalidate(const Rect* rect, bool erase) {
  if (!rect) {
    InvalidateRect(dialog_, nullptr, erase);
    return;
  }
  RECT r{rect->left, rect->top, rect->right, rect->bottom};
  InvalidateRect(dialog_, &r, erase);
}

void WinDialogWindow::UpdateNow() {
  UpdateWindow(dialog_);
}

void WinDialogWindow::ReleaseMouseCapture() {
  ReleaseCapture();
}

int WinDialogWindow::DpiSum() {
  HDC screen = GetDC(nullptr);
  // The horizontal and vertical screen DPI added together, for example 192 at 96 DPI.
  int sum = GetDeviceCaps(screen, LOGPIXELSX) + GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return sum;
}

// A hook left empty does nothing.
void WinDialogWindow::SetWindowIcons() {
  if (onSetWindowIcons) onSetWindowIcons();
}

void WinDialogWindow::AttachDisplay() {
  if (onAttachDisplay) onAttachDisplay();
}

void WinDialogWindow::LoadOptionIcons() {
  if (onLoadOptionIcons) onLoadOptionIcons();
}
