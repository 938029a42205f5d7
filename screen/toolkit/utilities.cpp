/*
 * Small helpers over the platform's clock, input and window system, plus plain point and rectangle
 * arithmetic. Wait keeps messages pumped while it sleeps in 1 ms steps. The window helpers treat a
 * failed GetWindowRect as having no rectangle.
 */
#include "screen/toolkit/utilities.h"

#include <cmath>

void Wait(Clock& clock, std::uint32_t ms) {
  const std::uint32_t start = clock.TickCount();
  // Unsigned difference: a wrap of the tick count during the wait does no harm.
  while (static_cast<std::uint32_t>(clock.TickCount() - start) < ms) {
    // Messages are handled throughout the wait. With ms 0 the loop is skipped and nothing is
    // pumped.
    PumpMessages(clock);
    clock.Sleep(1);
  }
}

void PumpMessages(Clock& clock) {
  clock.PumpMessages();
}

bool IsMouseButtonDown(InputPort& input, bool secondary) {
  const bool swapped = input.GetSystemMetrics(kSmSwapButton) != 0;
  // With the buttons swapped, the secondary button is the left one; secondary != swapped picks the
  // right-button code.
  const int key = (secondary != swapped) ? kVkRButton : kVkLButton;
  // Only the high bit of the key state, the down bit, is tested.
  return (static_cast<std::uint16_t>(input.GetAsyncKeyState(key)) & 0x8000u) != 0;
}

float Distance(int x1, int y1, int x2, int y2) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const int s = dx * dx + dy * dy;
  // The squared distance goes through float before the root; (0,0) to (3,4) gives 25, then 5.
  return static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(s))));
}

bool SamePoint(int x1, int y1, int x2, int y2) {
  return x1 == x2 && y1 == y2;
}

bool PointInRect(int left, int top, int right, int bottom, int x, int y) {
  // Right and bottom count as inside here, unlike the exclusive bounds of PixelSearch.
  return left <= x && x <= right && top <= y && y <= bottom;
}

bool IsPointInWindow(WindowSystem& windows, WindowHandle window, int x, int y) {
  Rect r;
  if (!windows.GetWindowRect(window, r)) return false;
  // x and y are relative to the window's top-left corner, with the far edge included: a 200-wide
  // window accepts x from 0 to 200.
  return x >= 0 && x <= r.right - r.left && y >= 0 && y <= r.bottom - r.top;
}

Point WindowOffsetToScreen(WindowSystem& windows, WindowHandle window, int x, int y) {
  Rect r;
  // A window that is gone gives an empty rect, so the point comes back unshifted.
  if (!windows.GetWindowRect(window, r)) r = {};
  return {x + r.left, y + r.top};
}

WindowHandle GetTopLevelWindow(WindowSystem& windows, WindowHandle window) {
  if (window == 0) return 0;
  const WindowHandle desktop = windows.DesktopWindow();
  WindowHandle current = window;
  // Climbs parents until the next one is none or the desktop; the desktop given as window comes
  // back as itself.
  while (current != desktop) {
    const WindowHandle parent = windows.Parent(current);
    if (parent == 0 || parent == desktop) break;
    current = parent;
  }
  return current;
}

Rect ShiftRectX(Rect rect, int d) {
  return {rect.left + d, rect.top, rect.right + d, rect.bottom};
}

Rect ShiftRectY(Rect rect, int d) {
  return {rect.left, rect.top + d, rect.right, rect.bottom + d};
}

Rect InflatedRect(int d, Rect rect) {
  // A negative d shrinks the rectangle instead.
  return {rect.left - d, rect.top - d, rect.right + d, rect.bottom + d};
}

Rect RectToOrigin(Rect rect) {
  // Keeps the width and height: (10,20,50,60) gives (0,0,40,40).
  return {0, 0, rect.right - rect.left, rect.bottom - rect.top};
}
