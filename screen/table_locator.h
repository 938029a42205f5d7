#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/window_system.h"

// What the locating passes remember from one pass to the next (one set for the program).
struct LocatorState {
  bool tableFound = false;  // the last pass located the game area and the size has not changed
  Point lastAnchor;         // centre of the last anchor template found (modes 1 to 4)
  int searchCycle = 0;      // area of the next pass: 1 to 6 in turn, 7 around lastAnchor
  bool homeIconFound = false;
  Point homeIconPos;                // kept when a pass misses the icon
  WindowHandle contentWindow = 0;   // the browser, once its page area was found
  bool zoomResetPending = false;    // the Ctrl+0 for the current window is still due
  std::uint32_t newWindowTick = 0;  // when the current window was first seen
  WindowHandle lastWindow = 0;
  Rect lastWindowRect;  // screen coordinates
};

// Template ids of the locating pass.
constexpr int kHomeIconTemplate = 988;
// Size the page area is kept at, so the table's fixed offsets hold.
constexpr int kPageAreaWidth = 848;
constexpr int kPageAreaHeight = 600;
// How long a new browser window gets to settle before its zoom is reset.
constexpr std::uint32_t kZoomResetDelayMs = 3000;
// Half the side of the square searched around the last anchor.
constexpr int kAnchorNeighbourhood = 25;
