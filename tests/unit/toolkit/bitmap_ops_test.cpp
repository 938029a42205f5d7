/*
 * Tests the bitmap helpers: copying an inclusive region of a picture, with black beyond the source
 * and an empty result for inverted or overflowing rectangles, and copying into a reused picture
 * without a new buffer. It also tests painting rectangle outlines and frames, and reading a
 * picture's size. Gradient gives each pixel a colour built from its coordinates, so every copied
 * pixel can be checked against its source position.
 */
#include "screen/toolkit/bitmap_ops.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A picture whose every pixel says where it is.
Image Gradient(int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, Rgb(x, y, 7));
  return image;
}

// Collects the coordinates of every pixel of exactly colour c, row by row from the top and left to
// right within a row.
std::vector<Point> PixelsOf(const Image& image, Colour c) {
  std::vector<Point> points;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.PixelAt(x, y) == c) points.push_back({x, y});
  return points;
}

TEST(CopyBitmapRegion, SizesAndOriginFollowInclusiveEdges) {
  const Image src = Gradient(50, 80);
  // Edges are inclusive, so a rectangle with equal corners is one pixel.
  const Image one = CopyBitmapRegion(src, {0, 0, 0, 0});
  EXPECT_EQ(one.Width(), 1);
  EXPECT_EQ(one.Height(), 1);

  const Image part = CopyBitmapRegion(src, {10, 20, 29, 59});
  // 29 - 10 + 1 = 20 columns and 59 - 20 + 1 = 40 rows.
  EXPECT_EQ(part.Width(), 20);
  EXPECT_EQ(part.Height(), 40);
  EXPECT_EQ(part.PixelAt(0, 0), src.PixelAt(10, 20));
  EXPECT_EQ(part.PixelAt(19, 39), src.PixelAt(29, 59));
}

TEST(CopyBitmapRegion, PartsBeyondTheSourceAreBlack) {
  const Image src = Gradient(10, 10);
  const Image copy = CopyBitmapRegion(src, {-2, 8, 11, 12});  // 14 x 5, crosses three edges
  ASSERT_EQ(copy.Width(), 14);
  ASSERT_EQ(copy.Height(), 5);
  EXPECT_EQ(copy.PixelAt(0, 0), 0u);
  // Copy pixel (x, y) reads source (x - 2, y + 8): (2, 0) is source (0, 8), (11, 1) is (9, 9),
  // (12, 1) lies past the right edge and (5, 2) lies on source row 10, past the bottom.
  EXPECT_EQ(copy.PixelAt(2, 0), src.PixelAt(0, 8));
  EXPECT_EQ(copy.PixelAt(11, 1), src.PixelAt(9, 9));
  EXPECT_EQ(copy.PixelAt(12, 1), 0u);
  EXPECT_EQ(copy.PixelAt(5, 2), 0u);

  // A region wholly outside the source, or an empty source, gives an all-black picture of the
  // region's size.
  EXPECT_TRUE(CopyBitmapRegion(src, {100, 100, 101, 101}) == Image(2, 2));
  EXPECT_TRUE(CopyBitmapRegion(Image(), {0, 0, 3, 3}) == Image(4, 4));
}

TEST(CopyBitmapRegion, InvertedOrAbsurdRectanglesGiveAnEmptyImage) {
  const Image src = Gradient(10, 10);
  EXPECT_TRUE(CopyBitmapRegion(src, {5, 5, 4, 9}).IsEmpty());
  // A width of 2147483647 - (-2147483648) + 1 does not fit an int, and the copy gives an empty
  // image.
  EXPECT_TRUE(CopyBitmapRegion(src, {-2147483647 - 1, 0, 2147483647, 0}).IsEmpty());
}

TEST(CopyBitmapRegion, CopyIntoAReusedPictureLeavesNothingOfItsOldPixels) {
  const Image src = Gradient(10, 10);
  Image into(40, 40, Rgb(255, 255, 255));
  const std::uint8_t* buffer = into.PixelRows();
  // (inside, crossing the edges, wholly outside, and after an empty one)
  const Rect rects[] = {
      {1, 2, 7, 5}, {-2, 8, 11, 12}, {100, 100, 101, 101}, {5, 5, 4, 9}, {0, 0, 9, 9}};
  for (const Rect& r : rects) {
    CopyBitmapRegionInto(src, r, into);
    // After each copy the reused picture must equal a fresh copy and keep its buffer, even though
    // it was filled white between rounds.
    EXPECT_TRUE(into == CopyBitmapRegion(src, r)) << r.left << "," << r.top;
    EXPECT_EQ(into.PixelRows(), buffer);
    into.Fill(Rgb(255, 255, 255));
  }
}

TEST(OutlineInBitmap, PaintsExactlyTheBorder) {
  struct Case {
    Rect rect;
    std::vector<Point> painted;
  };
  // OutlineInBitmap paints in kGreenPen: a 2 x 2 rectangle has no inside, a 3 x 3 one leaves its
  // centre, a one-pixel rectangle paints that pixel, and parts beyond the picture are dropped.
  const Case cases[] = {
      {{4, 6, 5, 7}, {{4, 6}, {5, 6}, {4, 7}, {5, 7}}},
      {{0, 0, 2, 2}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}},
      {{3, 3, 3, 3}, {{3, 3}}},
      // Clipped at the picture's corner.
      {{-1, -1, 1, 1}, {{1, 0}, {0, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    Image image(8, 9, Rgb(1, 2, 3));
    OutlineInBitmap(image, c.rect);
    EXPECT_EQ(PixelsOf(image, kGreenPen), c.painted) << c.rect.left << "," << c.rect.top;
  }
}

TEST(DrawFrame, UsesThePen) {
  Image image(4, 4);
  DrawFrame(image, {0, 0, 3, 3}, Rgb(9, 8, 7));
  // A 4 x 4 frame has 4 * 4 - 2 * 2 = 12 border pixels, and the inside stays black.
  EXPECT_EQ(PixelsOf(image, Rgb(9, 8, 7)).size(), 12u);
  EXPECT_EQ(image.PixelAt(1, 1), 0u);
}

TEST(GetBitmapSize, ReportsWidthAndHeight) {
  const BitmapSize size = GetBitmapSize(Image(849, 601));
  EXPECT_EQ(size.width, 849);
  EXPECT_EQ(size.height, 601);
}

}  // namespace
