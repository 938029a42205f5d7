/*
 * Tests colour matching with a tolerance on each channel, counting matches in a picture or an
 * inclusive region, and reducing a picture to one kept colour and one background colour. It also
 * tests searching a rectangle, exclusive of its right and bottom edges, for a pixel, scanning from
 * the top or from the bottom.
 */
#include "screen/toolkit/colour_tests.h"

#include <gtest/gtest.h>

namespace {

constexpr Colour kInk = Rgb(213, 209, 197);

TEST(ColourMatches, EveryChannelWithinToleranceBothEndsIncluded) {
  // 178 is 213 - 35 and 244 is 209 + 35, so a difference equal to the tolerance still matches; 177
  // and 233 are one step beyond it.
  EXPECT_TRUE(ColourMatches(Rgb(178, 244, 232), kInk, 35));
  EXPECT_FALSE(ColourMatches(Rgb(177, 209, 197), kInk, 35));
  EXPECT_FALSE(ColourMatches(Rgb(213, 209, 233), kInk, 35));
  EXPECT_TRUE(ColourMatches(kInk, kInk, 0));
  EXPECT_FALSE(ColourMatches(Rgb(213, 210, 197), kInk, 0));
}

TEST(CountColour, CountsMatchesInPictureAndRegion) {
  Image image(10, 8, Rgb(0, 0, 0));
  image.FillRect({2, 2, 4, 3}, kInk);        // 6 pixels
  image.SetPixel(9, 7, Rgb(220, 200, 190));  // near enough at 10
  EXPECT_EQ(CountColourInBitmap(image, kInk, 0), 6);
  // The pixel at (9, 7) differs by 7, 9 and 7, all within 10.
  EXPECT_EQ(CountColourInBitmap(image, kInk, 10), 7);
  EXPECT_EQ(CountColourInBitmap(Image(), kInk, 255), 0);
  EXPECT_EQ(CountColourInBitmapRegion(image, kInk, {2, 2, 2, 2}, 0), 1);  // one pixel
  // Only the part of the region inside the picture is counted: columns 3 to 9 hold patch columns 3
  // and 4 in rows 2 and 3, four pixels.
  EXPECT_EQ(CountColourInBitmapRegion(image, kInk, {3, 0, 9, 9}, 0), 4);
}

TEST(KeepColour, ReducesToTwoColours) {
  Image image(4, 3, Rgb(10, 10, 10));
  image.SetPixel(1, 1, Rgb(200, 0, 0));
  image.SetPixel(2, 1, Rgb(190, 8, 0));
  Image out;
  // Pixels within 10 of the kept colour become exactly that colour and all others the second
  // colour, so 10 of the 12 pixels turn white.
  ASSERT_TRUE(KeepColour(image, Rgb(200, 0, 0), Rgb(255, 255, 255), out, 10));
  EXPECT_EQ(out.PixelAt(1, 1), Rgb(200, 0, 0));
  EXPECT_EQ(out.PixelAt(2, 1), Rgb(200, 0, 0));
  EXPECT_EQ(CountColourInBitmap(out, Rgb(255, 255, 255), 0), 10);
  EXPECT_EQ(image.PixelAt(2, 1), Rgb(190, 8, 0));  // source untouched

  // With no match the call returns false, yet out still becomes a picture filled with the
  // background colour.
  ASSERT_FALSE(KeepColour(image, Rgb(0, 0, 255), Rgb(0, 0, 0), out, 0));
  EXPECT_TRUE(out == Image(4, 3, Rgb(0, 0, 0)));

  out = image;  // replacing the caller's picture in place
  // The source and the output may be the same picture.
  EXPECT_TRUE(KeepColour(out, Rgb(10, 10, 10), Rgb(1, 1, 1), out, 0));
  EXPECT_EQ(CountColourInBitmap(out, Rgb(10, 10, 10), 0), 10);

  EXPECT_FALSE(KeepColour(Image(), Rgb(0, 0, 0), Rgb(0, 0, 0), out, 0));
  EXPECT_TRUE(out.IsEmpty());
}

TEST(PixelSearch, RowOrderAndClamping) {
  const Colour ink = Rgb(0, 0, 0);
  Image image(8, 10, Rgb(255, 255, 255));
  image.SetPixel(3, 5, ink);
  image.SetPixel(1, 6, ink);
  struct Case {
    Rect rect;
    bool fromBottom;
    bool found;
    Point out;
  };
  // Right and bottom edges are exclusive, and a search from the bottom scans rows upward, so it
  // meets (1, 6) before (3, 5).
  const Case cases[] = {
      {{0, 0, 8, 10}, false, true, {3, 5}},    {{0, 0, 8, 10}, true, true, {1, 6}},
      {{0, 0, 100, 100}, true, true, {1, 6}},   // right and bottom clamped
      {{0, 0, 3, 10}, false, true, {1, 6}},     // right edge excluded
      {{0, 0, 8, 6}, true, true, {3, 5}},       // bottom edge excluded
      {{2, 7, 8, 10}, false, false, {-1, -1}},  // nothing there: out set to (-1, -1)
      {{-5, -5, 8, 10}, false, true, {3, 5}},   // negative corner clamped to the picture
  };
  for (const Case& c : cases) {
    Point out{9, 9};
    EXPECT_EQ(PixelSearch(image, ink, out, c.rect, c.fromBottom, 0), c.found);
    EXPECT_EQ(out, c.out) << c.rect.left << "," << c.rect.top << " " << c.fromBottom;
  }
  // A rectangle that holds no pixels once clamped leaves out untouched, whereas a searched area
  // without a match sets it to (-1, -1).
  for (Rect untouched : {Rect{8, 0, 8, 10}, Rect{0, 10, 8, 10}, Rect{50, 50, 60, 60}}) {
    Point out{9, 9};
    EXPECT_FALSE(PixelSearch(image, ink, out, untouched, false, 0));
    EXPECT_EQ(out, (Point{9, 9}));
  }
  Point out{9, 9};
  EXPECT_FALSE(PixelSearch(Image(), ink, out, {0, 0, 5, 5}, false, 0));
  EXPECT_EQ(out, (Point{9, 9}));
  // With tolerance 20 the grey colour matches the black pixels, and the first in row order is (3,
  // 5).
  EXPECT_TRUE(PixelSearch(image, Rgb(20, 20, 20), out, {0, 0, 8, 10}, false, 20));
  EXPECT_EQ(out, (Point{3, 5}));
}

}  // namespace
