#include <gtest/gtest.h>

#include <vector>

#include "screen/toolkit/colour_tests.h"

namespace {

constexpr Colour kMark = Rgb(255, 255, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);

// The limits the marker counter uses: 1 to 15 pixels wide, 4 to 20 high, at most 3 blobs.
std::vector<Rect> Blobs(const Image& image, int mostBlobs = 3) {
  std::vector<Rect> blobs;
  FindColourBlobsInRect(image, kMark, 0, 3, 14, 19, blobs, mostBlobs);
  return blobs;
}

TEST(ColourBlobs, PatchTouchingTheEdgeIsNotReported) {
  Image image(30, 20, kBlack);
  image.FillRect({0, 5, 2, 10}, kMark);  // 3 x 6 at the left edge
  EXPECT_TRUE(Blobs(image).empty());

  image.Fill(kBlack);
  image.FillRect({1, 5, 3, 10}, kMark);  // one pixel further in
  EXPECT_EQ(Blobs(image), (std::vector<Rect>{{1, 5, 3, 10}}));
}

TEST(ColourBlobs, SizeLimits) {
  struct Case {
    const char* what;
    Rect patch;
    bool reported;
  };
  const Case cases[] = {
      {"single pixel", {5, 5, 5, 5}, false},     {"one wide, four high", {5, 5, 5, 8}, true},
      {"three high", {5, 5, 7, 7}, false},       {"fifteen wide", {5, 5, 19, 9}, true},
      {"sixteen wide", {5, 5, 20, 9}, false},    {"twenty high", {5, 2, 6, 21}, true},
      {"twenty-one high", {5, 2, 6, 22}, false},
  };
  for (const Case& c : cases) {
    Image image(30, 26, kBlack);
    image.FillRect(c.patch, kMark);
    EXPECT_EQ(Blobs(image).size(), c.reported ? 1u : 0u) << c.what;
  }
}

TEST(ColourBlobs, StopsAfterOneMoreThanMostBlobsInScanOrder) {
  Image image(60, 30, kBlack);
  // First pixels in scan order: (40,2), (10,3), (25,3), (3,12), (30,15).
  const Rect patches[] = {
      {10, 3, 12, 8}, {40, 2, 41, 7}, {25, 3, 26, 9}, {3, 12, 5, 17}, {30, 15, 33, 20}};
  for (const Rect& p : patches) image.FillRect(p, kMark);
  EXPECT_EQ(Blobs(image), (std::vector<Rect>{patches[1], patches[0], patches[2], patches[3]}));
  EXPECT_EQ(Blobs(image, 0).size(), 5u);
}

TEST(ColourBlobs, CornerNeighboursAreSeparateAndShapesGetTheirBox) {
  Image image(30, 30, kBlack);
  image.FillRect({5, 5, 6, 9}, kMark);
  image.FillRect({7, 10, 8, 14}, kMark);  // touches the first only at a corner
  // An L shape: its box spans both arms.
  image.FillRect({15, 5, 15, 12}, kMark);
  image.FillRect({15, 12, 20, 12}, kMark);
  EXPECT_EQ(Blobs(image, 0), (std::vector<Rect>{{5, 5, 6, 9}, {15, 5, 20, 12}, {7, 10, 8, 14}}));
}

TEST(ColourBlobs, OnlyTheExactColourAndTheListIsAppendedTo) {
  Image image(30, 30, kBlack);
  image.FillRect({5, 5, 7, 10}, Rgb(254, 255, 0));
  image.FillRect({15, 5, 17, 10}, kMark);
  std::vector<Rect> blobs{{14, 4, 18, 11}};  // already known: its seed is passed by
  FindColourBlobsInRect(image, kMark, 0, 3, 14, 19, blobs, 3);
  EXPECT_EQ(blobs.size(), 1u);

  const Image before = image;
  blobs.clear();
  FindColourBlobsInRect(image, kMark, 0, 3, 14, 19, blobs, 3);
  EXPECT_EQ(blobs, (std::vector<Rect>{{15, 5, 17, 10}}));
  EXPECT_TRUE(image == before);

  FindColourBlobsInRect(Image(), kMark, 0, 3, 14, 19, blobs, 3);
  EXPECT_EQ(blobs.size(), 1u);
}

TEST(ColourBlobs, OversizedBlobKeepsItsGrowthAndFails) {
  // A 40-pixel bar grows the box past the width limit, so it is never reported, and its
  // later pixels never seed a second, smaller blob inside it.
  Image image(60, 20, kBlack);
  image.FillRect({5, 5, 44, 9}, kMark);
  EXPECT_TRUE(Blobs(image, 0).empty());
}

TEST(ColourBlobs, LargeBlobWithinGenerousLimitsIsFilledWithoutRecursion) {
  Image image(300, 300, kBlack);
  image.FillRect({1, 1, 298, 298}, kMark);
  std::vector<Rect> blobs;
  FindColourBlobsInRect(image, kMark, 0, 0, 1000, 1000, blobs, 0);
  // The depth limit stops the first fill part way down, so rows below its box seed more blobs.
  ASSERT_GT(blobs.size(), 1u);
  EXPECT_EQ(blobs[0].left, 1);
  EXPECT_EQ(blobs[0].top, 1);
  EXPECT_EQ(blobs[0].right, 298);
  EXPECT_LT(blobs[0].bottom, 298);
}

}  // namespace
