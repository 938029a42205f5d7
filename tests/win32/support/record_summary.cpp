#include "tests/win32/support/record_summary.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "practice/spades_rules.h"

namespace session {

namespace {

constexpr int kUserSeat = 3;
// A card gets two double clicks; the second comes this soon after the first.
constexpr std::uint32_t kSecondClickWithinMs = 600;
// How long the site shows a finished trick, and how long the partner takes to hand back cards,
// with room for a reading taken just before.
constexpr std::uint32_t kTrickShownMs = 1200 + 500;
constexpr std::uint32_t kPassBackMs = 600 + 500;
constexpr std::uint32_t kNever = 0xffffffffu;

std::optional<practice::Card> ParseCard(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  practice::Card card;
  for (int rank = 2; rank <= 14; ++rank) {
    if (practice::RankChar(rank) == text[0]) card.rank = rank;
  }
  for (int suit = 0; suit < 4; ++suit) {
    if (practice::SuitChar(suit) == text[1]) card.suit = suit;
  }
  if (card.rank == 0 || practice::SuitChar(card.suit) != text[1]) return std::nullopt;
  return card;
}

// One press-and-release as the user makes it: a single click, or a double click whose second
// half the site records as its own line at the same point.
struct Gesture {
  std::uint32_t startMs = 0;
  std::uint32_t endMs = 0;
  int x = 0;
  int y = 0;
  bool isDouble = false;
  bool hit = false;
  bool acted = false;
  bool ourTurn = false;  // our seat was to play when it began
  std::string target;
};

std::string Describe(const practice::RecordEntry& entry) {
  std::string text = std::to_string(entry.ms) + " " + entry.kind;
  for (const auto& [key, value] : entry.fields) text += " " + key + "=" + value;
  return text;
}

std::string Clock(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

class Summariser {
 public:
  void Add(const practice::RecordEntry& entry) {
    summary.lastMs = entry.ms;
    if (entry.kind == practice::record::kClick) {
      AddClick(entry);
    } else if (entry.kind == practice::record::kDeal) {
      const int hand = entry.Int("hand").value_or(0);
      if (hand == 1) ++summary.gamesStarted;
      summary.hand = hand;
      playsInHand_ = 0;
      summary.trickInHand = 0;
      trick_.clear();
      leader_ = practice::NextSeat(entry.Int("dealer").value_or(0));
      bidsInHand_ = 0;
      leadFromMs_ = kNever;
    } else if (entry.kind == practice::record::kBid || entry.kind == practice::record::kPlay ||
               entry.kind == practice::record::kGive) {
      AddMove(entry);
    } else if (entry.kind == practice::record::kGameEnd) {
      ++summary.gamesEnded;
      if (entry.Int("userWon").value_or(0) == 1) ++summary.gamesWon;
    } else if (entry.kind == practice::record::kPage) {
      const std::string page(entry.Text("screen").value_or(""));
      if (summary.page == "lobby" && page != "lobby") ++summary.lobbiesPassed;
      summary.page = page;
    }
  }

  void Finish() {
    if (current_) Judge(*current_);
    current_.reset();
  }

  RecordSummary summary;

 private:
  void AddMove(const practice::RecordEntry& entry) {
    const bool user = entry.Int("seat").value_or(-1) == kUserSeat;
    if (entry.kind != practice::record::kGive && entry.Int("legal").value_or(0) != 1) {
      ++summary.illegalMoves;
      summary.problems.push_back("illegal move: " + Describe(entry));
    }
    if (entry.kind == practice::record::kBid && ++bidsInHand_ == 4) leadFromMs_ = entry.ms;
    if (entry.kind == practice::record::kPlay) {
      NoteTrickCard(entry);
      ++playsInHand_;
      if (playsInHand_ % 4 == 0) ++summary.tricks;
      summary.trickInHand = playsInHand_ / 4 + (playsInHand_ % 4 ? 1 : 0);
    }
    if (!user) return;
    if (entry.kind == practice::record::kBid) ++summary.bids;
    if (entry.kind == practice::record::kPlay) ++summary.cardsPlayed;
    if (entry.kind == practice::record::kGive) ++summary.cardsGiven;
  }

  // Follows the trick on the table, so that a click can be judged by whose turn it was.
  void NoteTrickCard(const practice::RecordEntry& entry) {
    if (trick_.size() == 4) trick_.clear();
    const std::optional<practice::Card> card = ParseCard(entry.Text("card").value_or(""));
    if (!card) return;
    trick_.emplace_back(entry.Int("seat").value_or(-1), *card);
    if (trick_.size() < 4) return;
    std::vector<practice::Card> cards;
    for (const auto& [seat, c] : trick_) cards.push_back(c);
    leader_ = trick_[static_cast<std::size_t>(practice::WinningIndex(cards))].first;
    leadFromMs_ = entry.ms + kTrickShownMs;
  }

  // Our seat is to play: the right-hand seat has just played, or we lead and the table is clear.
  bool UserToPlay(std::uint32_t ms) const {
    if (!trick_.empty() && trick_.size() < 4) return trick_.back().first == kUserSeat - 1;
    return leader_ == kUserSeat && leadFromMs_ != kNever && ms >= leadFromMs_;
  }

  void AddClick(const practice::RecordEntry& entry) {
    const int x = entry.Int("x").value_or(-1);
    const int y = entry.Int("y").value_or(-1);
    const bool secondHalf = entry.Int("double").value_or(0) == 1;
    const bool hit = entry.Int("hit").value_or(0) == 1;
    const bool acted = entry.Int("acted").value_or(0) == 1;
    if (secondHalf && current_ && !current_->isDouble && current_->x == x && current_->y == y) {
      current_->isDouble = true;
      current_->endMs = entry.ms;
      current_->acted |= acted;
      return;
    }
    Finish();
    Gesture g;
    g.startMs = g.endMs = entry.ms;
    g.x = x;
    g.y = y;
    g.isDouble = secondHalf;
    g.hit = hit;
    g.acted = acted;
    g.target = std::string(entry.Text("target").value_or("none"));
    g.ourTurn = UserToPlay(entry.ms);
    current_ = g;
  }

  // A gesture is judged once both of its halves are in.
  void Judge(const Gesture& g) {
    ++summary.clicks;
    const bool secondOfCard = previous_ && previous_->isDouble && previous_->target == "card" &&
                              previous_->acted && g.isDouble &&
                              g.startMs - previous_->endMs <= kSecondClickWithinMs;
    if (secondOfCard) {
      // The card it aimed at has just been played: nothing, or a card that is not ours to play
      // yet, lies there now. Playing something with it would be a fault.
      ++summary.secondClicks;
      if (g.acted) {
        ++summary.misclicks;
        summary.problems.push_back("a card's second click acted at " + std::to_string(g.x) + "," +
                                   std::to_string(g.y) + " (" + g.target + ")");
      }
      previous_.reset();  // a third click is no second click
      return;
    }
    if (!g.hit) {
      ++summary.misclicks;
      summary.problems.push_back("click on nothing at " + std::to_string(g.startMs) + " ms, page " +
                                 std::to_string(g.x) + "," + std::to_string(g.y));
    } else if (!g.acted) {
      ++summary.ignoredClicks;
      if (g.target == "card" && g.ourTurn) {
        ++summary.refusedCards;
        summary.problems.push_back("a card click refused on our turn at " +
                                   std::to_string(g.startMs) + " ms, page " + std::to_string(g.x) +
                                   "," + std::to_string(g.y));
      }
    }
    if (g.target == "pass" && g.acted) leadFromMs_ = g.endMs + kPassBackMs;
    previous_ = g;
  }

  std::optional<Gesture> current_;
  std::optional<Gesture> previous_;
  int playsInHand_ = 0;
  int bidsInHand_ = 0;
  std::vector<std::pair<int, practice::Card>> trick_;  // seat and card, in the order played
  int leader_ = -1;
  std::uint32_t leadFromMs_ = kNever;  // when a lead by our seat can be taken
};

}  // namespace

RecordSummary SummariseRecord(const practice::ParsedRecord& record) {
  Summariser s;
  for (const practice::RecordEntry& entry : record.entries) s.Add(entry);
  s.Finish();
  s.summary.badLines = record.badLines;
  return s.summary;
}

std::string ProgressLine(const RecordSummary& s, int elapsedSeconds) {
  char text[200];
  std::snprintf(text, sizeof text,
                "game %d, hand %d, trick %d | games ended %d, won %d | bids %d, cards %d | "
                "misclicks %d | %s",
                s.gamesStarted, s.hand, s.trickInHand, s.gamesEnded, s.gamesWon, s.bids,
                s.cardsPlayed + s.cardsGiven, s.misclicks, Clock(elapsedSeconds).c_str());
  return text;
}

std::string SummaryText(const RecordSummary& s, int elapsedSeconds) {
  std::string text;
  text += "games played: " + std::to_string(s.gamesEnded) +
          ", won by our side: " + std::to_string(s.gamesWon) + "\n";
  text += "lobbies passed: " + std::to_string(s.lobbiesPassed) + "\n";
  text += "moves: " + std::to_string(s.moves()) + " (" + std::to_string(s.bids) + " bids, " +
          std::to_string(s.cardsPlayed) + " cards played, " + std::to_string(s.cardsGiven) +
          " cards passed), tricks: " + std::to_string(s.tricks) + "\n";
  text += s.illegalMoves == 0 && s.refusedCards == 0
              ? "every move legal and taken by the site: yes\n"
              : "illegal moves: " + std::to_string(s.illegalMoves) +
                    ", cards refused on our turn: " + std::to_string(s.refusedCards) + "\n";
  text += "clicks: " + std::to_string(s.clicks) + "; outside their targets: " +
          (s.misclicks == 0 ? std::string("none") : std::to_string(s.misclicks)) + "\n";
  text += "second clicks on a card already played: " + std::to_string(s.secondClicks) +
          "; clicks the site ignored: " + std::to_string(s.ignoredClicks) + "\n";
  if (s.badLines > 0) text += "unreadable record lines: " + std::to_string(s.badLines) + "\n";
  for (const std::string& problem : s.problems) text += "  " + problem + "\n";
  text += "time: " + Clock(elapsedSeconds) + "\n";
  return text;
}

}  // namespace session
