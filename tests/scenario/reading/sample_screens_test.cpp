#include "practice/sample_screens.h"

#include <gtest/gtest.h>

#include "tests/scenario/reading/practice_scene.h"

namespace {

// The status string that a full reading of the page must give: "X" at every position that the
// located screen's readers look at and whose element the page shows.
std::string ExpectedStatus(const practice::SampleScreen& sample, const practice::PageLayout& layout,
                           int mode, bool blindNilSetting) {
  std::string status = GameScreen::blankStatus;
  const std::set<int> read = PositionsReadInMode(mode, blindNilSetting);
  for (const auto& [id, rect] : layout.templateCuts) {
    const int position = PositionOfTemplate(id);
    if (read.count(position)) status[position] = 'X';
  }
  if (mode == 3) {
    const auto& game = sample.game;
    int onTable = 0;
    for (const auto& card : game.trickBySeat()) onTable += card ? 1 : 0;
    if (game.UserToPlay() || onTable == 3) status[15] = 'X';
    // The zero of a bid of ten is the nil marker's digit too.
    if (game.bids()[practice::kUserSeat].tricks == 10) status[39] = 'X';
  }
  // On the game-over dialog the play-again button hides the OK of position 35 from the reader.
  if (mode == 1 && status[14] == 'X') status[35] = '.';
  return status;
}

class SampleScreenReading : public ::testing::TestWithParam<bool> {};

TEST_P(SampleScreenReading, EveryPageReadsAsItsElementsShow) {
  const bool blindNilSetting = GetParam();
  for (const practice::SampleScreen& sample : practice::SampleScreens()) {
    SCOPED_TRACE(sample.name);
    PracticeScene scene;
    scene.settings.always_blind_nil = blindNilSetting;
    scene.flags.playHintActive = true;
    const practice::SiteView view = sample.View();
    std::string status;
    // A few passes: the page area is found by the pass after the one that saw the home icon.
    for (int pass = 0; pass < 3; ++pass) status = scene.Read(view);
    ASSERT_TRUE(scene.screen.IsFound());
    const int mode = scene.screen.layoutMode;
    if (sample.screen == practice::Screen::kTable) {
      EXPECT_EQ(3, mode);
    }
    EXPECT_EQ(ExpectedStatus(sample, scene.content.layout, mode, blindNilSetting), status)
        << "layout mode " << mode;
    if (mode != 3) continue;
    const auto& game = sample.game;
    ExpectCardsRead(game, scene.state);
    ExpectBidValuesRead(game, scene.state);
  }
}

INSTANTIATE_TEST_SUITE_P(BlindNilSetting, SampleScreenReading, ::testing::Bool());

}  // namespace
