#pragma once

#include <cstdint>
#include <optional>

#include "platform/image.h"
#include "practice/page_renderer.h"
#include "practice/site_view.h"
#include "practice/spades_game.h"

// The practice site as a browser tab shows it: the flow of pages around the Spades game, the
// clicks that drive it, and the zoom. Time moves only through Advance.
namespace practice {

// A moment of the site that a measuring session holds as long as it likes: once the site gets
// there, no clock moves the table on and no click acts.
enum class HeldState { kNone, kLobby, kUserToBid, kOthersToPlay, kUserToPlay };

class PracticeSite {
 public:
  // The game-over page's Play Again offer lapses after this long; the loading screen lasts this.
  static constexpr std::uint32_t kPlayAgainOfferMs = 20000;
  static constexpr std::uint32_t kLoadingMs = 1500;

  struct Options {
    std::uint32_t seed = 1;
    int zoomPercent = 100;          // the zoom the browser starts at
    bool varyLook = true;           // each game drawn with its own small variations
    bool lobbyAfterResults = true;  // the results page's OK leads to the lobby, else to loading
    bool startInLobby = false;      // the site opens on its lobby, as after a game
    int goal = kDefaultGoal;        // the points that end a game (shorter games for tests)
    HeldState hold = HeldState::kNone;
  };

  // What a click hit: the clickable place under it, if any, and whether it changed anything.
  struct ClickResult {
    bool hit = false;
    Action action = Action::kStart;  // with hit
    int arg = 0;
    bool acted = false;
  };

  explicit PracticeSite(const Options& options);

  // Answers whether the page may have changed: a computer seat moved or the site moved on.
  bool Advance(std::uint32_t ms);
  // A click (button pressed and released) at a page point; doubleClick for the second click of
  // a double click. Anything not clickable ignores it.
  ClickResult Click(Point pagePoint, bool doubleClick);
  // Told every move of every game at this site, also of the tables opened later.
  void SetGameListener(SpadesGame::Listener listener) {
    gameListener_ = std::move(listener);
    game_.SetListener(gameListener_);
  }
  void ResetZoom() { zoomPercent_ = 100; }
  // Where the pointer rests on the page, or nowhere on it. Answers whether the page's look
  // changed: the home icon in the lobby's bar lights up under the pointer, as a browser's
  // toolbar button does.
  bool SetPointer(std::optional<Point> pagePoint);
  int zoomPercent() const { return zoomPercent_; }

  // The page at the default zoom and its layout.
  PageLayout Render(Image& page) const;
  SiteView View() const;
  Screen screen() const { return screen_; }
  const SpadesGame& game() const { return game_; }
  // Tests that move the game directly; what a click hits is worked out afresh.
  SpadesGame& game();
  // Tests fix the look of the page they check.
  void SetLook(const Look& look) {
    look_ = look;
    clickLayout_.reset();
  }
  const Look& look() const { return look_; }
  int gamesFinished() const { return gamesFinished_; }
  int gamesWon() const { return gamesWon_; }
  // The held state has been reached: from now on the page stays as it is.
  bool holding() const { return holding_; }

 private:
  // Answers whether the click changed anything.
  bool Act(const Hotspot& hotspot, bool doubleClick);
  void AfterGameMove();
  void NewLook();
  void CheckHold();
  bool HomeIconHovered() const;

  Options options_;
  SpadesGame game_;
  Screen screen_ = Screen::kTable;
  Look look_;
  int zoomPercent_ = 100;
  bool seatsNotice_ = false;
  bool noticeTab_ = false;
  bool playAgainOffered_ = true;
  bool lastGameWon_ = false;
  std::uint32_t screenMs_ = 0;  // time on the current page
  std::optional<Point> pointer_;
  int gamesFinished_ = 0;
  int gamesWon_ = 0;
  bool holding_ = false;
  int tables_ = 0;  // waiting tables opened, seeds the next one
  // The layout of the page as last drawn for a click, until something changes.
  std::optional<PageLayout> clickLayout_;
  Image scratch_;
  SpadesGame::Listener gameListener_;
};

}  // namespace practice
