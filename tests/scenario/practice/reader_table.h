/*
 * Gathers in one place what the readers search with: the anchor templates whose first hit sets the
 * layout mode, the readers each mode runs, and the rectangle each status position is searched in,
 * measured from the anchor. The small mode numbers are shared by kAnchors, ReadersOfMode, RegionOf
 * and ExpectedMode. FoundAnchor renders a sample through a PageReader, locates its anchor, and
 * leaves the reader showing the sample exactly as given.
 */
#pragma once

#include <cstdlib>
#include <vector>

#include "page_reader_fixture.h"
#include "practice/paint.h"
#include "practice/screens.h"

// The assistant's readers as the tests search with them: templates, tolerances, allowances and
// the rectangles they search, measured from the anchor.
namespace reader_table {

using namespace practice;

// One anchor search; mode is the layout mode reported when this template is the first entry of
// kAnchors that is found.
struct AnchorSearch {
  int id;
  int tolerance;
  int percent;
  int mode;
};
// Tried in this order and the first hit wins, so template 157 hides 281 when both show; both of
// them give mode 3.
inline const AnchorSearch kAnchors[] = {
    {288, 25, 10, 1}, {283, 35, 15, 2}, {157, 35, 10, 3}, {281, 35, 10, 3}};

// The readers: a status position, its templates in search order, tolerance, allowance.
struct Reader {
  int position;
  std::vector<int> ids;
  int tolerance;
  // A negative allowance makes PageReader::Find run the exact search instead of the fuzzy one.
  int percent;
};
// The mode 3 (table) readers; the first three search exactly, the rest fuzzily.
inline const Reader kTableReaders[] = {
    {13, {223}, 0, -1},       {16, {220, 279}, 70, -1}, {24, {243, 270, 271}, 25, -1},
    {31, {298, 299}, 55, 20}, {32, {296, 297}, 55, 20}, {34, {286, 287}, 70, 20},
    {39, {295}, 55, 5},       {40, {266}, 50, 10},      {41, {292}, 85, 15},
};
inline const Reader kEndReaders[] = {
    {14, {258}, 55, 20}, {35, {285}, 70, 20}, {33, {290, 291}, 55, 20}};
inline const Reader kLobbyReaders[] = {{36, {987, 986}, 55, 20},
                                       {37, {991, 992, 989, 990}, 55, 20}};

// The readers that a reading of the layout mode runs; none in mode 4.
inline std::vector<Reader> ReadersOfMode(int mode) {
  // Modes 4 (loading) and any unlisted value fall through to the empty list.
  if (mode == 3) return {std::begin(kTableReaders), std::end(kTableReaders)};
  if (mode == 1 || mode == 2) return {std::begin(kEndReaders), std::end(kEndReaders)};
  if (mode == 5 || mode == 6) return {std::begin(kLobbyReaders), std::end(kLobbyReaders)};
  return {};
}

// The offsets are added to the anchor point; for example, anchor (500,100) with position 31's
// offsets gives {734,251,771,277}.
inline Rect Offset(Point a, int l, int t, int r, int b) {
  return Rect{a.x + l, a.y + t, a.x + r, a.y + b};
}

// The rectangle each position is searched in, from the anchor (window coordinates).
inline Rect RegionOf(int position, Point a, int mode) {
  switch (position) {
    case 13:
      // Position 13 is a fixed window rectangle, the same whatever the anchor or mode.
      return Rect{9, 29, 106, 184};
    case 14:
      // Positions 14 and 35 sit in different places on the results page (mode 1) and the game over
      // page.
      return mode == 1 ? Offset(a, 235, 202, 317, 238) : Offset(a, 324, 356, 408, 387);
    case 15:
      return Offset(a, 275, 263, 333, 307);
    case 16:
      return Offset(a, 340, 243, 411, 289);
    case 24:
      return Offset(a, -364, -74, 9, 137);
    case 31:
      return Offset(a, 234, 151, 271, 177);
    case 32:
      return Offset(a, 352, 234, 401, 277);
    case 33:
      return Offset(a, 81, 144, 137, 211);
    case 34:
      return Offset(a, 323, 93, 429, 123);
    case 35:
      return mode == 1 ? Offset(a, 156, 315, 208, 460) : Offset(a, 294, 376, 472, 518);
    case 36:
      return Offset(a, -553, 290, -235, 511);
    case 37:
      return Offset(a, -609, -60, -183, 183);
    case 39:
      return Offset(a, 419, 317, 453, 342);
    case 40:
      return Offset(a, -170, 233, -122, 269);
    case 41:
      return Offset(a, 111, -3, 367, 138);
  }
  // Unknown positions get a rectangle with zero width.
  return Rect{0, 10, 0, 10};
}

// Lobby samples map to 5, or to 6 when the home icon is hovered, matching how the locator test
// tells the two lobby modes apart.
inline int ExpectedMode(const SampleScreen& s) {
  switch (s.screen) {
    case Screen::kTable:
      return 3;
    case Screen::kGameOver:
      return 2;
    case Screen::kResults:
      return 1;
    case Screen::kLoading:
      return 4;
    case Screen::kLobby:
      return s.homeIconHovered ? 6 : 5;
  }
  return 0;
}

// Table and game over pages share the table anchor, results have their own, and every other screen
// is anchored at the home icon's centre.
inline Point DrawnAnchor(const SampleScreen& s) {
  const Point shift = s.look.shift;
  switch (s.screen) {
    case Screen::kTable:
    case Screen::kGameOver:
      return PageReader::W(Plus(kTableAnchor, shift));
    case Screen::kResults:
      return PageReader::W(Plus(kResultsAnchor, shift));
    default:
      return PageReader::W(Plus(kHomeIconCentre, shift));
  }
}

// True when both axis differences are at most by, inclusive; for example, a 3-pixel square
// tolerance around b.
inline bool Near(Point a, Point b, int by) {
  return std::abs(a.x - b.x) <= by && std::abs(a.y - b.y) <= by;
}

// The anchor as the locator finds it: the anchor template, or the home icon of the page.
inline Point FoundAnchor(PageReader& reader, const SampleScreen& sample) {
  // The icon is rendered unhovered, because the search for template 988 below is expected to fail
  // on a hovered icon.
  SampleScreen withIcon = sample;
  withIcon.homeIconHovered = false;
  reader.Show(withIcon.View());
  Point hit;
  const int w = PageReader::width;
  if (sample.screen == Screen::kLobby) {
    // The lobby has no anchor template; the home icon is searched in a strip 60 pixels wide at the
    // right edge, rows 70 to 375.
    reader.Find(988, 45, 15, Rect{w - 60, 70, w, 375}, hit);
  } else {
    // Anchors are searched only in the upper-left quarter of the window.
    for (const AnchorSearch& a : kAnchors) {
      if (reader.Find(a.id, a.tolerance, a.percent, Rect{0, 0, w / 2, PageReader::height / 2},
                      hit)) {
        break;
      }
    }
  }
  // Shows the sample as given, so later searches see the real page rather than the unhovered copy.
  reader.Show(sample.View());
  return hit;
}

}  // namespace reader_table
