/*
 * Tests LayoutRegions, which sets all 43 rectangles from two anchor coordinates. Most entries
 * follow the anchor, entry 13 is the same for every anchor, and the listed entries get kUnlaid;
 * laying out again over changed entries gives the same result.
 */
#include "screen/region_layout.h"

#include <gtest/gtest.h>

namespace {

// The value that the entries which are not laid out hold after layout.
constexpr Rect kUnlaid = {0, 10, 0, 10};

TEST(RegionLayout, FollowsTheAnchorExceptTheStartButton) {
  std::array<Rect, 43> regions;
  regions.fill({1, 2, 3, 4});
  LayoutRegions(200, 100, regions);
  EXPECT_EQ(regions[14], (Rect{524, 456, 608, 487}));
  EXPECT_EQ(regions[37], (Rect{-409, 40, 17, 283}));
  EXPECT_EQ(regions[13], (Rect{9, 29, 106, 184}));
  EXPECT_EQ(regions[41], (Rect{311, 97, 567, 238}));

  // These entries get kUnlaid whatever they held before.
  for (int i : {0, 5, 12, 17, 20, 23, 25, 28, 30, 38, 42})
    EXPECT_EQ(regions[i], kUnlaid) << "entry " << i;

  LayoutRegions(5, 7, regions);
  EXPECT_EQ(regions[13], (Rect{9, 29, 106, 184}));
  // Small anchors can push a rectangle to negative coordinates, which are not clamped.
  EXPECT_EQ(regions[24], (Rect{-359, -67, 14, 144}));  // negative coordinates stand as they are
  EXPECT_EQ(regions[36], (Rect{-548, 297, -230, 518}));
}

TEST(RegionLayout, LaysOutAgainOverNarrowedEntries) {
  std::array<Rect, 43> first;
  LayoutRegions(640, 300, first);
  std::array<Rect, 43> second = first;
  second[3] = {1, 1, 5, 5};   // a hand card
  second[35] = {9, 9, 9, 9};  // a narrowed button
  LayoutRegions(640, 300, second);
  // Layout sets every entry afresh, so the narrowed entries return to their laid-out values.
  EXPECT_EQ(first, second);
}

}  // namespace
