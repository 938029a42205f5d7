/*
 * Draws synthetic card faces with DrawHandCard and DrawTrickCard on a felt-coloured snapshot, then
 * reads them back the way the card reader does. It finds the corners by fuzzy template search,
 * reads rank and suit with ReadCardText, and counts colours to judge playability and spade fill.
 * SetUp repaints the whole 900 by 600 snapshot, so the looping tests call it on each pass to start
 * from clean felt. Toolkit tolerance is raised only around a search and put back to 0 afterwards,
 * because the colour counts pass their own tolerances.
 */
#include "practice/faces/card_faces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph_fixtures.h"

namespace {

constexpr Colour kFelt = Rgb(28, 96, 58);
constexpr char kRanks[] = "23456789TJQKA";
constexpr char kSuits[] = "SHDC";
constexpr int kHandStep = 24;  // a later card leaves the left 24 pixels of the one below it

// Rectangles relative to a corner point: the rank spans 18 pixels across and 20 down. The hand
// suit below it is 17 by 20, and the trick suit is 18 by 18.
Rect RankRect(Point c) {
  return {c.x + 2, c.y, c.x + 20, c.y + 20};
}
Rect HandSuitRect(Point c) {
  return {c.x + 2, c.y + 20, c.x + 19, c.y + 40};
}
Rect TrickSuitRect(Point c) {
  return {c.x + 2, c.y + 20, c.x + 20, c.y + 38};
}

class CardFacesTest : public testing::Test {
 protected:
  void SetUp() override { toolkit.snapshot = Image(900, 600, kFelt); }

  // The hand as the card reader finds it: corners on bright faces first, then dimmed ones, each
  // group in raster order, every found corner painted over.
  std::vector<Point> FindHandCorners(Rect strip) {
    // Searches a copy, so painting over found corners leaves the snapshot untouched for reading.
    Image picture = CopyBitmapRegion(toolkit.snapshot, strip);
    toolkit.tolerance = 30;
    std::vector<Point> corners;
    // Finds at most 14 corners. Each pass tries the bright corner 282 before the dimmed 289, so
    // every bright face is returned before any dimmed one.
    for (int slot = 0; slot < 14; ++slot) {
      Point hit;
      if (!toolkit.FindResourceInBitmapFuzzy(picture, 282, hit, 7) &&
          !toolkit.FindResourceInBitmapFuzzy(picture, 289, hit, 7)) {
        break;
      }
      OutlineInBitmap(picture, {hit.x - 1, hit.y - 1, hit.x, hit.y});
      // Adds the strip's origin back to turn a hit into snapshot coordinates.
      corners.push_back({hit.x + strip.left, hit.y + strip.top});
    }
    toolkit.tolerance = 0;
    return corners;
  }

  // A card is playable when more than 4 pixels of its rank rectangle are within 35 of the bright
  // face colour, which dimmed faces never reach.
  bool Playable(Point c) {
    return toolkit.CountColour(SnapshotPlatform::kBrowser, Rgb(248, 234, 203), RankRect(c), 35) > 4;
  }

  SnapshotPlatform platform;
  ScreenToolkit toolkit{platform.platform};
  TextRecog recog{toolkit};
};

TEST_F(CardFacesTest, EveryHandCardReadsBackBrightAndDimmed) {
  for (bool dimmed : {false, true}) {
    for (char suit : std::string(kSuits)) {
      SetUp();
      std::vector<Point> drawn;
      for (int i = 0; i < 13; ++i) {
        // Cards step right 24 pixels at a time, each drawn over the one before it, as in a fanned
        // hand.
        const Point c = {120 + i * kHandStep, 400};
        DrawHandCard(toolkit.snapshot, c.x, c.y, kRanks[i], suit, dimmed);
        drawn.push_back(c);
      }
      // With faces all of one brightness, the search must return the corners in drawing order.
      const std::vector<Point> found = FindHandCorners({79, 380, 637, 433});
      ASSERT_EQ(found, drawn) << suit << (dimmed ? " dimmed" : " bright");
      for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(testing::Message() << kRanks[i] << suit << (dimmed ? " dimmed" : " bright"));
        EXPECT_EQ(ReadCardText(toolkit, recog, RankRect(drawn[i]), false),
                  std::string(1, kRanks[i]));
        EXPECT_EQ(ReadCardText(toolkit, recog, HandSuitRect(drawn[i]), true), std::string(1, suit));
        EXPECT_EQ(Playable(drawn[i]), !dimmed);
      }
    }
  }
}

