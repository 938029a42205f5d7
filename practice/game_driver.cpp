/*
 * Plays the user's seat through SpadesGame's own calls. StepUser takes at most one action for the
 * current phase, preferring the options set in UserChoices and falling back to the plainest legal
 * move. PlayUntil alternates that step with 100 ms clock advances until a predicate holds.
 */
#include "practice/game_driver.h"

namespace practice {

void StepUser(SpadesGame& game, const UserChoices& choices) {
  switch (game.phase()) {
    case Phase::kWaiting:
      game.Start();
      break;
    case Phase::kOffer:
      // If blind nil is not wanted, or BidBlindNil refuses it, Confirm declines the offer.
      if (!(choices.takeBlindNil && game.BidBlindNil())) game.Confirm();
      break;
    case Phase::kBidding:
      if (game.UserToBid()) {
        // Nil is tried first when asked for; if it is refused, the lowest bid the user may make is
        // placed.
        if (!(choices.bidNil && game.PlaceBid(0))) game.PlaceBid(game.UserLowestBid());
      }
      break;
    case Phase::kExchange:
      // Picks the first hand card; once picking fails, Pass sends the exchange.
      if (!game.PickPassCard(0)) game.Pass();
      break;
    case Phase::kPlaying:
      if (game.UserToPlay()) game.Play(game.UserLegalPlays().front());
      break;
    case Phase::kHandOver:
      game.CloseHandScore();
      break;
    case Phase::kGameOver:
      break;
  }
}

// done is tested both before and after the user's step, so a state the user's own action reaches
// is reported before the clock moves. Reaching game over without done gives false.
bool PlayUntil(SpadesGame& game, const std::function<bool(const SpadesGame&)>& done,
               const UserChoices& choices, int maxSteps) {
  for (int i = 0; i < maxSteps; ++i) {
    if (done(game)) return true;
    if (game.phase() == Phase::kGameOver) return false;
    StepUser(game, choices);
    if (done(game)) return true;
    game.Advance(100);
  }
  return done(game);
}

}  // namespace practice
