/*
 * Covers the plain geometry helpers: Distance in single precision, PointInRect inclusive on all
 * four edges, SamePoint, and rectangle arithmetic that moves, shifts or grows a rectangle.
 */
#include "screen/toolkit/utilities.h"

#include <gtest/gtest.h>

namespace {

TEST(Distance, SinglePrecisionEuclid) {
  EXPECT_FLOAT_EQ(Distance(0, 0, 3, 4), 5.0f);
  EXPECT_EQ(Distance(7, -2, 7, -2), 0.0f);
  EXPECT_FLOAT_EQ(Distance(10, 10, 0, 0), 14.142136f);
  EXPECT_FLOAT_EQ(Distance(0, 0, 1920, 1080), 2202.9071f);
}

TEST(PointsAndRectangles, InclusiveTestsAndArithmetic) {
  // The first four arguments are the rectangle's edges and the last two the point; the right and
  // bottom edges count as inside.
  EXPECT_TRUE(PointInRect(10, 20, 30, 40, 30, 40));
  EXPECT_TRUE(PointInRect(10, 20, 30, 40, 10, 20));
  EXPECT_FALSE(PointInRect(10, 20, 30, 40, 31, 40));
  EXPECT_FALSE(PointInRect(10, 20, 30, 40, 30, 19));
  EXPECT_TRUE(SamePoint(4, 5, 4, 5));
  EXPECT_FALSE(SamePoint(4, 5, 5, 4));

  // Moving to the origin keeps the width of 20 and the height of 30.
  EXPECT_EQ(RectToOrigin({10, 20, 30, 50}), (Rect{0, 0, 20, 30}));
  EXPECT_EQ(InflatedRect(2, {10, 10, 20, 20}), (Rect{8, 8, 22, 22}));
  EXPECT_EQ(ShiftRectX({10, 10, 20, 20}, -5), (Rect{5, 10, 15, 20}));
  EXPECT_EQ(ShiftRectY({10, 10, 20, 20}, 3), (Rect{10, 13, 20, 23}));
}

}  // namespace
