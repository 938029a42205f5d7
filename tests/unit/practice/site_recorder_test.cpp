#include "practice/site_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "practice/game_driver.h"
#include "practice/page_geometry.h"
#include "practice/screens.h"

namespace practice {
namespace {

// A site driven through the recorder, the record kept in memory and read back by the parser.
struct RecordedSite {
  explicit RecordedSite(PracticeSite::Options options = {})
      : site(options),
        recorder(
            site, [this](const std::string& line) { text += line; }, [this] { return now; }) {}

  std::vector<RecordEntry> Entries(const char* kind) const {
    std::vector<RecordEntry> found;
    for (const RecordEntry& e : ParseRecord(text).entries) {
      if (e.kind == kind) found.push_back(e);
    }
    return found;
  }
  // Clicks the centre of the first clickable place of this kind on the page as drawn now.
  PracticeSite::ClickResult ClickOn(Action action) {
    Image page;
    for (const Hotspot& h : site.Render(page).hotspots) {
      if (h.action == action) {
        return recorder.Click(
            Point{(h.rect.left + h.rect.right) / 2, (h.rect.top + h.rect.bottom) / 2}, false);
      }
    }
    ADD_FAILURE() << "nothing to click for " << ActionName(action);
    return {};
  }
  bool Advance(std::uint32_t ms) {
    now += ms;
    return recorder.Advance(ms);
  }

  std::uint32_t now = 0;
  std::string text;
  PracticeSite site;
  SiteRecorder recorder;
};

TEST(SiteRecorder, RecordsAWholeGameWithEveryMoveLegal) {
  RecordedSite r;
  r.recorder.Start(1, 848, 600, true);
  r.now = 500;
  const Point start = Plus(kStartButtonTopLeft, Point{45, 15});
  const PracticeSite::ClickResult click = r.recorder.Click(Plus(start, r.site.look().shift), false);
  EXPECT_TRUE(click.hit && click.acted);

  // The click comes first, then the deal it caused, both at the click's time.
  const ParsedRecord opening = ParseRecord(r.text);
  ASSERT_GE(opening.entries.size(), 4u);
  EXPECT_EQ(opening.entries[0].kind, "start");
  EXPECT_EQ(opening.entries[1].Text("screen"), "table");
  EXPECT_EQ(FormatRecordLine(opening.entries[2]),
            "500 click x=" + std::to_string(start.x + r.site.look().shift.x) +
                " y=" + std::to_string(start.y + r.site.look().shift.y) +
                " double=0 hit=1 target=start arg=0 acted=1");
  EXPECT_EQ(FormatRecordLine(opening.entries[3]).substr(0, 22), "500 deal game=1 hand=1");

  ASSERT_TRUE(PlayUntil(r.site.game(),
                        [&](const SpadesGame& g) { return g.phase() == Phase::kGameOver; }, {}));
  r.Advance(0);  // the site moves to its game-over page

  const SpadesGame& game = r.site.game();
  EXPECT_EQ(r.Entries(record::kDeal).size(), static_cast<std::size_t>(game.handsPlayed()));
  EXPECT_EQ(r.Entries(record::kPlay).size(), static_cast<std::size_t>(52 * game.handsPlayed()));
  EXPECT_EQ(r.Entries(record::kBid).size(), static_cast<std::size_t>(4 * game.handsPlayed()));
  for (const char* kind : {record::kBid, record::kPlay}) {
    for (const RecordEntry& e : r.Entries(kind)) EXPECT_EQ(e.Int("legal"), 1) << kind;
  }
  const std::vector<RecordEntry> ends = r.Entries(record::kGameEnd);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].Int("score0"), game.scores()[0].points);
  EXPECT_EQ(ends[0].Int("score1"), game.scores()[1].points);
  EXPECT_EQ(ends[0].Int("winner"), game.winningSide());
  EXPECT_EQ(ends[0].Int("userWon"), game.winningSide() == 1 ? 1 : 0);
  const ParsedRecord all = ParseRecord(r.text);
  EXPECT_EQ(all.badLines, 0);
  EXPECT_EQ(all.entries.back().Text("screen"), "gameover");

