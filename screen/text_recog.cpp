/*
 * Splits a rectangle of a picture into glyphs by columns of ink, and names each glyph by matching
 * its run-length code against one glyph set. The picture is first filtered by KeepColour, after
 * which only pixels exactly equal to the ink colour count. FindGlyphStart and FindGlyphEnd bracket
 * each glyph, an optional trim drops blank rows, and MatchGlyph turns the cut-out into a
 * character. SetTarget comes first, since the window and glyph set it stores drive both the
 * capture and the match.
 */
#include "screen/text_recog.h"

#include <algorithm>

#include "screen/glyph_code.h"
#include "screen/glyph_templates.h"
#include "screen/toolkit/screen_toolkit.h"

namespace {

// True when any pixel of column x in rows 0 to height-1 is exactly the ink colour.
bool ColumnHasInk(const Image& filtered, int x, int height, Colour ink) {
  for (int y = 0; y < height; ++y) {
    // Outside the picture there is nothing to read, as with GetPixel.
    if (filtered.Contains(x, y) && filtered.PixelAt(x, y) == ink) return true;
  }
  return false;
}

// Edges are inclusive: left 3 and right 7 make a width of 5.
int RectWidth(Rect rect) {
  return rect.right - rect.left + 1;
}

int RectHeight(Rect rect) {
  return rect.bottom - rect.top + 1;
}

}  // namespace

void TextRecog::SetTarget(WindowHandle targetWindow, int targetGlyphSet) {
  window = targetWindow;
  glyphSet = targetGlyphSet;
}

std::string TextRecog::ReadGlyphs(Rect rect, Colour ink, Colour background, int tolerance,
                                  int columnStep, bool trim) {
  // Only the rectangle is captured, so the picture's (0, 0) is the rectangle's top-left, as
  // ReadFilteredGlyphs expects.
  const Image picture = toolkit_.CaptureRegion(window, rect);
  return ReadFilteredGlyphs(picture, rect, ink, background, tolerance, columnStep, trim);
}

std::string TextRecog::ReadGlyphsInBitmap(Rect rect, const Image& bitmap, Colour ink,
                                          Colour background, int tolerance, int columnStep,
                                          bool trim) {
  // Only the part of the rectangle that lies on the picture is read.
  const Rect clipped = {std::max(rect.left, 0), std::max(rect.top, 0),
                        std::min(rect.right, bitmap.Width() - 1),
                        std::min(rect.bottom, bitmap.Height() - 1)};
  if (clipped.left > clipped.right || clipped.top > clipped.bottom) return "";
  const Rect whole = {0, 0, bitmap.Width() - 1, bitmap.Height() - 1};
  // The whole bitmap is read in place; any smaller clip is copied out so its top-left lands at (0,
  // 0).
  if (clipped == whole) {
    return ReadFilteredGlyphs(bitmap, clipped, ink, background, tolerance, columnStep, trim);
  }
  const Image part = CopyBitmapRegion(bitmap, clipped);
  return ReadFilteredGlyphs(part, clipped, ink, background, tolerance, columnStep, trim);
}

std::string TextRecog::ReadFilteredGlyphs(const Image& picture, Rect rect, Colour ink,
                                          Colour background, int tolerance, int columnStep,
                                          bool trim) {
  Image filtered;
  KeepColour(picture, ink, background, filtered, tolerance);
  const int height = RectHeight(rect);
  std::string result;
  int x = 0;
  for (;;) {
    const int start = FindGlyphStart(filtered, rect, x, ink);
    if (start < 0) break;
    const int end = FindGlyphEnd(filtered, rect, start + 1, ink);
    if (end < 0) break;
    // Never step back into the glyph just read, whatever the step.
    x = std::max(end + columnStep - 1, end);

    // Without trim the glyph keeps every row of the rectangle.
    int top = 0;
    int bottom = height - 1;
    if (trim) {
      // The row search leaves out the rectangle's bottom row (its edges are exclusive there).
      const Rect rows = {start, 0, end, height - 1};
      Point first;
      Point last;
      if (!toolkit_.PixelSearch(filtered, ink, first, rows, false) ||
          !toolkit_.PixelSearch(filtered, ink, last, rows, true)) {
        result += '.';  // ink only in the bottom row: nothing to compare
        continue;
      }
      top = first.y;
      bottom = last.y;
    }
    // The cut runs from the blank column before the ink to the blank column after it, so both edge
    // columns are included.
    const Image glyph = CopyBitmapRegion(filtered, {start, top, end, bottom});
    result += MatchGlyph(glyph, background);
  }
  return result;
}

// Returns the blank column just before the first ink column that follows a blank one, at or after
// fromColumn, or -1 when there is none. Ink that starts at fromColumn with no blank before it is
// skipped until a blank appears.
int TextRecog::FindGlyphStart(const Image& filtered, Rect rect, int fromColumn, Colour ink) {
  const int width = RectWidth(rect);
  const int height = RectHeight(rect);
  bool seenBlank = false;
  for (int x = fromColumn; x < width; ++x) {
    if (!ColumnHasInk(filtered, x, height, ink)) {
      seenBlank = true;
    } else if (seenBlank) {
      return x - 1;
    }
  }
  return -1;
}

// Returns the first blank column at or after fromColumn, or -1 when ink runs to the right edge,
// which ends the reading.
int TextRecog::FindGlyphEnd(const Image& filtered, Rect rect, int fromColumn, Colour ink) {
  const int width = RectWidth(rect);
  const int height = RectHeight(rect);
  for (int x = fromColumn; x < width; ++x) {
    if (!ColumnHasInk(filtered, x, height, ink)) return x;
  }
  return -1;
}

// Matches against the glyph set stored by SetTarget; a template must still reach that set's
// threshold.
char TextRecog::MatchGlyph(const Image& glyph, Colour background) {
  const std::vector<std::int32_t> code = GlyphCodeOf(glyph, background);
  return MatchGlyphCode(code, GlyphTemplates, glyphSet);
}
