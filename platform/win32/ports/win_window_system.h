#pragma once

#include "platform/window_system.h"

// Window search and geometry on the real window system, one call per method.
class WinWindowSystem : public WindowSystem {
 public:
  std::vector<WindowHandle> TopLevelWindows() override;
  std::vector<WindowHandle> ChildWindows(WindowHandle parent) override;
  std::string ClassName(WindowHandle window, int bufferChars) override;
  std::string WindowText(WindowHandle window, int bufferChars) override;
  std::uint32_t Style(WindowHandle window) override;
  bool IsWindow(WindowHandle window) override;
  bool IsWindowVisible(WindowHandle window) override;
  bool IsIconic(WindowHandle window) override;
  WindowHandle DesktopWindow() override;
  WindowHandle Parent(WindowHandle window) override;
  bool GetWindowRect(WindowHandle window, Rect& rect) override;
  Point ClientToScreen(WindowHandle window, Point p) override;
  Point ScreenToClient(WindowHandle window, Point p) override;
  WindowHandle WindowFromPoint(Point screenPoint) override;
  WindowHandle ForegroundWindow() override;
  bool SetForegroundWindow(WindowHandle window) override;
  bool ResizeWindow(WindowHandle window, int width, int height) override;
  WindowHandle FindWindow(const std::string& className, const std::string& title) override;
};
