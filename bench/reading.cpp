// One full and one partial reading of the card table, on a practice-site page in mid-play (the
// user to play the fourth card of a trick, ten cards in hand, some of them dimmed).
#include <benchmark/benchmark.h>

#include "platform/sim/sim_desktop.h"
#include "practice/browser_frame.h"
#include "practice/page_geometry.h"
#include "practice/page_renderer.h"
#include "practice/sample_screens.h"
#include "screen/game_screen.h"

namespace {

struct TableReading {
  TableReading() {
    for (const practice::SampleScreen& sample : practice::SampleScreens()) {
      if (sample.name != "user-to-play") continue;
      Image page;
      practice::RenderPage(sample.View(), page);
      const int width = practice::WindowWidthFor(practice::kPageWidth);
      const int height = practice::WindowHeightFor(practice::kPageHeight);
      Image window(width, height);
      practice::DrawBrowserWindow(window, page, "Spades - Kavro");
      // The snapshot is one column and one row larger than the window.
      Image snapshot(width + 1, height + 1);
      snapshot.Blit(window, 0, 0);
      screen.toolkit.snapshot = snapshot;
    }
    screen.window = desk.CreateWindow({"Chrome_WidgetWin_1", "Spades - Kavro", {0, 0, 864, 688}});
    screen.anchorX = practice::kTableAnchor.x + practice::kFrameLeft;
    screen.anchorY = practice::kTableAnchor.y + practice::kFrameTop;
    screen.layoutMode = 3;
    screen.LayoutRegions();
  }

  SimDesktop desk;
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  GameScreen screen{desk.platform(), state, settings, flags};
};

void BM_FullReading(benchmark::State& run) {
  TableReading table;
  table.flags.playHintActive = true;
  for (auto _ : run) {
    table.screen.toolkit.ForgetSearches();  // the whole work, as on a changed picture
    benchmark::DoNotOptimize(table.screen.ReadLocatedTable());
  }
  if (GameScreen::CountHandCards(table.state.handCards) != 10) run.SkipWithError("hand not read");
}
BENCHMARK(BM_FullReading)->Unit(benchmark::kMicrosecond);

void BM_PartialReading(benchmark::State& run) {
  TableReading table;
  for (auto _ : run) {
    table.screen.toolkit.ForgetSearches();
    table.screen.scanCounter = 0;
    benchmark::DoNotOptimize(table.screen.ReadLocatedTable());
  }
  if (GameScreen::CountHandCards(table.state.handCards) != 0) run.SkipWithError("not partial");
}
BENCHMARK(BM_PartialReading)->Unit(benchmark::kMicrosecond);

}  // namespace
