/*
 * Exercises GameScreen's reading entry points against a snapshot painted by the fixture. The
 * status is a string with one character per screen position, 'X' where that button was found and
 * '.' where not, built on GameScreen::blankStatus. ReadScreen gives the blank status when no
 * window is located. ReadLocatedTable decides on each call whether to read in full, return the
 * stored lastStatus or return blank. The tests cover the one-in-five scan counter, the play-hint,
 * auto-play and held-button overrides, the other layout modes, and which pictures a full reading
 * captures into the display slots.
 */
#include <gtest/gtest.h>

#include "reading_fixture.h"

namespace {

constexpr int kX = 620;
constexpr int kY = 200;

class ReadScreenTest : public ::testing::Test, public ReadingFixture {
 protected:
  // A card table whose only element is the start button.
  void SetUp() override {
    Locate(kX, kY, 3);
    // This template is what position 13 of the status reports, as WithStartButton expects.
    Paint(223, 30, 40);
  }
  // The blank status with only position 13, the start button, set.
  static std::string WithStartButton() {
    std::string status = GameScreen::blankStatus;
    status[13] = 'X';
    return status;
  }
};

// With the browser window gone, ReadScreen returns blank and touches neither lastStatus, the scan
// counter nor the hand.
TEST_F(ReadScreenTest, TableNotLocatedGivesTheBlankStatusAndChangesNothing) {
  desk.DestroyWindow(browser);
  screen.lastStatus = WithStartButton();
  screen.scanCounter = 2;
  state.handCards[0] = CCard('A', 'S');
  EXPECT_EQ(GameScreen::blankStatus, screen.ReadScreen());
  EXPECT_EQ(WithStartButton(), screen.lastStatus);
  EXPECT_EQ(2, screen.scanCounter);
  EXPECT_TRUE(state.handCards[0].SameCard(CCard('A', 'S')));
}

// Readings 1 to 4 only advance the counter and return blank; the fifth reads in full and resets
// the counter to 0.
TEST_F(ReadScreenTest, EveryFifthReadingOfTheCardTableIsFull) {
  for (int reading = 1; reading <= 4; ++reading) {
    EXPECT_EQ(GameScreen::blankStatus, screen.ReadLocatedTable()) << reading;
    EXPECT_EQ(reading, screen.scanCounter);
  }
  EXPECT_EQ(WithStartButton(), screen.ReadLocatedTable());
  EXPECT_EQ(0, screen.scanCounter);

  // Without auto-play the readings between give the last status again, with it the blank one.
  screen.toolkit.snapshot.Fill(kTableGreen);
  EXPECT_EQ(WithStartButton(), screen.ReadLocatedTable());
  // With auto-play on, readings 2 to 4 return blank yet keep lastStatus. The fifth reads the empty
  // table in full and stores blank.
  flags.autoPlayOn = true;
  for (int reading = 2; reading <= 4; ++reading) {
    EXPECT_EQ(GameScreen::blankStatus, screen.ReadLocatedTable()) << reading;
  }
  EXPECT_EQ(WithStartButton(), screen.lastStatus);
  EXPECT_EQ(GameScreen::blankStatus, screen.ReadLocatedTable());
  EXPECT_EQ(GameScreen::blankStatus, screen.lastStatus);
}

// The play hint forces a full reading on every call, even with auto-play on, and keeps the counter
// at 0.
TEST_F(ReadScreenTest, PlayHintReadsInFullEveryTime) {
  flags.playHintActive = true;
  flags.autoPlayOn = true;
  for (int reading = 0; reading < 3; ++reading) {
    EXPECT_EQ(WithStartButton(), screen.ReadLocatedTable());
    EXPECT_EQ(0, screen.scanCounter);
  }
}

// A held primary button returns lastStatus and freezes the counter at 4, which would otherwise
// have made this the full fifth reading.
TEST_F(ReadScreenTest, HeldButtonKeepsTheLastReadingAndReadsNothing) {
  screen.scanCounter = 4;
  desk.SetPhysicalButton(0, true);
  screen.lastStatus = GameScreen::blankStatus;
  EXPECT_EQ(GameScreen::blankStatus, screen.ReadLocatedTable());
  EXPECT_EQ(4, screen.scanCounter);

  // With the buttons swapped the primary button is the right one.
  desk.SetSwappedButtons(true);
  EXPECT_EQ(WithStartButton(), screen.ReadLocatedTable());
  // Physical button 1 is now primary. Holding it returns the stored status, even though the table
  // is empty and the play hint would force a full reading.
  desk.SetPhysicalButton(1, true);
  screen.toolkit.snapshot.Fill(kTableGreen);
  flags.playHintActive = true;
  EXPECT_EQ(WithStartButton(), screen.ReadLocatedTable());
}

// Mode 2 reads in full, finding OK at position 35, without using or advancing the scan counter.
TEST_F(ReadScreenTest, OtherScreensReadInFullAndLeaveTheCounter) {
  screen.scanCounter = 3;
  Locate(kX, kY, 2);
  Paint(285, screen.regions[35].left + 4, screen.regions[35].top + 4);
  std::string expected = GameScreen::blankStatus;
  expected[35] = 'X';
  EXPECT_EQ(expected, screen.ReadLocatedTable());
  EXPECT_EQ(3, screen.scanCounter);
}

// With play-again present (position 14), position 35's OK goes unreported while position 33 is
// reported and its region narrowed. Without play-again, 35 is reported instead.
TEST_F(ReadScreenTest, ModeOneReadsTheOkButtonOnlyWithoutPlayAgain) {
  Locate(kX, kY, 1);
  const Rect laidOut35 = screen.regions[35];
  Paint(258, kX + 240, kY + 205);  // play-again, in its mode-1 place
  Paint(285, kX + 160, kY + 320);  // OK of position 35, in its mode-1 place
  const Point ok33 = Paint(290, kX + 90, kY + 150);

  const std::string status = screen.ReadLocatedTable();
  EXPECT_EQ('X', status[14]);
  EXPECT_EQ('.', status[35]);
  EXPECT_EQ('X', status[33]);
  EXPECT_EQ(laidOut35, screen.regions[35]);
  // The 9 by 7 pattern puts the hit point at (kX + 94, kY + 153); the region spans 24 pixels to
  // each side and 17 above and below, 48 by 34.
  const Rect narrowed = {ok33.x - 24, ok33.y - 17, ok33.x + 24, ok33.y + 17};
  EXPECT_EQ(narrowed, screen.regions[33]);
  // The first reading that shows position 33 captures its picture for the display.
  EXPECT_EQ(CopyBitmapRegion(screen.toolkit.snapshot, narrowed), pictures[61]);

  // Locating again gives a fresh empty snapshot and freshly laid-out regions.
  Locate(kX, kY, 1);
  Paint(285, kX + 160, kY + 320);
  const std::string second = screen.ReadLocatedTable();
  EXPECT_EQ('.', second[14]);
  EXPECT_EQ('X', second[35]);
  EXPECT_EQ('.', second[33]);
  // A captured picture stays until something releases it.
  EXPECT_EQ(CopyBitmapRegion(screen.toolkit.snapshot, narrowed).Width(), pictures[61].Width());
  // Position 35, found this time, fills slot 63: slots run 28 above position numbers.
  EXPECT_FALSE(pictures[63].IsEmpty());
}

// The prefilled slots 64 and 65 are replaced by fresh captures of positions 36 and 37. Slot 61
// keeps its prefill because position 33 is not on this screen.
TEST_F(ReadScreenTest, ContinueButtonsAreCapturedAnewAtEveryHit) {
  Locate(kX, kY, 6);
  pictures[64] = Image(2, 2);
  pictures[65] = Image(3, 3);
  pictures[61] = Image(4, 4);
  Paint(987, screen.regions[36].left + 50, screen.regions[36].top + 50);
  Paint(991, screen.regions[37].left + 100, screen.regions[37].top + 50);

  std::string expected = GameScreen::blankStatus;
  expected[36] = expected[37] = 'X';
  EXPECT_EQ(expected, screen.ReadLocatedTable());
  EXPECT_EQ(CopyBitmapRegion(screen.toolkit.snapshot, screen.regions[36]), pictures[64]);
  // Slot 65 now holds a 141 by 31 capture in place of the 3 by 3 prefill.
  EXPECT_EQ(141, pictures[65].Width());
  EXPECT_EQ(31, pictures[65].Height());
  EXPECT_EQ(4, pictures[61].Width());
}

// Modes 4 and 5 return blank whatever lastStatus holds and capture no picture into any slot.
TEST_F(ReadScreenTest, ScreensWithoutReadersGiveTheBlankStatus) {
  for (int mode : {4, 5}) {
    Locate(kX, kY, mode);
    screen.lastStatus = WithStartButton();
    EXPECT_EQ(GameScreen::blankStatus, screen.ReadLocatedTable());
  }
  for (const Image& picture : pictures.slots) EXPECT_TRUE(picture.IsEmpty());
}

// With always_blind_nil off, Confirm (34) is reported and exchangeMode set while the blind-nil Nil
// (31) is not. With it on, 31 is reported, 34 is not, and exchangeMode is cleared.
TEST_F(ReadScreenTest, FullReadingReadsTheCardTableButtonsInPlace) {
  settings.always_blind_nil = false;
  Paint(286, screen.regions[34].left + 3, screen.regions[34].top + 3);  // Confirm
  Paint(298, screen.regions[31].left + 3, screen.regions[31].top + 3);  // blind-nil Nil
  Paint(296, screen.regions[32].left + 3, screen.regions[32].top + 3);
  Paint(266, screen.regions[40].left + 3, screen.regions[40].top + 3);
  Paint(220, screen.regions[16].left + 3, screen.regions[16].top + 3);
  Paint(243, screen.regions[24].left + 3, screen.regions[24].top + 3);
  flags.playHintActive = true;

  std::string status = screen.ReadLocatedTable();
  std::string expected = WithStartButton();
  for (int position : {16, 24, 32, 34, 40}) expected[position] = 'X';
  EXPECT_EQ(expected, status);
  EXPECT_TRUE(screen.exchangeMode);
  // Captured pictures of positions 30 to 37 present: 32 and 34.
  EXPECT_FALSE(pictures[60].IsEmpty());
  EXPECT_FALSE(pictures[62].IsEmpty());
  // Slot 59 belongs to position 31, which was not reported, so it stays empty.
  EXPECT_TRUE(pictures[59].IsEmpty());

  settings.always_blind_nil = true;
  Locate(kX, kY, 3);
  Paint(298, screen.regions[31].left + 3, screen.regions[31].top + 3);
  Paint(286, screen.regions[34].left + 3, screen.regions[34].top + 3);
  status = screen.ReadLocatedTable();
  EXPECT_EQ('X', status[31]);
  EXPECT_EQ('.', status[34]);
  EXPECT_FALSE(screen.exchangeMode);
}

// An empty snapshot reads as blank and leaves no hand cards, whether the anchor is in place or far
// outside the window.
TEST_F(ReadScreenTest, VanishedWindowOrStrayAnchorReadsAsNothing) {
  flags.playHintActive = true;
  for (Point anchor : {Point{kX, kY}, Point{-40000, 90000}}) {
    Locate(anchor.x, anchor.y, 3);
    screen.toolkit.snapshot = Image();  // the window went between capture and reading
    EXPECT_EQ(GameScreen::blankStatus, screen.ReadLocatedTable());
    EXPECT_EQ(0, GameScreen::CountHandCards(state.handCards));
  }
}

}  // namespace
