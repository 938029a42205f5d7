/*
 * Runs one table's game as a state machine over Phase. The user's calls move it from waiting
 * through the offer, bidding, the optional blind-nil exchange, play and the hand score. Advance
 * spends virtual time on the computer seats' moves and on the trick pauses. AutoStepDelay says
 * which automatic step is due and how long it waits, and AutoStep performs it through the same
 * RecordBid and PlayCard the user's calls use, so bids and plays reach the listener through Tell.
 * waitedMs_ is reset whenever the table changes, so each automatic step waits its full delay from
 * that change.
 */
#include "practice/spades_game.h"

#include <algorithm>

#include "practice/computer_seat.h"

namespace practice {

SpadesGame::SpadesGame(std::uint32_t seed, int goal) : random_(seed), goal_(goal) {}

// Loops so that one long Advance can run several steps. E.g. with 400 ms computer moves and
// nothing waited, Advance(1000) makes two moves (1000-400-400 = 200 left) and keeps 200 in
// waitedMs_ toward a third if one is due. Answers true when at least one step ran.
bool SpadesGame::Advance(std::uint32_t ms) {
  bool stepped = false;
  for (;;) {
    const std::uint32_t delay = AutoStepDelay();
    // Nothing automatic is due, so the partial wait is dropped and counting restarts from zero
    // when a step becomes due.
    if (delay == 0) {
      waitedMs_ = 0;
      return stepped;
    }
    if (waitedMs_ + ms < delay) {
      waitedMs_ += ms;
      return stepped;
    }
    // Only the part of the delay not yet waited is taken from ms.
    ms -= delay - waitedMs_;
    waitedMs_ = 0;
    AutoStep();
    stepped = true;
  }
}

std::uint32_t SpadesGame::AutoStepDelay() const {
  switch (phase_) {
    case Phase::kBidding:
      // On the user's turn the bidding waits for PlaceBid or BidBlindNil, so nothing is due.
      return turn_ != kUserSeat ? kComputerMoveMs : 0;
    case Phase::kExchange:
      // In the exchange only the partner's pass back is automatic, once Pass has set
      // awaitingPassBack_.
      return awaitingPassBack_ ? kPassBackMs : 0;
    case Phase::kPlaying:
      // A full trick pauses on the table before it is cleared, whoever moves next.
      if (trickComplete()) return kTrickPauseMs;
      return turn_ != kUserSeat ? kComputerMoveMs : 0;
    default:
      return 0;
  }
}

void SpadesGame::AutoStep() {
  if (phase_ == Phase::kBidding) {
    // The computer bids knowing its partner's bid, which still has tricks -1 when the partner has
    // not bid.
    const Bid partner = bids_[PartnerOf(turn_)];
    RecordBid(turn_, Bid{ComputerBid(hands_[turn_], partner), false});
  } else if (phase_ == Phase::kExchange) {
    const int partner = PartnerOf(kUserSeat);
    const std::vector<Card> back = ComputerPassBack(hands_[partner]);
    // Each returned card is told as a kGive from the partner's seat and moved from its hand to the
    // user's; the user's hand is then re-sorted.
    for (Card c : back) {
      Tell(GameEvent{GameEventKind::kGive, partner, 0, false, c, true});
      hands_[partner].erase(std::find(hands_[partner].begin(), hands_[partner].end(), c));
      hands_[kUserSeat].push_back(c);
    }
    SortForDisplay(hands_[kUserSeat]);
    awaitingPassBack_ = false;
    BeginPlay();
  } else if (phase_ == Phase::kPlaying) {
    // Clearing a complete trick is a step of its own, so the next lead waits its own delay
    // afterwards.
    if (trickComplete()) {
      ClearTrick();
      return;
    }
    const int side = SideOf(turn_);
    // Side numbers 0 and 1 are also seats, so side and side + 2 are the partners; e.g. seat 3 is
    // side 1, seats 1 and 3.
    const int contract = bids_[side].tricks + bids_[side + 2].tricks;
    const int taken = tricksTaken_[side] + tricksTaken_[side + 2];
    TrickView view;
    view.trick = trickCards_;
    view.leader = leader_;
    view.spadesBroken = spadesBroken_;
    view.sideNeedsTricks = taken < contract;
    view.bidNil = bids_[turn_].IsNil();
    PlayCard(turn_, ComputerPlay(hands_[turn_], view, turn_));
  }
}

// Only seats the computers; dealing waits for Start. A second call answers false.
bool SpadesGame::FillSeats() {
  if (phase_ != Phase::kWaiting || seatsFilled_) return false;
  seatsFilled_ = true;
  return true;
}

// Works whether or not FillSeats ran first, since it sets seatsFilled_ itself.
bool SpadesGame::Start() {
  if (phase_ != Phase::kWaiting) return false;
  seatsFilled_ = true;
  StartGame();
  return true;
}

bool SpadesGame::PlayAgain() {
  if (phase_ != Phase::kGameOver) return false;
  StartGame();
  return true;
}

// handsPlayed_ is not reset here, so it counts across games, unlike handsThisGame_.
void SpadesGame::StartGame() {
  scores_ = {};
  lastHandPoints_ = {};
  winningSide_ = -1;
  ++gamesStarted_;
  handsThisGame_ = 0;
  dealer_ = random_.Below(kSeats);
  DealHand();
}

// Leaves the table in kOffer with nobody to move; the pre-increment numbers the kDeal event's hand
// from 1.
void SpadesGame::DealHand() {
  hands_ = Deal(random_);
  bids_ = {};
  tricksTaken_ = {};
  trickCards_.clear();
  trickBySeat_ = {};
  spadesBroken_ = false;
  passing_.clear();
  awaitingPassBack_ = false;
  turn_ = -1;
  waitedMs_ = 0;
  phase_ = Phase::kOffer;
  Tell(GameEvent{GameEventKind::kDeal, dealer_, 0, false, Card{}, true, ++handsThisGame_});
}

bool SpadesGame::BlindNilAllowed() const {
  // Only when the user's side trails by at least 100; e.g. 120 against 220 allows it, 130 against
  // 220 does not.
  return phase_ == Phase::kOffer &&
         scores_[SideOf(kUserSeat)].points <= scores_[1 - SideOf(kUserSeat)].points - 100;
}

bool SpadesGame::Confirm() {
  if (phase_ != Phase::kOffer) return false;
  phase_ = Phase::kBidding;
  turn_ = NextSeat(dealer_);
  waitedMs_ = 0;
  return true;
}

// The blind nil is stored ahead of the user's turn. If the user bids first, the turn moves on at
// once; otherwise RecordBid later skips the seat because its bid is already made.
bool SpadesGame::BidBlindNil() {
  if (!BlindNilAllowed()) return false;
  Confirm();
  bids_[kUserSeat] = Bid{0, true};
  Tell(GameEvent{GameEventKind::kBid, kUserSeat, 0, true, Card{}, true});
  if (turn_ == kUserSeat) turn_ = NextSeat(turn_);
  return true;
}

bool SpadesGame::PlaceBid(int tricks) {
  if (!UserToBid() || tricks < 0 || tricks > 13) return false;
  if (tricks == 0 ? !UserNilOffered() : tricks < UserLowestBid()) return false;
  RecordBid(kUserSeat, Bid{tricks, false});
  return true;
}

void SpadesGame::RecordBid(int seat, Bid bid) {
  const Bid partner = bids_[PartnerOf(seat)];
  // Computer bids reach here without PlaceBid's checks, so legality is recomputed and only
  // reported in the event.
  const bool legal =
      bid.tricks == 0 ? NilOffered(partner) : bid.tricks >= LowestBid(partner) && bid.tricks <= 13;
  Tell(GameEvent{GameEventKind::kBid, seat, bid.tricks, bid.blind, Card{}, legal});
  bids_[seat] = bid;
  waitedMs_ = 0;
  // Once all four have bid, the user's blind nil leads to the exchange with nobody to move;
  // otherwise play begins.
  if (std::all_of(bids_.begin(), bids_.end(), [](const Bid& b) { return b.Made(); })) {
    if (bids_[kUserSeat].blind) {
      phase_ = Phase::kExchange;
      turn_ = -1;
    } else {
      BeginPlay();
    }
    return;
  }
  // A blind nil was bid before the bidding reached that seat.
  int next = NextSeat(seat);
  while (bids_[next].Made()) next = NextSeat(next);
  turn_ = next;
}

// Each pick is told and moved from the hand into passing_ at once: at most two, and none after the
// pass is sent.
bool SpadesGame::PickPassCard(int handIndex) {
  Hand& hand = hands_[kUserSeat];
  if (phase_ != Phase::kExchange || awaitingPassBack_ || passing_.size() >= 2) return false;
  if (handIndex < 0 || handIndex >= static_cast<int>(hand.size())) return false;
  Tell(GameEvent{GameEventKind::kGive, kUserSeat, 0, false, hand[handIndex], true});
  passing_.push_back(hand[handIndex]);
  hand.erase(hand.begin() + handIndex);
  return true;
}

// The partner's return then follows after kPassBackMs through AutoStep.
bool SpadesGame::Pass() {
  if (phase_ != Phase::kExchange || awaitingPassBack_ || passing_.size() != 2) return false;
  for (Card c : passing_) hands_[PartnerOf(kUserSeat)].push_back(c);
  passing_.clear();
  awaitingPassBack_ = true;
  waitedMs_ = 0;
  return true;
}

void SpadesGame::BeginPlay() {
  phase_ = Phase::kPlaying;
  leader_ = NextSeat(dealer_);
  turn_ = leader_;
  waitedMs_ = 0;
}

bool SpadesGame::UserToPlay() const {
  return phase_ == Phase::kPlaying && turn_ == kUserSeat && !trickComplete();
}

std::vector<int> SpadesGame::UserLegalPlays() const {
  if (!UserToPlay()) return {};
  return LegalPlays(hands_[kUserSeat], trickCards_, spadesBroken_);
}

bool SpadesGame::Play(int handIndex) {
  if (!UserToPlay() || handIndex < 0 || handIndex >= static_cast<int>(hand(kUserSeat).size())) {
    return false;
  }
  if (!IsLegalPlay(hands_[kUserSeat], hands_[kUserSeat][handIndex], trickCards_, spadesBroken_)) {
    return false;
  }
  PlayCard(kUserSeat, handIndex);
  return true;
}

// Computer plays arrive unchecked, so legality is only reported. Any spade breaks spades. After
// the fourth card turn_ stays -1 until ClearTrick.
void SpadesGame::PlayCard(int seat, int handIndex) {
  const Card card = hands_[seat][handIndex];
  const bool legal = IsLegalPlay(hands_[seat], card, trickCards_, spadesBroken_);
  Tell(GameEvent{GameEventKind::kPlay, seat, 0, false, card, legal});
  hands_[seat].erase(hands_[seat].begin() + handIndex);
  if (card.suit == kSpades) spadesBroken_ = true;
  trickCards_.push_back(card);
  trickBySeat_[seat] = card;
  turn_ = trickComplete() ? -1 : NextSeat(seat);
  waitedMs_ = 0;
}

void SpadesGame::ClearTrick() {
  // trickCards_ runs in play order from leader_, so the index counts seats from the leader; e.g.
  // leader 2 and index 3 gives seat 1.
  const int winner = (leader_ + WinningIndex(trickCards_)) % kSeats;
  ++tricksTaken_[winner];
  trickCards_.clear();
  trickBySeat_ = {};
  leader_ = winner;
  turn_ = winner;
  waitedMs_ = 0;
  // All hands empty together, so the winner's empty hand marks the thirteenth trick.
  if (hands_[winner].empty()) FinishHand();
}

// lastHandPoints_ is each side's change from this hand, bag penalties included.
void SpadesGame::FinishHand() {
  const std::array<SideScore, 2> before = scores_;
  ScoreHand(bids_, tricksTaken_, scores_);
  for (int side = 0; side < 2; ++side) {
    lastHandPoints_[side] = scores_[side].points - before[side].points;
  }
  ++handsPlayed_;
  turn_ = -1;
  phase_ = Phase::kHandOver;
}

bool SpadesGame::CloseHandScore() {
  if (phase_ != Phase::kHandOver) return false;
  // Only a named winning side ends the game; otherwise the deal passes left and a new hand is
  // dealt.
  winningSide_ = GameWinner(scores_, goal_);
  if (winningSide_ >= 0) {
    phase_ = Phase::kGameOver;
    Tell(GameEvent{GameEventKind::kGameEnd, -1, 0, false, Card{}, true});
    return true;
  }
  dealer_ = NextSeat(dealer_);
  DealHand();
  return true;
}

}  // namespace practice
