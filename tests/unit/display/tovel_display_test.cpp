/*
 * Checks TovelDisplay pixel by pixel through the DisplayScene fixture. Each test sets game state,
 * settings, status or hint on the scene, calls Paint, and compares the result with one of three
 * things: the skin crop, a Baseline paint with the display's own pictures laid over it by With at
 * the display's own positions, or a committed golden bitmap. Because expected images are built
 * from the same pictures and positions, the tests check which picture is chosen and where it goes
 * rather than what the pictures contain.
 */
#include <gtest/gtest.h>

#include "display_scene.h"
#include "pixel_checks.h"
#include "screen/deck_cells.h"

namespace {

// Looks up the display's layout point for an index with unchecked operator[], so the index must
// lie within positions.
Point At(const TovelDisplay& d, int index) {
  return d.positions[static_cast<std::size_t>(index)];
}

// Each TEST_F gets a fresh DisplayScene, with its display, state, settings and pictures, to change
// before calling Paint.
class TovelDisplayTest : public ::testing::Test, public DisplayScene {
 protected:
  // The skin under the display, as the paint copies it.
  Image Skin() const {
    // Crops the skin at kSkinOrigin to the display size, which is exactly what a paint with no
    // status reproduces.
    return Crop(display.skin, TovelDisplay::kSkinOrigin.x, TovelDisplay::kSkinOrigin.y,
                kDisplayWidth, kDisplayHeight);
  }
  // The paint of the same tables with nothing else shown but the Reset picture and counts.
  Image Baseline() {
    // A status with no buttons shown; setting any status lets the paint go on past the skin to the
    // Reset picture and trick counts.
    display.SetStatus(Status({}));
    return Paint();
  }
};

// Building a TovelDisplay fills every slot below kLoadedSlots but touches nothing else: slot 60
// keeps the 3 by 3 image put there beforehand, and slot 58 stays empty.
TEST_F(TovelDisplayTest, LoadsItsPicturesAndLeavesTheCapturedSlots) {
  EmbeddedResources resources;
  DisplayPictures own;
  own[60] = Image(3, 3, Rgb(1, 2, 3));
  GameState game;
  SettingsValues values;
  TovelDisplay fresh(resources, own, game, values);
  struct Size {
    int slot, width, height;
  };
  // A sample of loaded slots with their sizes; faces 31 and 33 are 15 by 26, the crop size the
  // face tests below use.
  for (Size s : {Size{0, 23, 23}, Size{1, 9, 9}, Size{5, 11, 12}, Size{30, 11, 12},
                 Size{31, 15, 26}, Size{33, 15, 26}, Size{38, 147, 16}, Size{39, 147, 104},
                 Size{48, 42, 18}, Size{52, 18, 18}, Size{53, 66, 19}, Size{57, 55, 40}}) {
    EXPECT_EQ(s.width, own[s.slot].Width()) << "slot " << s.slot;
    EXPECT_EQ(s.height, own[s.slot].Height()) << "slot " << s.slot;
  }
  for (int slot = 0; slot < TovelDisplay::kLoadedSlots; ++slot) EXPECT_FALSE(own[slot].IsEmpty());
  EXPECT_EQ(Image(3, 3, Rgb(1, 2, 3)), own[60]);
  EXPECT_TRUE(own[58].IsEmpty());
  // The skin loaded with the display always has this 227 by 503 size, whatever the game state.
  EXPECT_EQ(227, fresh.skin.Width());
  EXPECT_EQ(503, fresh.skin.Height());
}

TEST_F(TovelDisplayTest, GlyphIndexByCharacterAndColour) {
  struct Case {
    char c, suit;
    int slot;
  };
  // For the ace, the black slot is 5 (with 'S', 'C' or an unknown '.' suit) and the red slot is
  // 18, 13 higher. The letters C, S, D and H map to 1 to 4 whatever the suit colour. Any
  // unrecognised character, such as '.', '1' or a lowercase letter, maps to 68.
  for (Case k : {Case{'A', 'S', 5}, Case{'A', 'C', 5}, Case{'A', 'H', 18}, Case{'2', 'D', 30},
                 Case{'T', 'C', 9}, Case{'J', 'H', 21}, Case{'C', 'H', 1}, Case{'S', 'D', 2},
                 Case{'D', 'S', 3}, Case{'H', 'S', 4}, Case{'.', 'H', 68}, Case{'1', 'S', 68},
                 Case{'h', 'S', 68}, Case{'A', '.', 5}}) {
    EXPECT_EQ(k.slot, TovelDisplay::GlyphIndex(k.c, k.suit)) << k.c << k.suit;
  }
}

TEST_F(TovelDisplayTest, EmptyStatusDrawsOnlyTheSkin) {
  SetUpMidDeal(state);
  display.SetHint({5});
  // With no status set, even a mid-deal table with a hint paints nothing but the skin.
  EXPECT_EQ(Skin(), Paint());
  EXPECT_EQ(0, display.paintCount);  // the paint stops before the marker's bookkeeping
}

TEST_F(TovelDisplayTest, BlankStatusDrawsResetAndCountsButNoButton) {
  const Image blank = Baseline();
  // The Reset picture is slot 57, 55 by 40 and drawn at 156,124, so this crop covers just that
  // picture.
  const Image reset = With(Skin(), pictures[57], 156, 124);
  // Only the Reset picture and the four zero counts differ from the skin.
  EXPECT_EQ(Crop(reset, 156, 124, 55, 40), Crop(blank, 156, 124, 55, 40));
  // Everything else that differs from the skin lies in the cross of trick counts.
  const Rect diff = DiffBox(Skin(), blank);
  // Every changed pixel must fall within x 154 to 210 and y 61 to 163, the box around Reset and
  // the counts; the left 150 columns must match the skin exactly.
  EXPECT_GE(diff.left, 154);
  EXPECT_GE(diff.top, 61);
  EXPECT_LE(diff.right, 210);
  EXPECT_LE(diff.bottom, 163);
  EXPECT_EQ(Crop(Skin(), 0, 0, 150, kDisplayHeight), Crop(blank, 0, 0, 150, kDisplayHeight));
}

// A card with one readable character still gets face 31, placed 2 up and 2 left of its glyph
// point. A heart with no rank shows the heart glyph 4 at +1,+13, and a queen with no suit shows
// glyph 7 at the glyph point. Card 4, with neither character, draws nothing at all.
TEST_F(TovelDisplayTest, CardsWithOneCharacterReadShowTheirFaceAndThatGlyph) {
  const Image before = Baseline();
  state.handCards[3] = CCard('.', 'H');
  state.handCards[4] = CCard('.', '.');
  state.handCards[6] = CCard('Q', '.');
  const Image after = Paint();
  const Point p3 = At(display, 3);
  Image expected = With(before, pictures[31], p3.x - 2, p3.y - 2);
  expected = With(expected, pictures[4], p3.x + 1, p3.y + 13);  // the red heart
  const Point p6 = At(display, 6);
  expected = With(expected, pictures[31], p6.x - 2, p6.y - 2);
  expected = With(expected, pictures[7], p6.x, p6.y);  // a black queen: no suit to say red
  EXPECT_EQ(expected, after);
}

TEST_F(TovelDisplayTest, CollapseClosesTheDeckUpToTheLeft) {
  state.RebuildDeck();
  // Clears the first three deck cards so that the jack stands behind three gaps.
  for (int i = 0; i < 3; ++i) state.deckCards[static_cast<std::size_t>(i)].Clear();  // A K Q H
  for (bool collapse : {true, false}) {
    settings.Collapse = collapse;
    const Image painted = Baseline();
    // With Collapse on, the jack closes up to column 0; with it off, the jack stays in column 3
    // behind the three gaps.
    const int column = collapse ? 0 : 3;
    const Point glyph = deck_cells::GlyphPoint(0, column);
    // The red jack's glyph shows at its column; the cards after it overlap only its right part.
    const Image jack = With(Crop(painted, glyph.x, glyph.y, 9, 12), pictures[21], 0, 0);
    // Drawing the jack glyph over the painted crop must change nothing, which proves the glyph is
    // already there.
    EXPECT_EQ(jack, Crop(painted, glyph.x, glyph.y, 9, 12)) << "collapse " << collapse;
    // Nothing is drawn where the removed cards stood when the deck does not close up.
    if (!collapse) {
      EXPECT_EQ(Crop(Skin(), 0, 6, 33, 26), Crop(painted, 0, 6, 33, 26));
    }
  }
}

// The click geometry and the picture agree: the cell that a click maps to a card shows that
// card's face.
TEST_F(TovelDisplayTest, DeckCellsShowTheCardsThatClicksTag) {
  SetUpMidDeal(state);
  for (bool collapse : {true, false}) {
    settings.Collapse = collapse;
    // Every third known deck card gets tag1 and all other marks are cleared, so each face spot is
    // either tag1 grey or plain near-white.
    for (CCard& card : state.deckCards) card.tag1 = 0;
    for (int j = 0; j < kDeckSize; ++j) {
      CCard& card = state.deckCards[static_cast<std::size_t>(j)];
      card.tag2 = card.tag3 = card.highlight = 0;
      if (!card.IsUnknown()) card.tag1 = (j % 3 == 0);
    }
    const Image painted = Baseline();
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < deck_cells::kColumns; ++column) {
        // CardInCell returns -1 for an empty cell, and ColumnOf must map the card back to the same
        // column under the same Collapse setting.
        const int j = deck_cells::CardInCell(state.deckCards, row, column, collapse);
        if (j < 0 || state.deckCards[static_cast<std::size_t>(j)].IsUnknown()) continue;
        EXPECT_EQ(column, deck_cells::ColumnOf(state.deckCards, j, collapse));
        const Rect cell = deck_cells::CellInWindow(row, column);
        // Just inside the face's left outline, below the suit glyph.
        const Colour seen = painted.PixelAt(cell.left - deck_cells::kDisplayInWindow.x + 1,
                                            cell.bottom - deck_cells::kDisplayInWindow.y - 2);
        const bool tagged = state.deckCards[static_cast<std::size_t>(j)].tag1 != 0;
        // A face with tag1 shows grey 127 at this spot, and a face without it shows 254.
        EXPECT_EQ(tagged ? Rgb(127, 127, 127) : Rgb(254, 254, 254), seen)
            << "row " << row << " column " << column << " collapse " << collapse;
      }
    }
  }
}

