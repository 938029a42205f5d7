#pragma once

#include "platform/platform.h"
#include "screen/std_random.h"

// Mouse buttons by role; the primary one follows the user's swapped-buttons setting.
constexpr int kPrimaryButton = 0;
constexpr int kSecondaryButton = 1;
constexpr int kMiddleButton = 2;

// One click on a random point of a window-coordinate rectangle.
struct ClickRequest {
  WindowHandle window = 0;
  Rect rect;  // needs right > left and bottom > top; right and bottom are never hit
  int button = kPrimaryButton;
  bool restoreCursor = true;  // put the cursor back where it was afterwards
  bool doubleClick = false;
  int restoreDelayMs = 0;  // before the cursor goes back
  int preDelayMs = 0;      // between the move and the press
  int holdMs = 0;          // base time the button stays down
};

// False, sending nothing, when the window is gone, its rectangle cannot be read, or the
// rectangle has no inner point.
bool ClickRandomInRect(Platform& platform, StdRandom& random, const ClickRequest& request);
bool ClickInRect(Platform& platform, StdRandom& random, ClickRequest request);
bool DoubleClickInRect(Platform& platform, StdRandom& random, ClickRequest request);

// One absolute move event to the screen point, in the system's 0..65535 units: over the
// primary screen while it is the whole desktop, else over the virtual desktop, so that a
// point on another monitor (left of or above the primary one too) is reached.
void MoveCursorAbs(InputPort& input, int x, int y);
// Window coordinates to screen coordinates, in place; false (point unchanged) when the
// window's rectangle cannot be read.
bool WindowPointToScreen(WindowSystem& windows, WindowHandle window, Point& point);
