#include "platform/win32/ui/control_helpers.h"

std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  int copied = GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

RECT ControlRect(HWND dialog, int id) {
  RECT rect{};
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr || !GetWindowRect(control, &rect)) return RECT{};
  // Both corners at once keeps right-to-left layouts right.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool MoveControl(HWND dialog, int id, int x, int y, int width, int height, bool repaint) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && MoveWindow(control, x, y, width, height, repaint ? TRUE : FALSE);
}

bool ShowControl(HWND dialog, int id, bool show) {
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return false;
  ShowWindow(control, show ? SW_SHOW : SW_HIDE);
  return true;
}

bool EnableControl(HWND dialog, int id, bool enable) {
  HWND control = GetDlgItem(dialog, id);
  if (control == nullptr) return false;
  EnableWindow(control, enable ? TRUE : FALSE);
  return true;
}

bool SetControlText(HWND dialog, int id, const std::string& text) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr && SetWindowTextA(control, text.c_str());
}

std::string ControlText(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control != nullptr ? WindowText(control) : std::string();
}

RECT ClientRect(HWND window) {
  RECT rect{};
  if (!GetClientRect(window, &rect)) return RECT{};
  return rect;
}

POINT ScreenToClientPoint(HWND window, POINT screen) {
  ScreenToClient(window, &screen);
  return screen;
}

POINT ClientToScreenPoint(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

void SetSliderRange(HWND dialog, int id, int minimum, int maximum, bool redraw) {
  SendDlgItemMessageA(dialog, id, TBM_SETRANGE, redraw ? TRUE : FALSE,
                      MAKELPARAM(minimum, maximum));
}
