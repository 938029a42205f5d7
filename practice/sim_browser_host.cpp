/*
 * Hosts a PracticeSite in a simulated desktop window. Each input handler and Paint first calls
 * CatchUp, which advances the site by the desktop ticks since the previous call. Window and cursor
 * positions become page points by removing the frame offset and dividing by the zoom. Each press
 * is paired with its release to make a click.
 */
#include "practice/sim_browser_host.h"

#include <cstdlib>

#include "platform/input.h"
#include "practice/browser_frame.h"
#include "practice/page_renderer.h"

namespace practice {

SimBrowserHost::SimBrowserHost(SimDesktop& desktop, PracticeSite& site, std::string title)
    : desktop_(desktop), site_(site), title_(std::move(title)), lastTick_(desktop.TickCount()) {}

void SimBrowserHost::Attach(WindowHandle window, WindowHandle pageArea) {
  window_ = window;
  pageArea_ = pageArea;
}

void SimBrowserHost::CatchUp() {
  const std::uint32_t now = desktop_.TickCount();
  // Unsigned subtraction stays right across the tick counter wrapping: from 0xFFFFFFF0 to 0x10
  // gives 32.
  const std::uint32_t elapsed = now - lastTick_;
  lastTick_ = now;
  if (elapsed > 0) site_.Advance(elapsed);
}

void SimBrowserHost::Paint(Image& canvas) {
  CatchUp();
  // The pointer is set before rendering so the home icon's hover shows on this paint.
  site_.SetPointer(PointerOnPage());
  Image page;
  site_.Render(page);
  DrawBrowserWindow(canvas, ZoomPage(page, site_.zoomPercent()), title_);
}

std::optional<Point> SimBrowserHost::PointerOnPage() {
  const Point cursor = desktop_.GetCursorPos();
  // With another window under the cursor, the pointer is not on the page.
  if (desktop_.WindowFromPoint(cursor) != pageArea_) return std::nullopt;
  Rect area;
  if (!desktop_.GetWindowRect(pageArea_, area)) return std::nullopt;
  const int zoom = site_.zoomPercent();
  // Page points are at zoom 100: at zoom 200, a cursor 100 pixels into the area is page x 50.
  return Point{(cursor.x - area.left) * 100 / zoom, (cursor.y - area.top) * 100 / zoom};
}

void SimBrowserHost::OnMouseButton(std::uint32_t mouseFlag, Point windowPoint) {
  CatchUp();
  if (mouseFlag == kMouseLeftDown) {
    pressed_ = true;
    pressPoint_ = windowPoint;
    pressTick_ = desktop_.TickCount();
    return;
  }
  if (mouseFlag != kMouseLeftUp || !pressed_) return;
  pressed_ = false;
  // Compares this press with the last counted click's press, in time and in both coordinates.
  const bool doubleClick = lastClickValid_ && pressTick_ - lastClickTick_ <= kDoubleClickMs &&
                           std::abs(pressPoint_.x - lastClickPoint_.x) <= kDoubleClickDistance &&
                           std::abs(pressPoint_.y - lastClickPoint_.y) <= kDoubleClickDistance;
  // The second click of a double click does not start another one.
  lastClickValid_ = !doubleClick;
  lastClickPoint_ = pressPoint_;
  lastClickTick_ = pressTick_;
  const int zoom = site_.zoomPercent();
  const Point pagePoint{(windowPoint.x - kFrameLeft) * 100 / zoom,
                        (windowPoint.y - kFrameTop) * 100 / zoom};
  // Releases left of or above the frame are ignored, though they still took part in the
  // double-click bookkeeping above.
  if (windowPoint.x < kFrameLeft || windowPoint.y < kFrameTop) return;
  site_.Click(pagePoint, doubleClick);
}

void SimBrowserHost::OnKey(int virtualKey, bool down) {
  CatchUp();
  if (virtualKey == kVkControl) controlDown_ = down;
  // Zoom resets only while Control, tracked from its own down and up keys, is held.
  if (virtualKey == kVk0 && down && controlDown_) site_.ResetZoom();
}

void SimBrowserHost::OnResize(int width, int height) {
  // Before Attach there is no page area to move.
  if (pageArea_ == 0) return;
  desktop_.MoveWindow(pageArea_,
                      Rect{kFrameLeft, kFrameTop, width - kFrameRight, height - kFrameBottom});
}

std::unique_ptr<SimBrowser> OpenSimBrowser(SimDesktop& desktop, const SimBrowserOptions& options) {
  auto browser = std::make_unique<SimBrowser>();
  browser->site = std::make_unique<PracticeSite>(options.site);
  browser->host = std::make_unique<SimBrowserHost>(desktop, *browser->site, options.title);
  const int width = WindowWidthFor(options.pageAreaWidth);
  const int height = WindowHeightFor(options.pageAreaHeight);
  SimWindowSpec top;
  top.className = kBrowserClass;
  top.title = options.title;
  top.rect = Rect{options.topLeft.x, options.topLeft.y, options.topLeft.x + width,
                  options.topLeft.y + height};
  top.content = browser->host.get();
  browser->window = desktop.CreateWindow(top);
  SimWindowSpec area;
  area.className = kPageAreaClass;
  area.title = "";
  area.rect = Rect{kFrameLeft, kFrameTop, width - kFrameRight, height - kFrameBottom};
  area.parent = browser->window;
  browser->pageArea = desktop.CreateWindow(area);
  // The host learns its windows only now, after both exist.
  browser->host->Attach(browser->window, browser->pageArea);
  desktop.BringToFront(browser->window);
  return browser;
}

}  // namespace practice
