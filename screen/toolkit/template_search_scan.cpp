/*
 * Template scan that tries one candidate at a time over 24-bit rows. Each position, in raster
 * order, counts the template pixels with a channel differing by more than tolerance, and stops
 * once the count passes allowance. The first position within allowance is returned as the
 * template's centre.
 */
#include <cstdint>

#include "screen/toolkit/template_search_kernel.h"

namespace {

bool PixelsMatch(const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
  for (int c = 0; c < 3; ++c) {
    const int d = a[c] - b[c];
    // Both signs are checked, so the test is |d| <= tolerance; a negative tolerance fails every
    // pixel.
    if (d > tolerance || -d > tolerance) return false;
  }
  return true;
}

}  // namespace

bool ScanCandidates(const Image& picture, const Image& templ, Point& out, int allowance,
                    int tolerance) {
  const int w = templ.Width();
  const int h = templ.Height();
  // Positions run up to Height - h and Width - w inclusive, so the template stays inside; a width
  // of 100 with w 10 gives x 0 to 90.
  for (int y = 0; y <= picture.Height() - h; ++y) {
    for (int x = 0; x <= picture.Width() - w; ++x) {
      int mismatches = 0;
      // Rows top-down, each left to right; give up once the allowance is spent.
      for (int j = 0; j < h && mismatches <= allowance; ++j) {
        const std::uint8_t* p = picture.Row(y + j) + 3 * x;
        const std::uint8_t* t = templ.Row(j);
        for (int i = 0; i < w && mismatches <= allowance; ++i, p += 3, t += 3)
          if (!PixelsMatch(p, t, tolerance)) ++mismatches;
      }
      if (mismatches <= allowance) {
        // The centre rounds down: a 5x4 template at (10,20) gives (12,22).
        out = {x + w / 2, y + h / 2};
        return true;
      }
    }
  }
  return false;
}
