#pragma once

#include "app/display/display_paint_plan.h"
#include "app/display/tovel_display.h"
#include "platform/win32/drawing/display_canvas.h"
#include "platform/win32/drawing/gdi_surface.h"
#include "platform/win32/windows_api.h"

// The card-table display in a Windows control. The main window subclasses its static control
// 1009, calls AttachDisplay once and forwards WM_PAINT and WM_ERASEBKGND to
// HandleDisplayMessage with a canvas that lives as long as the control.

// One paint of the display: composed on the canvas off screen, then copied to the window in
// one go, so the window never shows a half-drawn picture. Without a canvas (the system refused
// one) it draws straight to the window rather than not at all. What is composed and what
// reaches the window is PlanDisplayPaint's decision, the one the native tests check.
inline void PaintDisplay(HWND control, TovelDisplay& display, DisplayCanvas& canvas) {
  RECT client{};
  GetClientRect(control, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  const DisplayPaintPlan plan =
      PlanDisplayPaint(display, canvas.Holds(width, height), width, height);
  const bool unchanged = plan.kind == DisplayPaintKind::kNothingNew;
  if (plan.kind == DisplayPaintKind::kWhole) {
    InvalidateRect(control, nullptr, FALSE);
  } else if (plan.kind == DisplayPaintKind::kMarkerOnly) {
    const RECT area{plan.refresh.left, plan.refresh.top, plan.refresh.right, plan.refresh.bottom};
    InvalidateRect(control, &area, FALSE);
  }
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(control, &paint);
  if (dc == nullptr) return;
  const RECT& area = paint.rcPaint;
  if (unchanged) {
    display.PaintUnchanged();
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, canvas.Dc(),
           area.left, area.top, SRCCOPY);
  } else if (canvas.Prepare(dc, width, height)) {
    display.OnPaint(canvas);
    BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, canvas.Dc(),
           area.left, area.top, SRCCOPY);
  } else {
    GdiSurface surface(dc, width, height);
    display.OnPaint(surface);
  }
  EndPaint(control, &paint);
}

// The display's repaint requests invalidate the whole control, erase requested; a request that
// changes at most the marker invalidates one pixel, so that its paint still comes in turn (the
// paint then widens it to the marker's place).
inline void AttachDisplay(HWND control, TovelDisplay& display) {
  display.invalidate = [control] { InvalidateRect(control, nullptr, TRUE); };
  display.invalidateMarker = [control] {
    const RECT pixel{0, 0, 1, 1};
    InvalidateRect(control, &pixel, FALSE);
  };
}

// Answers WM_PAINT and WM_ERASEBKGND for the display's control; false for other messages.
inline bool HandleDisplayMessage(HWND control, UINT message, TovelDisplay& display,
                                 DisplayCanvas& canvas, LRESULT& result) {
  if (message == WM_ERASEBKGND) {
    result = display.OnEraseBkgnd() ? TRUE : FALSE;
    return true;
  }
  if (message != WM_PAINT) return false;
  PaintDisplay(control, display, canvas);
  result = 0;
  return true;
}
