#pragma once

#include <string>

#include "platform/image.h"
#include "platform/window_system.h"

class ScreenToolkit;

// Reads a short row of glyphs (a card's rank or suit) out of a rectangle of the target window's
// picture, against one glyph set of GlyphTemplates: 2002 card ranks, 2003 suits.
class TextRecog {
 public:
  explicit TextRecog(ScreenToolkit& toolkit) : toolkit_(toolkit) {}
  virtual ~TextRecog() = default;

  void SetTarget(WindowHandle window, int glyphSet);
  // One character per glyph, "." for a glyph that no template reached; empty without glyphs.
  std::string ReadGlyphs(Rect rect, Colour ink, Colour background, int tolerance, int columnStep,
                         bool trim);
  std::string ReadGlyphsInBitmap(Rect rect, const Image& bitmap, Colour ink, Colour background,
                                 int tolerance, int columnStep, bool trim);
  int FindGlyphStart(const Image& filtered, Rect rect, int fromColumn, Colour ink);
  int FindGlyphEnd(const Image& filtered, Rect rect, int fromColumn, Colour ink);
  char MatchGlyph(const Image& glyph, Colour background);

  WindowHandle window = 0;
  int glyphSet = 0;

 private:
  // The reading after the capture: picture holds the rectangle, its top-left pixel at (0, 0).
  std::string ReadFilteredGlyphs(const Image& picture, Rect rect, Colour ink, Colour background,
                                 int tolerance, int columnStep, bool trim);

  ScreenToolkit& toolkit_;
};
