/*
 * Painting helpers used by the screens, all working with inclusive rectangles where right and
 * bottom are the last pixel covered. They provide rectangle arithmetic, colour blending, and
 * gradient, disc, rounded-rectangle, frame and darkening fills on an Image.
 */
#include "practice/paint.h"

namespace practice {

// Example: RectAt(10, 20, 5, 3) is {10, 20, 14, 22}.
Rect RectAt(int left, int top, int width, int height) {
  return Rect{left, top, left + width - 1, top + height - 1};
}

Rect Grow(Rect r, int by) {
  return Rect{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// Integer division picks the upper-left of the two middle pixels when the size is even: {0, 0, 3,
// 3} gives (1, 1).
Point Centre(Rect r) {
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool Inside(Point p, Rect r) {
  return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

// Each channel moves linearly from a (numerator 0) to b (numerator equal to denominator), with
// integer division truncating toward zero.
Colour Blend(Colour a, Colour b, int numerator, int denominator) {
  auto mix = [&](int x, int y) { return x + (y - x) * numerator / denominator; };
  return Rgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

void FillVerticalGradient(Image& image, Rect r, Colour top, Colour bottom) {
  // rows is the height minus one, so the first row gets exactly top and the last exactly bottom. A
  // single-row rectangle takes top and avoids dividing by zero.
  const int rows = r.bottom - r.top;
  for (int y = r.top; y <= r.bottom; ++y) {
    const Colour c = rows == 0 ? top : Blend(top, bottom, y - r.top, rows);
    image.FillRect(Rect{r.left, y, r.right, y}, c);
  }
}

void FillDisc(Image& image, int cx, int cy, int radius, Colour colour) {
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      const int dx = x - cx;
      const int dy = y - cy;
      // The + radius loosens the edge so small discs look round. With radius 1, the limit 2 admits
      // the whole 3 x 3 block.
      if (dx * dx + dy * dy <= radius * radius + radius && image.Contains(x, y)) {
        image.SetPixel(x, y, colour);
      }
    }
  }
}

// dx and dy measure how far a pixel lies beyond the inner corner point, so only pixels inside the
// corner squares can be cut. With radius 3, the outermost corner pixel has 9 + 9 > 9 and is left
// unpainted.
void FillRoundedRect(Image& image, Rect r, int radius, Colour colour) {
  for (int y = r.top; y <= r.bottom; ++y) {
    for (int x = r.left; x <= r.right; ++x) {
      // Distance into the nearest corner square decides whether a corner pixel is cut away.
      const int dx = x < r.left + radius    ? r.left + radius - x
                     : x > r.right - radius ? x - (r.right - radius)
                                            : 0;
      const int dy = y < r.top + radius      ? r.top + radius - y
                     : y > r.bottom - radius ? y - (r.bottom - radius)
                                             : 0;
      if (dx * dx + dy * dy <= radius * radius && image.Contains(x, y)) {
        image.SetPixel(x, y, colour);
      }
    }
  }
}

// Each pass draws one ring inward, so the frame stays inside r.
void FrameRect(Image& image, Rect r, int thickness, Colour colour) {
  for (int i = 0; i < thickness; ++i) {
    image.FillRect(Rect{r.left + i, r.top + i, r.right - i, r.top + i}, colour);
    image.FillRect(Rect{r.left + i, r.bottom - i, r.right - i, r.bottom - i}, colour);
    image.FillRect(Rect{r.left + i, r.top + i, r.left + i, r.bottom - i}, colour);
    image.FillRect(Rect{r.right - i, r.top + i, r.right - i, r.bottom - i}, colour);
  }
}

// Treats each row as Width() * 3 channel bytes and scales every byte: at 50, a channel value of
// 200 becomes 100.
void Darken(Image& image, int percent) {
  for (int y = 0; y < image.Height(); ++y) {
    std::uint8_t* row = image.Row(y);
    for (int i = 0; i < image.Width() * 3; ++i)
      row[i] = static_cast<std::uint8_t>(row[i] * percent / 100);
  }
}

}  // namespace practice
