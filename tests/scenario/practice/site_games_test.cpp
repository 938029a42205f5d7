/*
 * Plays whole games of the practice site through its Click entry point. ClickingPlayer picks one
 * click per step from the screen showing and the game's phase; RuleWatcher snapshots hands and
 * trick before each step and checks every card that appears afterwards against IsLegalPlay.
 * PlayGames loops these, moving the site clock 100 ms whenever the player had nothing to do, and
 * counts finished games, hands and exchanges for the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "practice/page_geometry.h"
#include "practice/practice_site.h"
#include "practice/screens.h"

using namespace practice;

namespace {

// Plays the user's seat through clicks at the elements' known places, with a plain legal-move
// player, and checks every move of every seat against the rules as the table shows them.
class ClickingPlayer {
 public:
  // Holds a reference, so the site must outlive the player.
  explicit ClickingPlayer(PracticeSite& site) : site_(site) {}

  Point Anchor() const { return Plus(kTableAnchor, site_.look().shift); }
  Point HandCard(int i) const {
    const int n = static_cast<int>(site_.game().hand(kUserSeat).size());
    const Point a = Anchor();
    return Point{a.x + kHandCornerStart.x + (13 - n) * kHandCardStep / 2 + i * kHandCardStep + 10,
                 a.y + kHandCornerStart.y + 30};
  }
  void Click(Point p) { site_.Click(p, false); }
  // A double click is a plain click followed by one flagged as the second.
  void DoubleClick(Point p) {
    site_.Click(p, false);
    site_.Click(p, true);
  }

  // One move for the screen that shows; answers false when there was nothing to do.
  bool Move(bool blindNilWhenOffered, bool playAgain) {
    const SpadesGame& game = site_.game();
    const Point a = Anchor();
    switch (site_.screen()) {
      case Screen::kGameOver:
        // Play again restarts at the table; OK leads through the results, lobby and loading pages.
        Click(Plus(a, playAgain ? kGameOverPlayAgainCentre : kGameOverOkCentre));
        return true;
      case Screen::kResults:
        Click(Plus(Plus(kResultsAnchor, site_.look().shift), kResultsOk33Centre));
        return true;
      case Screen::kLobby:
        Click(Plus(Plus(kHomeIconCentre, site_.look().shift), kContinueCentre));
        return true;
      // Nothing to click while loading; false makes PlayGames run the clock.
      case Screen::kLoading:
        return false;
      case Screen::kTable:
        break;
    }
    switch (game.phase()) {
      case Phase::kWaiting:
        // The start button is not placed from the table anchor; only the look shift is added.
        Click(
            Plus(kStartButtonTopLeft, Point{45 + site_.look().shift.x, 15 + site_.look().shift.y}));
        return true;
      case Phase::kOffer:
        Click(Plus(
            a, blindNilWhenOffered && game.BlindNilAllowed() ? kOfferNilCentre : kConfirmCentre));
        return true;
      case Phase::kBidding: {
        if (!game.UserToBid()) return false;
        const int lowest = game.UserLowestBid();
        // Bids cycle through lowest, lowest + 1 and lowest + 2 as hands go by, capped at 13; for
        // example, lowest 3 on hand 5 gives 5, two button steps right of the first.
        const int bid = std::min(13, lowest + static_cast<int>(game.handsPlayed() % 3));
        Click(Plus(a, Point{kFirstBidButtonCentre.x + kBidButtonStep * (bid - lowest),
                            kFirstBidButtonCentre.y}));
        return true;
      }
      case Phase::kExchange:
        // While the partner's cards are awaited, nothing is clicked and the clock runs.
        if (game.awaitingPassBack()) return false;
        // Two cards are picked before Pass, each step double-clicking the card at index 0.
        if (game.passCardsPicked() < 2) {
          DoubleClick(HandCard(0));
        } else {
          Click(Plus(a, kPassCentre));
        }
        return true;
      case Phase::kPlaying: {
        if (!game.UserToPlay()) return false;
        const std::vector<int> legal = game.UserLegalPlays();
        const int n = static_cast<int>(game.hand(kUserSeat).size());
        // An illegal card first, when there is one: the table must refuse it.
        for (int i = 0; i < n; ++i) {
          if (std::find(legal.begin(), legal.end(), i) == legal.end()) {
            DoubleClick(HandCard(i));
            EXPECT_EQ(static_cast<int>(game.hand(kUserSeat).size()), n);
            break;
          }
        }
        DoubleClick(HandCard(legal.back()));
        return true;
      }
      case Phase::kHandOver:
        Click(Plus(a, kHandOkCentre));
        return true;
      case Phase::kGameOver:
        return false;
    }
    return false;
  }

 private:
  PracticeSite& site_;
};

// Watches the table between two moments and checks each card that appeared on the trick.
class RuleWatcher {
 public:
  void Before(const SpadesGame& game) {
    hands_ = {game.hand(0), game.hand(1), game.hand(2), game.hand(3)};
    trick_ = game.trickBySeat();
    broken_ = game.spadesBroken();
    played_.clear();
    // Play order of the cards already down: from the leader round.
    for (int s = 0; s < kSeats; ++s) {
      if (trick_[s] && !trick_[(s + 3) % kSeats]) {
        for (int k = 0; k < kSeats && trick_[(s + k) % kSeats]; ++k)
          played_.push_back(*trick_[(s + k) % kSeats]);
      }
    }
  }
  void After(const SpadesGame& game) {
    // Repeated once per seat, so several cards added in one step are checked in play order: each
    // pass accepts seats whose predecessor already has a card down.
    for (int k = 1; k <= kSeats; ++k) {
      // New cards appear in play order after the last one down.
      const auto& now = game.trickBySeat();
      for (int s = 0; s < kSeats; ++s) {
        if (!now[s] || trick_[s]) continue;
        const bool next = played_.empty() || (trick_[(s + 3) % kSeats].has_value());
        if (!next) continue;
        EXPECT_TRUE(IsLegalPlay(hands_[s], *now[s], played_, broken_))
            << "seat " << s << " played " << RankChar(now[s]->rank) << SuitChar(now[s]->suit);
        played_.push_back(*now[s]);
        // A spade marks spades broken for the cards that follow it.
        if (now[s]->suit == kSpades) broken_ = true;
        trick_[s] = now[s];
        ++cardsSeen;
      }
    }
  }
  int cardsSeen = 0;

 private:
  std::array<Hand, kSeats> hands_;
  std::array<std::optional<Card>, kSeats> trick_;
  std::vector<Card> played_;
  bool broken_ = false;
};

struct Outcome {
  int games = 0;
  int hands = 0;
  int exchanges = 0;
};

Outcome PlayGames(std::uint32_t seed, int games, bool blindNil, bool playAgain) {
  PracticeSite::Options options;
  options.seed = seed;
  PracticeSite site(options);
  ClickingPlayer player(site);
  RuleWatcher watcher;
  Outcome outcome;
  int handsSeen = 0;
  bool inExchange = false;
  // The step cap bounds a game that never ends.
  for (int step = 0; step < 400000 && site.gamesFinished() < games; ++step) {
    watcher.Before(site.game());
    const bool moved = player.Move(blindNil, playAgain);
    watcher.After(site.game());
    // Computer seats move while the clock advances, so that step is watched too.
    if (!moved) {
      watcher.Before(site.game());
      site.Advance(100);
      watcher.After(site.game());
    }
    const SpadesGame& game = site.game();
    // Counts each entry into the exchange phase once.
    if (game.phase() == Phase::kExchange && !inExchange) ++outcome.exchanges;
    inExchange = game.phase() == Phase::kExchange;
    // Each hand is counted once, at its first hand-over screen; all four seats' tricks must total
    // 13.
    if (game.phase() == Phase::kHandOver && game.handsPlayed() > handsSeen) {
      handsSeen = game.handsPlayed();
      int tricks = 0;
      for (int t : game.tricksTaken()) tricks += t;
      EXPECT_EQ(tricks, 13);
      ++outcome.hands;
    }
    // Resetting on waiting and offer lets the next game's hand counter be compared from zero.
    if (game.phase() == Phase::kWaiting || game.phase() == Phase::kOffer) handsSeen = 0;
  }
  outcome.games = site.gamesFinished();
  // Every hand's 52 cards are each seen once by the watcher.
  EXPECT_EQ(watcher.cardsSeen, 52 * outcome.hands);
  return outcome;
}

TEST(SiteGames, WholeGamesPlayedByClicksEndAndStartAgainByPlayAgain) {
  // Seed 21, two games, ended by play again.
  const Outcome outcome = PlayGames(21, 2, false, true);
  EXPECT_EQ(outcome.games, 2);
  EXPECT_GE(outcome.hands, 4);
}

TEST(SiteGames, GamesThroughTheResultsLobbyAndLoadingPages) {
  // The second game starts at a new waiting table after the results, lobby and loading pages.
  const Outcome outcome = PlayGames(4, 2, false, false);
  EXPECT_EQ(outcome.games, 2);
}

TEST(SiteGames, BlindNilBidsRunTheExchangeByClicks) {
  // Seed 9 with blind nil taken must reach at least one exchange.
  const Outcome outcome = PlayGames(9, 1, true, true);
  EXPECT_EQ(outcome.games, 1);
  EXPECT_GT(outcome.exchanges, 0);
}

TEST(SiteGames, ClicksOnNothingChangeNothing) {
  PracticeSite site(PracticeSite::Options{});
  site.Click(Point{400, 300}, false);
  site.Click(Point{5, 590}, true);
  EXPECT_EQ(site.game().phase(), Phase::kWaiting);
  site.Click(Plus(kStartButtonTopLeft, Point{45 + site.look().shift.x, 15 + site.look().shift.y}),
             false);
  EXPECT_EQ(site.game().phase(), Phase::kOffer);
  // A single click on a card back or a bid button that is not there does nothing.
  site.Click(Plus(Plus(kTableAnchor, site.look().shift), kFirstBidButtonCentre), false);
  EXPECT_EQ(site.game().phase(), Phase::kOffer);
}

}  // namespace
