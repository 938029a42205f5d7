/*
 * Tests ImageSurface drawing into an Image. It covers transparent drawing, in which only exact
 * white is skipped; clipping at the target's edges; copying a sub-area of a picture; and text
 * placement in a box. Each check compares the target with an untouched image of its start colour.
 * DiffBox returns the changed pixels' bounds with inclusive right and bottom edges.
 */
#include "platform/image_surface.h"

#include <gtest/gtest.h>

#include "pixel_checks.h"

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kNearWhite = Rgb(254, 254, 254);
constexpr Colour kTarget = Rgb(10, 20, 30);

TEST(ImageSurfaceTest, PureWhiteAloneIsTransparent) {
  Image picture(3, 2, Rgb(200, 0, 0));
  picture.SetPixel(0, 0, kWhite);
  picture.SetPixel(1, 0, kNearWhite);
  Image target(5, 4, kTarget);
  ImageSurface(target).DrawTransparent(picture, 1, 1);
  EXPECT_EQ(kTarget, target.PixelAt(1, 1));     // 255, 255, 255 leaves the target
  EXPECT_EQ(kNearWhite, target.PixelAt(2, 1));  // 254, 254, 254 is drawn
  EXPECT_EQ(Rgb(200, 0, 0), target.PixelAt(3, 2));
  // A 3 by 2 picture at (1, 1) covers x 1 to 3 and y 1 to 2. The white pixel still lies inside
  // this box because its neighbours changed.
  EXPECT_EQ((Rect{1, 1, 3, 2}), DiffBox(target, Image(5, 4, kTarget)));
}

TEST(ImageSurfaceTest, NoWhiteDrawsOpaqueAndAllWhiteDrawsNothing) {
  Image target(6, 6, kTarget);
  // An all-white picture leaves every pixel as it was.
  ImageSurface(target).DrawTransparent(Image(6, 6, kWhite), 0, 0);
  EXPECT_EQ(Image(6, 6, kTarget), target);
  ImageSurface(target).DrawTransparent(Image(4, 4, Rgb(1, 2, 3)), 1, 1);
  EXPECT_EQ((Rect{1, 1, 4, 4}), DiffBox(target, Image(6, 6, kTarget)));
  for (int y = 1; y <= 4; ++y)
    for (int x = 1; x <= 4; ++x) EXPECT_EQ(Rgb(1, 2, 3), target.PixelAt(x, y));
}

TEST(ImageSurfaceTest, DrawsOnlyTheInsideOfTheTarget) {
  // These points put the picture past the top-left, past the bottom-right and past the left edge,
  // or wholly below the target. The bounds are checked only when some pixel changed.
  for (Point at : {Point{-2, -2}, Point{3, 3}, Point{-10, 0}, Point{0, 9}}) {
    Image target(5, 5, kTarget);
    ImageSurface(target).DrawTransparent(Image(4, 4, Rgb(9, 9, 9)), at.x, at.y);
    ImageSurface(target).CopyPicture(Image(4, 4, Rgb(7, 7, 7)), 1, 1, 4, 4, at.x, at.y);
    const Rect box = DiffBox(target, Image(5, 5, kTarget));
    if (box.left <= box.right) {
      EXPECT_GE(box.left, std::max(0, at.x));
      EXPECT_GE(box.top, std::max(0, at.y));
    }
  }
}

TEST(ImageSurfaceTest, CopyTakesTheAreaAndNothingOutsideThePicture) {
  Image picture(4, 4, Rgb(1, 1, 1));
  picture.SetPixel(2, 1, Rgb(50, 60, 70));
  Image target(6, 6, kTarget);
  // The area runs past the picture's right and bottom edges: those pixels keep the target.
  ImageSurface(target).CopyPicture(picture, 2, 1, 4, 4, 0, 0);
  EXPECT_EQ(Rgb(50, 60, 70), target.PixelAt(0, 0));
  // Only columns 2 and 3 and rows 1 to 3 of the picture lie inside the area. They land at x 0 to 1
  // and y 0 to 2.
  EXPECT_EQ((Rect{0, 0, 1, 2}), DiffBox(target, Image(6, 6, kTarget)));
}

TEST(ImageSurfaceTest, TextLandsInItsBox) {
  Image target(60, 30, kWhite);
  const Rect box{10, 5, 30, 25};
  const FontSpec font = DisplayNumberFont();
  ImageSurface(target).DrawText("12", box, font, TextPlacement::kCentredUnclipped, Rgb(0, 0, 0));
  const Rect ink = DiffBox(target, Image(60, 30, kWhite));
  // TextBox computes where the text would go without drawing it. All ink must fall inside that
  // box.
  const Rect expected = ImageSurface::TextBox("12", box, font, TextPlacement::kCentredUnclipped);
  EXPECT_GE(ink.left, expected.left);
  EXPECT_LE(ink.right, expected.right);
  EXPECT_GE(ink.top, expected.top);
  EXPECT_LE(ink.bottom, expected.bottom);
  // Centred: as much room on the left as on the right, give or take a pixel.
  EXPECT_LE(std::abs((expected.left - box.left) - (box.right - 1 - expected.right)), 1);

  Image clipped(60, 30, kWhite);
  ImageSurface(clipped).DrawText("Games: 12", Rect{2, 2, 20, 6}, TextSlotFont(),
                                 TextPlacement::kTopLeftClipped, Rgb(0, 0, 0));
  // The box's right and bottom edges are exclusive, so the ink must stop at x 19 and y 5 even
  // though the text is wider.
  const Rect cut = DiffBox(clipped, Image(60, 30, kWhite));
  EXPECT_EQ(2, cut.left);
  EXPECT_EQ(2, cut.top);
  EXPECT_LE(cut.right, 19);
  EXPECT_LE(cut.bottom, 5);
}

}  // namespace
