#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The record of a practice session that the Windows host writes and tests read: one text line
// per event, written whole and flushed at once,
//
//   <ms> <kind> <key>=<value> <key>=<value> ...
//
// ms counts from the host's start; keys and values hold no spaces. The kinds and their keys:
//
//   start   seed zoom w h lobby        the session's options (page area w x h)
//   click   x y double hit target arg acted
//                                      a click at a page point (at the default zoom): hit 1 when
//                                      it landed on a clickable place, target its name ("none"
//                                      otherwise), acted 1 when it changed anything
//   deal    game hand dealer           a hand was dealt (game and hand count from 1)
//   bid     seat tricks blind legal    a bid (0 nil), checked against the rules
//   give    seat card                  a card passed to the partner in the exchange
//   play    seat card legal            a card played, e.g. "QH", "TS" (ten of spades)
//   end     game score0 score1 winner userWon
//                                      a game ended; scores by side (the user's side is 1)
//   page    screen                     the site shows another page: table, gameover, results,
//                                      lobby, loading
//   zoom    percent                    the browser's zoom changed
//   resize  w h                        the page area's new size
//   quit    games                      the host closes after that many games
//   hold                               the page reached the state it was told to hold
//
// Seats: 0 left, 1 partner, 2 right, 3 the user.
namespace practice {

namespace record {
constexpr char kStart[] = "start";
constexpr char kClick[] = "click";
constexpr char kDeal[] = "deal";
constexpr char kBid[] = "bid";
constexpr char kGive[] = "give";
constexpr char kPlay[] = "play";
constexpr char kGameEnd[] = "end";
constexpr char kPage[] = "page";
constexpr char kZoom[] = "zoom";
constexpr char kResize[] = "resize";
constexpr char kQuit[] = "quit";
constexpr char kHold[] = "hold";
}  // namespace record

struct RecordEntry {
  std::uint32_t ms = 0;
  std::string kind;
  std::vector<std::pair<std::string, std::string>> fields;

  RecordEntry& Add(std::string key, std::string value);
  RecordEntry& Add(std::string key, int value);
  // The value of a key, or nothing when the line lacks it (or it is not a number).
  std::optional<std::string_view> Text(std::string_view key) const;
  std::optional<int> Int(std::string_view key) const;
};

// The line without its line end. Whitespace inside keys or values becomes '_'.
std::string FormatRecordLine(const RecordEntry& entry);
// Nothing for a line that is not "<ms> <kind> key=value...".
std::optional<RecordEntry> ParseRecordLine(std::string_view line);

struct ParsedRecord {
  std::vector<RecordEntry> entries;
  int badLines = 0;  // complete lines that did not parse
};
// A whole record as read from the file while the host may still write: a last line without
// its line end is incomplete and left out; blank lines are skipped.
ParsedRecord ParseRecord(std::string_view text);

}  // namespace practice
