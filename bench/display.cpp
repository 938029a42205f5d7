// One whole paint of the card-table display in the middle of a deal: deck with tags, hand, last
// trick, history, voids, numbers and the hint marker, composed on a picture of the control's
// size as the native surface does it.
#include <benchmark/benchmark.h>

#include "tests/unit/display/display_scene.h"

namespace {

void BM_DisplayPaintMidDeal(benchmark::State& run) {
  DisplayScene scene;
  SetUpMidDeal(scene.state);
  scene.display.SetStatus(Status({41}));
  Image target(kDisplayWidth, kDisplayHeight);
  for (auto _ : run) {
    scene.display.SetHint({4});  // keeps the marker in every other paint
    ImageSurface surface(target);
    scene.display.OnPaint(surface);
    benchmark::DoNotOptimize(target.PixelRows());
  }
}
BENCHMARK(BM_DisplayPaintMidDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
