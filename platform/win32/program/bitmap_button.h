#pragma once

#include "app/main_window/bitmap_btn.h"
#include "platform/win32/program/bitmap_cache.h"
#include "platform/win32/windows_api.h"

// The window side of a picture button: makes the push button owner-drawn without a tab stop,
// feeds what the mouse does into the button's hover state machine, carries out the capture and
// repaint it answers, draws the chosen face and shows the hand cursor over it.
class BitmapButtonWindow {
 public:
  BitmapButtonWindow(CBitmapBtn& button, BitmapCache& faces) : button_(button), faces_(faces) {}
  BitmapButtonWindow(const BitmapButtonWindow&) = delete;
  BitmapButtonWindow& operator=(const BitmapButtonWindow&) = delete;
  ~BitmapButtonWindow();

  // Binds the dialog's control to this object (the owner-draw style, no tab stop, the cursor).
  void Subclass(HWND dialog);
  // WM_DRAWITEM of the dialog for this control.
  void Draw(const DRAWITEMSTRUCT& item);
  // Carries out what a handler of the state machine answered.
  void Apply(const ButtonActions& actions);

  HWND Handle() const { return window_; }
  CBitmapBtn& Button() { return button_; }

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR id, DWORD_PTR self);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  ButtonMouseMove DescribeMove(WPARAM flags, LPARAM point) const;

  CBitmapBtn& button_;
  BitmapCache& faces_;
  HWND window_ = nullptr;
  HCURSOR handCursor_ = nullptr;
};