// For one mark combination, gives the face slot expected in the trick history, in the hand and in
// the deck, and whether the history adds frame 33.
struct FaceCase {
  const char* name;
  void (*mark)(CCard&);
  int trickFace, handFace, deckFace;
  bool frame;  // in the trick rule
};

// Read from the table: in the hand only highlight (32) and received (34) change the face, and
// highlight wins when both are set. In the deck highlight shows as 35, like tag2, and outranks any
// tag. In the history tag3 beats tag2 and tag1, tags beat highlight, and the frame appears only
// when a tag comes with highlight.
const FaceCase kFaces[] = {
    {"plain", [](CCard&) {}, 31, 31, 31, false},
    {"highlight", [](CCard& c) { c.highlight = 1; }, 32, 32, 35, false},
    {"tag3", [](CCard& c) { c.tag3 = 1; }, 34, 31, 34, false},
    {"tag2", [](CCard& c) { c.tag2 = 1; }, 35, 31, 35, false},
    {"tag1", [](CCard& c) { c.tag1 = 1; }, 36, 31, 36, false},
    {"tag2 highlight", [](CCard& c) { c.tag2 = c.highlight = 1; }, 35, 32, 35, true},
    {"tag3 tag1 highlight", [](CCard& c) { c.tag3 = c.tag1 = c.highlight = 1; }, 34, 32, 35, true},
    {"received", [](CCard& c) { c.received = 1; }, 31, 34, 31, false},
    {"received highlight", [](CCard& c) { c.received = c.highlight = 1; }, 32, 32, 35, false},
};

