#pragma once

#include <cstdint>

#include "platform/screen_capture.h"

// Live copies of the screen through the desktop window's device context. The memory context
// and its device-independent bitmap (an Image's layout) are kept between captures of one size, and
// CaptureInto writes into the caller's picture when it already has the size: a pass that captures
// the same window again allocates nothing large.
class WinScreenCapture : public ScreenCapture {
 public:
  WinScreenCapture() = default;
  WinScreenCapture(const WinScreenCapture&) = delete;
  WinScreenCapture& operator=(const WinScreenCapture&) = delete;
  ~WinScreenCapture() override;

  Image CaptureScreen(Rect inclusive) override;
  // The same capture into out, reusing its pixels when the size matches. False (and out empty)
  // for a rectangle of no pixels or larger than any screen, or when the system refuses.
  bool CaptureInto(Rect inclusive, Image& out);
  bool CaptureScreenInto(Rect inclusive, Image& into) override {
    return CaptureInto(inclusive, into);
  }

 private:
  bool PrepareBitmap(void* screenDc, int width, int height);
  void Release();

  // HDC and HBITMAP, kept opaque so that this header needs no Windows header.
  void* memoryDc_ = nullptr;
  void* bitmap_ = nullptr;
  void* previousBitmap_ = nullptr;
  void* bits_ = nullptr;  // the bitmap's pixels, laid out as an Image's
  int bitmapWidth_ = 0;
  int bitmapHeight_ = 0;
};
