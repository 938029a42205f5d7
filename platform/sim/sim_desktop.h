#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

// What a simulated window shows and how it answers input. A window without content draws
// nothing (its parent's picture shows through) and passes its input to its parent.
class SimWindowContent {
 public:
  virtual ~SimWindowContent() = default;
  // canvas is the window's size; (0, 0) is the window rectangle's top-left corner.
  virtual void Paint(Image& canvas) = 0;
  // A button press or release (kMouseLeftDown, kMouseLeftUp, kMouseRightDown, ...) at a point in
  // this window's coordinates.
  virtual void OnMouseButton(std::uint32_t mouseFlag, Point windowPoint) {
    (void)mouseFlag;
    (void)windowPoint;
  }
  // A key event that reached this window: the foreground window, or when that has no content
  // the first of its descendants that has.
  virtual void OnKey(int virtualKey, bool down) {
    (void)virtualKey;
    (void)down;
  }
  // The window's outer size changed.
  virtual void OnResize(int width, int height) {
    (void)width;
    (void)height;
  }
};

struct SimWindowSpec {
  std::string className;
  std::string title;
  Rect rect;  // screen coordinates for a top-level window, parent-relative for a child
  WindowHandle parent = 0;
  std::uint32_t style = kStyleVisible;
  SimWindowContent* content = nullptr;  // not owned; may be null
  // Always on top (a top-level window only): in front of every window that is not, whichever
  // is brought to the front or activated.
  bool topmost = false;
};

// A small simulated desktop: top-level windows in z-order with children, a screen composed from
// their pictures, a cursor and mouse buttons, key state, and a virtual millisecond clock that
// moves only when the code sleeps or waits or a test advances it. It implements every port, and
// records what was sent to it so tests can read it back.
class SimDesktop : public WindowSystem,
                   public ScreenCapture,
                   public InputPort,
                   public Clock,
                   public Resources {
 public:
  // The primary screen's size.
  SimDesktop(int screenWidth = 1920, int screenHeight = 1080);
  ~SimDesktop() override;

  Platform& platform() { return platform_; }

  // --- Building the scene.
  // New windows go to the front of their siblings (a top-level one that is not topmost behind
  // the topmost ones); a new top-level window that shows becomes the foreground window. 0 when
  // the parent does not exist.
  WindowHandle CreateWindow(const SimWindowSpec& spec);
  void DestroyWindow(WindowHandle window);
  // Also makes it the foreground window, even when a topmost window stays in front of it.
  void BringToFront(WindowHandle window);
  void SetTopmost(WindowHandle window, bool topmost);
  // While set, SetForegroundWindow is refused as the system refuses a process that may not
  // take the foreground: it answers false and changes nothing.
  void SetRefuseForeground(bool refuse);
  void SetVisible(WindowHandle window, bool visible);
  void SetMinimized(WindowHandle window, bool minimized);
  void MoveWindow(WindowHandle window, Rect rect);
  void SetTitle(WindowHandle window, const std::string& title);
  void SetBackground(Colour colour);
  // A second monitor beside the primary one, its area in screen coordinates (right and bottom
  // exclusive), e.g. (-1280, 0, 0, 1024) to the left. The primary screen stays at (0, 0); the
  // virtual desktop is the smallest rectangle holding both.
  void SetSecondMonitor(Rect area);
  void SetSwappedButtons(bool swapped);
  // The user's own hand on the mouse: holds a physical button (0 left, 1 right) down or up.
  void SetPhysicalButton(int button, bool down);

  // --- The virtual clock and timers.
  void Advance(std::uint32_t ms);  // runs timers that fall due
  // Calls fn from the pump once dueInMs have passed, then every periodMs (0: only once).
  int AddTimer(std::uint32_t dueInMs, std::function<void()> fn, std::uint32_t periodMs = 0);
  void KillTimer(int id);

  // --- What was received, for tests.
  std::vector<InputRecord> sentInput;
  std::vector<std::pair<WindowHandle, Rect>> resizes;  // window and its new outer rectangle

  // --- WindowSystem.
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

  // --- ScreenCapture: the screen composed now.
  Image CaptureScreen(Rect inclusive) override;
  bool CaptureScreenInto(Rect inclusive, Image& into) override;

  // --- InputPort.
  unsigned SendInput(const InputRecord& record) override;
  bool SetCursorPos(Point screenPoint) override;
  Point GetCursorPos() override;
  std::int16_t GetAsyncKeyState(int virtualKey) override;
  int GetSystemMetrics(int index) override;

  // --- Clock.
  std::uint32_t TickCount() override;
  void Sleep(std::uint32_t ms) override;
  void PumpMessages() override;

  // --- Resources: the bitmaps embedded from res/.
  Image LoadBitmap(int id) override;

 private:
  SimWindowContent* FocusContent();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  Platform platform_;
};