TEST_F(TovelDisplayTest, FaceRulesOfTrickHandAndDeck) {
  const Image before = Baseline();
  for (const FaceCase& k : kFaces) {
    // Resets the state for each case so that the one marked card is the only card on the table.
    state = GameState();
    CCard card('8', 'C');
    k.mark(card);
    state.playedCards[0][0] = card;
    state.handCards[12] = card;
    state.deckCards[0] = card;
    const Image painted = Paint();
    // Each expected face is a 15 by 26 crop taken 2 up and 2 left of the glyph point. It is built
    // from the face, then the optional frame, then the black eight glyph 11 at 2,2 and the club
    // glyph 1 at 3,15.
    auto expectFace = [&](Point glyph, int face, bool frame, const char* where) {
      Image expected = With(Crop(before, glyph.x - 2, glyph.y - 2, 15, 26), pictures[face], 0, 0);
      if (frame) expected = With(expected, pictures[33], 0, 0);
      expected = With(expected, pictures[11], 2, 2);
      expected = With(expected, pictures[1], 3, 15);
      EXPECT_EQ(expected, Crop(painted, glyph.x - 2, glyph.y - 2, 15, 26)) << k.name << where;
    };
    // The first trick-history card has its glyph point fixed at 4,190 rather than taken from
    // positions.
    expectFace(Point{4, 190}, k.trickFace, k.frame, " in the history");
    expectFace(At(display, 12), k.handFace, false, " in the hand");
    expectFace(deck_cells::GlyphPoint(0, 0), k.deckFace, false, " in the deck");
  }
}

TEST_F(TovelDisplayTest, TaggedHighlightedPlayedCardIsGreenUnderTheFrame) {
  CCard card('Q', 'H');
  card.tag2 = card.highlight = 1;
  state.lastTrickShown[1] = card;
  const Image painted = Baseline();
  const Point glyph = At(display, 48);
  // The last-trick card of seat 1 sits 55 pixels above the point stored at position 48, then 2 up
  // and 2 left like every face.
  const Image face = Crop(painted, glyph.x - 2, glyph.y - 55 - 2, 15, 26);
  EXPECT_EQ(Rgb(255, 194, 14), face.PixelAt(1, 12));  // the frame
  EXPECT_EQ(Rgb(34, 177, 76), face.PixelAt(12, 22));  // green inside it
  EXPECT_TRUE(MatchesGolden(face, "framed_green_queen"));
}

