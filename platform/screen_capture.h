#pragma once

#include "platform/image.h"

// Live copy of the screen's pixels (the desktop window's device context and BitBlt).
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  // The inclusive screen rectangle as (right - left + 1) x (bottom - top + 1) pixels. Pixels
  // outside the screen come back black.
  virtual Image CaptureScreen(Rect inclusive) = 0;

  // The same pixels as CaptureScreen, written into a picture the caller keeps from pass to
  // pass: `into` is given the rectangle's size with Image::Resize (its buffer is reused when it
  // is large enough) and every pixel of it is written. Answers false, with `into` empty, where
  // CaptureScreen answers an empty picture (a rectangle without pixels, or a failed copy).
  // A large capture renewed at every pass should not cost a fresh block each time; this
  // default does, so an implementation overrides it. Image keeps its rows as a 24-bit
  // bottom-up DIB does, so the system can write them straight into PixelRows().
  virtual bool CaptureScreenInto(Rect inclusive, Image& into) {
    into = CaptureScreen(inclusive);
    return !into.IsEmpty();
  }
};
