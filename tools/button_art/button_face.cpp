/*
 * Renders one 94 x 30 button face pixel by pixel. The look picks a palette, and the caption is
 * laid out as stroke segments and centred. Each pixel then blends the body gradient, a sheen, the
 * highlight rows, the caption's shadow and its ink, and last the border and the well colour,
 * weighted by supersampled rounded-rectangle coverage. Every coverage value comes from 16
 * subsamples, so it is a multiple of 1/16. Colours stay floats until ToColour rounds and clamps
 * them.
 */
#include "button_face.h"

#include <algorithm>
#include <cmath>

#include "stroke_font.h"

namespace button_art {
namespace {

struct Rgbf {
  float r, g, b;
};

// Per-channel linear blend: t = 0 gives a, t = 1 gives b, and t = 0.5 gives the midpoint.
Rgbf Mix(Rgbf a, Rgbf b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour ToColour(Rgbf c) {
  // Each channel is clamped to 0..255 and rounded to the nearest integer, so 127.6 becomes 128.
  auto q = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
  return Rgb(q(c.r), q(c.g), q(c.b));
}

// One colour scheme per Look; the alpha fields are the blend weights DrawFace applies to highlight
// and shadow.
struct Palette {
  Rgbf top, bottom;  // the body's vertical gradient
  Rgbf border;
  Rgbf highlight;  // the inner line under the top border
  float highlightAlpha;
  Rgbf ink, shadow;
  float shadowAlpha;
  int captionShift;  // pressed captions sit one pixel lower and to the right
};

Palette PaletteFor(Look look) {
  // Look::Normal breaks out of the switch and takes the palette returned after it.
  switch (look) {
    case Look::Hover:
      return {{104, 214, 208}, {18, 146, 146}, {6, 62, 66},
              {220, 255, 250}, 0.75f,          {255, 255, 255},
              {0, 60, 62},     0.55f,          0};
    case Look::Pressed:
      return {{6, 96, 100}, {30, 136, 136}, {2, 40, 44},
              {0, 30, 34},  0.45f,          {224, 244, 242},
              {0, 30, 32},  0.6f,           1};
    case Look::Disabled:
      return {{176, 192, 192},
              {138, 156, 158},
              {96, 110, 112},
              {226, 234, 234},
              0.5f,
              {112, 126, 128},
              {220, 228, 228},
              0.7f,
              0};
    case Look::Normal:
      break;
  }
  return {{70, 184, 180},  {8, 118, 122}, {4, 52, 56},
          {170, 236, 230}, 0.6f,          {255, 255, 255},
          {0, 48, 52},     0.55f,         0};
}

// Share of the pixel (x, y) inside a rounded rectangle, by 4 x 4 supersampling.
float RoundedCoverage(int x, int y, float left, float top, float right, float bottom,
                      float radius) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4;
      float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4;
      // Subsamples outside the bounding box never count.
      if (px < left || px > right || py < top || py > bottom) continue;
      // Clamping into the box shrunk by the radius finds the nearest corner-circle centre; along
      // straight edges the point equals its clamp, so it counts. With radius 4.5 on 0..94, the
      // subsample (0.125, 0.125) clamps to (4.5, 4.5), about 6.19 away, and is excluded.
      float cx = std::clamp(px, left + radius, right - radius);
      float cy = std::clamp(py, top + radius, bottom - radius);
      if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius) ++inside;
    }
  }
  return static_cast<float>(inside) / 16;
}

float DistanceToSegment(float px, float py, const Segment& s) {
  float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  float len2 = dx * dx + dy * dy;
  // A zero-length segment, as Dot makes, gives t = 0, so the distance is simply to that point.
  float t = len2 > 0 ? std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / len2, 0.0f, 1.0f) : 0;
  float ex = s.x0 + t * dx - px, ey = s.y0 + t * dy - py;
  return std::sqrt(ex * ex + ey * ey);
}

// Share of the pixel covered by the caption's strokes (half width w), by 4 x 4 supersampling.
float InkCoverage(const StrokeText& text, float ox, float oy, int x, int y, float w) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      // Subtracting the text offset moves the subsample into the text's coordinates instead of
      // moving every segment.
      float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4 - ox;
      float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4 - oy;
      for (const Segment& s : text.segments) {
        // A subsample counts once however many strokes cover it; the break skips the remaining
        // segments.
        if (DistanceToSegment(px, py, s) <= w) {
          ++inside;
          break;
        }
      }
    }
  }
  return static_cast<float>(inside) / 16;
}

}  // namespace

Image DrawFace(std::string_view caption, Look look) {
  const Palette p = PaletteFor(look);
  const Rgbf well{30, 44, 48};  // the skin's button well shows in the rounded corners
  const float w = kFaceWidth, h = kFaceHeight;
  Image face(kFaceWidth, kFaceHeight);

  const float scale = 1.0f;
  StrokeText text = LayOut(caption, scale);
  const float stroke = 0.78f;
  // Offsets are rounded to whole pixels before the pressed shift: text 40 wide gives ox = round(54
  // / 2) = 27, or 28 when pressed.
  const float ox = std::round((w - text.width) / 2) + p.captionShift;
  // Centres the cap height 10, not text.height, which includes the descender: round((30 - 10) / 2)
  // = 10.
  const float oy = std::round((h - 10 * scale) / 2) + p.captionShift;

  for (int y = 0; y < kFaceHeight; ++y) {
    for (int x = 0; x < kFaceWidth; ++x) {
      float outer = RoundedCoverage(x, y, 0, 0, w, h, 4.5f);
      float inner = RoundedCoverage(x, y, 1, 1, w - 1, h - 1, 3.5f);
      // Pixel-centre fraction of the height: row 0 gives 0.5 / 30, about 0.017, and row 29 about
      // 0.983.
      float t = (static_cast<float>(y) + 0.5f) / h;
      Rgbf c = Mix(p.top, p.bottom, t);
      // A soft sheen across the upper half.
      if (y < kFaceHeight / 2) c = Mix(c, {255, 255, 255}, 0.08f * (1 - 2 * t));
      // Rows 1 and 2 lie just inside the one-pixel border; row 1 takes the full highlight alpha,
      // row 2 a third of it.
      if (y == 1 || y == 2) c = Mix(c, p.highlight, p.highlightAlpha * (y == 1 ? 1.0f : 0.35f));
      // The shadow is offset one pixel down and right and mixed before the ink, so the ink stays
      // on top.
      float shadow = InkCoverage(text, ox + 1, oy + 1, x, y, stroke);
      c = Mix(c, p.shadow, shadow * p.shadowAlpha);
      float ink = InkCoverage(text, ox, oy, x, y, stroke);
      c = Mix(c, p.ink, ink);
      // Border and well are mixed last, by coverage, so anything outside the inner shape, ink
      // included, becomes border, and anything outside the outer shape becomes well; partial
      // coverage anti-aliases both edges.
      c = Mix(p.border, c, inner);
      c = Mix(well, c, outer);
      face.SetPixel(x, y, ToColour(c));
    }
  }
  return face;
}

}  // namespace button_art
