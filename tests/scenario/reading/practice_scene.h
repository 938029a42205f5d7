#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "practice/browser_frame.h"
#include "practice/page_geometry.h"
#include "practice/page_renderer.h"
#include "practice/site_view.h"
#include "practice/spades_game.h"
#include "screen/game_screen.h"

// A browser window on the simulated desktop that shows one practice-site page at the default
// zoom: the frame, and a page-area child of the browser's page class.
class PracticePageContent : public SimWindowContent {
 public:
  void Paint(Image& canvas) override {
    Image page;
    if (view != nullptr) layout = practice::RenderPage(*view, page);
    practice::DrawBrowserWindow(canvas, page, "Spades - Kavro");
  }
  const practice::SiteView* view = nullptr;
  practice::PageLayout layout;  // of the last page painted
};

// The status position whose element each screen template shows.
inline int PositionOfTemplate(int id) {
  static const std::map<int, int> kPositions = {
      {223, 13}, {258, 14}, {220, 16}, {279, 16}, {243, 24}, {270, 24}, {271, 24},
      {298, 31}, {299, 31}, {296, 32}, {297, 32}, {290, 33}, {291, 33}, {286, 34},
      {287, 34}, {285, 35}, {986, 36}, {987, 36}, {989, 37}, {990, 37}, {991, 37},
      {992, 37}, {295, 39}, {266, 40}, {262, 41}, {263, 41}, {264, 41}, {265, 41}};
  auto it = kPositions.find(id);
  return it == kPositions.end() ? -1 : it->second;
}

// The positions that the readings of each layout mode look at.
inline std::set<int> PositionsReadInMode(int mode, bool blindNilSetting) {
  switch (mode) {
    case 1:
      return {14, 33, 35};
    case 2:
      return {14, 35};
    case 3:
      return {13, 15, 16, 24, 32, blindNilSetting ? 31 : 34, 39, 40, 41};
    case 5:
    case 6:
      return {36, 37};
    default:
      return {};
  }
}

inline std::string CardText(const CCard& card) {
  return std::string{card.rank, card.suit};
}

inline std::string CardText(const practice::Card& card) {
  return std::string{practice::RankChar(card.rank), practice::SuitChar(card.suit)};
}

// The own hand as the reader finds it: the bright cards left to right, then the dimmed ones;
// each card's text and whether it shows as playable. Face-down cards are not read.
inline std::vector<std::pair<std::string, bool>> ExpectedHand(const practice::SpadesGame& game) {
  std::vector<std::pair<std::string, bool>> bright;
  std::vector<std::pair<std::string, bool>> dimmed;
  const practice::Phase phase = game.phase();
  if (phase == practice::Phase::kWaiting || phase == practice::Phase::kOffer ||
      phase == practice::Phase::kGameOver) {
    return {};
  }
  const auto& hand = game.hand(practice::kUserSeat);
  const std::vector<int> legal = game.UserLegalPlays();
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    const bool isDimmed =
        game.UserToPlay() && std::find(legal.begin(), legal.end(), i) == legal.end();
    (isDimmed ? dimmed : bright).push_back({CardText(hand[i]), !isDimmed});
  }
  bright.insert(bright.end(), dimmed.begin(), dimmed.end());
  return bright;
}

// The trick by seat as the reader takes it: a lone card only at the right seat on the own turn.
inline std::array<std::string, 4> ExpectedTrick(const practice::SpadesGame& game) {
  std::array<std::string, 4> trick;
  trick.fill("..");
  int onTable = 0;
  for (const auto& card : game.trickBySeat()) onTable += card ? 1 : 0;
  const bool rightAlone = onTable == 1 && game.trickBySeat()[2].has_value();
  if (onTable < 2 && !(rightAlone && game.UserToPlay())) return trick;
  for (int seat = 0; seat < 4; ++seat) {
    if (game.trickBySeat()[seat]) trick[seat] = CardText(*game.trickBySeat()[seat]);
  }
  return trick;
}

