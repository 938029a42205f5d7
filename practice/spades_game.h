#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "practice/spades_rules.h"

// One table of partnership Spades: the user's seat (3) acts only through the calls below, the
// three computer seats act as the virtual clock moves (Advance). Every call checks the rules
// and answers false, changing nothing, when the action is not allowed now.
namespace practice {

enum class Phase {
  kWaiting,   // the table before the first game: start button, empty seats
  kOffer,     // cards face down: Confirm, and Nil when the side may bid blind nil
  kBidding,   // one bid per seat, from the dealer's left
  kExchange,  // after the user's blind nil: two cards to the partner, two back
  kPlaying,   // 13 tricks
  kHandOver,  // the hand's score dialog
  kGameOver,  // a side reached the end of the game
};

// What happened at the table, for whoever keeps a record of the game.
enum class GameEventKind {
  kDeal,     // a hand was dealt
  kBid,      // a seat bid (blind for a blind nil)
  kGive,     // a card passed between partners in the exchange
  kPlay,     // a seat played a card
  kGameEnd,  // the game is over
};

struct GameEvent {
  GameEventKind kind = GameEventKind::kDeal;
  int seat = -1;   // the moving seat; the dealer for kDeal
  int tricks = 0;  // kBid: the bid, 0 nil
  bool blind = false;
  Card card;          // kGive, kPlay
  bool legal = true;  // the move checked against the rules before it was made
  int hand = 0;       // kDeal: the hand's number in its game, from 1
};

class SpadesGame {
 public:
  using Listener = std::function<void(const GameEvent&)>;

  // How long a computer seat thinks, and how long a finished trick stays on the table.
  static constexpr std::uint32_t kComputerMoveMs = 400;
  static constexpr std::uint32_t kTrickPauseMs = 1200;
  static constexpr std::uint32_t kPassBackMs = 600;

  // goal: the points that end a game (spades_rules.h).
  explicit SpadesGame(std::uint32_t seed, int goal = kDefaultGoal);

  // Answers whether a computer seat moved or the table changed otherwise.
  bool Advance(std::uint32_t ms);
  void SetListener(Listener listener) { listener_ = std::move(listener); }

  // --- The user's actions.
  bool FillSeats();
  bool Start();  // fills the empty seats and deals the first hand
  bool Confirm();
  bool BidBlindNil();
  bool PlaceBid(int tricks);  // 0 is nil
  bool PickPassCard(int handIndex);
  bool Pass();
  bool Play(int handIndex);
  bool CloseHandScore();
  bool PlayAgain();

  // --- What the table shows.
  Phase phase() const { return phase_; }
  bool seatsFilled() const { return seatsFilled_; }
  const Hand& hand(int seat) const { return hands_[seat]; }
  int dealer() const { return dealer_; }
  int turn() const { return turn_; }  // the seat to bid or play; -1 while nobody is
  const std::array<Bid, kSeats>& bids() const { return bids_; }
  const std::array<int, kSeats>& tricksTaken() const { return tricksTaken_; }
  const std::array<SideScore, 2>& scores() const { return scores_; }
  const std::array<int, 2>& lastHandPoints() const { return lastHandPoints_; }
  // By seat: the card each seat put on the current trick.
  const std::array<std::optional<Card>, kSeats>& trickBySeat() const { return trickBySeat_; }
  bool trickComplete() const { return trickCards_.size() == kSeats; }
  bool spadesBroken() const { return spadesBroken_; }
  int winningSide() const { return winningSide_; }  // after the game, else -1
  int handsPlayed() const { return handsPlayed_; }
  int gamesStarted() const { return gamesStarted_; }
  int goal() const { return goal_; }

  bool UserToBid() const { return phase_ == Phase::kBidding && turn_ == kUserSeat; }
  bool UserToPlay() const;
  std::vector<int> UserLegalPlays() const;
  int UserLowestBid() const { return LowestBid(bids_[PartnerOf(kUserSeat)]); }
  bool UserNilOffered() const { return NilOffered(bids_[PartnerOf(kUserSeat)]); }
  bool BlindNilAllowed() const;
  // The exchange: how many cards the user has picked, and whether the partner's are due.
  int passCardsPicked() const { return static_cast<int>(passing_.size()); }
  bool awaitingPassBack() const { return awaitingPassBack_; }

 private:
  void StartGame();
  void DealHand();
  void BeginPlay();
  void RecordBid(int seat, Bid bid);
  void PlayCard(int seat, int handIndex);
  void ClearTrick();
  void FinishHand();
  // The computer's next move or the trick's clearing, once its time has come.
  void AutoStep();
  std::uint32_t AutoStepDelay() const;  // 0 when nothing is due
  void Tell(const GameEvent& event) const {
    if (listener_) listener_(event);
  }

  SeededRandom random_;
  int goal_ = kDefaultGoal;
  Phase phase_ = Phase::kWaiting;
  bool seatsFilled_ = false;
  std::array<Hand, kSeats> hands_;
  int dealer_ = 0;
  int turn_ = -1;
  int leader_ = 0;
  std::array<Bid, kSeats> bids_;
  std::array<int, kSeats> tricksTaken_{};
  std::array<SideScore, 2> scores_;
  std::array<int, 2> lastHandPoints_{};
  std::vector<Card> trickCards_;  // play order
  std::array<std::optional<Card>, kSeats> trickBySeat_;
  bool spadesBroken_ = false;
  std::vector<Card> passing_;
  bool awaitingPassBack_ = false;
  int winningSide_ = -1;
  int handsPlayed_ = 0;
  int handsThisGame_ = 0;
  int gamesStarted_ = 0;
  std::uint32_t waitedMs_ = 0;  // time spent on the current automatic step
  Listener listener_;
};

}  // namespace practice
