#pragma once

#include <string_view>
#include <vector>

// A small geometric sans-serif drawn from strokes (lines and elliptic arcs), so the captions come
// out anti-aliased at any size without a font file. Units: cap height 10, baseline at y = 0,
// y grows upwards.
namespace button_art {

struct Segment {
  float x0, y0, x1, y1;
};

struct StrokeText {
  std::vector<Segment> segments;  // in pixels, y down, origin at the text box's top-left
  float width = 0;                // advance of the whole text in pixels
  float height = 0;               // cap height plus descender in pixels
};

// Lays the text out at `scale` pixels per unit. Characters without a glyph are skipped.
StrokeText LayOut(std::string_view text, float scale);

}  // namespace button_art
