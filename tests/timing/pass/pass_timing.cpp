// Prints the median time of one warm locating pass plus a full reading of the practice card
// table ("user-to-play": a hand, a trick, the bid markers), of the snapshot alone that the pass
// takes, and of the difference: the pass and the reading without the capture.
#include <gtest/gtest.h>  // the scene helpers carry checks for the tests that share them

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cached_resources.h"
#include "practice/sample_screens.h"
#include "tests/scenario/reading/practice_scene.h"

namespace {

using Timer = std::chrono::steady_clock;

double MedianMicros(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

}  // namespace

int main() {
  constexpr int kRounds = 300;
  practice::SampleScreen table;
  for (const practice::SampleScreen& s : practice::SampleScreens())
    if (s.name == "user-to-play") table = s;
  const practice::SiteView view = table.View();

  PracticeScene scene;
  scene.content.view = &view;
  CachedResources resources(scene.desk);  // as the program keeps its resources
  Platform platform{scene.desk, scene.desk, scene.desk, scene.desk, resources};
  RunFlags flags;
  flags.playHintActive = true;  // every reading a full one
  GameScreen screen(platform, scene.state, scene.settings, flags, scene.pictures);
  screen.ReadScreen();
  if (!screen.IsFound() || screen.layoutMode != 3) {
    std::fprintf(stderr, "the card table was not located\n");
    return 1;
  }
  std::vector<double> pass;
  std::vector<double> snapshot;
  for (int i = 0; i < kRounds; ++i) {
    const auto t0 = Timer::now();
    screen.ReadScreen();
    const auto t1 = Timer::now();
    screen.toolkit.SnapshotWindow(screen.window);
    const auto t2 = Timer::now();
    pass.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    snapshot.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  const double whole = MedianMicros(pass);
  const double capture = MedianMicros(snapshot);
  std::printf("locating pass + full reading: %.0f us (median of %d)\n", whole, kRounds);
  std::printf("snapshot of the window alone: %.0f us\n", capture);
  std::printf("pass + reading without the capture: %.0f us\n", whole - capture);
  return 0;
}
