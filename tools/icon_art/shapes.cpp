/*
 * Rasterises shapes, given as point tests on the unit square, into straight-alpha ARGB icons.
 * Paint measures each pixel's coverage by supersampling and composites the colour over what is
 * already there, so each icon builder layers its Paint calls back to front, and a smaller shape
 * painted over a larger one leaves a rim. The geometric tests are plain inside/outside predicates,
 * combined inside lambdas.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

// All zeros: every pixel is fully transparent.
IconImage Blank(int size) {
  IconImage image;
  image.size = size;
  image.argb.assign(static_cast<std::size_t>(size * size), 0);
  return image;
}

void Paint(IconImage& image, const Shape& shape, std::uint32_t rgb) {
  constexpr int kSamples = 8;
  const int n = image.size;
  for (int py = 0; py < n; ++py)
    for (int px = 0; px < n; ++px) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (shape((px + (sx + 0.5) / kSamples) / n, (py + (sy + 0.5) / kSamples) / n)) ++hits;
      // Skipping zero coverage also keeps oa above zero, so the division in mix cannot hit 0 / 0
      // on a transparent pixel.
      if (hits == 0) continue;
      // Straight-alpha "over" of the coverage onto what is there.
      const double a = hits / double(kSamples * kSamples);
      std::uint32_t& dst = image.argb[static_cast<std::size_t>(py * n + px)];
      const double da = (dst >> 24) / 255.0;
      // Half coverage (a = 0.5) over an opaque pixel gives oa = 1 and an even mix of the two
      // colours; over a transparent pixel, oa = a and the colour is exactly rgb.
      const double oa = a + da * (1 - a);
      auto mix = [&](int shift) {
        const double s = (rgb >> shift) & 0xFF;
        const double d = (dst >> shift) & 0xFF;
        return static_cast<std::uint32_t>(std::lround((s * a + d * da * (1 - a)) / oa));
      };
      dst = (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24) | (mix(16) << 16) |
            (mix(8) << 8) | mix(0);
    }
}

namespace {

bool InCircle(double x, double y, double cx, double cy, double r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool InRoundedSquare(double x, double y, double inset, double radius) {
  const double lo = inset, hi = 1 - inset;
  if (x < lo || x > hi || y < lo || y > hi) return false;
  // The nearest point of the square shrunk by the radius is the one tested: along the straight
  // sides that distance is 0, so only the corners get rounded.
  const double cx = std::clamp(x, lo + radius, hi - radius);
  const double cy = std::clamp(y, lo + radius, hi - radius);
  return InCircle(x, y, cx, cy, radius);
}

// Inside the triangle a-b-c (any winding).
bool InTriangle(double x, double y, double ax, double ay, double bx, double by, double cx,
                double cy) {
  auto side = [&](double x1, double y1, double x2, double y2) {
    // The sign of the cross product tells which side of the edge the point is on; a point is
    // inside when no two signs disagree, so points on an edge count as inside.
    return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
  };
  const double d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

// A spade centred in the unit square, about `scale` of it high.
bool InSpade(double x, double y, double scale) {
  // The point is mapped so that the spade's box is centred and spans `scale` of the square; the
  // spade is the union of two circular lobes, a pointed top that widens downward to the lobes, and
  // a stem that flares toward its foot.
  const double u = (x - 0.5) / scale, v = (y - 0.5) / scale;  // -0.5..0.5
  const double lobeR = 0.19;
  if (InCircle(u, v, -0.16, 0.08, lobeR) || InCircle(u, v, 0.16, 0.08, lobeR)) return true;
  // The pointed top meets the two lobes.
  if (v >= -0.48 && v <= 0.1 && std::fabs(u) <= (v + 0.48) * 0.34 / 0.58 + 0.0) return true;
  // The stem widens to its foot.
  return v >= 0.05 && v <= 0.47 && std::fabs(u) <= 0.04 + (v - 0.05) * 0.16 / 0.42;
}

}  // namespace

IconImage ProgramIcon(int size) {
  IconImage image = Blank(size);
  // At 32 pixels the inset leaves a one-pixel transparent margin; at 16 or fewer the square fills
  // the icon.
  const double inset = size <= 16 ? 0.0 : 1.0 / size;
  Paint(
      image, [&](double x, double y) { return InRoundedSquare(x, y, inset, 0.2); }, 0x0E7C7B);
  Paint(
      image, [&](double x, double y) { return InRoundedSquare(x, y, inset + 0.06, 0.15); },
      0x14A3A0);
  // A white spade at 0.78 with a dark one at 0.62 painted over it leaves a white outline.
  Paint(
      image, [](double x, double y) { return InSpade(x, y, 0.78); }, 0xFFFFFF);
  Paint(
      image, [](double x, double y) { return InSpade(x, y, 0.62); }, 0x1B1B1F);
  return image;
}

IconImage PlayIcon(int size) {
  IconImage image = Blank(size);
  // The bright triangle sits inside the dark one, so the dark one shows only as a rim.
  Paint(
      image, [](double x, double y) { return InTriangle(x, y, 0.25, 0.12, 0.25, 0.88, 0.84, 0.5); },
      0x7A0000);
  Paint(
      image, [](double x, double y) { return InTriangle(x, y, 0.31, 0.23, 0.31, 0.77, 0.72, 0.5); },
      0xE02020);
  return image;
}

IconImage FolderIcon(int size) {
  IconImage image = Blank(size);
  const std::uint32_t edge = 0x8A6200, back = 0xD9A520, front = 0xFFD966;
  // The back with its tab.
  auto backShape = [](double x, double y) {
    return (x >= 0.06 && x <= 0.78 && y >= 0.25 && y <= 0.85) ||
           (x >= 0.06 && x <= 0.4 && y >= 0.15 && y <= 0.28);
  };
  auto inner = [&](double x, double y) {
    return (x >= 0.12 && x <= 0.72 && y >= 0.31 && y <= 0.8) ||
           (x >= 0.12 && x <= 0.34 && y >= 0.21 && y <= 0.31);
  };
  // Painting the inner shape over the back leaves the edge colour as an outline around it.
  Paint(image, backShape, edge);
  Paint(image, inner, back);
  // The open front flap leans to the right.
  auto flap = [](double x, double y, double grow) {
    // A positive grow enlarges the flap and a negative one shrinks it, while t uses the unadjusted
    // y so the slant stays the same; 0.04 for the edge and -0.02 for the front leave a rim about
    // 0.06 wide.
    if (y < 0.45 - grow || y > 0.88 + grow) return false;
    const double t = (y - 0.45) / 0.43;  // 0 at the top edge, 1 at the bottom
    const double left = 0.26 - 0.2 * t - grow, right = 0.97 - 0.2 * t + grow;
    return x >= left && x <= right;
  };
  Paint(
      image, [&](double x, double y) { return flap(x, y, 0.04); }, edge);
  Paint(
      image, [&](double x, double y) { return flap(x, y, -0.02); }, front);
  return image;
}
