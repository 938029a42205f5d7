#include "platform/win32/ports/win_screen_capture.h"

#include <algorithm>
#include <cstring>

#include "platform/win32/image_bitmap_info.h"
#include "platform/win32/windows_api.h"

namespace {

// Larger than any screen; a request beyond it is a caller's mistake, not a picture.
constexpr std::int64_t kLargestSide = 32767;

// The screen area that the desktop's context can show: every monitor, not just the primary.
RECT VirtualScreen() {
  const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
          top + ::GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

}  // namespace

WinScreenCapture::~WinScreenCapture() {
  Release();
}

void WinScreenCapture::Release() {
  if (memoryDc_ != nullptr) {
    ::SelectObject(static_cast<HDC>(memoryDc_), static_cast<HGDIOBJ>(previousBitmap_));
    ::DeleteDC(static_cast<HDC>(memoryDc_));
  }
  if (bitmap_ != nullptr) ::DeleteObject(static_cast<HGDIOBJ>(bitmap_));
  memoryDc_ = bitmap_ = previousBitmap_ = bits_ = nullptr;
  bitmapWidth_ = bitmapHeight_ = 0;
}

bool WinScreenCapture::PrepareBitmap(void* screenDc, int width, int height) {
  if (bitmap_ != nullptr && bitmapWidth_ == width && bitmapHeight_ == height) return true;
  Release();
  HDC screen = static_cast<HDC>(screenDc);
  HDC memory = ::CreateCompatibleDC(screen);
  // Pixels in the Image's own layout: the copy out of it is one block, with no conversion.
  const BITMAPINFO format = ImageBitmapInfo(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (memory == nullptr || bitmap == nullptr || bits == nullptr) {
    if (bitmap != nullptr) ::DeleteObject(bitmap);
    if (memory != nullptr) ::DeleteDC(memory);
    return false;
  }
  previousBitmap_ = ::SelectObject(memory, bitmap);
  memoryDc_ = memory;
  bitmap_ = bitmap;
  bits_ = bits;
  bitmapWidth_ = width;
  bitmapHeight_ = height;
  return true;
}

Image WinScreenCapture::CaptureScreen(Rect inclusive) {
  Image out;
  CaptureInto(inclusive, out);
  return out;
}

bool WinScreenCapture::CaptureInto(Rect inclusive, Image& out) {
  const std::int64_t width64 = std::int64_t{inclusive.right} - inclusive.left + 1;
  const std::int64_t height64 = std::int64_t{inclusive.bottom} - inclusive.top + 1;
  if (width64 <= 0 || height64 <= 0 || width64 > kLargestSide || height64 > kLargestSide) {
    out = Image();
    return false;
  }
  const int width = static_cast<int>(width64);
  const int height = static_cast<int>(height64);

  HWND desktop = ::GetDesktopWindow();
  HDC screen = ::GetWindowDC(desktop);
  if (screen == nullptr || !PrepareBitmap(screen, width, height)) {
    if (screen != nullptr) ::ReleaseDC(desktop, screen);
    out = Image();
    return false;
  }
  HDC memory = static_cast<HDC>(memoryDc_);

  // Only the part on a monitor is copied; the rest comes back black.
  const RECT desk = VirtualScreen();
  const std::int64_t left = std::max<std::int64_t>(inclusive.left, desk.left);
  const std::int64_t top = std::max<std::int64_t>(inclusive.top, desk.top);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{inclusive.right} + 1, desk.right);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{inclusive.bottom} + 1, desk.bottom);
  const bool whole = left == inclusive.left && top == inclusive.top &&
                     right == std::int64_t{inclusive.right} + 1 &&
                     bottom == std::int64_t{inclusive.bottom} + 1;
  bool copied = true;
  if (!whole) ::PatBlt(memory, 0, 0, width, height, BLACKNESS);
  if (left < right && top < bottom)
    copied = ::BitBlt(memory, static_cast<int>(left - inclusive.left),
                      static_cast<int>(top - inclusive.top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top), screen, static_cast<int>(left),
                      static_cast<int>(top), SRCCOPY) != FALSE;
  ::ReleaseDC(desktop, screen);
  if (!copied) {
    out = Image();
    return false;
  }

  ::GdiFlush();               // the copy is done before its pixels are read
  out.Resize(width, height);  // keeps the buffer when it is large enough
  std::memcpy(out.PixelRows(), bits_,
              static_cast<std::size_t>(out.RowStride()) * static_cast<std::size_t>(height));
  return true;
}
