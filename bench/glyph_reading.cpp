// Reading one card's rank and suit glyphs out of the snapshot, as the card reader does on every
// trick spot and hand card: the red ink of a heart, the rank through the window, the suit from
// its own framed capture.
#include <benchmark/benchmark.h>

#include "platform/sim/sim_desktop.h"
#include "practice/faces/card_faces.h"
#include "screen/text_recog.h"
#include "screen/toolkit/screen_toolkit.h"

namespace {

constexpr Colour kRed = Rgb(172, 15, 16);
constexpr Colour kWhite = Rgb(255, 255, 255);

struct Reading {
  Reading() {
    toolkit.snapshot = Image(400, 300, Rgb(28, 96, 58));
    DrawTrickCard(toolkit.snapshot, kCorner.x, kCorner.y, 'Q', 'H');
  }
  static constexpr Point kCorner = {120, 80};
  SimDesktop desktop;
  ScreenToolkit toolkit{desktop.platform()};
  TextRecog recog{toolkit};
  WindowHandle browser = 12345;  // any window but the desktop reads the snapshot
};

void BM_ReadRank(benchmark::State& state) {
  Reading r;
  const Rect rank = {r.kCorner.x + 2, r.kCorner.y, r.kCorner.x + 20, r.kCorner.y + 20};
  for (auto _ : state) {
    r.recog.SetTarget(r.browser, 2002);
    benchmark::DoNotOptimize(r.recog.ReadGlyphs(rank, kRed, kWhite, 25, 1, true));
  }
}
BENCHMARK(BM_ReadRank);

void BM_ReadSuitFromFramedCapture(benchmark::State& state) {
  Reading r;
  const Rect suit = {r.kCorner.x + 2, r.kCorner.y + 20, r.kCorner.x + 20, r.kCorner.y + 38};
  for (auto _ : state) {
    r.recog.SetTarget(r.browser, 2003);
    Image capture = r.toolkit.CaptureRegion(r.browser, suit);
    const Rect whole = {0, 0, capture.Width() - 1, capture.Height() - 1};
    OutlineInBitmap(capture, whole);
    benchmark::DoNotOptimize(r.recog.ReadGlyphsInBitmap(whole, capture, kRed, kWhite, 25, 1, true));
  }
}
BENCHMARK(BM_ReadSuitFromFramedCapture);

}  // namespace
