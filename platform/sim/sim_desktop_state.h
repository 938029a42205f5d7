#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"

// The simulated desktop's state, shared by the files that implement its ports.

struct SimWindow {
  std::string className;
  std::string title;
  Rect rect;  // screen coordinates for a top-level window, parent-relative for a child
  WindowHandle parent = 0;
  std::uint32_t style = 0;
  SimWindowContent* content = nullptr;
  bool topmost = false;
  std::vector<WindowHandle> children;  // front to back
};

struct SimTimer {
  std::uint64_t due = 0;  // on the unwrapped virtual clock
  std::uint32_t periodMs = 0;
  std::function<void()> fn;
};

struct SimDesktop::Impl {
  int screenWidth = 0;  // the primary screen
  int screenHeight = 0;
  // Every monitor's area, the primary one first; right and bottom exclusive.
  std::vector<Rect> monitors;

  // Windows.
  WindowHandle desktop = 0x10010;
  WindowHandle nextHandle = 0x20030;
  std::map<WindowHandle, SimWindow> windows;
  std::vector<WindowHandle> topLevel;  // front to back
  WindowHandle foreground = 0;
  bool refuseForeground = false;
  Colour background = 0;

  // Input.
  Point cursor;
  bool swappedButtons = false;
  bool heldByUser[2] = {false, false};  // physical left, right
  bool heldBySent[2] = {false, false};
  std::map<int, bool> keysDown;

  // Clock. The tick count is the low 32 bits of a clock that never wraps, so timers stay in
  // order across a wrap of the tick count.
  std::uint64_t now = 1'000'000;
  int nextTimerId = 1;
  std::map<int, SimTimer> timers;

  SimWindow* Find(WindowHandle window) {
    auto it = windows.find(window);
    return it == windows.end() ? nullptr : &it->second;
  }
  std::vector<WindowHandle>& SiblingsOf(const SimWindow& w) {
    return w.parent == 0 ? topLevel : windows.at(w.parent).children;
  }
  // The window's rectangle on the screen; right and bottom exclusive.
  Rect ScreenRect(const SimWindow& w) const {
    Rect r = w.rect;
    if (w.parent != 0) {
      const Rect p = ScreenRect(windows.at(w.parent));
      r = {r.left + p.left, r.top + p.top, r.right + p.left, r.bottom + p.top};
    }
    return r;
  }
  // Shown on screen: itself and every ancestor visible, and not minimised.
  bool Showing(const SimWindow& w) const {
    if ((w.style & kStyleVisible) == 0 || (w.style & kStyleMinimize) != 0) return false;
    return w.parent == 0 || Showing(windows.at(w.parent));
  }
  // Puts the window at the front of its siblings; a top-level window that is not topmost stops
  // behind the topmost ones.
  void PlaceInFront(WindowHandle window) {
    const SimWindow& w = windows.at(window);
    std::vector<WindowHandle>& siblings = SiblingsOf(w);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    auto at = siblings.begin();
    if (w.parent == 0 && !w.topmost) {
      while (at != siblings.end() && windows.at(*at).topmost) ++at;
    }
    siblings.insert(at, window);
  }
  WindowHandle TopLevelOf(WindowHandle window) const {
    while (window != 0 && windows.at(window).parent != 0) window = windows.at(window).parent;
    return window;
  }
  // The frontmost top-level window that is showing, or 0.
  WindowHandle FrontmostShowing() const {
    for (WindowHandle h : topLevel)
      if (Showing(windows.at(h))) return h;
    return 0;
  }
  // The smallest rectangle holding every monitor; right and bottom exclusive.
  Rect VirtualScreen() const {
    Rect v = monitors.front();
    for (const Rect& m : monitors) {
      v.left = std::min(v.left, m.left);
      v.top = std::min(v.top, m.top);
      v.right = std::max(v.right, m.right);
      v.bottom = std::max(v.bottom, m.bottom);
    }
    return v;
  }
  void RunTimersDueBy(std::uint64_t time);
};
