#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

// A window handle as the system hands it out; 0 is no window.
using WindowHandle = std::uintptr_t;

// Style bits that the readers test (the system's values).
constexpr std::uint32_t kStyleMinimize = 0x20000000;  // WS_MINIMIZE
constexpr std::uint32_t kStyleVisible = 0x10000000;   // WS_VISIBLE

// Window search and geometry. Each method is one window-system call with that call's meaning.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // EnumWindows: every top-level window, front to back.
  virtual std::vector<WindowHandle> TopLevelWindows() = 0;
  // EnumChildWindows: every descendant, parents before their children.
  virtual std::vector<WindowHandle> ChildWindows(WindowHandle parent) = 0;
  // GetClassNameA / GetWindowTextA into a buffer of bufferChars characters (NUL included), so
  // longer texts come back cut to bufferChars - 1 characters.
  virtual std::string ClassName(WindowHandle window, int bufferChars) = 0;
  virtual std::string WindowText(WindowHandle window, int bufferChars) = 0;
  // GetWindowLongA(GWL_STYLE).
  virtual std::uint32_t Style(WindowHandle window) = 0;
  virtual bool IsWindow(WindowHandle window) = 0;
  virtual bool IsWindowVisible(WindowHandle window) = 0;
  virtual bool IsIconic(WindowHandle window) = 0;
  virtual WindowHandle DesktopWindow() = 0;
  virtual WindowHandle Parent(WindowHandle window) = 0;
  // GetWindowRect in screen coordinates; right and bottom exclusive. False for a dead handle.
  virtual bool GetWindowRect(WindowHandle window, Rect& rect) = 0;
  virtual Point ClientToScreen(WindowHandle window, Point p) = 0;
  virtual Point ScreenToClient(WindowHandle window, Point p) = 0;
  virtual WindowHandle WindowFromPoint(Point screenPoint) = 0;
  virtual WindowHandle ForegroundWindow() = 0;
  virtual bool SetForegroundWindow(WindowHandle window) = 0;
  // SetWindowPos with no move and no z-order change: the new outer size.
  virtual bool ResizeWindow(WindowHandle window, int width, int height) = 0;
  // FindWindowA; an empty text matches any.
  virtual WindowHandle FindWindow(const std::string& className, const std::string& title) = 0;
};