// Compares the card tables with what the game shows.
inline void ExpectCardsRead(const practice::SpadesGame& game, const GameState& state) {
  const auto hand = ExpectedHand(game);
  for (int i = 0; i < kHandSize; ++i) {
    if (i < static_cast<int>(hand.size())) {
      EXPECT_EQ(hand[i].first, CardText(state.handCards[i])) << "hand slot " << i;
      EXPECT_EQ(hand[i].second, state.handCards[i].playable != 0) << "hand slot " << i;
    } else {
      EXPECT_TRUE(state.handCards[i].IsUnknown()) << "hand slot " << i;
    }
  }
  const auto trick = ExpectedTrick(game);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(trick[seat], CardText(state.trickCards[seat])) << "trick seat " << seat;
  }
}

// The bid values and avoidTricksMode after a full reading of the card table.
inline void ExpectBidValuesRead(const practice::SpadesGame& game, const GameState& state) {
  // The marker area shows the bid; nil is the one bid that reads as avoiding tricks.
  EXPECT_EQ(game.bids()[practice::kUserSeat].tricks == 0, state.avoidTricksMode);
  if (game.UserToBid()) {
    EXPECT_EQ(game.UserNilOffered(), state.nilButtonSeen);
    EXPECT_EQ(game.UserLowestBid(), state.firstBidNumber);
  }
}

// The status string that a full reading of the page must give: "X" at every position that the
// located screen's readers look at and whose element the page shows.
inline std::string ExpectedStatus(const practice::SpadesGame& game,
                                  const practice::PageLayout& layout, int mode,
                                  bool blindNilSetting) {
  std::string status = GameScreen::blankStatus;
  const std::set<int> read = PositionsReadInMode(mode, blindNilSetting);
  for (const auto& [id, rect] : layout.templateCuts) {
    const int position = PositionOfTemplate(id);
    if (read.count(position)) status[position] = 'X';
  }
  if (mode == 3) {
    int onTable = 0;
    for (const auto& card : game.trickBySeat()) onTable += card ? 1 : 0;
    if (game.UserToPlay() || onTable == 3) status[15] = 'X';
    // The zero of a bid of ten is the nil marker's digit too.
    if (game.bids()[practice::kUserSeat].tricks == 10) status[39] = 'X';
  }
  // Layout mode 1 reads position 35 only when the play-again button is not there.
  if (mode == 1 && status[14] == 'X') status[35] = '.';
  return status;
}

// One GameScreen reading a practice page through the whole path: window search, locating pass,
// snapshot and readers.
struct PracticeScene {
  PracticeScene() {
    SimWindowSpec frame;
    frame.className = "Chrome_WidgetWin_1";
    frame.title = "Spades - Kavro";
    frame.rect = {100, 50, 100 + practice::WindowWidthFor(practice::kPageWidth),
                  50 + practice::WindowHeightFor(practice::kPageHeight)};
    frame.content = &content;
    browser = desk.CreateWindow(frame);
    SimWindowSpec page;
    page.className = "Chrome_RenderWidgetHostHWND";
    page.title = "Page";
    page.rect = {practice::kFrameLeft, practice::kFrameTop,
                 practice::kFrameLeft + practice::kPageWidth,
                 practice::kFrameTop + practice::kPageHeight};
    page.parent = browser;
    desk.CreateWindow(page);
    desk.BringToFront(browser);
  }

  // One reading of the page that view shows.
  std::string Read(const practice::SiteView& view) {
    content.view = &view;
    return screen.ReadScreen();
  }
  // The window point of a page point.
  static Point WindowPoint(Point page) {
    return {page.x + practice::kFrameLeft, page.y + practice::kFrameTop};
  }

  SimDesktop desk;
  GameState state;
  SettingsValues settings;
  RunFlags flags;
  DisplayPictures pictures;
  GameScreen screen{desk.platform(), state, settings, flags, pictures};
  PracticePageContent content;
  WindowHandle browser = 0;
};
