#pragma once

#include "platform/win32/windows_api.h"

// The device-independent bitmap format of an Image's pixels: 24 bits, uncompressed, rows
// bottom-up (a positive height), so the system reads and writes PixelRows() directly.
inline BITMAPINFO ImageBitmapInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}
