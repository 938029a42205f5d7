/*
 * Window reading for the toolkit: captures of rectangles, read live from the screen for the
 * desktop window or copied from the snapshot for any other window, and the template and colour
 * searches over them. SnapshotWindow begins a memo pass and refills the snapshot, so the searches
 * that follow read one picture. Window searches capture into the shared area_ buffer and shift the
 * hit by the area's left and top. Resource searches go through FindResourceInArea, which consults
 * the memo for windows other than the desktop. Every search uses the member tolerance as it stands
 * at the call.
 */
#include "screen/toolkit/screen_toolkit.h"

Image ScreenToolkit::CaptureRegion(WindowHandle window, Rect rect) {
  Image capture;
  CaptureRegionInto(window, rect, capture);
  return capture;
}

void ScreenToolkit::CaptureRegionInto(WindowHandle window, Rect rect, Image& into) {
  // Only the desktop reads the screen live. Its rect is in screen coordinates; for other windows
  // it is in snapshot coordinates.
  if (window == platform_.windows.DesktopWindow()) {
    platform_.capture.CaptureScreenInto(rect, into);
    return;
  }
  // Every other window, the browser's included, is read from the snapshot of this pass.
  CopyBitmapRegionInto(snapshot, rect, into);
}

// This always reads the live screen. A window's rect is shifted by the window's origin; for
// example, (10,20,50,60) in a window at (100,200) becomes (110,220,150,260).
Image ScreenToolkit::CaptureWindowRegion(WindowHandle window, Rect rect) {
  if (window != platform_.windows.DesktopWindow()) {
    Rect windowRect;
    if (!platform_.windows.GetWindowRect(window, windowRect)) return {};  // window gone
    rect = ShiftRectY(ShiftRectX(rect, windowRect.left), windowRect.top);
  }
  return platform_.capture.CaptureScreen(rect);
}

Image ScreenToolkit::LoadResourceBitmap(int id) {
  return platform_.resources.LoadBitmap(id);
}

void ScreenToolkit::SnapshotWindow(WindowHandle window) {
  // The pass advances even when the window is gone, so every snapshot attempt counts toward the
  // memo's ageing.
  memo_.NewPass();
  Rect r;
  if (!platform_.windows.GetWindowRect(window, r)) {
    snapshot.Resize(0, 0);  // nothing to read from a window that has gone
    return;
  }
  // The exclusive right and bottom are taken as inclusive: one column and one row more.
  CaptureRegionInto(platform_.windows.DesktopWindow(), r, snapshot);
}

bool ScreenToolkit::FindBitmapInBitmapFuzzy(const Image& picture, const Image& templ, Point& out,
                                            int percentage) {
  // The found point stays in the picture's own coordinates; nothing is shifted.
  return FindBitmapFuzzy(picture, templ, out, percentage, tolerance);
}

bool ScreenToolkit::FindResourceInBitmapFuzzy(const Image& picture, int id, Point& out,
                                              int percentage) {
  return FindBitmapInBitmapFuzzy(picture, LoadResourceBitmap(id), out, percentage);
}

bool ScreenToolkit::FindBitmapInWindow(WindowHandle window, const Image& templ, Point& out,
                                       Rect area) {
  Point hit;
  // area_ is overwritten here, so the area from the previous search does not survive this call.
  CaptureRegionInto(window, area, area_);
  if (!FindBitmapExact(area_, templ, hit, tolerance)) return false;
  // The hit is in area_ coordinates. For example, hit (5,7) in an area starting at (100,40) gives
  // (105,47).
  out = {hit.x + area.left, hit.y + area.top};
  return true;
}

bool ScreenToolkit::FindBitmapInWindowFuzzy(WindowHandle window, const Image& templ, Point& out,
                                            Rect area, int percentage) {
  Point hit;
  CaptureRegionInto(window, area, area_);
  if (!FindBitmapFuzzy(area_, templ, hit, percentage, tolerance)) return false;
  out = {hit.x + area.left, hit.y + area.top};
  return true;
}

bool ScreenToolkit::FindResourceInWindow(WindowHandle window, int id, Point& out, Rect area) {
  // Exact search with allowance 0; the percentage of 0 only fills the memo query.
  return FindResourceInArea(window, id, out, area, true, 0);
}

bool ScreenToolkit::FindResourceInWindowFuzzy(WindowHandle window, int id, Point& out, Rect area,
                                              int percentage) {
  return FindResourceInArea(window, id, out, area, false, percentage);
}

bool ScreenToolkit::FindResourceInArea(WindowHandle window, int id, Point& out, Rect area,
                                       bool exact, int percentage) {
  // The live screen changes under any memo; only the snapshot's areas are remembered.
  const bool remembered = window != platform_.windows.DesktopWindow();
  // The query carries the current tolerance, so an answer remembered under one tolerance is never
  // reused under another.
  const SearchMemo::Query query{id, tolerance, percentage, exact};
  SearchMemo::Answer answer{};
  // A changed area or a new query falls through to a fresh capture and scan.
  if (!remembered || !memo_.Recall(area, snapshot, query, answer)) {
    CaptureRegionInto(window, area, area_);
    const Image templ = LoadResourceBitmap(id);
    answer.found = exact ? FindBitmapExact(area_, templ, answer.hit, tolerance)
                         : FindBitmapFuzzy(area_, templ, answer.hit, percentage, tolerance);
    // The copy just searched is kept together with its answer, including an answer of not found.
    if (remembered) memo_.Remember(area, area_, query, answer);
  }
  if (!answer.found) return false;
  out = {answer.hit.x + area.left, answer.hit.y + area.top};
  return true;
}

int ScreenToolkit::CountColour(WindowHandle window, Colour colour, Rect rect, int colourTolerance) {
  // Counts with colourTolerance, not the member tolerance.
  CaptureRegionInto(window, rect, area_);
  return CountColourInBitmap(area_, colour, colourTolerance);
}

bool ScreenToolkit::PixelSearch(const Image& image, Colour colour, Point& out, Rect rect,
                                bool fromBottom) {
  // The free PixelSearch, given this toolkit's tolerance.
  return ::PixelSearch(image, colour, out, rect, fromBottom, tolerance);
}
