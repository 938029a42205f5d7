#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/win32/ports/handles.h"

// Real windows that a test puts on the screen: painted in known colours, recording the input
// that reaches them, all destroyed when the fixture goes.

struct WindowLog {
  struct Event {
    UINT message;
    WPARAM wParam;
    Point client;      // mouse messages
    bool controlDown;  // key messages: Ctrl was down as the message was handled
  };
  std::vector<Event> events;
};

struct TestWindowSpec {
  std::string className = "CorvanePortTest";
  std::string title = "port test";
  Rect rect;  // screen coordinates for a top-level window, client ones for a child
  DWORD style = WS_POPUP | WS_VISIBLE;
  HWND parent = nullptr;
  Colour fill = Rgb(255, 255, 255);
  // Painted over the fill, inclusive client rectangles.
  std::vector<std::pair<Rect, Colour>> patches;
};

class TestWindows {
 public:
  TestWindows() = default;
  TestWindows(const TestWindows&) = delete;
  TestWindows& operator=(const TestWindows&) = delete;
  ~TestWindows();

  HWND Create(const TestWindowSpec& spec);
  WindowLog& LogOf(HWND window);
  // Handles this thread's messages for about ms milliseconds.
  static void PumpFor(unsigned ms);
  // Pumps until done() holds or timeoutMs pass; the last answer of done().
  template <typename Done>
  static bool PumpUntil(Done done, unsigned timeoutMs = 3000) {
    for (unsigned waited = 0; !done(); waited += 10) {
      if (waited >= timeoutMs) return false;
      PumpFor(10);
    }
    return true;
  }

  struct State {
    TestWindowSpec spec;
    WindowLog log;
    HWND window = nullptr;
  };

 private:
  std::deque<State> states_;  // stable addresses: the windows point at them
};