  // The next game counts on.
  r.ClickOn(Action::kPlayAgain);
  EXPECT_EQ(r.Entries(record::kDeal).back().Int("game"), 2);
  EXPECT_EQ(r.Entries(record::kDeal).back().Int("hand"), 1);
}

TEST(SiteRecorder, RecordsWhatAClickHitAndWhetherItActed) {
  RecordedSite r;
  const PracticeSite::ClickResult nothing = r.recorder.Click(Point{840, 590}, false);
  EXPECT_FALSE(nothing.hit);
  r.ClickOn(Action::kStart);
  r.ClickOn(Action::kConfirm);
  // A single click on a card does nothing: it takes a double click.
  const PracticeSite::ClickResult card = r.ClickOn(Action::kHandCard);
  EXPECT_TRUE(card.hit);
  EXPECT_FALSE(card.acted);
  const std::vector<RecordEntry> clicks = r.Entries(record::kClick);
  ASSERT_EQ(clicks.size(), 4u);
  EXPECT_EQ(clicks[0].Text("target"), "none");
  EXPECT_EQ(clicks[0].Int("hit"), 0);
  EXPECT_EQ(clicks[1].Text("target"), "start");
  EXPECT_EQ(clicks[2].Text("target"), "confirm");
  EXPECT_EQ(clicks[3].Text("target"), "card");
  EXPECT_EQ(clicks[3].Int("acted"), 0);
  EXPECT_TRUE(r.recorder.ResetZoom() == false);  // already at 100: nothing to record
  EXPECT_TRUE(r.Entries(record::kZoom).empty());
}

// The host draws the page again only when Advance says it may have changed: whenever it says
// not, the page must be the one drawn before, on every page of the site.
TEST(SiteRecorder, AdvanceReportsEveryChangeOfThePage) {
  RecordedSite r;
  Image before;
  Image after;
  int steps = 0;
  auto checkFor = [&](std::uint32_t totalMs, std::uint32_t stepMs) {
    r.site.Render(before);
    for (std::uint32_t t = 0; t < totalMs; t += stepMs) {
      const bool changed = r.Advance(stepMs);
      r.site.Render(after);
      if (!changed) {
        ASSERT_TRUE(after == before) << "at " << r.now << " ms";
      }
      std::swap(before, after);
      ++steps;
    }
  };
  r.ClickOn(Action::kStart);
  r.ClickOn(Action::kConfirm);
  // The first hand: the computer seats bid and play, tricks clear.
  for (int i = 0; i < 400 && r.site.game().handsPlayed() == 0; ++i) {
    StepUser(r.site.game(), {});
    checkFor(100, 100);
  }
  ASSERT_TRUE(PlayUntil(r.site.game(),
                        [&](const SpadesGame& g) { return g.phase() == Phase::kGameOver; }, {}));
  checkFor(100, 100);
  r.ClickOn(Action::kGameOverOk);
  checkFor(PracticeSite::kPlayAgainOfferMs + 1000, 500);  // the Play Again offer lapses
  r.ClickOn(Action::kResultsOk);
  checkFor(1500, 100);  // the lobby stands still

  // The home icon lights up under the pointer, and only there; its template is then not on the
  // page. SetPointer answers each change of the look, as Advance does.
  const Point icon = Plus(kHomeIconCentre, r.site.look().shift);
  Image plain;
  Image hovered;
  EXPECT_EQ(r.site.Render(plain).templateCuts.count(988), 1u);
  EXPECT_FALSE(r.site.SetPointer(Point{icon.x - kHomeIconReach - 1, icon.y}));
  EXPECT_TRUE(r.site.SetPointer(Point{icon.x - kHomeIconReach, icon.y + kHomeIconReach}));
  EXPECT_EQ(r.site.Render(hovered).templateCuts.count(988), 0u);
  EXPECT_FALSE(hovered == plain);
  EXPECT_FALSE(r.site.SetPointer(icon));
  checkFor(500, 100);
  EXPECT_TRUE(r.site.SetPointer(std::nullopt));
  r.site.Render(after);
  EXPECT_TRUE(after == plain);
  r.ClickOn(Action::kContinue);
  checkFor(PracticeSite::kLoadingMs + 500, 100);  // the loading screen ends in a new table
  EXPECT_EQ(r.site.screen(), Screen::kTable);
  EXPECT_GT(steps, 100);
  const std::vector<RecordEntry> pages = r.Entries(record::kPage);
  std::string order;
  for (const RecordEntry& e : pages) order += std::string(*e.Text("screen")) + " ";
  EXPECT_EQ(order, "gameover results lobby loading table ");
}

