/*
 * Checks FindColourBlobsInRect against a plain recursive version of the same search, first on 2000
 * random pictures with random size limits and blob counts, then on a one-pixel-wide serpentine
 * path long enough to reach the fill's depth limit. The reference scans rows, starting a fill only
 * at a matching pixel that follows a non-matching one and lies outside every box already reported.
 * The fill grows a bounding box in four directions, and the box is reported if its spans fit the
 * limits.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "screen/toolkit/colour_tests.h"

namespace {

// The blob search with the recursive fill written out as plainly as possible.
struct ReferenceBlobs {
  Image image;
  Colour colour;
  int minW, minH, maxW, maxH;
  Rect box;
  std::vector<Point> collected;
  int depth = 0;

  // A matching pixel widens the box; while the box still fits and depth is at most 7000, the pixel
  // is collected, recoloured by adding one to each channel so it no longer matches, and its four
  // neighbours are filled in turn.
  void Fill(int x, int y) {
    ++depth;
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) {
      // Stepping outside the picture sets spans of 2 * maxW and 2 * maxH, which fail the size test
      // whenever the limits are above zero.
      box = {-maxW, -maxH, maxW, maxH};
    } else if (image.PixelAt(x, y) == colour) {
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
      // Pixels reached once the box is too big or the depth exceeds 7000 are neither collected nor
      // recoloured, so they can seed a later blob.
      if (box.right - box.left <= maxW && box.bottom - box.top <= maxH && depth <= 7000) {
        collected.push_back({x, y});
        image.SetPixel(x, y, Rgb(RedOf(colour) + 1, GreenOf(colour) + 1, BlueOf(colour) + 1));
        Fill(x + 1, y);
        Fill(x - 1, y);
        Fill(x, y + 1);
        Fill(x, y - 1);
      }
    }
    --depth;
  }

  std::vector<Rect> Run(int mostBlobs) {
    std::vector<Rect> blobs;
    // Carried across rows: a fill starts only where a matching pixel follows a non-matching one in
    // scan order, so matching pixels before the first non-matching one, and the rest of a run
    // along a row, seed nothing.
    bool afterOther = false;
    for (int y = 0; y < image.Height(); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        if (image.PixelAt(x, y) != colour) {
          afterOther = true;
          continue;
        }
        if (!afterOther) continue;
        afterOther = false;
        bool known = false;
        for (const Rect& r : blobs)
          known = known || (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom);
        if (known) continue;
        box = {x, y, x, y};
        collected.clear();
        Fill(x, y);
        // Collected pixels get their colour back, so the next seed sees the picture as it was.
        for (const Point& p : collected) image.SetPixel(p.x, p.y, colour);
        const int ws = box.right - box.left;
        const int hs = box.bottom - box.top;
        // A box that never grew past its seed is dropped, as is one whose spans (right - left and
        // bottom - top, one less than the pixel counts) fall outside the limits.
        if (!(box == Rect{x, y, x, y}) && ws >= minW && ws <= maxW && hs >= minH && hs <= maxH)
          blobs.push_back(box);
        // With mostBlobs nonzero, the scan stops once the list holds one more than mostBlobs.
        if (mostBlobs != 0 && static_cast<int>(blobs.size()) > mostBlobs) return blobs;
      }
    }
    return blobs;
  }
};

TEST(ColourBlobsReference, AgreesOnRandomPictures) {
  // The fixed seed gives every run the same pictures.
  std::mt19937 rng(99);
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const Colour mark = Rgb(255, 255, 0);
  int reported = 0;
  for (int round = 0; round < 2000; ++round) {
    const int W = uniform(1, 30);
    const int H = uniform(1, 24);
    Image image(W, H);
    const int density = uniform(2, 8);  // out of 10
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (uniform(0, 9) < density) image.SetPixel(x, y, mark);
    const int maxW = uniform(0, 16);
    const int maxH = uniform(0, 16);
    const int minW = uniform(0, maxW);
    const int minH = uniform(0, maxH);
    const int mostBlobs = uniform(0, 4);

    // The reference holds its own copy of the picture, so its recolouring leaves image as it was
    // for the real search.
    ReferenceBlobs reference{image, mark, minW, minH, maxW, maxH, {}, {}, 0};
    const std::vector<Rect> expected = reference.Run(mostBlobs);
    std::vector<Rect> actual;
    FindColourBlobsInRect(image, mark, minW, minH, maxW, maxH, actual, mostBlobs);
    ASSERT_EQ(actual, expected) << "round " << round;
    reported += static_cast<int>(expected.size());
  }
  // Makes sure enough blobs were found across the rounds for the agreement to mean something.
  EXPECT_GT(reported, 200);
}

TEST(ColourBlobsReference, AgreesWhenTheFillReachesItsDepthLimit) {
  // A serpentine path, one pixel wide, longer than the depth limit.
  Image image(203, 203);
  // Rows 1, 3, ..., 201 are filled from x 1 to 201 and joined at alternate ends, forming one path.
  for (int y = 1; y < 202; y += 2) {
    image.FillRect({1, y, 201, y}, Rgb(255, 255, 0));
    image.SetPixel((y / 2) % 2 == 0 ? 201 : 1, y + 1, Rgb(255, 255, 0));
  }
  // Clears the bottom row, which holds the last joining pixel at the picture's edge.
  image.FillRect({0, 202, 202, 202}, 0);
  ReferenceBlobs reference{image, Rgb(255, 255, 0), 0, 0, 500, 500, {}, {}, 0};
  const std::vector<Rect> expected = reference.Run(0);
  std::vector<Rect> actual;
  FindColourBlobsInRect(image, Rgb(255, 255, 0), 0, 0, 500, 500, actual, 0);
  EXPECT_EQ(actual, expected);
  EXPECT_GT(expected.size(), 1u);  // the limit cut the first fill short
}

}  // namespace
