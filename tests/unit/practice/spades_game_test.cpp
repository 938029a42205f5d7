/*
 * Drives SpadesGame through its public calls and its simulated clock. The user's seat acts only
 * through calls such as Start, Confirm, PlaceBid and Play, while computer seats act only when
 * Advance moves time forward. PlayUserMove maps each Phase to at most one legal user action, so
 * the full-game tests can alternate it with Advance(100) until kGameOver, under a guard count. The
 * tests check the computer move timing and refusals of illegal actions. They also check that each
 * hand's tricks total 13, that final scores reach the goal or its losing limit, that PlayAgain
 * resets to kOffer, and that blind nil leads into a two-card exchange.
 */
#include "practice/spades_game.h"

#include <gtest/gtest.h>

namespace practice {
namespace {

// Plays the user's seat through the API: the lowest legal bid, the first legal card.
void PlayUserMove(SpadesGame& game) {
  // Phases where the user has nothing to do, such as another seat bidding or playing, waiting for
  // the pass back, or game over, fall through without a call, so the caller's Advance lets the
  // computer seats move.
  switch (game.phase()) {
    case Phase::kWaiting:
      ASSERT_TRUE(game.Start());
      break;
    case Phase::kOffer:
      // Blind nil is taken whenever it is offered, so the full-game loops also go through the
      // exchange phase; otherwise Confirm moves on to ordinary bidding.
      ASSERT_TRUE(game.BlindNilAllowed() ? game.BidBlindNil() : game.Confirm());
      break;
    case Phase::kBidding:
      if (game.UserToBid()) {
        ASSERT_TRUE(game.PlaceBid(game.UserLowestBid()));
      }
      break;
    case Phase::kExchange:
      // Each pick takes a card out of the hand (the blind-nil test sees 13 fall to 11), so slot 0
      // is picked twice and then passed; while awaitingPassBack is true the user waits for the
      // partner to return cards.
      if (game.passCardsPicked() < 2 && !game.awaitingPassBack()) {
        ASSERT_TRUE(game.PickPassCard(0));
      } else if (!game.awaitingPassBack()) {
        ASSERT_TRUE(game.Pass());
      }
      break;
    case Phase::kPlaying:
      if (game.UserToPlay()) {
        // Relies on UserLegalPlays holding at least one index whenever UserToPlay is true.
        ASSERT_TRUE(game.Play(game.UserLegalPlays().front()));
      }
      break;
    case Phase::kHandOver:
      ASSERT_TRUE(game.CloseHandScore());
      break;
    case Phase::kGameOver:
      break;
  }
}

TEST(SpadesGame, ComputerSeatsMoveOnlyAsTheClockMoves) {
  // Tries seeds until the first turn after Confirm belongs to a computer seat, so that the timing
  // check below watches a computer bid; the loop has no bound and stops only at such a seed.
  std::uint32_t seed = 1;
  for (;; ++seed) {
    SpadesGame probe(seed);
    probe.Start();
    probe.Confirm();
    if (probe.turn() != kUserSeat) break;
  }
  SpadesGame game(seed);
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.Confirm());
  const int first = game.turn();
  // One millisecond short of kComputerMoveMs the seat has not bid, and the final millisecond makes
  // it bid. This shows the move waits for the full delay counted across Advance calls.
  game.Advance(SpadesGame::kComputerMoveMs - 1);
  EXPECT_FALSE(game.bids()[first].Made());
  game.Advance(1);
  EXPECT_TRUE(game.bids()[first].Made());
}

TEST(SpadesGame, RefusesActionsOutOfTurnOrAgainstTheRules) {
  SpadesGame game(11);
  // Before Start the game is in kWaiting, so Confirm and PlaceBid are both refused.
  EXPECT_FALSE(game.Confirm());
  EXPECT_FALSE(game.PlaceBid(3));
  ASSERT_TRUE(game.Start());
  EXPECT_FALSE(game.BidBlindNil());  // the scores are level
  EXPECT_FALSE(game.Play(0));
  ASSERT_TRUE(game.Confirm());
  while (!game.UserToBid()) game.Advance(100);
  // A bid below UserLowestBid is refused, and so is 14, one more than the 13 tricks in a hand.
  EXPECT_FALSE(game.PlaceBid(game.UserLowestBid() - 1));
  EXPECT_FALSE(game.PlaceBid(14));
  ASSERT_TRUE(game.PlaceBid(game.UserLowestBid()));
  while (!game.UserToPlay()) game.Advance(100);
  // The legal indices are taken before any play, because a successful Play changes the hand;
  // refused plays leave it as it is, so the loop's indices stay valid.
  const std::vector<int> legal = game.UserLegalPlays();
  for (int i = 0; i < static_cast<int>(game.hand(kUserSeat).size()); ++i) {
    if (std::find(legal.begin(), legal.end(), i) == legal.end()) {
      EXPECT_FALSE(game.Play(i));
    }
  }
  // After the one accepted play the turn passes on, so a second Play is refused even for slot 0.
  ASSERT_TRUE(game.Play(legal.front()));
  EXPECT_FALSE(game.Play(0));  // not the user's turn any more
}

TEST(SpadesGame, CompleteGamesEndWithAWinnerAndStartAgain) {
  // Fixed seeds make each run play the same deals.
  for (std::uint32_t seed : {1u, 2u, 5u, 9u}) {
    SpadesGame game(seed);
    int guard = 0;
    // The guard stops a game that never ends after 200000 steps, so the ASSERT below fails instead
    // of the test hanging.
    while (game.phase() != Phase::kGameOver && ++guard < 200000) {
      const int handsBefore = game.handsPlayed();
      PlayUserMove(game);
      game.Advance(100);
      // handsPlayed rising while the phase is kHandOver marks a hand that has just finished; its
      // tricks across all four seats must total 13.
      if (game.phase() == Phase::kHandOver && game.handsPlayed() > handsBefore) {
        int tricks = 0;
        for (int t : game.tricksTaken()) tricks += t;
        ASSERT_EQ(tricks, 13);
      }
    }
    ASSERT_EQ(game.phase(), Phase::kGameOver) << seed;
    EXPECT_GE(game.winningSide(), 0);
    const auto& s = game.scores();
    // With the default goal the game ends once a side reaches 500 or falls to -200.
    EXPECT_TRUE(s[0].points >= 500 || s[1].points >= 500 || s[0].points <= -200 ||
                s[1].points <= -200);
    // PlayAgain goes straight to the next game's offer, with scores back at 0 and the games
    // counter at 2.
    EXPECT_TRUE(game.PlayAgain());
    EXPECT_EQ(game.phase(), Phase::kOffer);
    EXPECT_EQ(game.scores()[0].points, 0);
    EXPECT_EQ(game.gamesStarted(), 2);
  }
}

TEST(SpadesGame, AShortGoalEndsTheGameSoonerAndStaysForTheNextGame) {
  for (std::uint32_t seed : {1u, 2u, 5u, 9u}) {
    // A goal of 100 brings a losing limit of -40, which keeps the default's ratio of 500 to -200.
    SpadesGame game(seed, 100);
    // Two games in a row check that the short goal set at construction is still used after
    // PlayAgain.
    for (int games = 1; games <= 2; ++games) {
      int guard = 0;
      while (game.phase() != Phase::kGameOver && ++guard < 200000) {
        PlayUserMove(game);
        game.Advance(100);
      }
      ASSERT_EQ(game.phase(), Phase::kGameOver) << seed;
      const auto& s = game.scores();
      EXPECT_TRUE(s[0].points >= 100 || s[1].points >= 100 || s[0].points <= -40 ||
                  s[1].points <= -40);
      // Before the last hand the game was still on: no side past the goal's limits, or a tie.
      const int before0 = s[0].points - game.lastHandPoints()[0];
      const int before1 = s[1].points - game.lastHandPoints()[1];
      auto within = [](int points) { return points < 100 && points > -40; };
      EXPECT_TRUE((within(before0) && within(before1)) || before0 == before1)
          << seed << ": " << before0 << " " << before1;
      EXPECT_TRUE(game.PlayAgain());
    }
  }
}

TEST(SpadesGame, BlindNilRunsTheExchange) {
  // Find a seed whose first game puts the user's side 100 behind at some hand.
  for (std::uint32_t seed = 1; seed < 40; ++seed) {
    // Each seed's game is played normally until it reaches a kOffer where BlindNilAllowed is true,
    // which needs the scores to differ (the refusal test sees it refused while they are level).
    SpadesGame game(seed);
    while (game.phase() != Phase::kGameOver) {
      if (game.phase() == Phase::kOffer && game.BlindNilAllowed()) {
        ASSERT_TRUE(game.BidBlindNil());
        EXPECT_TRUE(game.bids()[kUserSeat].blind);
        while (game.phase() == Phase::kBidding) game.Advance(100);
        // A blind-nil bid sends the hand to kExchange after bidding, instead of straight to
        // kPlaying.
        ASSERT_EQ(game.phase(), Phase::kExchange);
        EXPECT_FALSE(game.Pass());  // two cards first
        ASSERT_TRUE(game.PickPassCard(0));
        ASSERT_TRUE(game.PickPassCard(0));
        // Only two cards may be picked, so a third pick is refused and the hand stays at 11.
        EXPECT_FALSE(game.PickPassCard(0));
        EXPECT_EQ(game.hand(kUserSeat).size(), 11u);
        ASSERT_TRUE(game.Pass());
        // Pass gives the partner 13 + 2 = 15 cards. After kPassBackMs the partner returns two
        // cards, which leaves both hands at 13 and starts play.
        EXPECT_EQ(game.hand(PartnerOf(kUserSeat)).size(), 15u);
        game.Advance(SpadesGame::kPassBackMs);
        EXPECT_EQ(game.hand(kUserSeat).size(), 13u);
        EXPECT_EQ(game.hand(PartnerOf(kUserSeat)).size(), 13u);
        EXPECT_EQ(game.phase(), Phase::kPlaying);
        return;
      }
      PlayUserMove(game);
      game.Advance(100);
    }
  }
  // Reached only when none of the seeds 1 to 39 produced a blind-nil offer in its first game.
  FAIL() << "no seed gave a blind-nil offer";
}

}  // namespace
}  // namespace practice
