/*
 * Checks GameScreen's single-element readers on a table located at (620, 200); each returns 'X'
 * when its template or sign is found and '.' otherwise. A case table pairs a region index with a
 * reader member pointer and a template id. Shared tests paint the template near the region's far
 * corner to show that the whole region is searched, that some readers narrow the region onto the
 * hit, and that the toolkit tolerance is left at 0. Further tests cover fuzzy and exact match
 * limits, the bid panel, the own-turn signs, the game-won badge and the mark counting that sets
 * avoidTricksMode.
 */
#include <gtest/gtest.h>

#include "reading_fixture.h"

namespace {

constexpr int kX = 620;
constexpr int kY = 200;

class ElementReadersTest : public ::testing::Test, public ReadingFixture {
 protected:
  void SetUp() override { Locate(kX, kY, 3); }
};

using Reader = char (GameScreen::*)();

// A reader finds the template it is given (the last of its list when several) anywhere in its
// region and narrows the region by the offsets around the hit, or leaves it.
struct ElementCase {
  int position;
  Reader reader;
  int templateId;
  bool narrows;
  // Distances from the hit point to the narrowed region's edges, used only when narrows is true.
  int left = 0, up = 0, right = 0, down = 0;
};

class ElementReaderCases : public ElementReadersTest,
                           public ::testing::WithParamInterface<ElementCase> {};

TEST_P(ElementReaderCases, FindsItsTemplateInItsRegionAndNarrowsOntoIt) {
  const ElementCase c = GetParam();
  const Rect laidOut = screen.regions[c.position];
  // Before anything is painted, the reader returns '.' and leaves the laid-out region as it was.
  EXPECT_EQ('.', (screen.*c.reader)());
  EXPECT_EQ(laidOut, screen.regions[c.position]);

  // Near the region's bottom-right corner, so the whole region is searched.
  const Point hit = Paint(c.templateId, laidOut.right - 9, laidOut.bottom - 7);
  // The tolerance is raised first to show that a successful read puts it back to 0.
  screen.toolkit.tolerance = 3;
  EXPECT_EQ('X', (screen.*c.reader)());
  EXPECT_EQ(0, screen.toolkit.tolerance);
  // For region 13, for example, a hit at (x, y) narrows the region to {x - 15, y - 10, x + 15, y +
  // 10}.
  const Rect expected =
      c.narrows ? Rect{hit.x - c.left, hit.y - c.up, hit.x + c.right, hit.y + c.down} : laidOut;
  EXPECT_EQ(expected, screen.regions[c.position]);
}

TEST_P(ElementReaderCases, DoesNotLookOutsideItsRegion) {
  const ElementCase c = GetParam();
  const Rect laidOut = screen.regions[c.position];
  Paint(c.templateId, laidOut.right - 7, laidOut.bottom - 5);  // two columns and rows outside
  EXPECT_EQ('.', (screen.*c.reader)());
}

// Region 37 appears twice, with two templates for the continue-game button that narrow by
// different offsets.
INSTANTIATE_TEST_SUITE_P(
    Positions, ElementReaderCases,
    ::testing::Values(
        ElementCase{13, &GameScreen::ReadStatus13Button, 223, true, 15, 10, 15, 10},
        ElementCase{14, &GameScreen::ReadPlayAgainButton, 258, false, 0, 0, 0, 0},
        ElementCase{16, &GameScreen::ReadPassButton, 279, false, 0, 0, 0, 0},
        ElementCase{24, &GameScreen::ReadStatus24Button, 271, true, 15, 10, 15, 10},
        ElementCase{31, &GameScreen::ReadBlindNilButton, 299, false, 0, 0, 0, 0},
        ElementCase{32, &GameScreen::ReadOkButton32, 297, false, 0, 0, 0, 0},
        ElementCase{33, &GameScreen::ReadOkButton33, 291, true, 24, 17, 24, 17},
        ElementCase{34, &GameScreen::ReadConfirmButton, 287, false, 0, 0, 0, 0},
        ElementCase{35, &GameScreen::ReadOkButton35, 285, true, 24, 17, 24, 17},
        ElementCase{36, &GameScreen::ReadContinueButton, 986, true, 70, 15, 70, 15},
        ElementCase{37, &GameScreen::ReadContinueGameButton, 992, true, 90, 15, 50, 15},
        ElementCase{37, &GameScreen::ReadContinueGameButton, 990, true, 70, 15, 70, 15},
        ElementCase{39, &GameScreen::ReadStatus39Marker, 295, false, 0, 0, 0, 0},
        ElementCase{40, &GameScreen::ReadStatus40Marker, 266, true, 42, 10, 23, 8}));

TEST_F(ElementReadersTest, FuzzyReadersAllowTheirShareOfWrongPixels) {
  // Template 258 (play-again, 20 %) with 12 of its 63 pixels spoilt is still found; with 13 not.
  const Rect area = screen.regions[14];
  Paint(258, area.left + 2, area.top + 2);
  Image& snap = screen.toolkit.snapshot;
  // Blackens 12 pixels in rows of 9 from the template's corner; the next pixel, at row 1 column 3,
  // takes the count to 13 and past 20 % of 63.
  for (int i = 0; i < 12; ++i) snap.SetPixel(area.left + 2 + i % 9, area.top + 2 + i / 9, 0);
  EXPECT_EQ('X', screen.ReadPlayAgainButton());
  snap.SetPixel(area.left + 2 + 3, area.top + 3, 0);
  EXPECT_EQ('.', screen.ReadPlayAgainButton());
}

TEST_F(ElementReadersTest, ExactReadersAcceptTheirToleranceOnly) {
  // The start button is searched exactly with tolerance 0; PASS exactly with tolerance 70.
  Paint(223, 30, 40);
  // Raising one pixel's value by 1 is enough for the start button's exact search to fail.
  screen.toolkit.snapshot.SetPixel(31, 41, screen.toolkit.snapshot.PixelAt(31, 41) + 1);
  EXPECT_EQ('.', screen.ReadStatus13Button());

  const Rect area = screen.regions[16];
  Paint(220, area.left + 1, area.top + 1);
  Image& snap = screen.toolkit.snapshot;
  const Colour c = snap.PixelAt(area.left + 1, area.top + 1);
  // Red down 70 with green up 70 still matches, which shows the 70 tolerance applies to each
  // channel separately; red down 71 does not.
  snap.SetPixel(area.left + 1, area.top + 1, Rgb(RedOf(c) - 70, GreenOf(c) + 70, BlueOf(c)));
  EXPECT_EQ('X', screen.ReadPassButton());
  snap.SetPixel(area.left + 1, area.top + 1, Rgb(RedOf(c) - 71, GreenOf(c), BlueOf(c)));
  EXPECT_EQ('.', screen.ReadPassButton());
}

TEST_F(ElementReadersTest, BidPanelGivesTheLowestNumberButtonAndTheNilButton) {
  const Rect panel = screen.regions[41];
  Paint(292, panel.left + 5, panel.top + 60);  // Nil
  Point two = Paint(263, panel.left + 36, panel.top + 60);
  Paint(264, panel.left + 67, panel.top + 60);
  Paint(265, panel.left + 98, panel.top + 60);
  state.firstBidNumber = 1;
  // The button the test names two sets firstBidNumber to 2, and the nil template sets
  // nilButtonSeen. Region 41 narrows to 10 left and 9 up through 9 right and 8 down of that
  // button's hit.
  EXPECT_EQ('X', screen.ReadBidPanel());
  EXPECT_TRUE(state.nilButtonSeen);
  EXPECT_EQ(2, state.firstBidNumber);
  EXPECT_EQ((Rect{two.x - 10, two.y - 9, two.x + 9, two.y + 8}), screen.regions[41]);
  EXPECT_EQ(0, screen.toolkit.tolerance);
}

TEST_F(ElementReadersTest, NilButtonAloneIsNoBidPanel) {
  Paint(292, screen.regions[41].left + 5, screen.regions[41].top + 60);
  state.firstBidNumber = 3;
  // With only the nil template, the panel reads '.', yet nilButtonSeen is still set and
  // firstBidNumber is left at 3.
  EXPECT_EQ('.', screen.ReadBidPanel());
  EXPECT_TRUE(state.nilButtonSeen);
  EXPECT_EQ(3, state.firstBidNumber);
}

TEST_F(ElementReadersTest, BidPanelNeverClearsTheNilButtonSeen) {
  state.nilButtonSeen = true;
  Paint(262, screen.regions[41].left + 5, screen.regions[41].top + 5);
  // A panel without the nil template leaves nilButtonSeen true and sets firstBidNumber to 1.
  EXPECT_EQ('X', screen.ReadBidPanel());
  EXPECT_TRUE(state.nilButtonSeen);
  EXPECT_EQ(1, state.firstBidNumber);
}

// Own turn: the lit band below the hand, the colour of region 15, or three known trick cards.
struct TurnCase {
  int bandPixels;
  int regionPixels;
  int knownTrickCards;
  char expected;
};

class OwnTurnCases : public ElementReadersTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(OwnTurnCases, AnyOfThreeSignsShowsTheOwnTurn) {
  const TurnCase c = GetParam();
  // The band needs 50 lit pixels and region 15 needs 50 pixels of its colour, both painted away
  // from the exact colours. Failing those, three known trick cards show the turn, and the
  // half-read card in slot 3 never counts.
  PaintPixels(kX + 93, kY + 416, c.bandPixels, Rgb(247 - 25, 234 + 21, 204));
  PaintPixels(screen.regions[15].left, screen.regions[15].top, c.regionPixels,
              Rgb(126 + 50, 108, 158 - 50));
  const CCard cards[] = {CCard('A', 'S'), CCard('2', 'D'), CCard('T', 'H')};
  for (int i = 0; i < c.knownTrickCards; ++i) state.trickCards[i] = cards[i];
  state.trickCards[3] = CCard('7', '.');  // half read: not known
  EXPECT_EQ(c.expected, screen.ReadMyTurn());
}

INSTANTIATE_TEST_SUITE_P(Signs, OwnTurnCases,
                         ::testing::Values(TurnCase{50, 0, 0, 'X'}, TurnCase{49, 0, 0, '.'},
                                           TurnCase{0, 50, 0, 'X'}, TurnCase{0, 49, 2, '.'},
                                           TurnCase{49, 0, 3, 'X'}, TurnCase{49, 0, 2, '.'}));

TEST_F(ElementReadersTest, GameWonNeedsMoreThan25BadgePixelsInsideTheWindow) {
  for (int mode : {1, 3}) {
    Locate(kX, kY, mode);
    // Layout mode 1 shows the badge 89 pixels left of and 153 above its place on the others.
    const Point badge = mode == 1 ? Point{kX + 4, kY + 22} : Point{kX + 93, kY + 175};
    // Mode 1 puts the badge at a different point than mode 3. In both, 25 badge pixels are not
    // enough and a 26th makes the game read as won.
    PaintPixels(badge.x, badge.y + 31, 25, Rgb(239 - 25, 245, 245));
    EXPECT_FALSE(screen.IsGameWon()) << mode;
    PaintPixels(badge.x + 26, badge.y, 1, Rgb(239, 245 - 25, 245));
    EXPECT_TRUE(screen.IsGameWon()) << mode;
    EXPECT_EQ(0, screen.toolkit.tolerance);
  }
  // A badge whose corner lies beyond the window's right edge is never read.
  Locate(1400 - 92, kY, 3);
  PaintPixels(1401, kY + 180, 0, 0);
  EXPECT_FALSE(screen.IsGameWon());
}

// avoidTricksMode from the number of letter-sized marks in the marker area and the marker.
struct MarkerCase {
  int marks;
  bool marker;
  bool avoid;
};

class MarkerCases : public ElementReadersTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerCases, MarksAndMarkerSetAvoidTricksMode) {
  const MarkerCase c = GetParam();
  Image& snap = screen.toolkit.snapshot;
  for (int k = 0; k < c.marks; ++k) {
    // 3 x 6 marks in the marker ink, a little off the exact colour.
    snap.FillRect({kX + 421 + 6 * k, kY + 319, kX + 423 + 6 * k, kY + 324},
                  Rgb(213 + 35, 209, 190));
  }
  if (c.marker) Paint(295, kX + 421, kY + 330);
  // The mode is preset to the opposite of the expected value, so each case must set or clear it
  // rather than leave it. It ends set with three marks and no marker, or with the marker and any
  // count but two.
  state.avoidTricksMode = !c.avoid;

