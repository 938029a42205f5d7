#pragma once

#include "platform/geometry.h"
#include "platform/win32/windows_api.h"
#include "platform/window_system.h"

// The ports carry window handles as integers; the API takes HWND.
inline HWND ToHwnd(WindowHandle window) {
  return reinterpret_cast<HWND>(window);
}
inline WindowHandle ToHandle(HWND window) {
  return reinterpret_cast<WindowHandle>(window);
}
inline POINT ToPoint(Point p) {
  return POINT{p.x, p.y};
}
inline Point FromPoint(POINT p) {
  return Point{p.x, p.y};
}
