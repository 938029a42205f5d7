/*
 * Checks that a click placed where the assistant's readers find an element lands on a hotspot of
 * the sample page's layout that carries the matching site action. ActionsOf gives the accepted
 * actions for each position, and ClickRect gives the rectangle a click may land in. ClickablePart
 * turns that rectangle into inclusive page coordinates, and Covered asks whether a single hotspot
 * holds it. The other tests count colours for the own-turn cue, the game-won badge and the bid
 * marker digits.
 */
#include <string>
#include <vector>

#include "reader_table.h"
#include "screen/toolkit/colour_tests.h"

using namespace practice;
using namespace reader_table;

namespace {

std::vector<Action> ActionsOf(int position) {
  // Positions not listed get no actions, so Covered fails for them; positions 24 and 35 accept
  // either of two actions.
  switch (position) {
    case 13:
      return {Action::kStart};
    case 14:
      return {Action::kPlayAgain};
    case 16:
      return {Action::kPass};
    case 24:
      return {Action::kFillSeats, Action::kSeatsOk};
    case 31:
      return {Action::kBlindNil};
    case 32:
      return {Action::kHandScoreOk};
    case 33:
      return {Action::kResultsOk};
    case 34:
      return {Action::kConfirm};
    case 35:
      return {Action::kGameOverOk, Action::kResultsOk};
    case 36:
      return {Action::kContinue};
    case 37:
      return {Action::kContinueGame};
    case 40:
      return {Action::kNotice};
  }
  return {};
}

// The rectangle a click on the found element falls in: the region, or the one the reader
// narrows it to around the hit.
Rect ClickRect(int position, int id, Point h, Rect region) {
  // A position that is not listed may be clicked anywhere in its whole region. For position 37,
  // templates 991 and 992 use a box that reaches further left than right.
  switch (position) {
    case 13:
    case 24:
      return Rect{h.x - 15, h.y - 10, h.x + 15, h.y + 10};
    case 33:
    case 35:
      return Rect{h.x - 24, h.y - 17, h.x + 24, h.y + 17};
    case 36:
      return Rect{h.x - 70, h.y - 15, h.x + 70, h.y + 15};
    case 37:
      return id == 991 || id == 992 ? Rect{h.x - 90, h.y - 15, h.x + 50, h.y + 15}
                                    : Rect{h.x - 70, h.y - 15, h.x + 70, h.y + 15};
    case 40:
      return Rect{h.x - 42, h.y - 10, h.x + 23, h.y + 8};
  }
  return region;
}

// The points a click can hit (right and bottom edges excluded), back in page coordinates.
Rect ClickablePart(Rect r) {
  // Example: a region {100, 50, 130, 70} gives the points {100 - kFrameLeft, 50 - kFrameTop, 129 -
  // kFrameLeft, 69 - kFrameTop}.
  return Rect{r.left - kFrameLeft, r.top - kFrameTop, r.right - 1 - kFrameLeft,
              r.bottom - 1 - kFrameTop};
}

bool Covered(const PageLayout& layout, Rect r, const std::vector<Action>& actions, int arg = -1) {
  for (const Hotspot& spot : layout.hotspots) {
    const bool action = std::find(actions.begin(), actions.end(), spot.action) != actions.end();
    // Only the two opposite corners are tested, which is enough for a rectangular hotspot to hold
    // the whole area; an arg below 0 accepts any argument.
    if (action && (arg < 0 || spot.arg == arg) && Inside(Point{r.left, r.top}, spot.rect) &&
        Inside(Point{r.right, r.bottom}, spot.rect)) {
      return true;
    }
  }
  return false;
}

class ScreenElements : public ::testing::Test {
 protected:
  PageReader reader;
  const std::vector<SampleScreen> samples = SampleScreens();
};

TEST_F(ScreenElements, ClicksInTheReadersRectanglesLandOnTheElements) {
  int clicked = 0;
  for (const SampleScreen& sample : samples) {
    SCOPED_TRACE(sample.name);
    const int mode = ExpectedMode(sample);
    const std::vector<Reader> readers = ReadersOfMode(mode);
    const Point a = FoundAnchor(reader, sample);
    const PageLayout layout = reader.Show(sample.View());
    for (const Reader& r : readers) {
      // Position 39 is read in the marker test, and position 41, the bid panel, is checked
      // separately below.
      if (r.position == 39 || r.position == 41) continue;
      const Rect region = RegionOf(r.position, a, mode);
      // For each reader, only the first id found in the region is checked.
      for (int id : r.ids) {
        Point hit;
        if (!reader.Find(id, r.tolerance, r.percent, region, hit)) continue;
        EXPECT_TRUE(Covered(layout, ClickablePart(ClickRect(r.position, id, hit, region)),
                            ActionsOf(r.position)))
            << "position " << r.position << " by " << id;
        ++clicked;
        break;
      }
    }
    if (mode != 3 || !sample.game.UserToBid()) continue;
    // The bid panel: the lowest number found, every other bid 31 pixels per step from it.
    const Rect region = RegionOf(41, a, 3);
    // The lowest bid number is found by template 261 + n. Example: if the lowest button found is 2
    // and nil is offered, offsets run from -1 to 11. This checks the nil button with argument 0
    // one step left of 2, then bids 2 to 13.
    for (int n = 1; n <= 4; ++n) {
      Point hit;
      if (!reader.Find(261 + n, 45, 15, region, hit)) continue;
      const Rect button{hit.x - 10, hit.y - 9, hit.x + 9, hit.y + 8};
      const bool nil = sample.game.UserNilOffered();
      for (int offset = nil ? -1 : 0; n + offset <= 13; ++offset) {
        const Rect moved{button.left + 31 * offset, button.top, button.right + 31 * offset,
                         button.bottom};
        EXPECT_TRUE(
            Covered(layout, ClickablePart(moved), {Action::kBid}, offset < 0 ? 0 : n + offset))
            << "bid " << n + offset;
      }
      ++clicked;
      break;
    }
  }
  // More than 25 elements must have been checked across all samples.
  EXPECT_GT(clicked, 25);
}

TEST_F(ScreenElements, OwnTurnShowsInTheBandAndAroundTheOwnSpot) {
  for (const SampleScreen& sample : samples) {
    if (ExpectedMode(sample) != 3) continue;
    SCOPED_TRACE(sample.name);
    const Point a = FoundAnchor(reader, sample);
    reader.Show(sample.View());
    const bool turn = sample.game.UserToPlay();
    // Both cues must have at least 50 pixels of their colour exactly when the user is to play, and
    // fewer otherwise.
    const int band = reader.Count(Rgb(247, 234, 204), Offset(a, 93, 416, 643, 428), 25);
    const int ring = reader.Count(Rgb(126, 108, 158), RegionOf(15, a, 3), 50);
    EXPECT_EQ(band >= 50, turn) << band;
    EXPECT_EQ(ring >= 50, turn) << ring;
  }
}

TEST_F(ScreenElements, TheGameWonBadgeShowsOnlyForAWonGame) {
  for (const SampleScreen& sample : samples) {
    const int mode = ExpectedMode(sample);
    if (mode != 1 && mode != 2) continue;
    SCOPED_TRACE(sample.name);
    const Point a = FoundAnchor(reader, sample);
    reader.Show(sample.View());
    // Modes 1 and 2 place the badge at different offsets from the anchor; more than 25 near-white
    // pixels means the badge shows.
    const Rect rect = mode == 1 ? Offset(a, 4, 22, 30, 53) : Offset(a, 93, 175, 119, 206);
    EXPECT_EQ(reader.Count(Rgb(239, 245, 245), rect, 25) > 25, sample.lastGameWon);
  }
}

TEST_F(ScreenElements, TheMarkerAreaShowsTheOwnBidAsSeparateDigits) {
  for (const SampleScreen& sample : samples) {
    if (ExpectedMode(sample) != 3) continue;
    SCOPED_TRACE(sample.name);
    const Point a = FoundAnchor(reader, sample);
    reader.Show(sample.View());
    Image marker = reader.toolkit.CaptureRegion(reader.window, RegionOf(39, a, 3));
    Image twoColour;
    KeepColour(marker, Rgb(213, 209, 197), Rgb(0, 0, 0), twoColour, 35);
    std::vector<Rect> blobs;
    FindColourBlobsInRect(twoColour, Rgb(213, 209, 197), 1, 4, 15, 20, blobs, 3);
    const Bid bid = sample.game.bids()[kUserSeat];
    const bool shown = bid.Made() && sample.game.phase() != Phase::kOffer;
    // A bid shows once it is made, except in the offer phase. A bid of 10 or more shows two blobs,
    // any other bid one.
    const int digits = !shown ? 0 : bid.tricks >= 10 ? 2 : 1;
    EXPECT_EQ(static_cast<int>(blobs.size()), digits);
    Point hit;
    // The zero template must be found for a shown bid of 0. It must be absent when nothing is
    // shown or the bid is not a multiple of 10. For a bid of 10 it is not checked.
    const bool zero = reader.Find(295, 55, 5, RegionOf(39, a, 3), hit);
    if (shown && bid.tricks == 0) {
      EXPECT_TRUE(zero);
    }
    if (!shown || bid.tricks % 10 != 0) {
      EXPECT_FALSE(zero);
    }
  }
}

}  // namespace