// Lists the status positions shown, the Robot setting, and the picture slot expected at a
// position, with -1 meaning nothing is drawn.
struct ButtonCase {
  std::initializer_list<int> shown;
  bool robot;
  int slot;  // -1: none
  int position;
};

TEST_F(TovelDisplayTest, TheFirstTableButtonThatShowsIsDrawnAlone) {
  pictures[59] = Image(6, 5, Rgb(5, 6, 7));  // captured at position 31
  pictures[63] = Image(6, 5, Rgb(9, 9, 9));  // captured at position 35
  const Image blank = Baseline();
  // Taken from the cases: 13 wins over 14. 24 wins over 16 only with Robot on, and 24 alone with
  // Robot off draws nothing. 31 wins over 35, using the slots 59 and 63 captured here. Position
  // 33's captured slot is left empty, so it draws nothing.
  const ButtonCase cases[] = {
      {{13, 14}, true, 44, 13}, {{24, 16}, true, 48, 24}, {{24, 16}, false, 42, 16},
      {{24}, false, -1, 0},     {{40, 14}, true, 53, 40}, {{14}, true, 54, 14},
      {{31, 35}, true, 59, 31}, {{33}, true, -1, 0},  // an empty captured slot draws nothing
  };
  for (const ButtonCase& k : cases) {
    settings.Robot = k.robot;
    display.SetStatus(Status(k.shown));
    const Image painted = Paint();
    if (k.slot < 0) {
      EXPECT_EQ(blank, painted) << "slot " << k.slot;
      continue;
    }
    const Point p = At(display, k.position);
    EXPECT_EQ(With(blank, pictures[k.slot], p.x, p.y), painted) << "slot " << k.slot;
  }
}

// The bid button is picture 52 at position 41. It carries the target bid as centred black text in
// the box 1 to 17 pixels inside its corner, and 0 is drawn like any other number.
TEST_F(TovelDisplayTest, BidButtonCarriesTheTargetBid) {
  for (int bid : {0, 7}) {
    state.targetBid = bid;
    display.SetStatus(Status({41}));
    const Image painted = Paint();
    const Point p = At(display, 41);
    const Rect box{p.x + 1, p.y + 1, p.x + 17, p.y + 17};
    // Baseline runs after the paint because it resets the status; the next pass sets status 41
    // again.
    Image expected = With(Baseline(), pictures[52], p.x, p.y);
    ImageSurface(expected).DrawText(std::to_string(bid), box, DisplayNumberFont(),
                                    TextPlacement::kCentredUnclipped, Rgb(0, 0, 0));
    EXPECT_EQ(expected, painted) << bid;
  }
}

TEST_F(TovelDisplayTest, VoidsShowAtTheirSeatAndSuit) {
  const Image blank = Baseline();
  // Each seat's entries are in S H D C order, with '.' meaning not void. Spades and clubs use the
  // small suit glyphs 2 and 1, while hearts and diamonds use 55 and 56. Seats start at x 2, 64 and
  // 126, and seat 2's club void sits 10 pixels right of its diamond.
  state.voidSuits[0] = {'S', '.', '.', '.'};
  state.voidSuits[1] = {'.', 'H', '.', '.'};
  state.voidSuits[2] = {'.', '.', 'D', 'C'};
  Image expected = With(blank, pictures[2], 2, 120);
  expected = With(expected, pictures[55], 64, 120);
  expected = With(expected, pictures[56], 126, 120);
  expected = With(expected, pictures[1], 136, 120);
  EXPECT_EQ(expected, Paint());
}

TEST_F(TovelDisplayTest, MidDealPicture) {
  SetUpMidDeal(state);
  display.SetStatus(Status({41, 14}));
  display.SetHint({4});
  // With CORVANE_UPDATE_GOLDEN=1 this writes the golden file instead of comparing against it.
  EXPECT_TRUE(MatchesGolden(Paint(), "mid_deal"));
}

// Before any paint, SetStatus and SetHint each call invalidate once, even with empty values.
TEST_F(TovelDisplayTest, RepaintIsAskedForByStatusAndHint) {
  int asked = 0;
  display.invalidate = [&asked] { ++asked; };
  display.SetStatus(Status({}));
  display.SetHint({});
  EXPECT_EQ(2, asked);
}

}  // namespace
