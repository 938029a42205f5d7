#pragma once

#include <functional>

#include "app/ports/dialog_window.h"
#include "platform/win32/windows_api.h"

// The main window and its controls on the real API. Bound to the dialog's window when the
// dialog is created; the start-up hooks call back into the window side.
class WinDialogWindow : public DialogWindow {
 public:
  void Bind(HWND dialog) { dialog_ = dialog; }
  HWND Hwnd() const { return dialog_; }

  Rect ControlRect(int id) override;
  void MoveControl(int id, Rect rect, bool repaint) override;
  void ShowControl(int id, bool show) override;
  void EnableControl(int id, bool enable) override;
  bool IsControlEnabled(int id) override;
  void SetControlText(int id, const std::string& text) override;
  WindowHandle ControlHandle(int id) override;

  WindowHandle Handle() override;
  Rect WindowRect() override;
  Rect ClientRect() override;
  void ResizeWindow(int width, int height) override;
  void ResizeClient(int width, int height) override;
  void SetTopmost(bool topmost) override;
  void SetForeground() override;
  bool OwnOtherWindowInFront() override;
  void Show(ShowCommand command) override;
  bool IsIconic() override;
  void Invalidate(const Rect* rect, bool erase) override;
  void UpdateNow() override;
  void ReleaseMouseCapture() override;
  int DpiSum() override;

  void SetWindowIcons() override;
  void AttachDisplay() override;
  void LoadOptionIcons() override;

  // What the window side does for the three start-up steps.
  std::function<void()> onSetWindowIcons, onAttachDisplay, onLoadOptionIcons;

 private:
  HWND dialog_ = nullptr;
};
