#include <gtest/gtest.h>

#include <vector>

#include "glyph_fixtures.h"
#include "screen/glyph_code.h"

namespace {

using Code = std::vector<std::int32_t>;

// One-section table around the given templates (threshold 75).
Code TableOf(std::initializer_list<Code> templates) {
  Code table = {2002, 75, 0};
  for (const Code& t : templates) table.insert(table.end(), t.begin(), t.end());
  table.push_back(2000);
  return table;
}

TEST(GlyphCode, RunsPerRowBackgroundFirst) {
  const Image crop = Picture({".##...", ".#.##."}, kBlackInk);
  EXPECT_EQ(GlyphCodeOf(crop, kWhite), (Code{1, 2, 3, 0, 1, 1, 1, 2, 1, 0, -1}));
}

TEST(GlyphScore, ExactFiguresAroundTheThreshold) {
  // Glyph: 60 ink pixels in one row. Templates: 56 ink pixels, 45 or 44 of them in the glyph's
  // columns; the rest lies beyond the glyph's row and adds nothing.
  const Code glyph = {1, 60, 1, 0, -1};
  const Code overlap45 = {1, 45, 54, 11, 1, 0, -65};
  const Code overlap44 = {1, 44, 55, 12, 1, 0, -65};
  EXPECT_EQ(GlyphScore(glyph, overlap45), 75);
  EXPECT_EQ(GlyphScore(glyph, overlap44), 73);
  EXPECT_EQ(MatchGlyphCode(glyph, TableOf({overlap45}), 2002), 'A');
  EXPECT_EQ(MatchGlyphCode(glyph, TableOf({overlap44}), 2002), '.');
}

TEST(GlyphScore, SinglePrecisionTruncation) {
  const Code hundred = {1, 100, 1, 0, -1};
  const struct {
    std::int32_t overlap;
    int score;
  } cases[] = {{53, 52}, {59, 58}, {75, 75}, {100, 100}, {0, 0}, {1, 1}, {99, 99}};
  for (const auto& c : cases) {
    const Code templ = {1, c.overlap, 1, 0, -65};
    EXPECT_EQ(GlyphScore(hundred, templ), c.score) << c.overlap;
  }
  EXPECT_EQ(GlyphScore(Code{3, 0, -1}, Code{3, 0, -65}), 0) << "no ink at all";
}

TEST(GlyphScore, ExtraColumnsAndRowsCountOnlyInTheirOwnInk) {
  const Code templ = {1, 4, 1, 0, 1, 4, 1, 0, -65};  // 8 ink pixels
  // Wider glyph: 2 more ink columns per row, 12 ink pixels, overlap 8.
  EXPECT_EQ(GlyphScore(Code{1, 6, 1, 0, 1, 6, 1, 0, -1}, templ), 66);
  // Taller glyph: a third row of 4, 12 ink pixels, overlap 8.
  EXPECT_EQ(GlyphScore(Code{1, 4, 1, 0, 1, 4, 1, 0, 1, 4, 1, 0, -1}, templ), 66);
  // Shifted ink overlaps partly, run by run: columns 2-5 against 1-4 share 3 per row.
  EXPECT_EQ(GlyphScore(Code{2, 4, 1, 0, 2, 4, 1, 0, -1}, templ), 75);
}

TEST(GlyphMatch, EarlierTemplateWinsATie) {
  const Code glyph = {1, 4, 1, 0, -1};
  // Both templates share 4 of 5 pixels with the glyph.
  const Code first = {1, 5, 1, 0, -81};
  const Code second = {1, 4, 1, 0, 1, 1, 1, 0, -75};
  ASSERT_EQ(GlyphScore(glyph, first), GlyphScore(glyph, second));
  EXPECT_EQ(MatchGlyphCode(glyph, TableOf({first, second}), 2002), 'Q');
  EXPECT_EQ(MatchGlyphCode(glyph, TableOf({second, first}), 2002), 'K');
  // A better later template still wins.
  EXPECT_EQ(MatchGlyphCode(glyph, TableOf({first, {1, 4, 1, 0, -74}}), 2002), 'J');
}

TEST(GlyphMatch, SetNotInTheTableReadsNothing) {
  EXPECT_EQ(MatchGlyphCode(Code{1, 4, 1, 0, -1}, TableOf({{1, 4, 1, 0, -74}}), 2003), '.');
  EXPECT_EQ(MatchGlyphCode(Code{1, 4, 1, 0, -1}, Code{}, 2002), '.');
}

}  // namespace
