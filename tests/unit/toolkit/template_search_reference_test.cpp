/*
 * Checks FindBitmapFuzzy and FindBitmapExact against ReferenceSearch, a brute-force search kept in
 * this test that counts mismatching pixels for each placement in raster order and reports the
 * centre of the first placement within the allowance. Seeded random pictures and templates drive
 * both searches, and each must agree with the reference on the result and on the point. Many of
 * the templates are cut from the picture with a few pixels changed. A second test covers
 * allowances larger than 255 mismatches.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "screen/toolkit/template_search.h"

namespace {

// The search as plainly as it can be said: count every mismatch of every candidate, take the
// first candidate in raster order within the allowance.
bool ReferenceSearch(const Image& picture, const Image& templ, Point& out, int percentage,
                     int tolerance) {
  // An empty template, or one larger than the picture in either direction, is a miss and leaves
  // out as it was.
  const int w = templ.Width();
  const int h = templ.Height();
  if (w == 0 || h == 0 || w > picture.Width() || h > picture.Height()) return false;
  // The allowance truncates toward zero: 7 % of a 5 x 5 template is 1.75, so 1 mismatch passes. A
  // negative percentage such as -5 % of 12 pixels gives -0.6, which truncates to 0.
  const int allowance =
      static_cast<int>(static_cast<float>(percentage) / 100.0f * static_cast<float>(w * h));
  // Rows are the outer loop and columns the inner, so the first hit is the topmost placement, then
  // the leftmost; the loop bounds keep every template pixel inside the picture.
  for (int y = 0; y + h <= picture.Height(); ++y) {
    for (int x = 0; x + w <= picture.Width(); ++x) {
      int mismatches = 0;
      for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
          const Colour p = picture.PixelAt(x + i, y + j);
          const Colour t = templ.PixelAt(i, j);
          // A pixel is a mismatch when any one channel differs by more than the tolerance, so a
          // difference equal to it is accepted; a negative tolerance makes every pixel a mismatch.
          if (std::abs(RedOf(p) - RedOf(t)) > tolerance ||
              std::abs(GreenOf(p) - GreenOf(t)) > tolerance ||
              std::abs(BlueOf(p) - BlueOf(t)) > tolerance)
            ++mismatches;
        }
      }
      if (mismatches <= allowance) {
        // The point is the centre rounded down, so a 4 x 4 template at (10, 20) reports (12, 22).
        out = {x + w / 2, y + h / 2};
        return true;
      }
    }
  }
  return false;
}

TEST(TemplateSearchReference, AgreesOnRandomPictures) {
  // A fixed seed makes each failing round, reported by its number, reproducible.
  std::mt19937 rng(20240611);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // Few colours close together, so that partial matches and tolerance edges are common.
  const Colour palette[] = {Rgb(10, 10, 10),    Rgb(12, 9, 10),     Rgb(40, 10, 10),
                            Rgb(240, 230, 200), Rgb(250, 240, 210), Rgb(0, 0, 0),
                            Rgb(255, 255, 255)};
  // Includes negative values and tolerances at and beyond the channel range, so both
  // implementations meet the edge cases.
  const int tolerances[] = {0, 1, 2, 10, 30, 254, 255, 300, -1};
  const int percentages[] = {0, 5, 7, 10, 15, 20, 50, 100, -5};
  int hits = 0;
  for (int round = 0; round < 3000; ++round) {
    const int W = uniform(1, 45);
    const int H = uniform(1, 14);
    Image picture(W, H);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) picture.SetPixel(x, y, palette[uniform(0, 2 + round % 5)]);
    const int w = uniform(1, std::min(W, 9) + 1);  // sometimes wider than the picture
    const int h = uniform(1, std::min(H, 9) + 1);
    Image templ(w, h);
    if (w <= W && h <= H && uniform(0, 1) == 1) {
      // Cut from the picture and spoil a few pixels.
      const int cx = uniform(0, W - w);
      const int cy = uniform(0, H - h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) templ.SetPixel(x, y, picture.PixelAt(cx + x, cy + y));
      // Up to three pixels are replaced, possibly with the colour already there, so a cut template
      // may still match exactly.
      for (int k = uniform(0, 3); k > 0; --k)
        templ.SetPixel(uniform(0, w - 1), uniform(0, h - 1), palette[uniform(0, 6)]);
    } else {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) templ.SetPixel(x, y, palette[uniform(0, 6)]);
    }
    const int tolerance = tolerances[uniform(0, 8)];
    const int percentage = percentages[uniform(0, 8)];

    // Both points start at the same sentinel, so comparing them also checks that a miss leaves the
    // point unchanged.
    Point expected{-9, -9};
    Point actual{-9, -9};
    const bool want = ReferenceSearch(picture, templ, expected, percentage, tolerance);
    ASSERT_EQ(FindBitmapFuzzy(picture, templ, actual, percentage, tolerance), want)
        << "round " << round;
    ASSERT_EQ(actual, expected) << "round " << round;
    // The exact search is compared only when the percentage is zero, where the allowance is zero
    // mismatches.
    if (percentage == 0) {
      Point exact{-9, -9};
      ASSERT_EQ(FindBitmapExact(picture, templ, exact, tolerance), want) << "round " << round;
      ASSERT_EQ(exact, expected) << "round " << round;
    }
    hits += want ? 1 : 0;
  }
  // Both outcomes must be well represented for the comparison to mean anything.
  EXPECT_GT(hits, 600);
  EXPECT_LT(hits, 2400);
}

TEST(TemplateSearchReference, AgreesWhenTheAllowanceExceedsAByte) {
  // 20 x 20 at 70 %: 280 mismatches allowed, more than a byte-wide count can hold.
  std::mt19937 rng(7);
  Image picture(60, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 60; ++x) picture.SetPixel(x, y, rng() % 3 == 0 ? Rgb(9, 9, 9) : 0);
  Image templ(20, 20, Rgb(9, 9, 9));
  // These give allowances of 240, 260, 280 and 300 for the 400 template pixels.
  for (int percentage : {60, 65, 70, 75}) {
    Point expected{-9, -9};
    Point actual{-9, -9};
    EXPECT_EQ(FindBitmapFuzzy(picture, templ, actual, percentage, 0),
              ReferenceSearch(picture, templ, expected, percentage, 0))
        << percentage;
    EXPECT_EQ(actual, expected) << percentage;
  }
}

}  // namespace
