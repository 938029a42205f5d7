#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "app/display/display_paint_plan.h"
#include "display_scene.h"
#include "pixel_checks.h"

namespace {

// Never composed by the display: shows where a host showed nothing.
constexpr Colour kNeverDrawn = Rgb(255, 0, 255);

// A display in a host that keeps what it shows and paints as the window does, through
// PlanDisplayPaint: an unchanged picture is not composed, and of one whose marker alone changed
// only the marker's change reaches the screen. What it shows must be, paint for paint, what a
// display that composes and shows every paint whole shows, and its marker must blink the same.
struct SkippingHost : DisplayScene {
  Image shown;  // what the control shows; nothing before the first paint
  int whole = 0;
  DisplayPaintPlan PaintNow(int width = kDisplayWidth, int height = kDisplayHeight) {
    const bool kept = shown.Width() == width && shown.Height() == height;
    const DisplayPaintPlan plan = PlanDisplayPaint(display, kept, width, height);
    if (plan.kind == DisplayPaintKind::kNothingNew) {
      display.PaintUnchanged();
      return plan;
    }
    if (!kept) shown = Image(width, height, kNeverDrawn);
    const Image composed = Paint(width, height);
    const Rect r = plan.refresh;
    for (int y = std::max(0, r.top); y < std::min(r.bottom, height); ++y) {
      for (int x = std::max(0, r.left); x < std::min(r.right, width); ++x)
        shown.SetPixel(x, y, composed.PixelAt(x, y));
    }
    if (plan.kind == DisplayPaintKind::kWhole) ++whole;
    return plan;
  }
};

TEST(UnchangedPaint, ShowsAndBlinksAsComposingEveryPaint) {
  DisplayScene every;
  SkippingHost skipping;
  using Step = std::function<void(DisplayScene&)>;
  auto status = [](std::vector<int> shown) {
    return [shown](DisplayScene& s) {
      std::string text = Status({});
      for (int p : shown) text[static_cast<std::size_t>(p)] = 'X';
      s.display.SetStatus(text);
    };
  };
  auto hint = [](std::vector<int> list) {
    return [list](DisplayScene& s) { s.display.SetHint(list); };
  };
  const Step setUp = [](DisplayScene& s) { SetUpMidDeal(s.state); };
  const Step trickWon = [](DisplayScene& s) { s.state.tricksWon[1] += 1; };
  const Step capture = [](DisplayScene& s) {
    s.pictures[DisplayPictures::kCapturedSlotOffset + 32] = Image(20, 10, Rgb(9, 9, 9));
  };
  const Step hintOff = [](DisplayScene& s) { s.settings.AlwaysHint = false; };
  const std::vector<std::vector<Step>> ticks = {
      {status({})},
      {status({})},
      {setUp, status({})},
      {status({})},
      {status({41}), hint({41})},
      {status({41}), hint({41})},
      {status({41}), hint({41})},
      {status({41}), hint({})},
      {status({41}), hint({})},
      {status({15}), hint({5})},
      {status({15}), hint({5})},
      {status({15}), hint({7})},
      {status({15})},
      {status({15})},
      {status({15})},
      {status({15})},
      {status({15})},
      {status({15})},
      {status({15}), hint({0})},
      {status({15}), hint({0})},
      {status({15}), hint({0})},
      {trickWon, status({15})},
      {status({32})},
      {capture, status({32})},
      {status({32})},
      {hintOff, status({15}), hint({3})},
      {status({15})},
      {hint({4})},
      {status({15})},
      {hint({3})},
      {status({15})},
      {status({15})},
  };
  for (std::size_t t = 0; t < ticks.size(); ++t) {
    for (const Step& step : ticks[t]) {
      step(every);
      step(skipping);
    }
    const Image expected = every.Paint();
    skipping.PaintNow();
    EXPECT_TRUE(skipping.shown == expected) << "tick " << t;
    EXPECT_EQ(skipping.display.paintCount, every.display.paintCount) << "tick " << t;
    EXPECT_EQ(skipping.display.blinkPhase, every.display.blinkPhase) << "tick " << t;
    EXPECT_EQ(skipping.display.hintMarker, every.display.hintMarker) << "tick " << t;
  }
  // Most ticks changed nothing on the picture but the marker.
  EXPECT_LT(skipping.whole, static_cast<int>(ticks.size()) / 2);
}

TEST(UnchangedPaint, OnlyAChangeBesideTheMarkerAsksForAWholeRepaint) {
  DisplayScene scene;
  int whole = 0;
  int marker = 0;
  scene.display.invalidate = [&whole] { ++whole; };
  scene.display.invalidateMarker = [&marker] { ++marker; };
  scene.display.SetStatus(Status({13}));
  EXPECT_EQ(1, whole);  // nothing painted yet
  scene.Paint();
  scene.display.SetStatus(Status({13}));
  scene.display.SetHint({});
  EXPECT_EQ(1, whole);
  EXPECT_EQ(2, marker);
  EXPECT_TRUE(scene.display.PictureUnchanged());
  scene.display.SetHint({5});  // the marker shows, over hand card 5
  EXPECT_EQ(1, whole);
  EXPECT_FALSE(scene.display.PictureUnchanged());
  EXPECT_EQ(Rect({50, 130, 50 + scene.pictures[0].Width(), 130 + scene.pictures[0].Height()}),
            scene.display.MarkerChange());
  scene.Paint();
  scene.state.handCards[0] = CCard('A', 'S');
  scene.display.SetStatus(Status({13}));
  EXPECT_EQ(2, whole);
}

// Everything the picture is composed from, changed one at a time on a mid-deal table that shows
// a captured table button, the Start Game button and the bid panel. The monitor then hands in
// its status again, as every tick does, and the paint must show the new picture: a change
// beside the marker recomposes the whole control, a new marker only its place.
TEST(UnchangedPaint, EveryInputOfThePictureReachesTheScreen) {
  struct Case {
    const char* input;
    std::function<void(DisplayScene&)> change;
    DisplayPaintKind expected = DisplayPaintKind::kWhole;
    int height = kDisplayHeight;  // the control's height at the paint after the change
  };
  constexpr int kButton = DisplayPictures::kCapturedSlotOffset + 30;
  const std::vector<Case> cases = {
      {"status",
       [](DisplayScene& s) {
         s.display.SetStatus(Status({24, 30}));
       }},
      {"hint", [](DisplayScene& s) { s.display.SetHint({5}); }, DisplayPaintKind::kMarkerOnly},
      {"last trick, highlight", [](DisplayScene& s) { s.state.lastTrickShown[2].highlight = 0; }},
      {"trick history, suit", [](DisplayScene& s) { s.state.playedCards[1][5].suit = 'H'; }},
      {"trick history, tag2", [](DisplayScene& s) { s.state.playedCards[2][3].tag2 = 0; }},
      {"hand, rank", [](DisplayScene& s) { s.state.handCards[0].rank = 'A'; }},
      {"hand, received", [](DisplayScene& s) { s.state.handCards[2].received = 0; }},
      {"deck, card gone", [](DisplayScene& s) { s.state.deckCards[5].Clear(); }},
      {"deck, tag1", [](DisplayScene& s) { s.state.deckCards[16].tag1 = 0; }},
      {"deck, tag3", [](DisplayScene& s) { s.state.deckCards[27].tag3 = 0; }},
      {"voids", [](DisplayScene& s) { s.state.voidSuits[2][3] = 'C'; }},
      {"tricks won", [](DisplayScene& s) { s.state.tricksWon[3] += 1; }},
      {"target bid", [](DisplayScene& s) { s.state.targetBid = 5; }},
      {"Robot", [](DisplayScene& s) { s.settings.Robot = false; }},
      {"Collapse", [](DisplayScene& s) { s.settings.Collapse = false; }},
      {"layout", [](DisplayScene& s) { s.display.positions[65].x += 4; }},
      {"skin, wider",
       [](DisplayScene& s) {
         s.display.skin = Image(s.display.skin.Width() + 1, s.display.skin.Height(), Rgb(9, 60, 9));
       }},
      {"skin, taller",
       [](DisplayScene& s) {
         s.display.skin = Image(s.display.skin.Width(), s.display.skin.Height() + 1, Rgb(9, 60, 9));
       }},
      {"captured picture",
       [](DisplayScene& s) { s.pictures[kButton] = Image(20, 10, Rgb(9, 9, 90)); }},
      {"control size", [](DisplayScene&) {}, DisplayPaintKind::kWhole, kDisplayHeight - 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    DisplayScene every;
    SkippingHost host;
    for (DisplayScene* s : {&every, static_cast<DisplayScene*>(&host)}) {
      SetUpMidDeal(s->state);
      s->pictures[kButton] = Image(20, 10, Rgb(9, 9, 9));
      s->display.SetStatus(Status({24, 30, 41}));
    }
    EXPECT_EQ(DisplayPaintKind::kWhole, host.PaintNow().kind);  // nothing shown yet
    every.Paint();
    for (DisplayScene* s : {&every, static_cast<DisplayScene*>(&host)})
      s->display.SetStatus(s->display.status);
    EXPECT_EQ(DisplayPaintKind::kNothingNew, host.PaintNow().kind);
    every.Paint();
    const Image before = host.shown;

    for (DisplayScene* s : {&every, static_cast<DisplayScene*>(&host)}) {
      c.change(*s);
      s->display.SetStatus(s->display.status);
    }
    EXPECT_EQ(c.expected, host.PaintNow(kDisplayWidth, c.height).kind);
    const Image expected = every.Paint(kDisplayWidth, c.height);
    EXPECT_FALSE(expected == before);  // the change shows
    EXPECT_TRUE(host.shown == expected);
  }
}

}  // namespace
