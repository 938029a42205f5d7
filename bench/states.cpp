// The monitor's pass (window search, snapshot, locating pass and reading) on the practice pages
// a user watches longest: the bid panel waiting for our bid, the other seats to play, our own
// turn, and the lobby. "Unchanged" is the monitor's tick on a table that stands still, as it does
// most of the time (every tick reads the same pixels again); "Changed" forgets every earlier
// search first, as when the picture moved on. Card-table passes are full readings.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/sim/sim_desktop.h"
#include "practice/browser_frame.h"
#include "practice/page_geometry.h"
#include "practice/page_renderer.h"
#include "practice/sample_screens.h"
#include "screen/game_screen.h"

namespace {

// The browser window with one page, drawn once.
class StillPage : public SimWindowContent {
 public:
  void Show(const std::string& sample) {
    for (const practice::SampleScreen& s : practice::SampleScreens()) {
      if (s.name != sample) continue;
      Image page;
      practice::RenderPage(s.View(), page);
      window_ = Image(practice::WindowWidthFor(practice::kPageWidth),
                      practice::WindowHeightFor(practice::kPageHeight));
      practice::DrawBrowserWindow(window_, page, "Spades - Kavro");
    }
  }
  void Paint(Image& canvas) override { canvas.Blit(window_, 0, 0); }

 private:
  Image window_;
};

struct Watched {
  explicit Watched(const std::string& sample) {
    content.Show(sample);
    SimWindowSpec frame;
    frame.className = "Chrome_WidgetWin_1";
    frame.title = "Spades - Kavro";
    frame.rect = {100, 50, 100 + practice::WindowWidthFor(practice::kPageWidth),
                  50 + practice::WindowHeightFor(practice::kPageHeight)};
    frame.content = &content;
    const WindowHandle browser = desk.CreateWindow(frame);
    SimWindowSpec page;
    page.className = "Chrome_RenderWidgetHostHWND";
    page.title = "Page";
    page.rect = {practice::kFrameLeft, practice::kFrameTop,
                 practice::kFrameLeft + practice::kPageWidth,
                 practice::kFrameTop + practice::kPageHeight};
    page.parent = browser;
    desk.CreateWindow(page);
    desk.BringToFront(browser);
    flags.playHintActive = true;  // every card-table reading a full one
    // Past the first passes: the zoom reset, the page area found, the table located.
    for (int i = 0; i < 20; ++i) screen.ReadScreen();
  }

  StillPage content;
  SimDesktop desk;
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  GameScreen screen{desk.platform(), state, settings, flags};
};

void Pass(benchmark::State& run, const char* sample, int layoutMode, bool changed) {
  Watched watched(sample);
  if (watched.screen.layoutMode != layoutMode) {
    run.SkipWithError("the page was not located");
    return;
  }
  for (auto _ : run) {
    if (changed) watched.screen.toolkit.ForgetSearches();
    benchmark::DoNotOptimize(watched.screen.ReadScreen());
  }
}

void BM_BidPanelUnchanged(benchmark::State& run) {
  Pass(run, "bid-panel-1", 3, false);
}
void BM_BidPanelChanged(benchmark::State& run) {
  Pass(run, "bid-panel-1", 3, true);
}
void BM_OthersToPlayUnchanged(benchmark::State& run) {
  Pass(run, "others-to-play", 3, false);
}
void BM_OthersToPlayChanged(benchmark::State& run) {
  Pass(run, "others-to-play", 3, true);
}
void BM_UserToPlayUnchanged(benchmark::State& run) {
  Pass(run, "user-to-play", 3, false);
}
void BM_UserToPlayChanged(benchmark::State& run) {
  Pass(run, "user-to-play", 3, true);
}
void BM_LobbyUnchanged(benchmark::State& run) {
  Pass(run, "lobby-continue-game", 5, false);
}
void BM_LobbyChanged(benchmark::State& run) {
  Pass(run, "lobby-continue-game", 5, true);
}
BENCHMARK(BM_BidPanelUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BidPanelChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OthersToPlayUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OthersToPlayChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserToPlayUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserToPlayChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyUnchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LobbyChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
