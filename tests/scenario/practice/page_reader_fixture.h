#pragma once

#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "practice/browser_frame.h"
#include "practice/page_geometry.h"
#include "practice/page_renderer.h"
#include "practice/sample_screens.h"
#include "screen/toolkit/screen_toolkit.h"

// Puts one rendered page into a browser window's snapshot and searches it as the assistant's
// readers do, with the real toolkit and the committed templates.
class PageReader {
 public:
  PageReader() : toolkit(desktop.platform()) {
    SimWindowSpec spec;
    spec.className = "Chrome_WidgetWin_1";
    spec.rect = Rect{0, 0, width, height};
    window = desktop.CreateWindow(spec);
  }

  // Page coordinates to window coordinates.
  static Point W(Point p) { return Point{p.x + practice::kFrameLeft, p.y + practice::kFrameTop}; }
  static Rect W(Rect r) {
    return Rect{r.left + practice::kFrameLeft, r.top + practice::kFrameTop,
                r.right + practice::kFrameLeft, r.bottom + practice::kFrameTop};
  }

  practice::PageLayout Show(const practice::SiteView& view) {
    Image page;
    practice::PageLayout layout = practice::RenderPage(view, page);
    Image picture(width, height);
    practice::DrawBrowserWindow(picture, page, "Spades");
    // The snapshot is one column and one row larger than the window.
    toolkit.snapshot = Image(width + 1, height + 1);
    toolkit.snapshot.Blit(picture, 0, 0);
    return layout;
  }

  // percent < 0: an exact search.
  bool Find(int id, int tolerance, int percent, Rect area, Point& hit) {
    toolkit.tolerance = tolerance;
    const bool found = percent < 0
                           ? toolkit.FindResourceInWindow(window, id, hit, area)
                           : toolkit.FindResourceInWindowFuzzy(window, id, hit, area, percent);
    toolkit.tolerance = 0;
    return found;
  }

  int Count(Colour colour, Rect rect, int tolerance) {
    return toolkit.CountColour(window, colour, rect, tolerance);
  }

  static constexpr int width = practice::WindowWidthFor(practice::kPageWidth);
  static constexpr int height = practice::WindowHeightFor(practice::kPageHeight);
  SimDesktop desktop;
  ScreenToolkit toolkit;
  WindowHandle window = 0;
};
