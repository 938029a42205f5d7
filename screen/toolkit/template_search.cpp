#include "screen/toolkit/template_search.h"

#include "screen/toolkit/colour_tests.h"

namespace {

int MismatchAllowance(int percentage, int w, int h) {
  // Single precision, truncated, as the readers' percentages were tuned against.
  return static_cast<int>(static_cast<float>(percentage) / 100.0f * static_cast<float>(w * h));
}

bool PixelsMatch(const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
  for (int c = 0; c < 3; ++c) {
    const int d = a[c] - b[c];
    if (d > tolerance || -d > tolerance) return false;
  }
  return true;
}

// The first candidate in raster order whose mismatching pixels stay within the allowance.
bool Search(const Image& picture, const Image& templ, Point& out, int allowance, int tolerance) {
  const int W = picture.Width();
  const int H = picture.Height();
  const int w = templ.Width();
  const int h = templ.Height();
  if (templ.IsEmpty() || picture.IsEmpty() || w > W || h > H) return false;

  for (int y = 0; y <= H - h; ++y) {
    for (int x = 0; x <= W - w; ++x) {
      int mismatches = 0;
      bool rejected = false;
      for (int j = 0; j < h && !rejected; ++j) {
        const std::uint8_t* p = picture.Row(y + j) + 3 * x;
        const std::uint8_t* t = templ.Row(j);
        for (int i = 0; i < w; ++i, p += 3, t += 3) {
          if (!PixelsMatch(p, t, tolerance) && ++mismatches > allowance) {
            rejected = true;
            break;
          }
        }
      }
      if (!rejected && mismatches <= allowance) {
        out = {x + w / 2, y + h / 2};
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool FindBitmapExact(const Image& picture, const Image& templ, Point& out, int tolerance) {
  return Search(picture, templ, out, 0, tolerance);
}

bool FindBitmapFuzzy(const Image& picture, const Image& templ, Point& out, int percentage,
                     int tolerance) {
  return Search(picture, templ, out, MismatchAllowance(percentage, templ.Width(), templ.Height()),
                tolerance);
}
