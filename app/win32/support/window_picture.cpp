/*
 * Copies the screen pixels under a window's rectangle into an Image through a memory DC and
 * GetDIBits, and gives an empty Image on any failure.
 */
#include "app/win32/support/window_picture.h"

#include "platform/win32/image_bitmap_info.h"

namespace support {

Image CaptureWindowPicture(HWND window) {
  RECT r{};
  if (!window || !IsWindow(window) || !GetWindowRect(window, &r)) return {};
  const int width = r.right - r.left, height = r.bottom - r.top;
  // A size under 1 or over 16384 on either side gives an empty picture.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return {};

  Image picture(width, height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  bool copied = BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  // The bitmap is deselected before GetDIBits reads it and before it is deleted.
  SelectObject(memory, previous);

  BITMAPINFO info = ImageBitmapInfo(width, height);
  if (copied) {
    copied = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), picture.PixelRows(), &info,
                       DIB_RGB_COLORS) == height;
  }
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return copied ? picture : Image();
}

}  // namespace support
