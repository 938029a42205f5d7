/*
 * Fixed cases for FindBitmapExact and FindBitmapFuzzy place copies of a gradient pattern on a
 * plain background. They pin down the reported centre, the raster order of the scan,
 * single-candidate and miss cases, the inclusive per-channel tolerance and the truncated fuzzy
 * allowance. Spoil overwrites chosen pixels of a placed copy to give an exact number of
 * mismatches.
 */
#include "screen/toolkit/template_search.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour kBackground = Rgb(20, 90, 40);

// A template with distinct pixels so that it cannot match the plain background by chance.
Image Pattern(int w, int h) {
  Image t(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.SetPixel(x, y, Rgb(200 + x, 10 * y, 255 - x - y));
  return t;
}

TEST(TemplateSearch, ReportsTheCentreRoundedDown) {
  struct Case {
    int w, h;
    Point expected;
  };
  // Centres are x + w / 2 and y + h / 2 rounded down: widths 5 and 4 both give an offset of 2, and
  // width 1 gives 0.
  for (const Case& c : {Case{5, 5, {12, 22}}, Case{4, 4, {12, 22}}, Case{1, 1, {10, 20}}}) {
    Image picture(60, 50, kBackground);
    picture.Blit(Pattern(c.w, c.h), 10, 20);
    Point out{-7, -7};
    ASSERT_TRUE(FindBitmapExact(picture, Pattern(c.w, c.h), out, 0)) << c.w;
    EXPECT_EQ(out, c.expected) << c.w;
  }
}

TEST(TemplateSearch, RowsComeBeforeColumns) {
  Image picture(60, 40, kBackground);
  const Image t = Pattern(5, 5);
  picture.Blit(t, 30, 5);
  // This copy is further left but one row lower, and the copy at row 5 still wins, so the scan is
  // row by row.
  picture.Blit(t, 2, 6);
  Point out;
  ASSERT_TRUE(FindBitmapExact(picture, t, out, 0));
  EXPECT_EQ(out, (Point{32, 7}));
}

TEST(TemplateSearch, TemplateAsLargeAsThePictureHasOneCandidate) {
  const Image t = Pattern(6, 3);
  Point out;
  ASSERT_TRUE(FindBitmapExact(t, t, out, 0));
  // A 6 x 3 template's centre is (3, 1).
  EXPECT_EQ(out, (Point{3, 1}));

  Image shifted(6, 3, kBackground);
  shifted.Blit(t, 1, 0);
  // The only candidate is (0, 0). Each pattern column differs from its neighbour in red, so every
  // pixel mismatches, against the 1 of 18 that 10 % allows.
  EXPECT_FALSE(FindBitmapFuzzy(shifted, t, out, 10, 0));
}

TEST(TemplateSearch, MissesLeaveOutUntouched) {
  const Image t = Pattern(5, 5);
  const Image picture(40, 40, kBackground);
  struct Case {
    const char* what;
    Image picture;
    Image templ;
  };
  // Covers each early-return condition, plus a full scan that finds nothing.
  const Case cases[] = {
      {"absent", picture, t},
      {"empty template", picture, Image()},
      {"empty picture", Image(), t},
      {"template wider", Image(4, 40, kBackground), t},
      {"template taller", Image(40, 4, kBackground), t},
  };
  for (const Case& c : cases) {
    Point out{-3, -4};
    EXPECT_FALSE(FindBitmapExact(c.picture, c.templ, out, 0)) << c.what;
    EXPECT_FALSE(FindBitmapFuzzy(c.picture, c.templ, out, 20, 0)) << c.what;
    // Neither call may write out when it fails.
    EXPECT_EQ(out, (Point{-3, -4})) << c.what;
  }
}

TEST(TemplateSearch, ToleranceIncludesBothEndsPerChannel) {
  const Image t(1, 1, Rgb(100, 100, 100));
  struct Case {
    Colour pixel;
    bool found;
  };
  // With tolerance 25 around 100, a difference of exactly 25 in red, green or blue is accepted and
  // 26 is rejected.
  const Case cases[] = {{Rgb(125, 75, 100), true},
                        {Rgb(126, 100, 100), false},
                        {Rgb(100, 74, 100), false},
                        {Rgb(100, 100, 125), true}};
  for (const Case& c : cases) {
    Point out;
    // A 3 x 3 picture of one colour makes every candidate the same, so only the colour decides.
    EXPECT_EQ(FindBitmapExact(Image(3, 3, c.pixel), t, out, 25), c.found) << std::hex << c.pixel;
  }
}

// Spoils `count` pixels of the template's copy at (x, y), in reading order.
void Spoil(Image& picture, int x, int y, int w, int count) {
  // k % w and k / w walk the template area row by row; Rgb(1, 1, 1) differs from every pattern
  // pixel in red.
  for (int k = 0; k < count; ++k) picture.SetPixel(x + k % w, y + k / w, Rgb(1, 1, 1));
}

TEST(TemplateSearch, FuzzyAllowanceIsTruncatedPercentOfPixels) {
  struct Case {
    int w, h, percentage, mismatches;
    bool found;
  };
  // The allowances are 7 % of 25 = 1.75, truncated to 1; 20 % of 255 = 51; 20 % of 377 = 75.4,
  // truncated to 75; and 0 % allows none. Each is tried at the allowance and at one mismatch above
  // it.
  const Case cases[] = {
      {5, 5, 7, 1, true},      {5, 5, 7, 2, false},    {17, 15, 20, 51, true},
      {17, 15, 20, 52, false}, {29, 13, 20, 75, true}, {29, 13, 20, 76, false},
      {5, 5, 0, 0, true},      {5, 5, 0, 1, false},
  };
  for (const Case& c : cases) {
    const Image t = Pattern(c.w, c.h);
    Image picture(50, 40, kBackground);
    picture.Blit(t, 7, 9);
    Spoil(picture, 7, 9, c.w, c.mismatches);
    Point out;
    EXPECT_EQ(FindBitmapFuzzy(picture, t, out, c.percentage, 0), c.found)
        << c.w << "x" << c.h << " " << c.percentage << "% " << c.mismatches;
    if (c.found) {
      EXPECT_EQ(out, (Point{7 + c.w / 2, 9 + c.h / 2}));
    }
  }
}

TEST(TemplateSearch, FuzzyTakesTheFirstAcceptableCandidateNotTheBest) {
  const Image t = Pattern(5, 5);
  Image picture(60, 40, kBackground);
  picture.Blit(t, 40, 10);
  // Both copies are acceptable at 7 % of 25 pixels, which allows 1 mismatch.
  Spoil(picture, 40, 10, 5, 1);  // first in raster order, one pixel off
  picture.Blit(t, 3, 20);        // perfect, but later
  Point out;
  ASSERT_TRUE(FindBitmapFuzzy(picture, t, out, 7, 0));
  // The spoiled copy on row 10 comes first in raster order, so its centre is reported even though
  // the row-20 copy is perfect.
  EXPECT_EQ(out, (Point{42, 12}));
}

}  // namespace
