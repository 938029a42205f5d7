#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ports/dialog_window.h"
#include "platform/sim/sim_desktop.h"

// The main window on the simulated desktop: a top-level window with the dialog's controls as
// child windows (so the window under the cursor is answered as on the real desktop), and a
// record of what the main window was asked to do.
class SimAppWindow : public DialogWindow {
 public:
  // The window's client area (and outer rectangle: it has no frame) at topLeft, in the
  // template's size, with the controls at their template rectangles.
  SimAppWindow(SimDesktop& desktop, Point topLeft);
  ~SimAppWindow() override;

  // ---- DialogWindow.
  Rect ControlRect(int id) override;
  void MoveControl(int id, Rect rect, bool repaint) override;
  void ShowControl(int id, bool show) override;
  void EnableControl(int id, bool enable) override;
  bool IsControlEnabled(int id) override;
  void SetControlText(int id, const std::string& text) override;
  WindowHandle ControlHandle(int id) override;
  WindowHandle Handle() override { return window_; }
  Rect WindowRect() override;
  Rect ClientRect() override;
  void ResizeWindow(int width, int height) override;
  // The simulated window has no frame: its outer size is its client size.
  void ResizeClient(int width, int height) override { ResizeWindow(width, height); }
  void SetTopmost(bool topmost) override;
  void SetForeground() override;
  bool OwnOtherWindowInFront() override;
  void Show(ShowCommand command) override;
  bool IsIconic() override;
  void Invalidate(const Rect* rect, bool erase) override;
  void UpdateNow() override { ++updates; }
  void ReleaseMouseCapture() override { ++captureReleases; }
  int DpiSum() override { return dpiSum; }
  void SetWindowIcons() override { calls.push_back("SetWindowIcons"); }
  void AttachDisplay() override { calls.push_back("AttachDisplay"); }
  void LoadOptionIcons() override { calls.push_back("LoadOptionIcons"); }

  // A top-level window of this program besides the main window (a dialog it opens), in front.
  WindowHandle OpenOwnWindow(const SimWindowSpec& spec);

  bool IsControlVisible(int id);
  std::string ControlText(int id) { return texts[id]; }

  // ---- Settable and recorded.
  int dpiSum = 192;
  int topmostState = -1;  // -1 never set, 0 not topmost, 1 topmost
  int updates = 0;
  int captureReleases = 0;
  std::vector<Rect> invalidated;   // a whole-window invalidation records the client rectangle
  std::vector<std::string> calls;  // start-up calls and topmost/foreground, in order

 private:
  SimDesktop& desktop_;
  WindowHandle window_ = 0;
  std::map<int, WindowHandle> controls_;
  std::vector<WindowHandle> ownWindows_;
  std::map<int, bool> enabled_;
  std::map<int, std::string> texts;
};
