#pragma once

#include <vector>

#include "platform/platform.h"
#include "screen/toolkit/bitmap_ops.h"
#include "screen/toolkit/colour_tests.h"
#include "screen/toolkit/search_memo.h"
#include "screen/toolkit/template_search.h"
#include "screen/toolkit/utilities.h"

// The window-facing half of the screen toolkit: the snapshot of the browser window, the search
// tolerance that each reader sets before its searches and puts back to 0, and the wrappers that
// read window rectangles (from the snapshot) and resource templates.
class ScreenToolkit {
 public:
  explicit ScreenToolkit(Platform& platform) : platform_(platform) {}

  // The screen under the browser window's rectangle, one column and one row larger than it.
  Image snapshot;
  int tolerance = 0;

  // Desktop window: a live capture of the screen rectangle. Any other window: a copy of the
  // rectangle from the snapshot.
  Image CaptureRegion(WindowHandle window, Rect rect);
  // The same capture into a picture whose buffer is reused.
  void CaptureRegionInto(WindowHandle window, Rect rect, Image& into);
  // Live copy; rect relative to the window's rectangle (screen coordinates for the desktop).
  Image CaptureWindowRegion(WindowHandle window, Rect rect);
  // Empty image when there is no bitmap of that id.
  Image LoadResourceBitmap(int id);
  // Renews the snapshot from the live screen under the window's rectangle, in its own buffer:
  // passes over a window of the same size allocate no new picture.
  void SnapshotWindow(WindowHandle window);

  bool FindBitmapInBitmapFuzzy(const Image& picture, const Image& templ, Point& out,
                               int percentage);
  bool FindResourceInBitmapFuzzy(const Image& picture, int id, Point& out, int percentage);
  // Found points in window coordinates.
  bool FindBitmapInWindow(WindowHandle window, const Image& templ, Point& out, Rect area);
  bool FindBitmapInWindowFuzzy(WindowHandle window, const Image& templ, Point& out, Rect area,
                               int percentage);
  bool FindResourceInWindow(WindowHandle window, int id, Point& out, Rect area);
  bool FindResourceInWindowFuzzy(WindowHandle window, int id, Point& out, Rect area,
                                 int percentage);
  int CountColour(WindowHandle window, Colour colour, Rect rect, int colourTolerance);
  // PixelSearch with the current tolerance.
  bool PixelSearch(const Image& image, Colour colour, Point& out, Rect rect, bool fromBottom);

  Platform& platform() { return platform_; }
  const SearchMemo& memo() const { return memo_; }
  // Every search answered afresh from now on (benchmarks of changing pictures).
  void ForgetSearches() { memo_.Clear(); }

 private:
  // A resource template searched in an area of the window, answered from the memo when the
  // area's pixels are those of an earlier search.
  bool FindResourceInArea(WindowHandle window, int id, Point& out, Rect area, bool exact,
                          int percentage);

  Platform& platform_;
  SearchMemo memo_;
  // The area a window search or count looks at, reused from one search to the next.
  Image area_;
};
