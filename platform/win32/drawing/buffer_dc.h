#pragma once

#include "platform/win32/windows_api.h"

// One paint of a window composed off screen: begins the paint, hands out a memory context of
// the client area's size, and copies the finished picture to the window in one go when it ends,
// so the window never shows a half-drawn picture. Lives for exactly one WM_PAINT.
class CBufferDC {
 public:
  explicit CBufferDC(HWND window);
  ~CBufferDC();
  CBufferDC(const CBufferDC&) = delete;
  CBufferDC& operator=(const CBufferDC&) = delete;

  // Where to draw: the buffer, or the paint context itself when no buffer could be made.
  HDC GetSafeHdc() const { return dc_; }
  const RECT& ClientRect() const { return client_; }
  // Copies the buffer to the window's paint context at the client rectangle.
  void Flush();

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC paintDc_ = nullptr;
  HDC dc_ = nullptr;
  HDC memoryDc_ = nullptr;
  HBITMAP buffer_ = nullptr;
  HGDIOBJ previousBitmap_ = nullptr;
  RECT client_{};
};
