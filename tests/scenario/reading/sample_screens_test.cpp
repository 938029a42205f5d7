#include "practice/sample_screens.h"

#include <gtest/gtest.h>

#include "tests/scenario/reading/practice_scene.h"

namespace {

class SampleScreenReading : public ::testing::TestWithParam<bool> {};

TEST_P(SampleScreenReading, EveryPageReadsAsItsElementsShow) {
  const bool blindNilSetting = GetParam();
  for (const practice::SampleScreen& sample : practice::SampleScreens()) {
    SCOPED_TRACE(sample.name);
    PracticeScene scene;
    scene.settings.always_blind_nil = blindNilSetting;
    scene.flags.playHintActive = true;
    // Under the pointer the lobby's home icon is not recognised: the page is then known by
    // where the icon was seen before.
    if (sample.homeIconHovered) {
      practice::SampleScreen plain = sample;
      plain.homeIconHovered = false;
      const practice::SiteView plainView = plain.View();
      for (int pass = 0; pass < 2; ++pass) scene.Read(plainView);
    }
    const practice::SiteView view = sample.View();
    std::string status;
    // A few passes: the page area is found by the pass after the one that saw the home icon.
    for (int pass = 0; pass < 3; ++pass) status = scene.Read(view);
    ASSERT_TRUE(scene.screen.IsFound());
    const int mode = scene.screen.layoutMode;
    if (sample.screen == practice::Screen::kTable) {
      EXPECT_EQ(3, mode);
    }
    if (sample.screen == practice::Screen::kLobby) {
      EXPECT_EQ(sample.homeIconHovered ? 6 : 5, mode);
    }
    EXPECT_EQ(ExpectedStatus(sample.game, scene.content.layout, mode, blindNilSetting), status)
        << "layout mode " << mode;
    if (mode != 3) continue;
    const auto& game = sample.game;
    ExpectCardsRead(game, scene.state);
    ExpectBidValuesRead(game, scene.state);
  }
}

INSTANTIATE_TEST_SUITE_P(BlindNilSetting, SampleScreenReading, ::testing::Bool());

}  // namespace