TEST(SiteRecorder, AShorterGoalHoldsForEveryTableOfTheSite) {
  PracticeSite::Options options;
  options.goal = 100;
  RecordedSite r(options);
  auto playToTheEnd = [&] {
    ASSERT_TRUE(PlayUntil(r.site.game(),
                          [&](const SpadesGame& g) { return g.phase() == Phase::kGameOver; }, {}));
    r.Advance(0);
    const RecordEntry end = r.Entries(record::kGameEnd).back();
    const int high = std::max(*end.Int("score0"), *end.Int("score1"));
    const int low = std::min(*end.Int("score0"), *end.Int("score1"));
    EXPECT_TRUE(high >= 100 || low <= -40) << high << " " << low;
  };
  r.ClickOn(Action::kStart);
  playToTheEnd();
  // A new table after the lobby and the loading screen.
  r.ClickOn(Action::kGameOverOk);
  r.ClickOn(Action::kResultsOk);
  r.ClickOn(Action::kContinue);
  r.Advance(PracticeSite::kLoadingMs);
  ASSERT_EQ(r.site.screen(), Screen::kTable);
  EXPECT_EQ(r.site.game().goal(), 100);
  r.ClickOn(Action::kStart);
  playToTheEnd();
  EXPECT_EQ(r.Entries(record::kGameEnd).size(), 2u);
}

TEST(SiteRecorder, AHeldStateStaysOnceReached) {
  struct Case {
    HeldState hold;
    std::function<bool(const PracticeSite&)> shows;
  };
  const std::vector<Case> cases = {
      {HeldState::kUserToBid, [](const PracticeSite& s) { return s.game().UserToBid(); }},
      {HeldState::kUserToPlay, [](const PracticeSite& s) { return s.game().UserToPlay(); }},
      {HeldState::kOthersToPlay,
       [](const PracticeSite& s) {
         return s.game().phase() == Phase::kPlaying && s.game().turn() != kUserSeat;
       }},
      {HeldState::kLobby, [](const PracticeSite& s) { return s.screen() == Screen::kLobby; }},
  };
  for (const Case& c : cases) {
    PracticeSite::Options options;
    options.goal = 10;
    options.hold = c.hold;
    RecordedSite r(options);
    r.ClickOn(Action::kStart);
    r.ClickOn(Action::kConfirm);
    for (int i = 0; i < 5000 && !r.site.holding(); ++i) {
      // The user's moves as the assistant would click them, the pages after the game included.
      if (r.site.screen() == Screen::kGameOver) r.ClickOn(Action::kGameOverOk);
      if (r.site.screen() == Screen::kResults) r.ClickOn(Action::kResultsOk);
      if (!r.site.holding()) r.Advance(100);
      if (!r.site.holding() && r.site.screen() == Screen::kTable) StepUser(r.site.game(), {});
    }
    ASSERT_TRUE(r.site.holding()) << static_cast<int>(c.hold);
    EXPECT_TRUE(c.shows(r.site));
    Image before;
    Image after;
    r.site.Render(before);
    const std::size_t records = r.text.size();
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(r.Advance(500));
    Image page;
    for (const Hotspot& h : r.site.Render(page).hotspots) {
      EXPECT_FALSE(r.recorder.Click({h.rect.left + 1, h.rect.top + 1}, true).acted);
    }
    r.site.Render(after);
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(c.shows(r.site));
    EXPECT_EQ(r.Entries(record::kHold).size(), 1u);
    EXPECT_EQ(r.text.find("acted=1", records), std::string::npos);
  }
}

}  // namespace
}  // namespace practice