  screen.lastStatus = GameScreen::blankStatus;
  screen.scanCounter = 4;
  // Starts from a blank status with scanCounter at 4; index 39 of the returned status holds the
  // marker reader's result.
  const std::string status = screen.ReadLocatedTable();
  EXPECT_EQ(c.marker ? 'X' : '.', status[39]);
  EXPECT_EQ(c.avoid, state.avoidTricksMode) << c.marks << " marks";
}

INSTANTIATE_TEST_SUITE_P(Counts, MarkerCases,
                         ::testing::Values(MarkerCase{3, false, true}, MarkerCase{2, true, false},
                                           MarkerCase{0, true, true}, MarkerCase{1, true, true},
                                           MarkerCase{4, true, true}, MarkerCase{0, false, false},
                                           MarkerCase{1, false, false}, MarkerCase{2, false, false},
                                           MarkerCase{4, false, false}, MarkerCase{3, true, true}));

TEST_F(ElementReadersTest, MarksAreCountedOnlyByLetterSize) {
  Image& snap = screen.toolkit.snapshot;
  const Colour ink = Rgb(213, 209, 197);
  snap.FillRect({kX + 421, kY + 319, kX + 423, kY + 321}, ink);  // 3 high: too low
  snap.FillRect({kX + 427, kY + 319, kX + 442, kY + 324}, ink);  // 16 wide: too wide
  snap.FillRect({kX + 419, kY + 330, kX + 421, kY + 335}, ink);  // touches the area's edge
  snap.FillRect({kX + 430, kY + 330, kX + 430, kY + 333}, ink);  // 1 x 4: counts
  std::vector<Rect> blobs;
  // Only blobs of letter size lying wholly inside the area count. The 3-high block, the 16-wide
  // block and the block touching the area's edge are dropped, leaving only the 1 x 4 block.
  EXPECT_EQ(1, screen.CountColourBlobs({kX + 419, kY + 317, kX + 453, kY + 342}, ink, 35, blobs, 1,
                                       4, 15, 20, 3));
}

}  // namespace
