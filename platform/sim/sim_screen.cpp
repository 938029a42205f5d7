#include <algorithm>
#include <cstring>

#include "platform/sim/sim_desktop_state.h"

namespace {

// Larger than any screen; a request beyond it is a caller's mistake, not a picture.
constexpr std::int64_t kLargestSide = 32767;

// Rectangles here have exclusive right and bottom edges.
Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const Rect& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

// Copies the screen area `area` from a picture whose top-left pixel lies at `origin` on the
// screen into the capture whose top-left pixel lies at `captureOrigin`.
void CopyArea(const Image& from, Point origin, Image& capture, Point captureOrigin,
              const Rect& area) {
  const auto bytes = static_cast<std::size_t>(3 * (area.right - area.left));
  for (int y = area.top; y < area.bottom; ++y)
    std::memcpy(capture.Row(y - captureOrigin.y) + 3 * (area.left - captureOrigin.x),
                from.Row(y - origin.y) + 3 * (area.left - origin.x), bytes);
}

struct Composer {
  const std::map<WindowHandle, SimWindow>& windows;
  Image& capture;
  Point captureOrigin;

  // Draws the window and then its children, back to front, each clipped to its parent.
  void Draw(const SimWindow& w, Rect screenRect, const Rect& clip) {
    if ((w.style & kStyleVisible) == 0 || (w.style & kStyleMinimize) != 0) return;
    const Rect visible = Intersect(clip, screenRect);
    if (IsEmpty(visible)) return;
    if (w.content != nullptr) {
      // A window is opaque: what its content leaves unpainted shows black.
      Image canvas(screenRect.right - screenRect.left, screenRect.bottom - screenRect.top);
      w.content->Paint(canvas);
      const Rect painted =
          Intersect(visible, {screenRect.left, screenRect.top, screenRect.left + canvas.Width(),
                              screenRect.top + canvas.Height()});
      if (!IsEmpty(painted))
        CopyArea(canvas, {screenRect.left, screenRect.top}, capture, captureOrigin, painted);
    }
    for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
      const SimWindow& child = windows.at(*it);
      const Rect r = {screenRect.left + child.rect.left, screenRect.top + child.rect.top,
                      screenRect.left + child.rect.right, screenRect.top + child.rect.bottom};
      Draw(child, r, visible);
    }
  }
};

}  // namespace

Image SimDesktop::CaptureScreen(Rect inclusive) {
  Image capture;
  CaptureScreenInto(inclusive, capture);
  return capture;
}

bool SimDesktop::CaptureScreenInto(Rect inclusive, Image& capture) {
  const std::int64_t width = std::int64_t{inclusive.right} - inclusive.left + 1;
  const std::int64_t height = std::int64_t{inclusive.bottom} - inclusive.top + 1;
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) {
    capture.Resize(0, 0);
    return false;
  }

  capture.Resize(static_cast<int>(width), static_cast<int>(height));
  capture.Fill(0);  // off every monitor stays black
  // Edges clamped first so that the exclusive edge cannot overflow.
  const Rect desk = impl_->VirtualScreen();
  const Rect requested = {inclusive.left, inclusive.top, std::min(inclusive.right, desk.right) + 1,
                          std::min(inclusive.bottom, desk.bottom) + 1};
  Composer composer{impl_->windows, capture, {inclusive.left, inclusive.top}};
  for (const Rect& monitor : impl_->monitors) {
    const Rect onScreen = Intersect(requested, monitor);
    if (IsEmpty(onScreen)) continue;
    capture.FillRect({onScreen.left - inclusive.left, onScreen.top - inclusive.top,
                      onScreen.right - 1 - inclusive.left, onScreen.bottom - 1 - inclusive.top},
                     impl_->background);
    for (auto it = impl_->topLevel.rbegin(); it != impl_->topLevel.rend(); ++it) {
      const SimWindow& w = impl_->windows.at(*it);
      composer.Draw(w, w.rect, onScreen);
    }
  }
  return true;
}
