/*
 * Builds caption geometry from strokes. Glyph draws each supported character as lines and arcs in
 * font units through a GlyphBuilder. LayOut places the glyphs along a pen with a fixed gap,
 * flipping y and scaling to pixels. For characters it does not know, Glyph answers -1, and LayOut
 * skips them without adding a gap. Arcs become 24 straight chords.
 */
#include "stroke_font.h"

#include <cmath>
#include <numbers>

namespace button_art {
namespace {

constexpr float kCapHeight = 10.0f;
constexpr float kDescender = 3.0f;
// Space added between consecutive drawn glyphs, in font units.
constexpr float kLetterGap = 2.2f;

struct GlyphBuilder {
  std::vector<Segment> out;
  void Line(float x0, float y0, float x1, float y1) { out.push_back({x0, y0, x1, y1}); }
  // A zero-length segment; the renderer's distance test turns it into a round dot as wide as the
  // stroke.
  void Dot(float x, float y) { out.push_back({x, y, x, y}); }
  // Elliptic arc from angle a0 to a1 in degrees (counter-clockwise when a1 > a0).
  void Arc(float cx, float cy, float rx, float ry, float a0, float a1) {
    // Always 24 chords whatever the sweep, so a full circle gets 15-degree chords and a 90-degree
    // arc gets 3.75-degree ones. With a1 < a0 the sweep runs clockwise, as the P bowl from 90 to
    // -90 does.
    const int steps = 24;
    float px = cx + rx * std::cos(a0 * std::numbers::pi_v<float> / 180);
    float py = cy + ry * std::sin(a0 * std::numbers::pi_v<float> / 180);
    for (int i = 1; i <= steps; ++i) {
      float a = (a0 + (a1 - a0) * static_cast<float>(i) / steps) * std::numbers::pi_v<float> / 180;
      float x = cx + rx * std::cos(a);
      float y = cy + ry * std::sin(a);
      Line(px, py, x, y);
      px = x;
      py = y;
    }
  }
  // A full ellipse 5.6 wide and 7 tall, centred at cx and resting on the baseline, spanning y from
  // 0 to the x-height 7.
  void Bowl(float cx) { Arc(cx, 3.5f, 2.8f, 3.5f, 0, 360); }
};

// Builds one glyph; answers its advance width, 0 for an unknown character.
float Glyph(char c, GlyphBuilder& g) {
  switch (c) {
    case ' ':
      return 2.2f;
    case 'A':
      g.Line(0, 0, 3.6f, 10);
      g.Line(3.6f, 10, 7.2f, 0);
      g.Line(1.3f, 3.4f, 5.9f, 3.4f);
      return 7.2f;
    case 'C':
      g.Arc(4, 5, 4, 5, 40, 320);
      return 7.2f;
    case 'E':
      g.Line(0, 0, 0, 10);
      g.Line(0, 10, 5.4f, 10);
      g.Line(0, 5, 4.8f, 5);
      g.Line(0, 0, 5.4f, 0);
      return 5.4f;
    case 'H':
      g.Line(0, 0, 0, 10);
      g.Line(6.6f, 0, 6.6f, 10);
      g.Line(0, 5, 6.6f, 5);
      return 6.6f;
    case 'P':
      g.Line(0, 0, 0, 10);
      g.Line(0, 10, 3, 10);
      g.Arc(3, 7.4f, 2.7f, 2.6f, 90, -90);
      g.Line(3, 4.8f, 0, 4.8f);
      return 5.7f;
    case 'S':
      g.Arc(3, 7.5f, 2.8f, 2.5f, 25, 270);
      g.Arc(3, 2.5f, 2.9f, 2.5f, 90, -155);
      return 6;
    case 'a':
      g.Bowl(2.8f);
      g.Line(5.6f, 7, 5.6f, 0);
      return 5.6f;
    case 'd':
      g.Bowl(2.8f);
      g.Line(5.6f, 10.4f, 5.6f, 0);
      return 5.6f;
    case 'e':
      g.Line(0.1f, 3.6f, 5.5f, 3.6f);
      g.Arc(2.8f, 3.5f, 2.8f, 3.5f, 0, 315);
      return 5.6f;
    case 'h':
    case 'n':
      // h and n share one drawing; only the left stem differs, 10.4 tall for h and 7 for n.
      g.Line(0, 0, 0, c == 'h' ? 10.4f : 7);
      g.Arc(2.6f, 4.4f, 2.6f, 2.6f, 180, 0);
      g.Line(5.2f, 4.4f, 5.2f, 0);
      return 5.2f;
    case 'i':
      g.Line(0, 0, 0, 7);
      g.Dot(0, 9.6f);
      // i and l have advance 0, a single stem at x = 0, so the next glyph starts just one letter
      // gap later.
      return 0;
    case 'l':
      g.Line(0, 0, 0, 10.4f);
      return 0;
    case 'o':
      g.Bowl(2.9f);
      return 5.8f;
    case 'p':
      g.Bowl(3);
      // The stem drops to -3, the descender depth.
      g.Line(0.1f, 7, 0.1f, -3);
      return 5.8f;
    case 's':
      g.Arc(2.4f, 5.3f, 2.2f, 1.7f, 30, 270);
      g.Arc(2.4f, 1.8f, 2.4f, 1.8f, 90, -150);
      return 4.8f;
    case 't':
      g.Line(1.2f, 9.4f, 1.2f, 1.6f);
      g.Arc(2.8f, 1.6f, 1.6f, 1.6f, 180, 290);
      g.Line(-0.2f, 7, 3.6f, 7);
      return 3.6f;
    case 'u':
      g.Line(0, 7, 0, 2.6f);
      g.Arc(2.6f, 2.6f, 2.6f, 2.6f, 180, 360);
      g.Line(5.2f, 7, 5.2f, 0);
      return 5.2f;
    case 'w':
      g.Line(0, 7, 2, 0);
      g.Line(2, 0, 4.1f, 6.2f);
      g.Line(4.1f, 6.2f, 6.2f, 0);
      g.Line(6.2f, 0, 8.2f, 7);
      return 8.2f;
    case 'x':
      g.Line(0, 7, 5.6f, 0);
      g.Line(0, 0, 5.6f, 7);
      return 5.6f;
    case 'y':
      g.Line(0, 7, 3, 0.4f);
      g.Line(6, 7, 1.6f, -3);
      return 6;
    // LayOut treats any negative advance as an unknown character.
    default:
      return -1;
  }
}

}  // namespace

StrokeText LayOut(std::string_view text, float scale) {
  StrokeText result;
  float pen = 0;
  bool first = true;
  for (char c : text) {
    GlyphBuilder g;
    float advance = Glyph(c, g);
    // Unknown characters are skipped before the gap is added and before first is cleared, so they
    // add no gap. In "Stop", S sits at pen 0 and t at 6 + 2.2 = 8.2.
    if (advance < 0) continue;
    if (!first) pen += kLetterGap;
    first = false;
    for (const Segment& s : g.out) {
      // Units (y up, baseline 0) to pixels (y down, top of the cap height 0).
      result.segments.push_back({(pen + s.x0) * scale, (kCapHeight - s.y0) * scale,
                                 (pen + s.x1) * scale, (kCapHeight - s.y1) * scale});
    }
    pen += advance;
  }
  // The width is the pen after the last advance, with no trailing gap; empty text, or text with no
  // known characters, gives width 0.
  result.width = pen * scale;
  result.height = (kCapHeight + kDescender) * scale;
  return result;
}

}  // namespace button_art
