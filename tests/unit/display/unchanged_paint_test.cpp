#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "display_scene.h"
#include "pixel_checks.h"

namespace {

// A display whose host skips the composing of unchanged pictures, as the window does: what it
// shows must be, paint for paint, what a display that composes every paint shows, and its
// marker must blink the same.
struct SkippingHost : DisplayScene {
  Image shown;
  int composed = 0;
  void PaintNow() {
    if (display.PictureUnchanged()) {
      display.PaintUnchanged();
      return;
    }
    shown = Paint();
    ++composed;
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
  // Most ticks changed nothing on the picture.
  EXPECT_LT(skipping.composed, static_cast<int>(ticks.size()) * 3 / 4);
}

TEST(UnchangedPaint, OnlyAChangedPictureAsksForAWholeRepaint) {
  DisplayScene scene;
  int whole = 0;
  int pixel = 0;
  scene.display.invalidate = [&whole] { ++whole; };
  scene.display.invalidateUnchanged = [&pixel] { ++pixel; };
  scene.display.SetStatus(Status({13}));
  EXPECT_EQ(1, whole);  // nothing painted yet
  scene.Paint();
  scene.display.SetStatus(Status({13}));
  scene.display.SetHint({});
  EXPECT_EQ(1, whole);
  EXPECT_EQ(2, pixel);
  scene.display.SetHint({13});  // the marker shows
  EXPECT_EQ(2, whole);
  scene.Paint();
  scene.display.SetStatus(Status({13}));  // the marker's dark phase
  EXPECT_EQ(3, whole);
  scene.Paint();
  scene.state.handCards[0] = CCard('A', 'S');
  scene.display.SetStatus(Status({13}));
  EXPECT_EQ(4, whole);
}

}  // namespace
