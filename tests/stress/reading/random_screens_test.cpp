#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/engine.h"
#include "practice/sample_screens.h"
#include "tests/scenario/reading/practice_scene.h"

// Ten thousand damaged or random table screens, read in full and decided on: the readers and the
// engine must answer something sane for any pixels, and the sanitizers catch any read outside a
// picture. Each shard starts from every sample page of the practice site, as located by a real
// pass, and then spoils copies of its snapshot.
namespace {

constexpr int kShards = 10;
constexpr int kScreensPerShard = 1000;

struct LocatedPage {
  Image snapshot;
  Point anchor;
  int mode = 0;
};

// Every sample page, located once through the window search and the locating pass.
const std::vector<LocatedPage>& LocatedPages() {
  static const std::vector<LocatedPage> pages = [] {
    std::vector<LocatedPage> out;
    for (const practice::SampleScreen& sample : practice::SampleScreens()) {
      PracticeScene scene;
      const practice::SiteView view = sample.View();
      scene.Read(view);
      if (!scene.screen.IsFound()) continue;
      out.push_back(
          {scene.screen.toolkit.snapshot, scene.screen.GetAnchor(), scene.screen.layoutMode});
    }
    return out;
  }();
  return pages;
}

Colour RandomColour(std::mt19937& random) {
  // Mostly the colours the readers look for (white card faces, black ink, table green, reds),
  // sometimes anything.
  static const Colour kPalette[] = {Rgb(255, 255, 255), Rgb(0, 0, 0),       Rgb(20, 90, 40),
                                    Rgb(237, 28, 36),   Rgb(254, 254, 254), Rgb(34, 177, 76),
                                    Rgb(255, 194, 14),  Rgb(128, 128, 128)};
  if (random() % 4 == 0) return static_cast<Colour>(random() & 0xFFFFFF);
  return kPalette[random() % (sizeof(kPalette) / sizeof(kPalette[0]))];
}

// A spoiled copy of a located page's snapshot, or a picture of an odd size.
Image SpoiledSnapshot(const LocatedPage& page, std::mt19937& random) {
  const int kind = static_cast<int>(random() % 10);
  if (kind == 0) {
    // Odd sizes: empty, one pixel, smaller than the regions, random noise.
    const int w = static_cast<int>(random() % 3 == 0 ? random() % 3 : random() % 400);
    const int h = static_cast<int>(random() % 3 == 0 ? random() % 3 : random() % 300);
    Image odd(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) odd.SetPixel(x, y, RandomColour(random));
    return odd;
  }
  Image image = page.snapshot;
  const int blots = 1 + static_cast<int>(random() % 40);
  for (int i = 0; i < blots; ++i) {
    const int x = static_cast<int>(random() % static_cast<unsigned>(image.Width()));
    const int y = static_cast<int>(random() % static_cast<unsigned>(image.Height()));
    const int w = 1 + static_cast<int>(random() % 60);
    const int h = 1 + static_cast<int>(random() % 60);
    image.FillRect({x, y, x + w - 1, y + h - 1}, RandomColour(random));
  }
  const int pixels = static_cast<int>(random() % 2000);
  for (int i = 0; i < pixels; ++i) {
    const int x = static_cast<int>(random() % static_cast<unsigned>(image.Width()));
    const int y = static_cast<int>(random() % static_cast<unsigned>(image.Height()));
    image.SetPixel(x, y, RandomColour(random));
  }
  return image;
}

class RandomScreens : public ::testing::TestWithParam<int> {};

TEST_P(RandomScreens, AreReadAndDecidedWithoutFault) {
  const std::vector<LocatedPage>& pages = LocatedPages();
  ASSERT_FALSE(pages.empty());
  std::mt19937 random(static_cast<std::uint32_t>(GetParam()) * 7919u + 17u);

  SimDesktop desk;
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  flags.playHintActive = true;  // every reading a full one
  DisplayPictures pictures;
  GameScreen screen(desk.platform(), state, settings, flags, pictures);
  Engine engine(state, settings, flags);
  screen.window = desk.CreateWindow({"Chrome_WidgetWin_1", "Kavro - Spades", {0, 0, 900, 700}});

  for (int i = 0; i < kScreensPerShard; ++i) {
    const LocatedPage& page = pages[random() % pages.size()];
    // Usually the page's own mode near its anchor; sometimes any mode anywhere, even outside.
    const bool wild = random() % 5 == 0;
    screen.layoutMode = wild ? 1 + static_cast<int>(random() % 6) : page.mode;
    screen.anchorX = wild ? static_cast<int>(random() % 1200) - 100
                          : page.anchor.x + static_cast<int>(random() % 7) - 3;
    screen.anchorY = wild ? static_cast<int>(random() % 900) - 100
                          : page.anchor.y + static_cast<int>(random() % 7) - 3;
    if (screen.anchorX == 0) screen.anchorX = 1;
    if (screen.anchorY == 0) screen.anchorY = 1;
    screen.LayoutRegions();
    screen.toolkit.snapshot = SpoiledSnapshot(page, random);

    const std::string status = screen.ReadLocatedTable();
    ASSERT_EQ(status.size(), static_cast<std::size_t>(kStatusLength));
    for (char c : status) ASSERT_TRUE(c == '.' || c == 'X') << status;
    const RegionList answer = engine.Decide(status);
    ASSERT_LE(answer.size(), 1u);
    if (!answer.empty()) {
      ASSERT_GE(answer[0], -1);
      ASSERT_LT(answer[0], kRegionCount);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomScreens, ::testing::Range(0, kShards));

}  // namespace
