/*
 * Builds the fixed list of sample pages, each a SpadesGame in a known state with the page's flags
 * set by hand. FindGame replays games seed by seed until a predicate holds, Sample wraps the game,
 * and AddBothRenderings adds an alternate-caption, shifted copy. View gives the same kind of
 * SiteView as PracticeSite::View, but with every flag taken as stored instead of derived.
 */
#include "practice/sample_screens.h"

#include "practice/game_driver.h"

namespace practice {
namespace {

// The first game of the first seed in which the state comes up.
SpadesGame FindGame(const std::function<bool(const SpadesGame&)>& state,
                    const UserChoices& choices = {}) {
  // Tries seeds 1 to 1999 in order, stopping at the first game in which PlayUntil, playing with
  // the given user choices, reaches the state; that game is returned stopped there.
  for (std::uint32_t seed = 1; seed < 2000; ++seed) {
    SpadesGame game(seed);
    if (PlayUntil(game, state, choices)) return game;
  }
  return SpadesGame(1);  // not reached for the states below
}

SampleScreen Sample(std::string name, SpadesGame game, Screen screen = Screen::kTable) {
  SampleScreen s;
  s.name = std::move(name);
  s.game = std::move(game);
  s.screen = screen;
  return s;
}

void AddBothRenderings(std::vector<SampleScreen>& out, SampleScreen s) {
  // s is a copy, so the caller's sample keeps its name and look.
  out.push_back(s);
  s.name += "-alt";
  s.look.altCaptions = true;
  // The copy differs only in its name suffix, its captions and a (2, 1) shift.
  s.look.shift = Point{2, 1};
  out.push_back(s);
}

}  // namespace

SiteView SampleScreen::View() const {
  SiteView view{game, screen, look};
  view.seatsNotice = seatsNotice;
  view.noticeTab = noticeTab;
  view.playAgainOffered = playAgainOffered;
  view.backToGame = backToGame;
  view.homeIconHovered = homeIconHovered;
  view.lastGameWon = lastGameWon;
  return view;
}

std::vector<SampleScreen> SampleScreens() {
  std::vector<SampleScreen> out;
  out.push_back(Sample("waiting", SpadesGame(1)));
  SampleScreen light = Sample("waiting-light-knob", SpadesGame(1));
  light.look.lightKnob = true;
  light.look.shift = Point{-2, 3};
  out.push_back(light);

  SampleScreen seats = Sample("seats-filled", SpadesGame(1));
  // FillSeats is called directly, and the notice flag is set by hand, as Act sets it after a
  // successful fill.
  seats.game.FillSeats();
  seats.seatsNotice = true;
  out.push_back(seats);

  SpadesGame started(1);
  started.Start();
  SampleScreen offer = Sample("offer", started);
  offer.noticeTab = true;
  AddBothRenderings(out, offer);

  AddBothRenderings(out, Sample("blind-nil-offer",
                                FindGame([](const SpadesGame& g) { return g.BlindNilAllowed(); })));
  for (int lowest = 1; lowest <= 4; ++lowest) {
    out.push_back(
        Sample("bid-panel-" + std::to_string(lowest), FindGame([lowest](const SpadesGame& g) {
                 return g.UserToBid() && g.UserLowestBid() == lowest;
               })));
  }
  UserChoices nil;
  nil.bidNil = true;
  out.push_back(Sample("nil-bid-to-play", FindGame(
                                              [](const SpadesGame& g) {
                                                // The user has bid nil and is to play in the first
                                                // trick, still holding all 13 cards.
                                                return g.UserToPlay() &&
                                                       g.bids()[kUserSeat].IsNil() &&
                                                       g.trickComplete() == false &&
                                                       g.hand(kUserSeat).size() == 13;
                                              },
                                              nil)));
  out.push_back(Sample("user-to-play", FindGame([](const SpadesGame& g) {
                         // Ten cards left means three tricks are done; fewer legal plays than
                         // cards means some cards cannot be played.
                         return g.UserToPlay() && g.hand(kUserSeat).size() == 10 &&
                                g.UserLegalPlays().size() < g.hand(kUserSeat).size();
                       })));
  out.push_back(Sample("others-to-play", FindGame([](const SpadesGame& g) {
                         // Seat 1 is to play, with seat 0's card already on the trick.
                         return g.phase() == Phase::kPlaying && g.turn() == 1 &&
                                g.trickBySeat()[0].has_value();
                       })));
  UserChoices blind;
  blind.takeBlindNil = true;
  // The game is played with blind nil taken and caught at the exchange, before any pass card is
  // picked.
  AddBothRenderings(out, Sample("exchange", FindGame(
                                                [](const SpadesGame& g) {
                                                  return g.phase() == Phase::kExchange &&
                                                         g.passCardsPicked() == 0;
                                                },
                                                blind)));
  AddBothRenderings(out, Sample("hand-score", FindGame([](const SpadesGame& g) {
                                  return g.phase() == Phase::kHandOver;
                                })));

  const SpadesGame over =
      FindGame([](const SpadesGame& g) { return g.phase() == Phase::kGameOver; });
  // lastGameWon is set by hand for both samples, whichever side actually won the shared game.
  for (bool won : {true, false}) {
    SampleScreen s = Sample(won ? "game-over-won" : "game-over-lost", over, Screen::kGameOver);
    s.lastGameWon = won;
    out.push_back(s);
    s = Sample(won ? "results-won" : "results-lost", over, Screen::kResults);
    s.lastGameWon = won;
    out.push_back(s);
  }
  SampleScreen lapsed = Sample("results-offer-lapsed", over, Screen::kResults);
  // The Play Again offer is taken away, as Advance does after kPlayAgainOfferMs.
  lapsed.playAgainOffered = false;
  out.push_back(lapsed);

  SampleScreen lobby = Sample("lobby-continue-game", SpadesGame(1), Screen::kLobby);
  AddBothRenderings(out, lobby);
  // lobby is reused, so each change builds on the previous one: the hovered sample also has
  // backToGame set.
  lobby.backToGame = true;
  lobby.name = "lobby-back-to-game";
  AddBothRenderings(out, lobby);
  lobby.homeIconHovered = true;
  lobby.name = "lobby-home-hovered";
  // The hovered icon gets one rendering only.
  out.push_back(lobby);
  out.push_back(Sample("loading", SpadesGame(1), Screen::kLoading));
  return out;
}

}  // namespace practice
