#pragma once

#include "app/main_window/bitmap_btn.h"
#include "app/win32/bitmap_cache.h"
#include "platform/win32/ui/control.h"

// The window side of a picture button: makes the push button owner-drawn without a tab stop,
// feeds what the mouse does into the button's hover state machine, carries out the capture and
// repaint it answers, draws the chosen face and shows the hand cursor over it.
class BitmapButtonWindow : public Control {
 public:
  BitmapButtonWindow(CBitmapBtn& button, BitmapCache& faces) : button_(button), faces_(faces) {}
  ~BitmapButtonWindow() override;

  void DrawItem(const OwnerDrawItem& item) override;
  // Carries out what a handler of the state machine answered.
  void Apply(const ButtonActions& actions);
  CBitmapBtn& Button() { return button_; }

 protected:
  void OnAttached() override;
  void OnMouseMove(UINT flags, POINT point) override;
  void OnCaptureChanged(HWND newCapture) override;
  void OnKillFocus(HWND newFocus) override;
  bool OnEraseBkgnd(HDC) override { return false; }  // the face covers the whole button
  bool OnSetCursor(HWND under, UINT hitTest, UINT mouseMessage) override;

 private:
  CBitmapBtn& button_;
  BitmapCache& faces_;
  HCURSOR handCursor_ = nullptr;
};
