#pragma once

#include "platform/image.h"

// Live copy of the screen's pixels (the desktop window's device context and BitBlt).
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // The inclusive screen rectangle as (right - left + 1) x (bottom - top + 1) pixels. Pixels
  // outside the screen come back black.
  virtual Image CaptureScreen(Rect inclusive) = 0;
};
