/*
 * Turns a parsed practice record into a RecordSummary and formats it as text. Summariser takes
 * entries in record order. Deals, bids, plays, passes and game ends update the game, hand and
 * trick counts and the user's moves. Click lines are grouped into gestures, and each gesture is
 * judged against the one before it when the next begins or at Finish. SummariseRecord runs that
 * pass; ProgressLine makes the one-line status and SummaryText the closing report.
 */
#include "tests/win32/driver/record_summary.h"

#include <cstdio>
#include <optional>

namespace session {

namespace {

// Moves whose seat field equals this count as the user's; a missing seat reads as -1 and never
// matches.
constexpr int kUserSeat = 3;
// A card gets two double clicks; the second comes this soon after the first.
constexpr std::uint32_t kSecondClickWithinMs = 600;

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
  std::string target;
};

std::string Describe(const practice::RecordEntry& entry) {
  std::string text = std::to_string(entry.ms) + " " + entry.kind;
  for (const auto& [key, value] : entry.fields) text += " " + key + "=" + value;
  return text;
}

// Formats seconds as minutes and seconds, 125 giving 02:05.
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
      // Hand 1 marks a new game, and a deal without a hand field counts as hand 0. Every deal
      // restarts the per-hand play and trick counters.
      const int hand = entry.Int("hand").value_or(0);
      if (hand == 1) ++summary.gamesStarted;
      summary.hand = hand;
      playsInHand_ = 0;
      summary.trickInHand = 0;
    } else if (entry.kind == practice::record::kBid || entry.kind == practice::record::kPlay ||
               entry.kind == practice::record::kGive) {
      AddMove(entry);
    } else if (entry.kind == practice::record::kGameEnd) {
      ++summary.gamesEnded;
      if (entry.Int("userWon").value_or(0) == 1) ++summary.gamesWon;
    }
  }

  // Judges the pending gesture. It must run after the last entry, or the final click is never
  // counted.
  void Finish() {
    if (current_) Judge(*current_);
    current_.reset();
  }

  RecordSummary summary;

 private:
  void AddMove(const practice::RecordEntry& entry) {
    const bool user = entry.Int("seat").value_or(-1) == kUserSeat;
    // Passes are never counted as illegal. A bid or play without legal=1, a missing field
    // included, is counted and listed.
    if (entry.kind != practice::record::kGive && entry.Int("legal").value_or(0) != 1) {
      ++summary.illegalMoves;
      summary.problems.push_back("illegal move: " + Describe(entry));
    }
    if (entry.kind == practice::record::kPlay) {
      ++playsInHand_;
      if (playsInHand_ % 4 == 0) ++summary.tricks;
      // Plays are rounded up to whole tricks: 5 plays give trick 2, 8 give 2 and 9 give 3. The
      // tricks total grows at every fourth play, whichever seat made it.
      summary.trickInHand = playsInHand_ / 4 + (playsInHand_ % 4 ? 1 : 0);
    }
    if (!user) return;
    if (entry.kind == practice::record::kBid) ++summary.bids;
    if (entry.kind == practice::record::kPlay) ++summary.cardsPlayed;
    if (entry.kind == practice::record::kGive) ++summary.cardsGiven;
  }

  void AddClick(const practice::RecordEntry& entry) {
    const int x = entry.Int("x").value_or(-1);
    const int y = entry.Int("y").value_or(-1);
    const bool secondHalf = entry.Int("double").value_or(0) == 1;
    const bool hit = entry.Int("hit").value_or(0) == 1;
    const bool acted = entry.Int("acted").value_or(0) == 1;
    // A second-half line joins the open gesture only if that gesture is still single and at the
    // same point. Otherwise it starts a gesture of its own, already marked double.
    if (secondHalf && current_ && !current_->isDouble && current_->x == x && current_->y == y) {
      current_->isDouble = true;
      current_->endMs = entry.ms;
      current_->acted |= acted;
      return;
    }
    // Starting a new gesture first judges the open one.
    Finish();
    Gesture g;
    g.startMs = g.endMs = entry.ms;
    g.x = x;
    g.y = y;
    g.isDouble = secondHalf;
    g.hit = hit;
    g.acted = acted;
    g.target = std::string(entry.Text("target").value_or("none"));
    current_ = g;
  }

  // A gesture is judged once both of its halves are in.
  void Judge(const Gesture& g) {
    ++summary.clicks;
    // The previous gesture must be an acting double on a card, and this double must begin within
    // 600 ms of its end. With a previous end of 1000 and a start of 1450 the gap is 450, which
    // qualifies. A start before that end wraps the unsigned difference, which does not.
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
    // Outside second card clicks, a miss counts as a misclick and a hit that did nothing counts as
    // ignored. Only these gestures become previous_ for the next check.
    if (!g.hit) {
      ++summary.misclicks;
      summary.problems.push_back("click on nothing at " + std::to_string(g.startMs) + " ms, page " +
                                 std::to_string(g.x) + "," + std::to_string(g.y));
    } else if (!g.acted) {
      ++summary.ignoredClicks;
    }
    previous_ = g;
  }

  std::optional<Gesture> current_;
  std::optional<Gesture> previous_;
  int playsInHand_ = 0;
};

}  // namespace

// Feeds every entry in order, calls Finish for the last gesture, then copies the parser's count of
// unreadable lines.
RecordSummary SummariseRecord(const practice::ParsedRecord& record) {
  Summariser s;
  for (const practice::RecordEntry& entry : record.entries) s.Add(entry);
  s.Finish();
  s.summary.badLines = record.badLines;
  return s.summary;
}

std::string ProgressLine(const RecordSummary& s, int elapsedSeconds) {
  char text[200];
  // snprintf cuts longer text to 199 characters. The cards figure adds played and passed cards.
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
  text += "moves: " + std::to_string(s.moves()) + " (" + std::to_string(s.bids) + " bids, " +
          std::to_string(s.cardsPlayed) + " cards played, " + std::to_string(s.cardsGiven) +
          " cards passed), tricks: " + std::to_string(s.tricks) + "\n";
  text += s.illegalMoves == 0 ? "every move legal: yes\n"
                              : "illegal moves: " + std::to_string(s.illegalMoves) + "\n";
  text += "clicks: " + std::to_string(s.clicks) + "; outside their targets: " +
          (s.misclicks == 0 ? std::string("none") : std::to_string(s.misclicks)) + "\n";
  text += "second clicks on a card already played: " + std::to_string(s.secondClicks) +
          "; clicks the site ignored: " + std::to_string(s.ignoredClicks) + "\n";
  // The unreadable-lines row appears only when there are some; each problem follows on its own
  // line, indented by two spaces.
  if (s.badLines > 0) text += "unreadable record lines: " + std::to_string(s.badLines) + "\n";
  for (const std::string& problem : s.problems) text += "  " + problem + "\n";
  text += "time: " + Clock(elapsedSeconds) + "\n";
  return text;
}

}  // namespace session