TEST_F(CardFacesTest, DimmedCardsAreFoundAfterTheBrightOnes) {
  const Point left = {150, 400};
  const Point middle = {174, 400};
  const Point right = {198, 400};
  DrawHandCard(toolkit.snapshot, left.x, left.y, 'Q', 'S', false);
  DrawHandCard(toolkit.snapshot, middle.x, middle.y, '7', 'H', true);
  DrawHandCard(toolkit.snapshot, right.x, right.y, 'T', 'C', false);
  // The dimmed middle card comes last, after both bright cards.
  EXPECT_EQ(FindHandCorners({79, 380, 637, 433}), (std::vector<Point>{left, right, middle}));
}

TEST_F(CardFacesTest, EveryTrickCardReadsBackAndSpadesFillTheSpadeTest) {
  for (char suit : std::string(kSuits)) {
    for (char rank : std::string(kRanks)) {
      SCOPED_TRACE(testing::Message() << rank << suit);
      SetUp();
      // The spot is searched as the trick reader does: 31 x 31 pixels, square corner first.
      const Rect spot = {300, 200, 330, 230};
      // The corner lies inside the spot, and the search must return exactly this point.
      const Point c = {312, 209};
      DrawTrickCard(toolkit.snapshot, c.x, c.y, rank, suit);
      toolkit.tolerance = 40;
      Point hit;
      ASSERT_TRUE(toolkit.FindResourceInWindowFuzzy(SnapshotPlatform::kBrowser, 253, hit, spot, 5));
      toolkit.tolerance = 0;
      EXPECT_EQ(hit, c);
      EXPECT_EQ(ReadCardText(toolkit, recog, RankRect(c), false), std::string(1, rank));
      EXPECT_EQ(ReadCardText(toolkit, recog, TrickSuitRect(c), true), std::string(1, suit));
      // Counts black pixels in a 36 by 34 area right of and below the corner: spades must fill at
      // least 250, red suits none, and clubs go unchecked.
      const int black = toolkit.CountColour(SnapshotPlatform::kBrowser, kBlackInk,
                                            {c.x + 21, c.y + 35, c.x + 57, c.y + 69}, 25);
      if (suit == 'S') {
        EXPECT_GE(black, 250);
      }
      if (suit == 'H' || suit == 'D') {
        EXPECT_EQ(black, 0);
      }
    }
  }
}

TEST_F(CardFacesTest, TheCornersAreTheTemplatesThemselves) {
  DrawHandCard(toolkit.snapshot, 100, 100, 'A', 'S', false);
  DrawHandCard(toolkit.snapshot, 200, 100, 'A', 'S', true);
  DrawTrickCard(toolkit.snapshot, 300, 100, 'A', 'S');
  const struct {
    int id;
    Point c;
  } cases[] = {{282, {100, 100}}, {289, {200, 100}}, {253, {300, 100}}};
  for (const auto& [id, c] : cases) {
    const Image templ = platform.LoadBitmap(id);
    const int size = templ.Width();
    // Treating the rectangle as inclusive, the span from c.x-2 to c.x-3+size holds exactly size
    // pixels, so each template must appear unchanged 2 up and 2 left of its corner point.
    EXPECT_EQ(
        CopyBitmapRegion(toolkit.snapshot, {c.x - 2, c.y - 2, c.x - 3 + size, c.y - 3 + size}),
        templ)
        << id;
  }
}

TEST(CornerTemplates, PixelByPixelAsDescribed) {
  SnapshotPlatform platform;
  const struct {
    int id, size;
    Colour face;
    bool innerPixel;
  } cases[] = {{282, 5, Rgb(247, 234, 204), true},
               {289, 4, Rgb(142, 134, 116), true},
               {253, 5, Rgb(247, 234, 204), false}};
  for (const auto& c : cases) {
    const Image templ = platform.LoadBitmap(c.id);
    ASSERT_EQ(templ.Width(), c.size) << c.id;
    ASSERT_EQ(templ.Height(), c.size) << c.id;
    for (int y = 0; y < c.size; ++y) {
      for (int x = 0; x < c.size; ++x) {
        // Each template is black along its top row and left column, plus pixel 1,1 in the hand
        // corners, and face colour elsewhere; the dimmed corner 289 is 4 pixels square.
        const bool black = x == 0 || y == 0 || (c.innerPixel && x == 1 && y == 1);
        EXPECT_EQ(templ.PixelAt(x, y), black ? kBlackInk : c.face) << c.id << " " << x << "," << y;
      }
    }
  }
}

// This test only checks that drawing partly or fully off the page, or with unknown or NUL
// characters, returns without crashing.
TEST(CardFaces, DrawingOffThePageOrWithUnknownCharactersIsHarmless) {
  Image page(40, 30, kFelt);
  DrawHandCard(page, -30, -40, 'A', 'S', false);
  DrawTrickCard(page, 35, 25, 'T', 'H');
  DrawHandCard(page, 10, 10, 'X', '\0', true);
  DrawTrickCard(page, 10, 10, '\0', 'Z');
  SUCCEED();
}

}  // namespace
