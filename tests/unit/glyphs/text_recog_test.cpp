#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph_fixtures.h"
#include "practice/faces/card_art_data.h"

namespace {

std::vector<std::string> ArtRows(char character, CardGlyphStyle style = CardGlyphStyle::kHand) {
  for (int i = 0; i < kCardGlyphArtCount; ++i) {
    const CardGlyphArt& art = kCardGlyphArt[i];
    if (art.character != character || art.style != style) continue;
    std::vector<std::string> rows;
    for (int y = 0; y < art.height; ++y) rows.emplace_back(art.pixels + y * art.width, art.width);
    return rows;
  }
  return {};
}

// Glyphs side by side with `gap` blank columns between them and `margin` before the first,
// two blank rows above and below; ink '#'.
std::vector<std::string> Row(const std::vector<char>& characters, int gap, int margin,
                             int marginRight) {
  std::vector<std::string> rows(18, std::string(margin, '.'));
  for (std::size_t n = 0; n < characters.size(); ++n) {
    const std::vector<std::string> art = ArtRows(characters[n]);
    for (int y = 0; y < 18; ++y) {
      const int artY = y - 2;
      const std::string line = artY >= 0 && artY < static_cast<int>(art.size())
                                   ? art[artY]
                                   : std::string(art[0].size(), '.');
      rows[y] += line;
      if (n + 1 < characters.size()) rows[y] += std::string(gap, '.');
    }
  }
  for (std::string& row : rows) row += std::string(marginRight, '.');
  return rows;
}

class TextRecogTest : public testing::Test {
 protected:
  std::string ReadBitmap(const Image& picture, Colour ink, int glyphSet = 2002) {
    recog.SetTarget(SnapshotPlatform::kBrowser, glyphSet);
    return recog.ReadGlyphsInBitmap({0, 0, picture.Width() - 1, picture.Height() - 1}, picture, ink,
                                    kWhite, 25, 1, true);
  }

  SnapshotPlatform platform;
  ScreenToolkit toolkit{platform.platform};
  TextRecog recog{toolkit};
};

TEST_F(TextRecogTest, ReadsRowsOfGlyphs) {
  const struct {
    std::vector<std::string> rows;
    std::string expected;
  } cases[] = {
      {Row({'8', 'A'}, 1, 2, 2), "8A"},  // one blank column ends one glyph and starts the next
      {Row({'K', '3', 'Q'}, 3, 1, 1), "K3Q"},
      {Row({'1', 'T'}, 1, 2, 2), ".T"},  // a printed 10: its narrow one has no template
      {Row({'8', 'A'}, 1, 2, 0), "8"},   // A reaches the right edge: the reading ends before it
      {Row({'8', 'A'}, 1, 0, 2), "A"},   // 8 touches the left edge and is passed over
      {Row({'8'}, 1, 0, 2), ""},
      {Row({}, 1, 19, 0), ""},  // no ink at all
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadBitmap(Picture(c.rows, kBlackInk), kBlackInk), c.expected) << c.expected;
  }
}

TEST_F(TextRecogTest, InkWithinTheToleranceCountsAndOtherColoursDoNot) {
  std::vector<std::string> rows = Row({'9'}, 1, 2, 2);
  // Every 'o' is RGB(197, 40, 41), 25 off the red ink in each channel.
  for (std::string& row : rows) std::replace(row.begin(), row.end(), '#', 'o');
  EXPECT_EQ(ReadBitmap(Picture(rows, kRed, Rgb(197, 40, 41)), kRed), "9");
  EXPECT_EQ(ReadBitmap(Picture(rows, kRed, Rgb(198, 40, 41)), kRed), "");
  // The same glyph in black reads nothing in red.
  EXPECT_EQ(ReadBitmap(Picture(Row({'9'}, 1, 2, 2), kBlackInk), kRed), "");
}

TEST_F(TextRecogTest, SuitsReadInTheirOwnSet) {
  EXPECT_EQ(ReadBitmap(Picture(Row({'H'}, 1, 2, 2), kRed), kRed, 2003), "H");
  EXPECT_EQ(ReadBitmap(Picture(Row({'S', 'C'}, 2, 2, 2), kBlackInk), kBlackInk, 2003), "SC");
}

TEST_F(TextRecogTest, InkOnlyInTheBottomRowHasNothingToCompare) {
  const Image picture = Picture({"......", "......", "......", ".##..."}, kBlackInk);
  EXPECT_EQ(ReadBitmap(picture, kBlackInk), ".");
}

TEST_F(TextRecogTest, ReadsTheSnapshotInWindowCoordinates) {
  const Image glyphs = Picture(Row({'5', 'J'}, 2, 2, 2), kRed);
  toolkit.snapshot = Image(200, 100, Rgb(30, 90, 60));
  toolkit.snapshot.Blit(glyphs, 40, 30);
  recog.SetTarget(SnapshotPlatform::kBrowser, 2002);
  const Rect rect = {40, 30, 40 + glyphs.Width() - 1, 30 + glyphs.Height() - 1};
  EXPECT_EQ(recog.ReadGlyphs(rect, kRed, kWhite, 25, 1, true), "5J");
  // The table's green is background once the ink is kept; the rectangle may take some in.
  EXPECT_EQ(recog.ReadGlyphs({38, 25, 75, 60}, kRed, kWhite, 25, 1, true), "5J");
}

TEST_F(TextRecogTest, RectangleBeyondTheBitmapReadsOnlyWhatIsThere) {
  const Image picture = Picture(Row({'4'}, 1, 2, 2), kBlackInk);
  recog.SetTarget(SnapshotPlatform::kBrowser, 2002);
  EXPECT_EQ(recog.ReadGlyphsInBitmap({-5, -5, 100, 100}, picture, kBlackInk, kWhite, 25, 1, true),
            "4");
  EXPECT_EQ(recog.ReadGlyphsInBitmap({50, 50, 60, 60}, picture, kBlackInk, kWhite, 25, 1, true),
            "");
  EXPECT_EQ(recog.ReadGlyphsInBitmap({0, 0, 5, 5}, Image(), kBlackInk, kWhite, 25, 1, true), "");
}

TEST_F(TextRecogTest, GlyphStartIsTheBlankColumnBeforeTheInk) {
  const Image filtered = Picture({"#..##..", "#...#.."}, kBlackInk);
  const Rect rect = {0, 0, 6, 1};
  EXPECT_EQ(recog.FindGlyphStart(filtered, rect, 0, kBlackInk), 2);  // column 0 is passed over
  EXPECT_EQ(recog.FindGlyphEnd(filtered, rect, 3, kBlackInk), 5);
  EXPECT_EQ(recog.FindGlyphStart(filtered, rect, 5, kBlackInk), -1);
  EXPECT_EQ(recog.FindGlyphEnd(filtered, {0, 0, 4, 1}, 3, kBlackInk), -1);
}

}  // namespace
