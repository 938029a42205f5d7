#pragma once

#include <string>

#include "platform/geometry.h"
#include "platform/window_system.h"

// How the main window is shown (ShowWindow).
enum class ShowCommand { kHide, kRestore };

// The main window and the controls of its dialog, by control id. Control rectangles are in the
// main window's client coordinates, the window's own rectangle in screen coordinates; right and
// bottom edges are exclusive, as the window system reports them.
class DialogWindow {
 public:
  virtual ~DialogWindow() = default;

  // ---- Controls.
  virtual Rect ControlRect(int id) = 0;
  // MoveWindow of the control: the new rectangle, with or without a repaint.
  virtual void MoveControl(int id, Rect rect, bool repaint) = 0;
  virtual void ShowControl(int id, bool show) = 0;
  virtual void EnableControl(int id, bool enable) = 0;
  virtual bool IsControlEnabled(int id) = 0;
  virtual void SetControlText(int id, const std::string& text) = 0;
  // The control's window, for comparing with the window under the cursor.
  virtual WindowHandle ControlHandle(int id) = 0;

  // ---- The window itself.
  virtual WindowHandle Handle() = 0;
  virtual Rect WindowRect() = 0;
  // (0, 0, client width, client height).
  virtual Rect ClientRect() = 0;
  // The new outer size; position and z-order unchanged (SetWindowPos, SWP_NOMOVE).
  virtual void ResizeWindow(int width, int height) = 0;
  // The outer size whose client area is width x height with the window's own frame, caption and
  // menu bar; position and z-order unchanged.
  virtual void ResizeClient(int width, int height) = 0;
  // Topmost or not; position and size unchanged, not activated.
  virtual void SetTopmost(bool topmost) = 0;
  virtual void SetForeground() = 0;
  // The foreground window is another window of this program: one of its dialogs, the About box,
  // the bug-report window or a file dialog, not the main window itself.
  virtual bool OwnOtherWindowInFront() = 0;
  virtual void Show(ShowCommand command) = 0;
  virtual bool IsIconic() = 0;
  // InvalidateRect of a client rectangle, or of the whole client area when rect is null.
  virtual void Invalidate(const Rect* rect, bool erase) = 0;
  // UpdateWindow: paints what is invalid now.
  virtual void UpdateNow() = 0;
  // ReleaseCapture: whichever window of the thread holds the mouse lets it go.
  virtual void ReleaseMouseCapture() = 0;
  // LOGPIXELSX + LOGPIXELSY of the screen; 192 at ordinary resolution.
  virtual int DpiSum() = 0;

  // ---- Start-up.
  // Icon 128 as the window's big and small icon.
  virtual void SetWindowIcons() = 0;
  // Makes control 1009 the card-table display.
  virtual void AttachDisplay() = 0;
  // Icons 134 and 133 at 16 x 16 for the options dialog's browse and play buttons.
  virtual void LoadOptionIcons() = 0;
};
