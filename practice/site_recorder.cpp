/*
 * Drives a PracticeSite for a caller and writes each step as a formatted line to the sink: start,
 * page changes, clicks, game moves, the hold, zoom resets, resizes and quitting. Game moves arrive
 * through the listener set in the constructor and cleared in the destructor. Click swaps in a
 * buffering listener so that the moves it causes come after the click's line. Page changes are
 * found after each Click and Advance by comparing the screen with the last one written.
 */
#include "practice/site_recorder.h"

namespace practice {

SiteRecorder::SiteRecorder(PracticeSite& site, Sink sink, Clock clock)
    : site_(site), sink_(std::move(sink)), clock_(std::move(clock)), lastScreen_(site.screen()) {
  // The lambda captures this, which is why the destructor unsets it.
  site_.SetGameListener([this](const GameEvent& event) { OnGameEvent(event); });
}

SiteRecorder::~SiteRecorder() {
  site_.SetGameListener(nullptr);
}

RecordEntry SiteRecorder::Entry(const char* kind) const {
  RecordEntry entry;
  // Without a clock, every entry is stamped 0.
  entry.ms = clock_ ? clock_() : 0;
  entry.kind = kind;
  return entry;
}

void SiteRecorder::Write(const RecordEntry& entry) {
  // Without a sink, entries are built and dropped.
  if (sink_) sink_(FormatRecordLine(entry) + '\n');
}

void SiteRecorder::Start(std::uint32_t seed, int pageWidth, int pageHeight,
                         bool lobbyAfterResults) {
  Write(Entry(record::kStart)
            .Add("seed", std::to_string(seed))
            .Add("zoom", site_.zoomPercent())
            .Add("w", pageWidth)
            .Add("h", pageHeight)
            .Add("lobby", lobbyAfterResults ? 1 : 0));
  // The first page line; later page lines record only changes from lastScreen_.
  Write(Entry(record::kPage).Add("screen", ScreenName(site_.screen())));
}

PracticeSite::ClickResult SiteRecorder::Click(Point pagePoint, bool doubleClick) {
  // The moves a click causes are written after the click itself.
  std::vector<GameEvent> caused;
  // caused lives only in this call, and the normal listener is restored before it goes out of
  // scope.
  site_.SetGameListener([&caused](const GameEvent& event) { caused.push_back(event); });
  const PracticeSite::ClickResult result = site_.Click(pagePoint, doubleClick);
  site_.SetGameListener([this](const GameEvent& event) { OnGameEvent(event); });
  Write(Entry(record::kClick)
            .Add("x", pagePoint.x)
            .Add("y", pagePoint.y)
            .Add("double", doubleClick ? 1 : 0)
            .Add("hit", result.hit ? 1 : 0)
            .Add("target", result.hit ? ActionName(result.action) : "none")
            .Add("arg", result.arg)
            .Add("acted", result.acted ? 1 : 0));
  // Written after the click line, in the order the game reported them.
  for (const GameEvent& event : caused) OnGameEvent(event);
  NotePageChange();
  NoteHold();
  return result;
}

bool SiteRecorder::Advance(std::uint32_t ms) {
  const bool changed = site_.Advance(ms);
  const bool pageChanged = NotePageChange();
  NoteHold();
  // A page change counts as a change even when the site itself reports none.
  return pageChanged || changed;
}

void SiteRecorder::NoteHold() {
  // Written once, on the first call that finds the site held.
  if (holdNoted_ || !site_.holding()) return;
  holdNoted_ = true;
  Write(Entry(record::kHold));
}

bool SiteRecorder::ResetZoom() {
  // A reset at zoom 100 is not recorded and reports no change.
  if (site_.zoomPercent() == 100) return false;
  site_.ResetZoom();
  Write(Entry(record::kZoom).Add("percent", site_.zoomPercent()));
  return true;
}

void SiteRecorder::Resize(int pageWidth, int pageHeight) {
  Write(Entry(record::kResize).Add("w", pageWidth).Add("h", pageHeight));
}

void SiteRecorder::Quit() {
  Write(Entry(record::kQuit).Add("games", site_.gamesFinished()));
}

bool SiteRecorder::NotePageChange() {
  if (site_.screen() == lastScreen_) return false;
  lastScreen_ = site_.screen();
  Write(Entry(record::kPage).Add("screen", ScreenName(lastScreen_)));
  return true;
}

void SiteRecorder::OnGameEvent(const GameEvent& event) {
  const SpadesGame& game = site_.game();
  switch (event.kind) {
    case GameEventKind::kDeal:
      // A deal of hand 1 starts a new game number, so the first game's deals carry game 1, the
      // next game's game 2.
      if (event.hand == 1) ++game_;
      Write(Entry(record::kDeal)
                .Add("game", game_)
                .Add("hand", event.hand)
                .Add("dealer", event.seat));
      break;
    case GameEventKind::kBid:
      Write(Entry(record::kBid)
                .Add("seat", event.seat)
                .Add("tricks", event.tricks)
                .Add("blind", event.blind ? 1 : 0)
                .Add("legal", event.legal ? 1 : 0));
      break;
    case GameEventKind::kGive:
      Write(Entry(record::kGive).Add("seat", event.seat).Add("card", CardText(event.card)));
      break;
    case GameEventKind::kPlay:
      Write(Entry(record::kPlay)
                .Add("seat", event.seat)
                .Add("card", CardText(event.card))
                .Add("legal", event.legal ? 1 : 0));
      break;
    case GameEventKind::kGameEnd: {
      // Scores and winner are read from the site's game at the moment the end is reported.
      const int winner = game.winningSide();
      Write(Entry(record::kGameEnd)
                .Add("game", game_)
                .Add("score0", game.scores()[0].points)
                .Add("score1", game.scores()[1].points)
                .Add("winner", winner)
                .Add("userWon", winner == SideOf(kUserSeat) ? 1 : 0));
      break;
    }
  }
}

const char* ActionName(Action action) {
  switch (action) {
    case Action::kStart:
      return "start";
    case Action::kFillSeats:
      return "fill-seats";
    case Action::kSeatsOk:
      return "seats-ok";
    case Action::kNotice:
      return "notice";
    case Action::kConfirm:
      return "confirm";
    case Action::kBlindNil:
      return "blind-nil";
    case Action::kBid:
      return "bid";
    case Action::kHandCard:
      return "card";
    case Action::kPass:
      return "pass";
    case Action::kHandScoreOk:
      return "hand-ok";
    case Action::kPlayAgain:
      return "play-again";
    case Action::kGameOverOk:
      return "gameover-ok";
    case Action::kResultsOk:
      return "results-ok";
    case Action::kContinue:
      return "continue";
    case Action::kContinueGame:
      return "continue-game";
  }
  // Reached only for values outside the enum.
  return "unknown";
}

const char* ScreenName(Screen screen) {
  switch (screen) {
    case Screen::kTable:
      return "table";
    case Screen::kGameOver:
      return "gameover";
    case Screen::kResults:
      return "results";
    case Screen::kLobby:
      return "lobby";
    case Screen::kLoading:
      return "loading";
  }
  return "unknown";
}

std::string CardText(Card card) {
  // Two characters: rank, then suit.
  return std::string{RankChar(card.rank), SuitChar(card.suit)};
}

}  // namespace practice
