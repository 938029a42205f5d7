#pragma once

#include <functional>

#include "app/display/tovel_display.h"
#include "platform/win32/drawing/buffer_dc.h"
#include "platform/win32/drawing/gdi_surface.h"
#include "platform/win32/windows_api.h"

// The card-table display in a Windows control. The main window subclasses its static control
// 1009, calls AttachDisplay once and forwards WM_PAINT and WM_ERASEBKGND to
// HandleDisplayMessage.

// One paint of the window, composed off screen and copied once.
inline void PaintBuffered(HWND window, const std::function<void(DrawingSurface&)>& paint) {
  CBufferDC buffer(window);
  if (buffer.GetSafeHdc() == nullptr) return;
  const RECT& client = buffer.ClientRect();
  GdiSurface surface(buffer.GetSafeHdc(), client.right - client.left, client.bottom - client.top);
  paint(surface);
}

// The display's repaint requests invalidate the whole control, erase requested.
inline void AttachDisplay(HWND control, TovelDisplay& display) {
  display.invalidate = [control] { InvalidateRect(control, nullptr, TRUE); };
}

// Answers WM_PAINT and WM_ERASEBKGND for the display's control; false for other messages.
inline bool HandleDisplayMessage(HWND control, UINT message, TovelDisplay& display,
                                 LRESULT& result) {
  if (message == WM_ERASEBKGND) {
    result = display.OnEraseBkgnd() ? TRUE : FALSE;
    return true;
  }
  if (message != WM_PAINT) return false;
  PaintBuffered(control, [&display](DrawingSurface& surface) { display.OnPaint(surface); });
  result = 0;
  return true;
}
