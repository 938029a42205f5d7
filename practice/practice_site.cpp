/*
 * Runs the site's page flow around one SpadesGame. Advance feeds time to the table, or moves timed
 * pages on: loading opens a new table, and the results page's Play Again offer lapses. Click finds
 * the hotspot under a page point in a cached layout and lets Act change the game or the page.
 * AfterGameMove follows each step that can end a game, and CheckHold runs after each step to
 * freeze clock and clicks once the configured state is reached.
 */
#include "practice/practice_site.h"

#include <algorithm>
#include <cstdlib>

#include "practice/page_geometry.h"
#include "practice/screens.h"

namespace practice {

// Out of line: inlined into callers, GCC 12 takes the reset of the cached layout for a read of
// uninitialised memory.
SpadesGame& PracticeSite::game() {
  // The caller may change the game through the returned reference, so the cached click layout is
  // dropped and rebuilt on the next click.
  clickLayout_.reset();
  return game_;
}

PracticeSite::PracticeSite(const Options& options)
    : options_(options),
      game_(options.seed, options.goal),
      zoomPercent_(std::clamp(options.zoomPercent, 25, 500)) {
  if (options.startInLobby) screen_ = Screen::kLobby;
  NewLook();
}

void PracticeSite::NewLook() {
  if (!options_.varyLook) return;
  // Each started game and each opened table gives a new n; for example n = 5 gives alternate
  // captions, the light knob and a shift of (1, 0).
  const int n = game_.gamesStarted() + tables_;
  look_.altCaptions = n % 2 == 1;
  look_.lightKnob = n % 3 == 2;
  look_.shift = Point{n % 3 - 1, (n / 3) % 3 - 1};
}

SiteView PracticeSite::View() const {
  SiteView view{game_, screen_, look_};
  view.seatsNotice = seatsNotice_;
  view.noticeTab = noticeTab_;
  view.playAgainOffered = playAgainOffered_;
  // Alternates with every finished game: false after the first, true after the second.
  view.backToGame = gamesFinished_ % 2 == 0;
  view.homeIconHovered = HomeIconHovered();
  view.lastGameWon = lastGameWon_;
  return view;
}

PageLayout PracticeSite::Render(Image& page) const {
  return RenderPage(View(), page);
}

void PracticeSite::CheckHold() {
  // Only looks while on the page the hold belongs to: the lobby for kLobby, the table for the
  // others, with kNone then returning in the switch. Nothing here clears holding_, so once set the
  // site stays held.
  if (holding_ || screen_ != (options_.hold == HeldState::kLobby ? Screen::kLobby : Screen::kTable))
    return;
  switch (options_.hold) {
    case HeldState::kNone:
      return;
    case HeldState::kLobby:
      holding_ = true;
      return;
    case HeldState::kUserToBid:
      holding_ = game_.UserToBid();
      return;
    case HeldState::kOthersToPlay:
      holding_ = game_.phase() == Phase::kPlaying && game_.turn() >= 0 &&
                 game_.turn() != kUserSeat && !game_.trickComplete();
      return;
    case HeldState::kUserToPlay:
      holding_ = game_.UserToPlay();
      return;
  }
}

bool PracticeSite::Advance(std::uint32_t ms) {
  clickLayout_.reset();
  screenMs_ += ms;
  CheckHold();
  if (holding_) return false;
  if (screen_ == Screen::kTable) {
    const bool stepped = game_.Advance(ms);
    AfterGameMove();
    // Checked again so holding() reports a state the step just reached, without waiting for the
    // next call.
    CheckHold();
    return stepped;
  }
  // The offer lapses once: the first Advance past kPlayAgainOfferMs reports a change, and later
  // ones find it gone.
  if (screen_ == Screen::kResults && screenMs_ >= kPlayAgainOfferMs && playAgainOffered_) {
    playAgainOffered_ = false;
    return true;
  }
  if (screen_ == Screen::kLoading && screenMs_ >= kLoadingMs) {
    ++tables_;
    // Each table gets a seed 7919 apart: with seed 1, the first table opened plays seed 7920. The
    // listener is set again so it keeps hearing the new table's moves.
    game_ = SpadesGame(options_.seed + static_cast<std::uint32_t>(tables_) * 7919u, options_.goal);
    game_.SetListener(gameListener_);
    NewLook();
    screen_ = Screen::kTable;
    screenMs_ = 0;
    return true;
  }
  return false;
}

bool PracticeSite::HomeIconHovered() const {
  if (screen_ != Screen::kLobby || !pointer_) return false;
  const Point c = Plus(kHomeIconCentre, look_.shift);
  // A square of half-width kHomeIconReach around the icon's centre, moved with the page's shift.
  return std::abs(pointer_->x - c.x) <= kHomeIconReach &&
         std::abs(pointer_->y - c.y) <= kHomeIconReach;
}

bool PracticeSite::SetPointer(std::optional<Point> pagePoint) {
  const bool before = HomeIconHovered();
  pointer_ = pagePoint;
  return HomeIconHovered() != before;
}

void PracticeSite::AfterGameMove() {
  if (screen_ == Screen::kTable && game_.phase() == Phase::kGameOver) {
    lastGameWon_ = game_.winningSide() == SideOf(kUserSeat);
    ++gamesFinished_;
    if (lastGameWon_) ++gamesWon_;
    noticeTab_ = false;
    screen_ = Screen::kGameOver;
    screenMs_ = 0;
  }
}

PracticeSite::ClickResult PracticeSite::Click(Point pagePoint, bool doubleClick) {
  // Renders into scratch_ at most once per state; only the hotspots of the result are used.
  if (!clickLayout_) clickLayout_ = Render(scratch_);
  const Hotspot* hotspot = HotspotAt(*clickLayout_, pagePoint);
  ClickResult result;
  if (hotspot == nullptr) return result;
  result.hit = true;
  result.action = hotspot->action;
  result.arg = hotspot->arg;
  // While held, a click is still reported as a hit but changes nothing.
  if (holding_) return result;
  result.acted = Act(*hotspot, doubleClick);
  if (result.acted) clickLayout_.reset();
  CheckHold();
  return result;
}

bool PracticeSite::Act(const Hotspot& hotspot, bool doubleClick) {
  switch (hotspot.action) {
    case Action::kStart:
      if (!game_.Start()) return false;
      seatsNotice_ = false;
      noticeTab_ = true;
      return true;
    case Action::kFillSeats:
      // The notice shows only when the seats were actually filled; a refused fill reports no
      // change.
      seatsNotice_ = game_.FillSeats();
      return seatsNotice_;
    case Action::kSeatsOk:
      seatsNotice_ = false;
      return true;
    case Action::kNotice:
      noticeTab_ = false;
      return true;
    case Action::kConfirm:
      return game_.Confirm();
    case Action::kBlindNil:
      return game_.BidBlindNil();
    case Action::kBid:
      return game_.PlaceBid(hotspot.arg);
    case Action::kHandCard:
      // A single click on a card does nothing; the second click of a double click passes it in the
      // exchange or plays it otherwise.
      if (!doubleClick) return false;
      return game_.phase() == Phase::kExchange ? game_.PickPassCard(hotspot.arg)
                                               : game_.Play(hotspot.arg);
    case Action::kPass:
      return game_.Pass();
    case Action::kHandScoreOk:
      if (!game_.CloseHandScore()) return false;
      // Closing the last hand's score can end the game, which moves the site to the game-over
      // page.
      AfterGameMove();
      return true;
    case Action::kPlayAgain:
      if (!game_.PlayAgain()) return false;
      NewLook();
      noticeTab_ = true;
      playAgainOffered_ = true;
      screen_ = Screen::kTable;
      screenMs_ = 0;
      return true;
    case Action::kGameOverOk:
      screen_ = Screen::kResults;
      playAgainOffered_ = true;
      screenMs_ = 0;
      return true;
    case Action::kResultsOk:
      screen_ = options_.lobbyAfterResults ? Screen::kLobby : Screen::kLoading;
      screenMs_ = 0;
      return true;
    case Action::kContinue:
    case Action::kContinueGame:
      // From loading, Advance opens a new table once kLoadingMs have passed.
      screen_ = Screen::kLoading;
      screenMs_ = 0;
      return true;
  }
  return false;
}

}  // namespace practice
