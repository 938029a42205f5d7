// One locating pass over an 870 x 690 browser window: cold (the top-left quarter, every anchor
// template tried) and warm (the 51 x 51 neighbourhood of the last anchor).
#include <benchmark/benchmark.h>

#include <map>

#include "platform/sim/sim_desktop.h"
#include "screen/game_screen.h"

namespace {

Image Noise(int seed, int width, int height) {
  Image image(width, height);
  std::uint32_t state = static_cast<std::uint32_t>(seed) * 2654435761u + 17u;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      image.SetPixel(x, y, static_cast<Colour>(state >> 8) & 0xFFFFFF);
    }
  }
  return image;
}

// Templates of plausible sizes; the card-table anchor is the third one tried.
class BenchResources : public Resources {
 public:
  BenchResources() {
    bitmaps_[288] = Noise(288, 60, 14);
    bitmaps_[283] = Noise(283, 48, 14);
    bitmaps_[157] = Noise(157, 40, 12);
    bitmaps_[281] = Noise(281, 40, 12);
    bitmaps_[256] = Noise(256, 11, 11);
    bitmaps_[257] = Noise(257, 11, 11);
    bitmaps_[988] = Noise(988, 20, 18);
  }
  Image LoadBitmap(int id) override {
    auto it = bitmaps_.find(id);
    return it == bitmaps_.end() ? Image() : it->second;
  }

 private:
  std::map<int, Image> bitmaps_;
};

class TablePicture : public SimWindowContent {
 public:
  TablePicture(int width, int height, const Image& anchor) : picture_(width, height) {
    // A table-like green with some texture, so the searches do not stop at the first pixel.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        picture_.SetPixel(x, y, Rgb(30 + (x * 7 + y * 3) % 20, 110 + (x + y) % 15, 40));
      }
    }
    picture_.Blit(anchor, 380, 300);  // near the quarter's far corner: a late hit
  }
  void Paint(Image& canvas) override { canvas.Blit(picture_, 0, 0); }

 private:
  Image picture_;
};

struct BenchScene {
  SimDesktop desktop{1920, 1080};
  BenchResources resources;
  Platform platform{desktop, desktop, desktop, desktop, resources};
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  GameScreen screen{platform, state, settings, flags};
  TablePicture picture{870, 690, resources.LoadBitmap(157)};

  BenchScene() {
    SimWindowSpec spec;
    spec.className = "Chrome_WidgetWin_1";
    spec.title = "Spades - Kavro";
    spec.rect = {100, 50, 970, 740};
    spec.content = &picture;
    desktop.BringToFront(desktop.CreateWindow(spec));
  }
};

void BM_LocateCold(benchmark::State& st) {
  BenchScene scene;
  for (auto _ : st) {
    scene.screen.locator.tableFound = false;
    scene.screen.locator.searchCycle = 0;
    benchmark::DoNotOptimize(scene.screen.LocateTable());
  }
  if (scene.screen.layoutMode != 3) st.SkipWithError("anchor not found");
}
BENCHMARK(BM_LocateCold)->Unit(benchmark::kMicrosecond);

void BM_LocateWarm(benchmark::State& st) {
  BenchScene scene;
  scene.screen.LocateTable();
  for (auto _ : st) benchmark::DoNotOptimize(scene.screen.LocateTable());
  if (scene.screen.locator.searchCycle != 7) st.SkipWithError("not tracking");
}
BENCHMARK(BM_LocateWarm)->Unit(benchmark::kMicrosecond);

// What every pass pays before any search: the capture of the window from the simulated screen.
void BM_SnapshotOnly(benchmark::State& st) {
  BenchScene scene;
  scene.screen.LocateTable();
  for (auto _ : st) scene.screen.toolkit.SnapshotWindow(scene.screen.window);
}
BENCHMARK(BM_SnapshotOnly)->Unit(benchmark::kMicrosecond);

// The searches of a cold pass alone, on the snapshot already taken: the home icon's strip and the
// six anchor templates over the top-left quarter, up to the card-table hit.
void BM_ColdSearchesOnly(benchmark::State& st) {
  BenchScene scene;
  scene.screen.LocateTable();
  ScreenToolkit& toolkit = scene.screen.toolkit;
  const WindowHandle window = scene.screen.window;
  const Rect quarter{0, 0, 435, 345};
  for (auto _ : st) {
    Point hit;
    toolkit.tolerance = 45;
    toolkit.FindResourceInWindowFuzzy(window, 988, hit, Rect{810, 70, 870, 375}, 15);
    toolkit.tolerance = 25;
    toolkit.FindResourceInWindowFuzzy(window, 288, hit, quarter, 10);
    toolkit.tolerance = 35;
    toolkit.FindResourceInWindowFuzzy(window, 283, hit, quarter, 15);
    benchmark::DoNotOptimize(toolkit.FindResourceInWindowFuzzy(window, 157, hit, quarter, 10));
    toolkit.tolerance = 0;
  }
}
BENCHMARK(BM_ColdSearchesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
