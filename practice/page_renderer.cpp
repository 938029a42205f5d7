/*
 * Renders the screen a SiteView names into an 848 x 600 image and returns the PageLayout the
 * drawing filled in. HotspotAt hit-tests that layout, and ZoomPage produces the browser's scaled
 * copy of the drawn page.
 */
#include "practice/page_renderer.h"

#include "practice/page_geometry.h"
#include "practice/paint.h"
#include "practice/screens.h"

namespace practice {

PageLayout RenderPage(const SiteView& view, Image& page) {
  // A page that is already the right size is reused as it is, so any pixel the screen's drawing
  // leaves untouched keeps its earlier colour.
  if (page.Width() != kPageWidth || page.Height() != kPageHeight) {
    page = Image(kPageWidth, kPageHeight);
  }
  PageLayout layout;
  switch (view.screen) {
    case Screen::kTable:
      DrawTableScreen(view, page, layout);
      break;
    case Screen::kGameOver:
      DrawGameOverScreen(view, page, layout);
      break;
    case Screen::kResults:
      DrawResultsScreen(view, page, layout);
      break;
    case Screen::kLobby:
      DrawLobbyScreen(view, page, layout);
      break;
    case Screen::kLoading:
      DrawLoadingScreen(view, page, layout);
      break;
  }
  return layout;
}

// The search runs from the last hotspot pushed to the first, so the place added last wins where
// two rectangles overlap.
const Hotspot* HotspotAt(const PageLayout& layout, Point pagePoint) {
  // Later places are drawn over earlier ones.
  for (auto it = layout.hotspots.rbegin(); it != layout.hotspots.rend(); ++it) {
    if (Inside(pagePoint, it->rect)) return &*it;
  }
  return nullptr;
}

// Nearest-neighbour scaling about (0, 0) with the output kept at the page's size. At 200, output
// (100, 50) reads (50, 25) and the right and lower halves of the page fall outside. At 50, any x
// of 424 or more reads past the page and comes out white.
Image ZoomPage(const Image& page, int zoomPercent) {
  if (zoomPercent == 100) return page;
  Image zoomed(page.Width(), page.Height());
  for (int y = 0; y < zoomed.Height(); ++y) {
    for (int x = 0; x < zoomed.Width(); ++x) {
      const int sx = x * 100 / zoomPercent;
      const int sy = y * 100 / zoomPercent;
      zoomed.SetPixel(x, y, page.Contains(sx, sy) ? page.PixelAt(sx, sy) : Rgb(255, 255, 255));
    }
  }
  return zoomed;
}

}  // namespace practice
